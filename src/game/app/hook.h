#pragma once

#include <type_traits>

#include "engine/core/log.h"

// A call that the ground of the game makes at its own moment, or names for the parts above it, and
// that a part above it supplies, so that the ground need not know that part. The part installs it
// once, at file scope:
//
//   [[maybe_unused]] static const bool kFreesStage = BGMusic::freeStage.Install(&FreeStage);
//
// A hook is a plain function, so it holds nothing that could dangle, and it stays installed for
// the whole process. Calling one that nothing has installed logs an error and answers the default.
template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
 public:
  constexpr explicit Hook(const char* name) : name_(name) {}
  Hook(const Hook&) = delete;
  Hook& operator=(const Hook&) = delete;

  bool Install(R (*call)(Args...)) {
    call_ = call;
    return true;
  }
  bool installed() const { return call_ != nullptr; }

  R operator()(Args... args) const {
    if (call_) return call_(args...);
    engine::Log::Error("Nothing supplies {0}", name_);
    if constexpr (!std::is_void_v<R>) return R{};
  }

 private:
  const char* name_;
  R (*call_)(Args...) = nullptr;
};
