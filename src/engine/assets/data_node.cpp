/*
 * Holds YAML content as immutable nodes that know their file and line, and reads them from text.
 * Parse feeds the parser's events to YamlReader, which keeps a stack of unfinished lists and maps
 * and adds each finished node to the one around it. Copies of a node share one value, so With,
 * Without and Merge build new maps and leave their sources as they were. Accessors that meet the
 * wrong shape go through Fail, which throws a ContentError with the node's location.
 */
#include "engine/assets/data_node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <variant>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace engine {

struct DataNode::Value {
  // Null has no alternative here: a null node is one whose `value_` is empty.
  std::variant<std::string, std::vector<DataNode>, std::vector<Entry>, std::any> data;

  template <class T>
  static std::shared_ptr<const Value> Of(T held) {
    auto value = std::make_shared<Value>();
    // Names the alternative by type, so a std::any is moved in as it is and not wrapped in
    // another.
    value->data.emplace<T>(std::move(held));
    return value;
  }
  template <class T>
  static const T* In(const DataNode& node) {
    // Null both for a null node and for one of another shape, which is what the is...() tests rely
    // on.
    return node.value_ ? std::get_if<T>(&node.value_->data) : nullptr;
  }
};

// Builds DataNodes straight from the parser's events.
class YamlReader final : public YAML::EventHandler {
 public:
  explicit YamlReader(SourceLocation file) : file_(file.file) {}

  DataNode result;

 private:
  // A list or map whose end has not been reached. `nodes` gathers its children in order; for a map
  // these are keys and values in turn.
  struct Open {
    SourceLocation where;
    YAML::anchor_t anchor;
    std::vector<DataNode> nodes;
  };

  // The parser counts lines from 0, people from 1.
  SourceLocation At(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

  // An anchor of 0 means that the node has none. The anchor is stored first because the node is
  // then moved into the innermost open collection, or into `result` when none is open.
  void Add(DataNode node, YAML::anchor_t anchor) {
    if (anchor) anchors_[anchor] = node;
    (open_.empty() ? result : open_.back().nodes.emplace_back()) = std::move(node);
  }

  Open Close() {
    Open closed = std::move(open_.back());
    open_.pop_back();
    return closed;
  }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Add(DataNode(nullptr, At(mark)), anchor);
  }
  // The alias shares the anchored value and, in a list, also keeps the line where the anchor was
  // written.
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(anchors_[anchor], 0); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& text) override {
    Add(DataNode::Scalar(text, At(mark)), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({At(mark), anchor});
  }
  void OnSequenceEnd() override {
    Open list = Close();
    Add(DataNode::List(std::move(list.nodes), list.where), list.anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({At(mark), anchor});
  }
  void OnMapEnd() override {
    Open map = Close();
    std::vector<DataNode::Entry> entries;
    std::set<std::string_view> keys;
    // Steps over pairs: {a: 1, b: 2} arrives as a, 1, b, 2, so keys are at 0 and 2. A key that is
    // not a scalar fails in text().
    for (size_t i = 0; i + 1 < map.nodes.size(); i += 2) {
      const DataNode& key = map.nodes[i];
      if (!keys.insert(key.text()).second) key.Fail(Format("'{0}' is written twice", key.text()));
      // A value is reported at its key's line.
      entries.push_back({key.text(), DataNode(map.nodes[i + 1].value_, key.location())});
    }
    Add(DataNode::Map(std::move(entries), map.where), map.anchor);
  }

  std::string_view file_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, DataNode> anchors_;
};

SourceLocation SourceLocation::In(std::string_view file, int line) {
  static std::mutex mutex;
  // Set elements do not move when others are added, and the set is never destroyed, so a view of a
  // name stays valid. The lock is needed because files may be parsed on several threads.
  static auto& names = *new std::set<std::string, std::less<>>;
  const std::lock_guard lock(mutex);
  return {*names.emplace(file).first, line};
}

std::string SourceLocation::text() const {
  return file.empty() ? "(generated)" : Format("{0}:{1}", file, line);
}

ContentError::ContentError(SourceLocation where, std::string_view message)
    : std::runtime_error(Format("{0}: {1}", where.text(), message)) {}

// Reads the first document only; empty text gives a null node.
DataNode DataNode::Parse(std::string_view yaml, std::string_view file) {
  std::istringstream stream{std::string(yaml)};
  YamlReader reader(SourceLocation::In(file));
  try {
    YAML::Parser(stream).HandleNextDocument(reader);
  } catch (const YAML::Exception& error) {
    throw ContentError(SourceLocation::In(file, error.mark.line + 1), error.msg);
  }
  // The root gets the file's name even when the document is empty; Content's check for loops in
  // `extends` depends on it.
  return DataNode(reader.result.value_, SourceLocation::In(file));
}

DataNode DataNode::Scalar(std::string_view text, SourceLocation where) {
  return {Value::Of(std::string(text)), where};
}

DataNode DataNode::List(std::vector<DataNode> items, SourceLocation where) {
  return {Value::Of(std::move(items)), where};
}

DataNode DataNode::Map(std::vector<Entry> entries, SourceLocation where) {
  return {Value::Of(std::move(entries)), where};
}

DataNode DataNode::Of(float number) { return Scalar(ToString(number)); }

DataNode DataNode::Of(Vec2 vector) { return List({Of(vector.x), Of(vector.y)}); }

DataNode DataNode::Of(Vec3 vector) { return List({Of(vector.x), Of(vector.y), Of(vector.z)}); }

DataNode DataNode::Of(Color color) {
  return List({Of(color.r), Of(color.g), Of(color.b), Of(color.a)});
}

DataNode DataNode::Holding(std::any value) { return {Value::Of(std::move(value)), {}}; }

// {a: 1, b: {c: 2}} under {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. Keys of `base` keep their
// places and new ones follow. A null in `over` also replaces what `base` had.
DataNode DataNode::Merge(const DataNode& base, const DataNode& over) {
  if (!base.isMap() || !over.isMap()) return over;
  std::vector<Entry> merged = base.entries();
  for (const Entry& entry : over.entries()) {
    auto same = std::ranges::find(merged, entry.key, &Entry::key);
    if (same == merged.end()) {
      merged.push_back(entry);
    } else {
      same->value = Merge(same->value, entry.value);
    }
  }
  // A map built in code has no file, so the base's location is kept for error messages.
  return Map(std::move(merged), over.location_.file.empty() ? base.location_ : over.location_);
}

bool DataNode::isNull() const { return !value_; }
bool DataNode::isScalar() const { return Value::In<std::string>(*this); }
bool DataNode::isList() const { return Value::In<std::vector<DataNode>>(*this); }
bool DataNode::isMap() const { return Value::In<std::vector<Entry>>(*this); }

const std::string& DataNode::text() const {
  // In YAML a '#' after a space starts a comment, so `color: #FF0000` arrives here as null.
  if (isNull()) Fail("expected a value (one that starts with '#' needs quotes)");
  if (!isScalar()) Fail("expected a single value");
  return *Value::In<std::string>(*this);
}

// The reference lasts only as long as some node shares the value, so do not keep it from a
// temporary node.
const std::vector<DataNode>& DataNode::items() const {
  static const std::vector<DataNode> kNone;
  if (value_ && !isList()) Fail("expected a list");
  return value_ ? *Value::In<std::vector<DataNode>>(*this) : kNone;
}

const std::vector<DataNode::Entry>& DataNode::entries() const {
  static const std::vector<Entry> kNone;
  if (value_ && !isMap()) Fail("expected a map");
  return value_ ? *Value::In<std::vector<Entry>>(*this) : kNone;
}

// Unlike the other accessors this does not fail on another shape but gives an empty std::any, so a
// codec can try it first.
const std::any& DataNode::held() const {
  static const std::any kNone;
  const std::any* held = Value::In<std::any>(*this);
  return held ? *held : kNone;
}

bool DataNode::Has(std::string_view key) const {
  return std::ranges::find(entries(), key, &Entry::key) != entries().end();
}

DataNode DataNode::operator[](std::string_view key) const {
  const auto found = std::ranges::find(entries(), key, &Entry::key);
  // The null carries the map's location, so a later Fail on it still points into the file.
  return found == entries().end() ? DataNode(nullptr, location_) : found->value;
}

DataNode DataNode::Require(std::string_view key) const {
  // A key written with a null value counts as present and passes.
  if (!Has(key)) Fail(Format("'{0}' is missing", key));
  return (*this)[key];
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : entries()) {
    if (std::ranges::find(keys, key) == keys.end()) {
      value.Fail(Format("unknown key '{0}'; expected one of {1}", key, Join(keys, ", ")));
    }
  }
}

DataNode DataNode::With(std::string_view key, DataNode value) const {
  std::vector<Entry> changed = entries();
  auto same = std::ranges::find(changed, key, &Entry::key);
  (same == changed.end() ? changed.emplace_back(std::string(key)) : *same).value = std::move(value);
  return Map(std::move(changed), location_);
}

DataNode DataNode::Without(std::string_view key) const {
  std::vector<Entry> kept = entries();
  std::erase_if(kept, [key](const Entry& entry) { return entry.key == key; });
  return Map(std::move(kept), location_);
}

void DataNode::Fail(std::string_view message) const { throw ContentError(location_, message); }

}  // namespace engine
