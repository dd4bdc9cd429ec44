/*
 * Keeps generators by key and can run one on another thread before its result is needed.
 * GenerateAhead starts the work and can be polled until it returns true; Generate then takes that
 * result, or runs the generator at once if none was started.
 */
#include "engine/assets/generators.h"

#include <future>
#include <map>
#include <string>

#include "engine/core/format.h"

namespace engine {
namespace {

std::map<std::string, Generator, std::less<>>& Generators() {
  static std::map<std::string, Generator, std::less<>> generators;
  return generators;
}

// What is being made ahead, by generator and value. Only the main thread reaches this; each thread
// works on copies and hands back its result through its future.
std::map<std::string, std::shared_future<DataNode>, std::less<>>& MadeAhead() {
  static std::map<std::string, std::shared_future<DataNode>, std::less<>> made;
  return made;
}

std::string AheadKey(std::string_view key, const DataNode& value) {
  return Format("{0}: {1}", key, value.text());
}

}  // namespace

bool GenerateAhead(std::string_view key, const DataNode& value) {
  const Generator generator = FindGenerator(key);
  // True means that there is nothing to wait for. Only scalars can be made ahead, as AheadKey
  // needs their text.
  if (!generator || !value.isScalar()) return true;
  auto [entry, isNew] = MadeAhead().try_emplace(AheadKey(key, value));
  if (isNew) entry->second = std::async(std::launch::async, generator, value).share();
  return entry->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

DataNode Generate(std::string_view key, const DataNode& value) {
  const auto made = value.isScalar() ? MadeAhead().find(AheadKey(key, value)) : MadeAhead().end();
  // The key must be registered, since the generator is called without a check.
  if (made == MadeAhead().end()) return FindGenerator(key)(value);
  const std::shared_future<DataNode> result = made->second;
  // Erased before get(), which waits if need be and rethrows what the generator threw; a later
  // call then starts afresh.
  MadeAhead().erase(made);
  return result.get();
}

// Dropping the last future of a running std::async task waits for that task to end.
void ForgetGeneratedAhead() { MadeAhead().clear(); }

bool RegisterGenerator(std::string_view key, Generator generator) {
  // The first registration of a key stays; a second one returns false.
  return Generators().emplace(key, generator).second;
}

Generator FindGenerator(std::string_view key) {
  const auto found = Generators().find(key);
  return found == Generators().end() ? nullptr : found->second;
}

}  // namespace engine
