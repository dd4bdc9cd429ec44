/*
 * Wraps a shared_ptr so that dereferencing an empty handle ends in ThrowEmpty. Both `*` and `->`
 * go through that check, while get() and shared() hand out the pointer as it is, null included.
 */
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

// A shared handle to a mesh, sprite, clip, sound or the like, with a checked `->`.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  Asset(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
  // Lets a handle to a derived type be passed where one to its base is expected.
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Asset(const Asset<U>& other) : pointer_(other.shared()) {}

  explicit operator bool() const { return pointer_ != nullptr; }
  T* get() const { return pointer_.get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!pointer_) detail::ThrowEmpty(typeid(T*), "asset");
    return pointer_.get();
  }
  const std::shared_ptr<T>& shared() const { return pointer_; }
  // Compares which object is held, not its contents.
  bool operator==(const Asset&) const = default;

 private:
  std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
