#pragma once

#include "engine/prelude.h"

// Runs `forget` when the engine is reset, latest first, so that the next run starts afresh.
void ForgetAtReset(void (*forget)());

// The one instance of a plain class, made at its first use, which must be on the main thread.
// A class with a private constructor befriends Singleton<T>.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!stored) {
      stored = new T();
      ForgetAtReset(&Forget);
    }
    return *stored;
  }
  static bool HasInstance() { return stored != nullptr; }

 protected:
  static void Forget() {
    if constexpr (std::is_base_of_v<Object, T>) {
      Owned<T>(std::exchange(stored, nullptr)).Reset();
    } else {
      delete std::exchange(stored, nullptr);
    }
  }

 private:
  static inline T* stored = nullptr;
};

// A component that is found in the scene or made on first use. A second one destroys its object.
template <class T>
class RigSingleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!Instance_noneCreate()) {
      const std::string name = TypeName(typeid(T));
      stored = SceneObject::Create("_" + name.substr(name.rfind(':') + 1))->AddComponent<T>();
    }
    return stored;
  }
  static Ref<T> Instance_noneCreate() {
    if (!stored) stored = Scenes::FindComponent<T>();
    return stored;
  }

 protected:
  virtual void OnAwake() {}

  // Lets this object live as long as the boot object does.
  void JoinBootObject() {
    if (const Ref<SceneObject> boot = Scenes::FindWithTag("Global")) object()->SetParent(boot);
  }

 private:
  void OnCreate() final {
    if (stored && stored.get() != this) return DestroyNow(object());
    stored = static_cast<T*>(this);
    OnAwake();
  }

  static inline Ref<T> stored;
};

namespace pellam {

// A component that is made on first use and survives scene loads.
template <class T>
class PersistentSingleton : public Component {
 public:
  static Ref<T> instance() {
    if (!stored) {
      const Ref<SceneObject> host = SceneObject::Create(TypeName(typeid(T)));
      Scenes::Persist(host);
      stored = host->AddComponent<T>();
    }
    return stored;
  }

 private:
  static inline Ref<T> stored;
};

}  // namespace pellam

namespace Tarsk {

// A plain singleton that can be thrown away and made again.
template <class T>
class SingleDataClass : public Singleton<T> {
 public:
  void Destroy() { Singleton<T>::Forget(); }
};

// A component that content places, once. Instance() is empty while there is none.
template <class T>
class SingleClass : public Component {
 public:
  static Ref<T> Instance() { return stored; }

 protected:
  // Runs at creation, unless this is a second one, which removes itself instead.
  virtual void OnAwake() {}

 private:
  void OnCreate() final {
    if (stored) return DestroyNow(Ref<Component>(this));
    stored = static_cast<T*>(this);
    OnAwake();
  }

  static inline Ref<T> stored;
};

}  // namespace Tarsk

namespace tarsk {

template <class T>
using TarskSingleton = Singleton<T>;

}  // namespace tarsk
