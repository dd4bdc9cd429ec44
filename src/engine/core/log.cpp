#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Listener> listeners;
  int lastId = 0;
  LogLevel printLevel = LogLevel::Warning;
};

// Never freed, so that static objects can log while they end.
LogState& State() {
  static auto& state = *new LogState;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  constexpr const char* kLabels[] = {"info", "warning", "error"};
  const std::lock_guard lock(State().mutex);
  if (level >= State().printLevel) {
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], line.c_str());
  }
  for (const auto& [id, listener] : State().listeners) listener(level, line);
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

void Log::RemoveListener(int id) {
  const std::lock_guard lock(State().mutex);
  State().listeners.erase(id);
}

}  // namespace engine
