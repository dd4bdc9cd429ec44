#pragma once

#include <string_view>

#include "engine/assets/data_node.h"
#include "engine/core/frame.h"

namespace engine {

// A generator gives templates a new key, such as `model: animals/deer`. It turns the key's value
// into a document shaped like a template (components and `children`), which the object then
// extends. It throws a ContentError for a bad value.
using Generator = DataNode (*)(const DataNode& value);

bool RegisterGenerator(std::string_view key, Generator generator);
Generator FindGenerator(std::string_view key);

}  // namespace engine

// At file scope: `REGISTER_GENERATOR("model", ExpandModel);`
#define REGISTER_GENERATOR(key, function)                                          \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kGenerator, __COUNTER__) = \
      ::engine::RegisterGenerator(key, function)
