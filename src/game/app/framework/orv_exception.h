#pragma once

#include <stdexcept>

// A failure inside the framework.
class OrvException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
