#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct JsonBuilder;

// A JSON value. An object keeps its members in order. Reading never fails: what is missing is
// null, and a value of another kind gives the fallback.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Members = std::vector<Member>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(const char* value);
  Json(Array items);
  // The keys must be unique.
  explicit Json(Members members);
  static Json Object();

  // None for a text that is not JSON, or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view text);
  // Compact, without white space.
  std::string Dump() const;

  bool isNull() const;
  bool isBool() const;
  bool isInteger() const;
  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsLong(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0.0f) const;
  double AsDouble(double fallback = 0.0) const;
  std::string AsString(std::string_view fallback = {}) const;
  const Array& items() const;
  const Members& members() const;
  const Json& operator[](std::string_view key) const;

  // These turn a value of another kind into an object or an array first.
  Json& Set(std::string_view key, Json value);
  Json& Append(Json item);
  // Answers whether the key was there.
  bool Remove(std::string_view key);
  // Removes every member whose key the predicate takes, in one pass; answers how many.
  size_t RemoveIf(const std::function<bool(std::string_view key)>& unwanted);

  bool operator==(const Json& other) const;

 private:
  friend struct JsonBuilder;
  // For an object that is known not to hold the key yet.
  void AppendMember(std::string key, Json value);

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> value_;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

// A record is a plain struct that lists its fields. A field is a number, a boolean, an enumeration,
// a text, a Json, another record, or a vector of those.
//
//   struct Medal {
//     int id = 0;
//     std::string name;
//     void Fields(auto& field) { field("ID", id); field("name", name); }
//   };

template <class T>
Json ToJsonValue(const T& value) {
  if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string> ||
                std::same_as<T, Json>) {
    return value;
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (requires { typename T::value_type; }) {
    Json::Array items;
    for (const auto& item : value) items.push_back(ToJsonValue<typename T::value_type>(item));
    return items;
  } else {
    Json object = Json::Object();
    auto write = [&](std::string_view key, const auto& field) {
      object.Set(key, ToJsonValue(field));
    };
    // One list of fields serves both directions, so it cannot be a const method.
    const_cast<T&>(value).Fields(write);
    return object;
  }
}

// What is missing, or of another kind, stays as it was. Unknown members are ignored.
template <class T>
void ReadJsonValue(const Json& json, T& value) {
  if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool(value);
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString(value);
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(json.AsDouble(value));
  } else if constexpr (std::same_as<T, int>) {
    value = json.AsInt(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    value = static_cast<T>(json.AsLong(static_cast<int64_t>(value)));
  } else if constexpr (requires { typename T::value_type; }) {
    if (json.isArray()) value.clear();
    for (const Json& item : json.items()) {
      typename T::value_type element{};
      ReadJsonValue(item, element);
      value.push_back(std::move(element));
    }
  } else {
    auto read = [&](std::string_view key, auto& field) { ReadJsonValue(json[key], field); };
    value.Fields(read);
  }
}

template <class Record>
std::string ToJson(const Record& record) {
  return ToJsonValue(record).Dump();
}

// None unless the text is a JSON object.
template <class Record>
std::optional<Record> FromJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || !json->isObject()) return std::nullopt;
  Record record{};
  ReadJsonValue(*json, record);
  return record;
}

}  // namespace engine
