/*
 * Reads JSON text into Json values, writes them out again and gives access to what they hold.
 * Parse feeds the parser's events to a JsonBuilder, which keeps a stack of open containers and
 * adds each finished one to its parent; Dump goes the other way through a library document. An
 * object is a list of members in order with unique keys, and lookups walk it. Readers asked for
 * the wrong type return a fallback or something empty, while Set and Append turn the value into
 * the container they need.
 */
#include "engine/system/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/math/scalar.h"

namespace engine {

namespace {

using Document = nlohmann::ordered_json;

// Deeper texts are refused, as walking them could overflow the stack.
constexpr int kDeepestNesting = 64;

Document ToDocument(const Json& json) {
  if (json.isBool()) return json.AsBool();
  if (json.isString()) return json.AsString();
  // Has to come before isNumber, which is true for integers too: as a double, a value beyond 2^53
  // could lose its last digits.
  if (json.isInteger()) return json.AsLong();
  if (json.isNumber()) return json.AsDouble();
  if (json.isNull()) return nullptr;

  if (json.isArray()) {
    Document document = Document::array();
    for (const Json& item : json.items()) document.push_back(ToDocument(item));
    return document;
  }
  Document document = Document::object();
  // An ordered document finds a key by walking its members; a Json's keys are unique, so they
  // go in at the end.
  auto& members = document.get_ref<Document::object_t&>();
  for (const auto& [key, value] : json.members()) {
    static_cast<std::vector<Document::object_t::value_type>&>(members).emplace_back(
        key, ToDocument(value));
  }
  return document;
}

// The double that prints as the float does: 0.1, not 0.10000000149011612.
double Widened(float value) {
  char text[32];
  // Starts as the plain conversion, which stays if the text cannot be read back.
  double widened = value;
  // to_chars writes the shortest text that gives the same float, here "0.1", and reading that as a
  // double gives the nearest double to 0.1.
  std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, widened);
  return widened;
}

}  // namespace

// Builds a Json as the parser reads, so that each key is added without a search for the others,
// unless an object repeats one: then the last value wins, as a search would have had it.
struct JsonBuilder : nlohmann::json_sax<Document> {
  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(int64_t{value}); }
  bool number_unsigned(number_unsigned_t value) override {
    // 9223372036854775807 still fits an int64_t; one more becomes a double and may be rounded.
    return value <= INT64_MAX ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool key(string_t& name) override {
    // Kept until the value arrives, which for a container is when it closes.
    keys.back() = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json(Json::Array())); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

  bool Open(Json container) {
    // 64 containers may be open at once and the next one ends the parse; plain values do not
    // count.
    if (open.size() >= static_cast<size_t>(kDeepestNesting)) {
      tooDeep = true;
      return false;
    }
    open.push_back(std::move(container));
    keys.emplace_back();
    seen.emplace_back();
    return true;
  }
  bool Close() {
    // The container leaves all three stacks before it is added, so that Add sees its parent and
    // the key that the parent is waiting to fill.
    Json done = std::move(open.back());
    open.pop_back();
    keys.pop_back();
    seen.pop_back();
    return Add(std::move(done));
  }
  bool Add(Json value) {
    // With no container open this is the outermost value. It goes on the same stack, as its only
    // entry and without a key, for Parse to take.
    if (open.empty()) {
      open.push_back(std::move(value));
      return true;
    }
    Json& container = open.back();
    if (container.isArray()) {
      container.Append(std::move(value));
    } else if (seen.back().insert(keys.back()).second) {
      container.AppendMember(std::move(keys.back()), std::move(value));
    } else {
      // {"a":1,"b":2,"a":3} ends up here at the second "a", which takes the value 3 but keeps its
      // place before "b". The set holds its own copy of a key, so moving the key out above does
      // not spoil this test.
      container.Set(keys.back(), std::move(value));
    }
    return true;
  }

  // The containers being read, outermost first, with the key each waits to fill and the keys it
  // has; when all is read, the one value.
  std::vector<Json> open;
  std::vector<std::string> keys;
  std::vector<std::unordered_set<std::string>> seen;
  bool tooDeep = false;
};

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(int64_t{value}) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(float value) : value_(Widened(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
// Without this overload a string literal would turn into a bool, as that conversion is preferred
// to one through std::string. The pointer must not be null.
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Members members) : value_(std::move(members)) {}

Json Json::Object() {
  Json json;
  json.value_ = Members();
  return json;
}

std::optional<Json> Json::Parse(std::string_view text) {
  JsonBuilder builder;
  const bool read = Document::sax_parse(text, &builder);
  if (!read || builder.tooDeep || builder.open.size() != 1) return std::nullopt;
  return std::move(builder.open.front());
}

std::string Json::Dump() const {
  // Gives one line without indentation. Bytes that are not valid UTF-8 become the replacement
  // character, where the library would otherwise throw.
  return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::isNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::isBool() const { return std::holds_alternative<bool>(value_); }
bool Json::isInteger() const { return std::holds_alternative<int64_t>(value_); }
bool Json::isNumber() const { return isInteger() || std::holds_alternative<double>(value_); }
bool Json::isString() const { return std::holds_alternative<std::string>(value_); }
bool Json::isArray() const { return std::holds_alternative<Array>(value_); }
bool Json::isObject() const { return std::holds_alternative<Members>(value_); }

bool Json::AsBool(bool fallback) const { return isBool() ? std::get<bool>(value_) : fallback; }

// A double holds every int exactly, so the detour costs the fallback nothing.
int Json::AsInt(int fallback) const { return math::ToInt(AsDouble(fallback)); }

int64_t Json::AsLong(int64_t fallback) const {
  // Returned directly, as a double would turn 9007199254740993 into 9007199254740992.
  if (isInteger()) return std::get<int64_t>(value_);
  return isNumber() ? math::ToLong(AsDouble()) : fallback;
}

float Json::AsFloat(float fallback) const { return static_cast<float>(AsDouble(fallback)); }

double Json::AsDouble(double fallback) const {
  if (isInteger()) return static_cast<double>(std::get<int64_t>(value_));
  return isNumber() ? std::get<double>(value_) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
  return isString() ? std::get<std::string>(value_) : std::string(fallback);
}

const Json::Array& Json::items() const {
  // Shared and empty, so that a caller can loop over a value of another type without asking first,
  // and the reference stays valid.
  static const Array kNone;
  return isArray() ? std::get<Array>(value_) : kNone;
}

const Json::Members& Json::members() const {
  static const Members kNone;
  return isObject() ? std::get<Members>(value_) : kNone;
}

const Json& Json::operator[](std::string_view key) const {
  // A missing key gives a null Json, which can be indexed again, so json["a"]["b"] works even
  // without an "a".
  static const Json kNull;
  const auto found = std::ranges::find(members(), key, &Member::key);
  return found == members().end() ? kNull : found->value;
}

Json& Json::Set(std::string_view key, Json value) {
  // Whatever a value of another type held is dropped here. In an object, a key that exists keeps
  // its place and only its value changes.
  if (!isObject()) value_ = Members();
  auto& all = std::get<Members>(value_);
  if (const auto found = std::ranges::find(all, key, &Member::key); found != all.end()) {
    found->value = std::move(value);
  } else {
    all.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

void Json::AppendMember(std::string key, Json value) {
  // Skips the search that Set makes: this must already be an object, or std::get throws, and the
  // key must be new, or lookups would find only the first of the two.
  std::get<Members>(value_).push_back({std::move(key), std::move(value)});
}

Json& Json::Append(Json item) {
  // As in Set, anything but an array is replaced by an empty one first.
  if (!isArray()) value_ = Array();
  std::get<Array>(value_).push_back(std::move(item));
  return *this;
}

bool Json::Remove(std::string_view key) {
  return isObject() && std::erase_if(std::get<Members>(value_),
                                     [&](const Member& member) { return member.key == key; }) > 0;
}

size_t Json::RemoveIf(const std::function<bool(std::string_view key)>& unwanted) {
  if (!isObject()) return 0;
  // The members that stay keep their order, and the number removed is returned.
  return std::erase_if(std::get<Members>(value_),
                       [&](const Member& member) { return unwanted(member.key); });
}

// The kinds held must match as well as the values, so the integer 1 and the double 1.0 are not
// equal.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace engine
