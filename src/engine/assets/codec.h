#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data_node.h"
#include "engine/assets/resources.h"
#include "engine/core/enum_names.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/scene_object.h"
#include "engine/math/curve.h"

namespace engine {

// Lets a field find the objects that it refers to.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // The object that a reference names. A dead reference is a ContentError.
  virtual Ref<SceneObject> Resolve(const DataNode& reference) const;
};

// From each object and component of a source tree to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

// How a type is written in content. A specialisation has
//   static void Read(const DataNode& node, T& value, const FieldContext& context);
// and, if the type holds references,
//   static void Remap(T& value, const CopyMap& copies);
template <class T>
struct Codec;

template <class T>
void Remap(T& value, const CopyMap& copies) {
  if constexpr (requires { Codec<T>::Remap(value, copies); }) Codec<T>::Remap(value, copies);
}

template <class T>
T DataNode::As() const {
  T value{};
  Codec<T>::Read(*this, value, FieldContext());
  return value;
}

template <class T>
T DataNode::Get(std::string_view key, T fallback) const {
  if (const DataNode node = (*this)[key]) Codec<T>::Read(node, fallback, FieldContext());
  return fallback;
}

namespace detail {

void ReadPlain(const DataNode& node, bool& value);
void ReadPlain(const DataNode& node, float& value);
void ReadPlain(const DataNode& node, double& value);
void ReadPlain(const DataNode& node, std::string& value);
void ReadPlain(const DataNode& node, Vec2& value);   // [x, y], or one number for both.
void ReadPlain(const DataNode& node, Vec3& value);   // [x, y, z], [x, y], or one number for all.
void ReadPlain(const DataNode& node, Vec4& value);   // [x, y, z, w], or one number for all.
void ReadPlain(const DataNode& node, Quat& value);   // Euler angles.
void ReadPlain(const DataNode& node, Color& value);  // "#RRGGBB[AA]", or [r, g, b[, a]].
void ReadPlain(const DataNode& node, Rect& value);   // [x, y, width, height].
void ReadPlain(const DataNode& node, Curve& value);  // [[t, v], ...], {linear: ...}, a number.
void ReadPlain(const DataNode& node, LayerMask& value);  // Layer names, `all`, or {except: ...}.
long long ReadInteger(const DataNode& node, long long min, long long max);
int ReadLayer(const DataNode& node);

}  // namespace detail

template <class T>
  requires requires(const DataNode& node, T& value) { detail::ReadPlain(node, value); }
struct Codec<T> {
  static void Read(const DataNode& node, T& value, const FieldContext&) {
    detail::ReadPlain(node, value);
  }
};

template <std::integral T>
  requires(!std::same_as<T, bool>)
struct Codec<T> {
  static void Read(const DataNode& node, T& value, const FieldContext&) {
    constexpr auto kMax = std::min<unsigned long long>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(detail::ReadInteger(node, std::numeric_limits<T>::min(), kMax));
  }
};

// An `enum class`, by name or number.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const DataNode& node, T& value, const FieldContext&) {
    if (const std::optional<T> named = ParseEnum<T>(node.text())) {
      value = *named;
    } else if (node.text().find_first_not_of("-0123456789") == std::string::npos) {
      value = static_cast<T>(node.As<std::underlying_type_t<T>>());
    } else {
      node.Fail("'" + node.text() + "' is not a " + TypeName(typeid(T)));
    }
  }
};

template <>
struct Codec<DataNode> {
  static void Read(const DataNode& node, DataNode& value, const FieldContext&) { value = node; }
};

// A path from the component's own object ("." is that object, "../Title" a sibling), "/A/B" from
// the top of the file, or "@Folder/Name" for another template.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const DataNode& node, Ref<T>& value, const FieldContext& context) {
    if (node.isNull()) {
      value = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
      value = context.Resolve(node);
    } else {
      value = context.Resolve(node)->template GetComponent<T>();
      if (!value) node.Fail("'" + node.text() + "' has no " + TypeName(typeid(T)));
    }
  }
  static void Remap(Ref<T>& value, const CopyMap& copies) {
    if (auto copy = copies.find(value.owner()); copy != copies.end()) {
      value = Ref<T>(dynamic_cast<T*>(copy->second), copy->second);
    }
  }
};

// A resource path; or a map, for a type with `static Asset<T> FromData(const DataNode&)`.
template <class T>
struct Codec<Asset<T>> {
  static void Read(const DataNode& node, Asset<T>& value, const FieldContext&) {
    if (const auto* held = std::any_cast<Asset<T>>(&node.held())) {
      value = *held;
      return;
    }
    value = nullptr;
    if (node.isNull()) return;
    if constexpr (requires { T::FromData(node); }) {
      if (node.isMap()) value = T::FromData(node);
    }
    if constexpr (requires { T::Load(node.text()); }) {
      if (node.isScalar()) value = Resources::Load<T>(node.text());
    }
    if (!value) node.Fail("there is no " + TypeName(typeid(T)) + " '" + node.text() + "'");
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const DataNode& node, std::optional<T>& value, const FieldContext& context) {
    value.reset();
    if (node) Codec<T>::Read(node, value.emplace(), context);
  }
  static void Remap(std::optional<T>& value, const CopyMap& copies) {
    if (value) engine::Remap(*value, copies);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const DataNode& node, std::vector<T>& values, const FieldContext& context) {
    values.clear();
    for (const DataNode& item : node.items()) {
      T value{};
      Codec<T>::Read(item, value, context);
      values.push_back(std::move(value));
    }
  }
  static void Remap(std::vector<T>& values, const CopyMap& copies)
    requires(!std::is_arithmetic_v<T>)
  {
    for (T& value : values) engine::Remap(value, copies);
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static void Read(const DataNode& node, std::array<T, N>& values, const FieldContext& context) {
    if (node.items().size() != N) node.Fail("expected a list of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) Codec<T>::Read(node.items()[i], values[i], context);
  }
  static void Remap(std::array<T, N>& values, const CopyMap& copies) {
    for (T& value : values) engine::Remap(value, copies);
  }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static void Read(const DataNode& node, OrderedMap<K, V>& values, const FieldContext& context) {
    values = {};
    for (const auto& [key, item] : node.entries()) {
      Codec<V>::Read(item, values[DataNode::Scalar(key, item.location()).As<K>()], context);
    }
  }
  static void Remap(OrderedMap<K, V>& values, const CopyMap& copies) {
    for (auto& [key, value] : values) engine::Remap(value, copies);
  }
};

}  // namespace engine
