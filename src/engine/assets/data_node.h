#pragma once

#include <any>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace engine {

// A place in a content file.
struct SourceLocation {
  std::string_view file;  // Interned: it lasts for the run.
  int line = 0;

  static SourceLocation In(std::string_view file, int line = 1);
  std::string text() const;
};

// Something wrong in content. Its text starts with the file and line.
class ContentError : public std::runtime_error {
 public:
  ContentError(SourceLocation where, std::string_view message);
};

// A piece of a YAML document that remembers where it was written: null, a scalar, a list or a map
// in written order. Immutable and cheap to copy. Asking for the wrong shape throws a ContentError.
// Include "engine/assets/codec.h" to use As and Get.
class DataNode {
 public:
  struct Entry;

  DataNode() = default;

  static DataNode Parse(std::string_view yaml, std::string_view file);

  // For generators, which build documents in code.
  static DataNode Scalar(std::string_view text, SourceLocation where = {});
  static DataNode List(std::vector<DataNode> items, SourceLocation where = {});
  static DataNode Map(std::vector<Entry> entries, SourceLocation where = {});
  static DataNode Of(float number);
  static DataNode Of(Vec2 vector);
  static DataNode Of(Vec3 vector);
  static DataNode Of(Color color);
  // Carries a ready value, such as an Asset<Mesh>, to a field of exactly that type.
  static DataNode Holding(std::any value);

  // Maps merge key by key, all the way down; anything else in `over` replaces `base`.
  static DataNode Merge(const DataNode& base, const DataNode& over);

  bool isNull() const;
  bool isScalar() const;
  bool isList() const;
  bool isMap() const;
  explicit operator bool() const { return !isNull(); }
  SourceLocation location() const { return location_; }

  const std::string& text() const;
  // Null reads as an empty list and as an empty map.
  const std::vector<DataNode>& items() const;
  const std::vector<Entry>& entries() const;
  const std::any& held() const;

  bool Has(std::string_view key) const;
  // Null when the key is absent.
  DataNode operator[](std::string_view key) const;
  // An error when it is absent.
  DataNode Require(std::string_view key) const;
  // An error when the map has any other key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  DataNode With(std::string_view key, DataNode value) const;
  DataNode Without(std::string_view key) const;

  template <class T>
  T As() const;
  template <class T>
  T Get(std::string_view key, T fallback) const;

  [[noreturn]] void Fail(std::string_view message) const;

 private:
  struct Value;
  friend class YamlReader;

  DataNode(std::shared_ptr<const Value> value, SourceLocation where)
      : value_(std::move(value)), location_(where) {}

  std::shared_ptr<const Value> value_;
  SourceLocation location_;
};

struct DataNode::Entry {
  std::string key;
  DataNode value;
};

}  // namespace engine
