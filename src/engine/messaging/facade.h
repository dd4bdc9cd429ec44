#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {

class Facade;

// A named message about the coarse flow of the application.
struct Notification {
  std::string name;
  std::any body;
  std::string type;
};

// What mediators, proxies and commands share: the way back to their facade.
class Notifier : public Object {
 public:
  // Empty until the facade has taken this object.
  const Ref<Facade>& facade() const { return facade_; }
  void SendNotification(std::string name, std::any body = {}, std::string type = {}) const;

 private:
  friend class Facade;

  Ref<Facade> facade_;
};

// Stands between a view and the rest of the application, and hears the notifications it lists.
class Mediator : public Notifier {
 public:
  Mediator(std::string name, Ref<SceneObject> viewObject)
      : name_(std::move(name)), viewObject_(std::move(viewObject)) {}

  const std::string& name() const { return name_; }
  const Ref<SceneObject>& viewObject() const { return viewObject_; }

  // Asked once, at registration.
  virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
  virtual void HandleNotification(const Notification& notification) {}
  virtual void OnRegister() {}
  virtual void OnRemove() {}

 private:
  std::string name_;
  Ref<SceneObject> viewObject_;
};

// A named holder of data.
class Proxy : public Notifier {
 public:
  explicit Proxy(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  virtual void OnRegister() {}
  virtual void OnRemove() {}

 private:
  std::string name_;
};

// The answer to one notification: made fresh, executed and destroyed.
class Command : public Notifier {
 public:
  using Factory = std::function<Owned<Command>()>;

  virtual void Execute(const Notification& notification) = 0;

 protected:
  // Lets the command live as long as its facade, for one that goes on listening to something.
  void KeepAlive() { keptAlive_ = true; }

 private:
  friend class Facade;

  bool keptAlive_ = false;
};

// A command that runs others, in the order its constructor adds them.
class MacroCommand : public Command {
 public:
  void Execute(const Notification& notification) final;

 protected:
  template <class T>
  void AddSubCommand() {
    subCommands_.push_back([] { return MakeOwned<T>(); });
  }

 private:
  std::vector<Factory> subCommands_;
};

// Owns the mediators and proxies, and routes notifications. Main thread only.
class Facade : public Object {
 public:
  // Runs the name's command, then tells the interested mediators, oldest first. All of it happens
  // inside this call, and a receiver's error passes to the sender.
  void SendNotification(std::string name, std::any body = {}, std::string type = {});

  // Replaces an earlier command of that notification.
  void RegisterCommand(std::string notification, Command::Factory factory);
  template <class T>
  void RegisterCommand(std::string notification) {
    RegisterCommand(std::move(notification), [] { return MakeOwned<T>(); });
  }
  void RemoveCommand(const std::string& notification) { commands_.erase(notification); }
  bool HasCommand(const std::string& notification) const {
    return commands_.contains(notification);
  }

  // Where the name is taken, the first mediator stays; the new one is destroyed and the answer is
  // empty.
  Ref<Mediator> RegisterMediator(Owned<Mediator> mediator);
  // Runs its OnRemove and destroys it.
  void RemoveMediator(std::string_view name);
  template <class T = Mediator>
  Ref<T> RetrieveMediator(std::string_view name) const {
    return FindMediator(name).template As<T>();
  }
  bool HasMediator(std::string_view name) const { return FindMediator(name) != nullptr; }

  // Replaces an earlier proxy of that name.
  Ref<Proxy> RegisterProxy(Owned<Proxy> proxy);
  void RemoveProxy(std::string_view name);
  template <class T = Proxy>
  Ref<T> RetrieveProxy(std::string_view name) const {
    return FindProxy(name).template As<T>();
  }

 private:
  friend class MacroCommand;

  struct Subscriber {
    Owned<Mediator> mediator;
    std::vector<std::string> interests;
  };

  void Run(Owned<Command> command, const Notification& notification);
  Ref<Mediator> FindMediator(std::string_view name) const;
  Ref<Proxy> FindProxy(std::string_view name) const;

  std::map<std::string, Command::Factory> commands_;
  std::vector<Owned<Command>> keptCommands_;
  std::vector<Subscriber> subscribers_;
  std::map<std::string, Owned<Proxy>, std::less<>> proxies_;
};

}  // namespace engine
