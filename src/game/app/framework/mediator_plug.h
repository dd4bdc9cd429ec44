#pragma once

#include <map>

#include "engine/messaging/facade.h"
#include "game/app/singleton.h"

namespace Orv::Entity {

enum class MediatorEnum { Anonymous, Splash, Game, Shoot, Rec, Quit, Loading };

// A registry by key.
template <class K, class V>
class BasicObjcetManager {
 public:
  // True when the key is new; otherwise its value is replaced.
  bool signIn(const K& key, V value) {
    return collection.insert_or_assign(key, std::move(value)).second;
  }
  bool signOut(const K& key) { return collection.erase(key) > 0; }

 private:
  std::map<K, V> collection;
};

// The mediators that plugs have made.
class MediatorManager : public Object,
                        public BasicObjcetManager<std::string, Ref<Mediator>>,
                        public Singleton<MediatorManager> {};

// Gives its object a mediator, which hears notifications for as long as the object exists.
class MediatorPlug : public Component {
 public:
  using Factory = Owned<Mediator> (*)(std::string name, Ref<SceneObject> view);

  static void Describe(Type<MediatorPlug>& type);
  // See REGISTER_MEDIATOR.
  static bool Define(MediatorEnum kind, const char* name, Factory factory);

  // The mediator's name in the facade; empty for a kind that has no mediator.
  std::string Name() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  MediatorEnum mediatorEnum = MediatorEnum::Anonymous;
};

}  // namespace Orv::Entity

// At file scope, for a mediator that is made from a name and a view object:
// `REGISTER_MEDIATOR(Game, GameMediator);`
#define REGISTER_MEDIATOR(kind, Class)                                            \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kMediator, __COUNTER__) = \
      Orv::Entity::MediatorPlug::Define(                                          \
          Orv::Entity::MediatorEnum::kind, #Class,                                \
          [](std::string name, Ref<SceneObject> view)                             \
              -> Owned<Mediator> { return MakeOwned<Class>(std::move(name), std::move(view)); })
