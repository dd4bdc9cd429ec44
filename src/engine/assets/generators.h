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

// Starts making what the generator of `key` makes of a value of one word (a model's path) on a
// thread of its own, for a template that will ask for it soon. Answers whether it is made.
bool GenerateAhead(std::string_view key, const DataNode& value);
// What the generator of `key` makes of the value: what was made ahead, waiting for it if need be,
// or else made now. Throws a ContentError for a bad value.
DataNode Generate(std::string_view key, const DataNode& value);
// Forgets what was made ahead and not asked for, once it is made.
void ForgetGeneratedAhead();

}  // namespace engine

// At file scope: `REGISTER_GENERATOR("model", ExpandModel);`
#define REGISTER_GENERATOR(key, function)                                          \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kGenerator, __COUNTER__) = \
      ::engine::RegisterGenerator(key, function)
