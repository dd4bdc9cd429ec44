/*
 * Keeps two tables, one from command names to their functions and one from top-level state keys to
 * their readers, and turns a command's words into text and numbers. The REGISTER_ macros fill both
 * tables during static initialisation. State is never stored here: each read runs the readers
 * again, and a dotted read runs just the one its first step names, then walks down the value it
 * returned.
 */
#include "driver/commands.h"

#include <map>
#include <span>

namespace driver {
namespace {

// A local static is built on the first call, so another file can register whatever the order in
// which files are initialised.
std::map<std::string, Command, std::less<>>& Commands() {
  static std::map<std::string, Command, std::less<>> commands;
  return commands;
}

std::map<std::string, Json (*)(), std::less<>>& StateReaders() {
  static std::map<std::string, Json (*)(), std::less<>> readers;
  return readers;
}

}  // namespace

const std::string& Arguments::Text(int index) const {
  if (index >= count()) throw ScriptError("argument {0} is missing", index + 1);
  return words_[index];
}

float Arguments::Number(int index) const {
  const std::optional<float> number = ParseFloat(Text(index));
  if (!number) throw ScriptError("'{0}' is not a number", Text(index));
  return *number;
}

int Arguments::Integer(int index) const {
  const std::optional<int> number = ParseInt(Text(index));
  if (!number) throw ScriptError("'{0}' is not a whole number", Text(index));
  return *number;
}

std::string Arguments::Rest(int index) const {
  // Called for its check alone: a missing word throws here, before subspan could start past the
  // end.
  Text(index);
  return Join(std::span(words_).subspan(index), " ");
}

bool RegisterCommand(std::string_view name, Command command) {
  return Commands().emplace(name, command).second;
}

// Map nodes stay where they are, so the pointer outlives later registrations.
const Command* FindCommand(std::string_view name) {
  const auto found = Commands().find(name);
  return found == Commands().end() ? nullptr : &found->second;
}

bool RegisterState(std::string_view key, Json (*read)()) {
  return StateReaders().emplace(key, read).second;
}

Json ReadState() {
  Json state = Json::Object();
  for (const auto& [key, read] : StateReaders()) state.Set(key, read());
  return state;
}

Json ReadState(std::string_view dottedKey) {
  const std::vector<std::string> steps = Split(dottedKey, '.');
  const auto reader = StateReaders().find(steps[0]);
  if (reader == StateReaders().end()) throw ScriptError("the state has no key '{0}'", steps[0]);
  Json value = reader->second();
  for (size_t i = 1; i < steps.size(); ++i) {
    // Some preference keys hold dots themselves.
    const Json whole = value[Join(std::span(steps).subspan(i), ".")];
    if (!whole.isNull()) return whole;
    // A step that is no number becomes -1, which as a size_t exceeds any list's size, so the step
    // is looked up as a key.
    const size_t index = ParseInt(steps[i]).value_or(-1);
    value = Json(index < value.items().size() ? value.items()[index] : value[steps[i]]);
  }
  return value;
}

}  // namespace driver
