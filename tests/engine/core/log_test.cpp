#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {

// Outside the anonymous namespace, so that the stack can name it, and no tail call.
[[gnu::noinline]] void ReportTheBrokenSight() {
  Log::Warning("the sight is broken");
  asm volatile("");
}

namespace {

TEST(LogTest, AnEntryListenerGetsTheKindTheTextAndTheCallsThatLedThere) {
  std::vector<LogEntry> entries;
  const int listener =
      Log::AddEntryListener([&](const LogEntry& entry) { entries.push_back(entry); });
  ReportTheBrokenSight();
  Log::Info("plain");
  Log::RemoveListener(listener);
  Log::Info("after");

  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].level, LogLevel::Warning);
  EXPECT_EQ(entries[0].text, "the sight is broken");
  // The innermost call comes first, by its own name, and the way in last.
  const std::string& stack = entries[0].stack;
  EXPECT_TRUE(stack.starts_with("engine::ReportTheBrokenSight\n")) << stack;
  EXPECT_TRUE(stack.ends_with("\nmain")) << stack;
  EXPECT_EQ(entries[1].level, LogLevel::Info);
}

}  // namespace
}  // namespace engine
