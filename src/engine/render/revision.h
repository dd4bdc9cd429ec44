#pragma once

#include <memory>

namespace engine {

// Lets the graphics device tell assets apart, and notice when one has changed or gone. A copy is a
// new asset.
class Revision {
 public:
  Revision() = default;
  Revision(const Revision&) {}
  Revision& operator=(const Revision&) {
    Advance();
    return *this;
  }

  int number() const { return *number_; }
  void Advance() { ++*number_; }
  const void* identity() const { return number_.get(); }
  // Expires with the asset. While it is held, no other asset gets the same identity.
  std::weak_ptr<const void> watch() const { return number_; }

 private:
  std::shared_ptr<int> number_ = std::make_shared<int>(1);
};

}  // namespace engine
