/*
 * Listens to the log for as long as the object lives and sorts its error lines. A line that holds
 * the text at the head of the expectation queue uses that expectation up, one known from normal
 * play is dropped, and the rest are kept as unexpected. Expect therefore has to be called before
 * the error it foretells. One mutex guards both lists, and the getters return copies.
 */
#include "driver/error_watch.h"

#include "engine/prelude.h"

namespace driver {
namespace {

// The error lines that normal play is meant to write.
constexpr std::string_view kNormalPlay[] = {
    "Could not find file usr.bin",
    "OnTargetAutoDestory: shoot has completed.",
    "Random things that shouldn't appear:PlayAddAnimation",
};

}  // namespace

ErrorWatch::ErrorWatch()
    : listener_(Log::AddListener([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) Note(line);
      })) {}

// The listener holds a pointer to this object, so it must be gone before the members are.
ErrorWatch::~ErrorWatch() { Log::RemoveListener(listener_); }

void ErrorWatch::Expect(std::string text) {
  const std::lock_guard lock(mutex_);
  expected_.push_back(std::move(text));
}

void ErrorWatch::Note(const std::string& line) {
  const std::lock_guard lock(mutex_);
  // Only the head is compared, so order counts: with A and then B expected, a B that comes first
  // does not meet its expectation, and both keep waiting.
  if (!expected_.empty() && Contains(line, expected_.front())) {
    expected_.pop_front();
  } else if (std::ranges::none_of(kNormalPlay, [&](auto known) { return Contains(line, known); })) {
    unexpected_.push_back(line);
  }
}

std::vector<std::string> ErrorWatch::unexpected() const {
  const std::lock_guard lock(mutex_);
  return unexpected_;
}

std::vector<std::string> ErrorWatch::unmet() const {
  const std::lock_guard lock(mutex_);
  return {expected_.begin(), expected_.end()};
}

}  // namespace driver
