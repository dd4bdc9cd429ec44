#include "engine/system/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/math/scalar.h"

namespace engine {

namespace {

using Document = nlohmann::ordered_json;

// Deeper texts are refused, as walking them could overflow the stack.
constexpr int kDeepestNesting = 64;

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_number()) {
    const bool fits = !document.is_number_unsigned() || document.get<uint64_t>() <= INT64_MAX;
    if (document.is_number_integer() && fits) return document.get<int64_t>();
    return document.get<double>();
  }
  if (document.is_null()) return {};

  Json json = document.is_array() ? Json(Json::Array()) : Json::Object();
  for (const auto& [key, item] : document.items()) {
    if (document.is_array()) {
      json.Append(FromDocument(item));
    } else {
      json.Set(key, FromDocument(item));
    }
  }
  return json;
}

Document ToDocument(const Json& json) {
  if (json.isBool()) return json.AsBool();
  if (json.isString()) return json.AsString();
  if (json.isInteger()) return json.AsLong();
  if (json.isNumber()) return json.AsDouble();
  if (json.isNull()) return nullptr;

  Document document = json.isArray() ? Document::array() : Document::object();
  for (const Json& item : json.items()) document.push_back(ToDocument(item));
  for (const auto& [key, value] : json.members()) document[key] = ToDocument(value);
  return document;
}

// The double that prints as the float does: 0.1, not 0.10000000149011612.
double Widened(float value) {
  char text[32];
  double widened = value;
  std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, widened);
  return widened;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(int64_t{value}) {}
Json::Json(int64_t value) : value_(value) {}
Json::Json(float value) : value_(Widened(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}

Json Json::Object() {
  Json json;
  json.value_ = Members();
  return json;
}

std::optional<Json> Json::Parse(std::string_view text) {
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, Document::parse_event_t, Document&) {
    tooDeep |= depth > kDeepestNesting;
    return !tooDeep;
  };
  const Document document = Document::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || document.is_discarded()) return std::nullopt;
  return FromDocument(document);
}

std::string Json::Dump() const {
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

int Json::AsInt(int fallback) const { return math::ToInt(AsDouble(fallback)); }

int64_t Json::AsLong(int64_t fallback) const {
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
  static const Array kNone;
  return isArray() ? std::get<Array>(value_) : kNone;
}

const Json::Members& Json::members() const {
  static const Members kNone;
  return isObject() ? std::get<Members>(value_) : kNone;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const auto found = std::ranges::find(members(), key, &Member::key);
  return found == members().end() ? kNull : found->value;
}

Json& Json::Set(std::string_view key, Json value) {
  if (!isObject()) value_ = Members();
  auto& all = std::get<Members>(value_);
  if (const auto found = std::ranges::find(all, key, &Member::key); found != all.end()) {
    found->value = std::move(value);
  } else {
    all.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

Json& Json::Append(Json item) {
  if (!isArray()) value_ = Array();
  std::get<Array>(value_).push_back(std::move(item));
  return *this;
}

bool Json::Remove(std::string_view key) {
  return isObject() && std::erase_if(std::get<Members>(value_),
                                     [&](const Member& member) { return member.key == key; }) > 0;
}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace engine
