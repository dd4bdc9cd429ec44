#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line of the log as its entry listeners get it: with the calls that led to it.
struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
  // One call to a line, the innermost first.
  std::string stack;
};

// The log, on standard error. Safe from any thread. With arguments the text is a "{0}" pattern;
// without, it is written as it stands. Any error fails a test unless the test expects it.
class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;
  using EntryListener = std::function<void(const LogEntry&)>;

  template <class... Args>
  static void Info(std::string_view text, const Args&... args) {
    Write(LogLevel::Info, Compose(text, args...));
  }
  template <class... Args>
  static void Warning(std::string_view text, const Args&... args) {
    Write(LogLevel::Warning, Compose(text, args...));
  }
  template <class... Args>
  static void Error(std::string_view text, const Args&... args) {
    Write(LogLevel::Error, Compose(text, args...));
  }
  static void Write(LogLevel level, const std::string& line);

  // Lines below this level are not printed; listeners still get them. Warning at first.
  static void SetPrintLevel(LogLevel level);

  // A listener runs on the thread that logs, under the log's lock, and must not log.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  // The same with the stack, which is worked out only while such a listener is there.
  static int AddEntryListener(EntryListener listener);

 private:
  template <class... Args>
  static std::string Compose(std::string_view text, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(text);
    } else {
      return Format(text, args...);
    }
  }
};

}  // namespace engine
