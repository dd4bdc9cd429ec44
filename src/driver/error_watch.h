#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace driver {

// Sorts the errors that a run logs into the expected and the unexpected.
class ErrorWatch {
 public:
  ErrorWatch();
  ~ErrorWatch();

  // The next error that is logged must hold this text.
  void Expect(std::string text);

  std::vector<std::string> unexpected() const;
  // Expectations that no error has met yet.
  std::vector<std::string> unmet() const;

 private:
  void Note(const std::string& line);

  mutable std::mutex mutex_;
  std::deque<std::string> expected_;
  std::vector<std::string> unexpected_;
  int listener_;
};

}  // namespace driver
