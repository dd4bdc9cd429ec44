#pragma once

#include <string_view>

#include "engine/assets/data_node.h"

namespace engine::art {

// Fills in a recipe's `params`. "$name" alone stands for the parameter's whole value, whatever its
// shape; any other text with a "$" is a sum of numbers and parameters with + - * / and brackets.
// Parameters may use each other. The answer has no `params` key.
DataNode FillParameters(const DataNode& recipe);

// The recipe of `folder` that a reference names, with its parameters filled in. The reference is a
// path, or a map with `extends: path` and whatever it changes.
DataNode ResolveRecipe(std::string_view folder, const DataNode& reference);

}  // namespace engine::art
