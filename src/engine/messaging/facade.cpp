/*
 * Routes each notification by name, first to a freshly made command, then to the mediators whose
 * interests hold that name. Commands, mediators and proxies get their `facade_` here before their
 * hooks run, so a hook can already send or look things up. Mediators sit in a vector, which sets
 * the order they are told in.
 */
#include "engine/messaging/facade.h"

#include <algorithm>

namespace engine {

void Notifier::SendNotification(std::string name, std::any body, std::string type) const {
  facade_->SendNotification(std::move(name), std::move(body), std::move(type));
}

void MacroCommand::Execute(const Notification& notification) {
  for (const Factory& make : subCommands_) facade()->Run(make(), notification);
}

void Facade::SendNotification(std::string name, std::any body, std::string type) {
  const Notification notification{std::move(name), std::move(body), std::move(type)};

  // The receivers are chosen before the command runs. A mediator that the command registers does
  // not hear this notification, and one that it removes leaves an empty Ref, skipped below.
  std::vector<Ref<Mediator>> receivers;
  for (const auto& [mediator, interests] : subscribers_) {
    if (std::ranges::count(interests, notification.name) > 0) receivers.push_back(mediator);
  }

  if (const auto command = commands_.find(notification.name); command != commands_.end()) {
    Run(command->second(), notification);
  }
  for (const Ref<Mediator>& receiver : receivers) {
    if (receiver) receiver->HandleNotification(notification);
  }
}

void Facade::RegisterCommand(std::string notification, Command::Factory factory) {
  commands_.insert_or_assign(std::move(notification), std::move(factory));
}

void Facade::Run(Owned<Command> command, const Notification& notification) {
  command->facade_ = this;
  command->Execute(notification);
  // A command that is not moved into the list is destroyed when this returns.
  if (command->keptAlive_) keptCommands_.push_back(std::move(command));
}

Ref<Mediator> Facade::RegisterMediator(Owned<Mediator> mediator) {
  if (HasMediator(mediator->name())) return {};
  Ref<Mediator> registered = mediator;
  registered->facade_ = this;
  // The interests are asked through `registered`, since `mediator` has been moved from by then.
  subscribers_.push_back({std::move(mediator), registered->ListNotificationInterests()});
  registered->OnRegister();
  return registered;
}

void Facade::RemoveMediator(std::string_view name) {
  const auto found = std::ranges::find_if(
      subscribers_, [&](const Subscriber& each) { return each.mediator->name() == name; });
  if (found == subscribers_.end()) return;
  // It leaves the list before OnRemove runs, so the hook no longer finds it and may register a
  // successor.
  const Owned<Mediator> mediator = std::move(found->mediator);
  subscribers_.erase(found);
  mediator->OnRemove();
}

Ref<Mediator> Facade::FindMediator(std::string_view name) const {
  for (const Subscriber& each : subscribers_) {
    if (each.mediator->name() == name) return each.mediator;
  }
  return {};
}

Ref<Proxy> Facade::RegisterProxy(Owned<Proxy> proxy) {
  Ref<Proxy> registered = proxy;
  RemoveProxy(registered->name());
  registered->facade_ = this;
  proxies_[registered->name()] = std::move(proxy);
  registered->OnRegister();
  return registered;
}

void Facade::RemoveProxy(std::string_view name) {
  if (const auto found = proxies_.find(name); found != proxies_.end()) {
    // The extracted node owns the proxy until this statement ends, so OnRemove runs with the name
    // already free.
    proxies_.extract(found).mapped()->OnRemove();
  }
}

Ref<Proxy> Facade::FindProxy(std::string_view name) const {
  const auto found = proxies_.find(name);
  return found == proxies_.end() ? Ref<Proxy>() : found->second.ref();
}

}  // namespace engine
