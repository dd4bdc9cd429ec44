#pragma once

#include <string_view>

#include "engine/prelude.h"

// A check logs an error for each fault that it finds, and answers how many things it looked at.
bool RegisterContentCheck(std::string_view name, int (*check)());

// At file scope, in any file of the checker.
#define REGISTER_CONTENT_CHECK(name, function)                                 \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kCheck, __COUNTER__) = \
      RegisterContentCheck(name, function)
