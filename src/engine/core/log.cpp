#include "engine/core/log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Listener> listeners;
  std::map<int, Log::EntryListener> entryListeners;
  int lastId = 0;
  LogLevel printLevel = LogLevel::Warning;
};

// Never freed, so that static objects can log while they end.
LogState& State() {
  static auto& state = *new LogState;
  return state;
}

// "folder/binary(Function+0x1c) [0x...]" becomes "Function", or "binary+0x1c" where the name is
// not known.
std::string Readable(const char* symbol) {
  const std::string line = symbol;
  const auto open = line.find('(');
  const auto plus = line.find_first_of("+)", open);
  if (open == std::string::npos || plus == std::string::npos) return line;
  const auto slash = line.rfind('/', open);
  const std::string binary = line.substr(slash == std::string::npos ? 0 : slash + 1,
                                         open - (slash == std::string::npos ? 0 : slash + 1));
  if (plus == open + 1) {
    const auto close = line.find(')', plus);
    return binary + line.substr(plus, close == std::string::npos ? 0 : close - plus);
  }
  const std::string mangled = line.substr(open + 1, plus - open - 1);
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
  std::string readable = status == 0 && name ? std::string(name.get()) : mangled;
  // The parameters' types take lines and tell little.
  if (const auto parameters = readable.find('('); parameters != std::string::npos) {
    readable.resize(parameters);
  }
  return readable;
}

// How far down the stack the log's own calls may reach.
constexpr size_t kOwnCalls = 8;

[[gnu::noinline]] std::string StackHere() {
  std::array<void*, 48> calls{};
  const int count = backtrace(calls.data(), static_cast<int>(calls.size()));
  const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(calls.data(), count),
                                                             &std::free);
  std::vector<std::string> frames;
  for (int index = 1; symbols && index < count; ++index)
    frames.push_back(Readable(symbols.get()[index]));
  // The first is this function; then come the log's own calls, which tell nothing, and with them,
  // in some builds, a nameless helper or two.
  size_t first = 0;
  for (size_t index = 0; index < std::min<size_t>(frames.size(), kOwnCalls); ++index) {
    if (frames[index].find("engine::Log::") != std::string::npos) first = index + 1;
  }
  std::string stack;
  for (size_t index = first; index < frames.size(); ++index) {
    if (!stack.empty()) stack += '\n';
    stack += frames[index];
    // What comes before the program's own start is the system's.
    if (frames[index] == "main") break;
  }
  return stack;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  constexpr const char* kLabels[] = {"info", "warning", "error"};
  const std::lock_guard lock(State().mutex);
  if (level >= State().printLevel) {
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], line.c_str());
  }
  for (const auto& [id, listener] : State().listeners) listener(level, line);
  if (State().entryListeners.empty()) return;
  const LogEntry entry{.level = level, .text = line, .stack = StackHere()};
  for (const auto& [id, listener] : State().entryListeners) listener(entry);
}

void Log::SetPrintLevel(LogLevel level) {
  const std::lock_guard lock(State().mutex);
  State().printLevel = level;
}

int Log::AddListener(Listener listener) {
  const std::lock_guard lock(State().mutex);
  State().listeners[++State().lastId] = std::move(listener);
  return State().lastId;
}

int Log::AddEntryListener(EntryListener listener) {
  const std::lock_guard lock(State().mutex);
  State().entryListeners[++State().lastId] = std::move(listener);
  return State().lastId;
}

void Log::RemoveListener(int id) {
  const std::lock_guard lock(State().mutex);
  State().listeners.erase(id);
  State().entryListeners.erase(id);
}

}  // namespace engine
