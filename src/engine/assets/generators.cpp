#include "engine/assets/generators.h"

#include <map>
#include <string>

namespace engine {
namespace {

std::map<std::string, Generator, std::less<>>& Generators() {
  static std::map<std::string, Generator, std::less<>> generators;
  return generators;
}

}  // namespace

bool RegisterGenerator(std::string_view key, Generator generator) {
  return Generators().emplace(key, generator).second;
}

Generator FindGenerator(std::string_view key) {
  const auto found = Generators().find(key);
  return found == Generators().end() ? nullptr : found->second;
}

}  // namespace engine
