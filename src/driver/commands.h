#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "engine/system/json.h"

namespace driver {

// Ends the script. The driver adds the line.
class ScriptError : public std::runtime_error {
 public:
  template <class... Args>
  explicit ScriptError(std::string_view pattern, const Args&... args)
      : std::runtime_error(Format(pattern, args...)) {}
};

// The words after a command's name. Asking for one that is missing or malformed fails the script.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  int count() const { return static_cast<int>(words_.size()); }
  const std::string& Text(int index) const;
  float Number(int index) const;
  float Number(int index, float fallback) const {
    return index < count() ? Number(index) : fallback;
  }
  int Integer(int index) const;
  // The words from `index` on, joined by spaces.
  std::string Rest(int index) const;

 private:
  std::vector<std::string> words_;
};

struct Command {
  void (*run)(const Arguments& arguments);
  // The game boots before the first command that needs it.
  bool needsGame;
};

bool RegisterCommand(std::string_view name, Command command);
const Command* FindCommand(std::string_view name);

// Adds a top-level key to what `state` prints and `expect` reads.
bool RegisterState(std::string_view key, Json (*read)());
Json ReadState();
// By a dotted key such as "battle.score"; a number picks from a list.
Json ReadState(std::string_view dottedKey);

}  // namespace driver

// At file scope, in any file of the driver.
#define REGISTER_COMMAND(name, function)                                         \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kCommand, __COUNTER__) = \
      ::driver::RegisterCommand(name, {function, true})
// For a command that may also come before the game has booted, and does not boot it.
#define REGISTER_SETUP_COMMAND(name, function)                                   \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kCommand, __COUNTER__) = \
      ::driver::RegisterCommand(name, {function, false})
#define REGISTER_STATE(key, function)                                          \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kState, __COUNTER__) = \
      ::driver::RegisterState(key, function)
