#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A moving body's first touch of another collider.
struct Contact {
  Ref<Collider> own;
  Ref<Collider> other;
  Vec3 point;
  // Towards `own`.
  Vec3 normal;
};

// For a component on a collider's object, or on that of its body.
class ContactListener {
 public:
  virtual void OnContact(const Contact& contact) = 0;

 protected:
  ~ContactListener() = default;
};

// For a component on a collider's object. It hears of overlaps in which one side is a trigger and
// one side has a body. A collider that is switched off leaves without a word.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(const Ref<Collider>& other) {}
  virtual void OnTriggerExit(const Ref<Collider>& other) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace engine
