#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/codec.h"
#include "engine/core/frame.h"
#include "engine/core/object.h"

namespace engine {

class Component;

// One field of a Describe table. `owner` is a Component* for components, else the record itself.
struct FieldInfo {
  struct Operations {
    const std::type_info& type;
    void (*read)(const DataNode& node, void* value, const FieldContext& context);
    void (*copy)(const void* from, void* to, const CopyMap& copies);
  };
  using ErasedMember = char FieldInfo::*;

  void* AddressIn(void* owner) const { return locate(owner, member); }

  // For clips: the field inside `component` if it is a V, else null.
  template <class V>
  V* In(Component& component) const {
    return operations->type == typeid(V) ? static_cast<V*>(AddressIn(&component)) : nullptr;
  }

  std::string_view name;
  const Operations* operations;
  void* (*locate)(void* owner, ErasedMember member);
  ErasedMember member;
};

// A method that clips and buttons call by name, with their argument as text.
struct MethodInfo {
  std::string_view name;
  std::function<void(Component&, std::string_view argument)> call;
};

// What a Describe table says about a component or a record. This is the engine's only reflection.
class TypeInfo {
 public:
  // A registered component, by its full name or, where that is unambiguous, its last one.
  static const TypeInfo* Find(std::string_view name);
  static bool Register(const std::type_info& type, const TypeInfo& (*describe)());

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  void ReadField(const DataNode::Entry& entry, void* owner, const FieldContext& context) const;
  void CopyFields(const void* from, void* to, const CopyMap& copies) const;

  std::string name;
  Component* (*create)() = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
};

template <class T>
const TypeInfo& TypeOf();

// The table that `static void Describe(Type<T>& type)` fills. A field may be anything with a Codec.
// A component without a Describe of its own uses its base's. A plain struct whose field takes the
// name may have `void Describe(Type<T>&)` declared beside it instead.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  // Takes over the fields and methods of a base component.
  template <class Base>
  Type& Extends() {
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, Base>);
    const TypeInfo& base = TypeOf<Base>();
    info_.fields.insert(info_.fields.end(), base.fields.begin(), base.fields.end());
    info_.methods.insert(info_.methods.end(), base.methods.begin(), base.methods.end());
    return *this;
  }

  template <class V, class Class>
  Type& Field(const char* name, V Class::* member) {
    info_.fields.push_back({name, &kOperations<V>, &Locate<V, Class>,
                            reinterpret_cast<FieldInfo::ErasedMember>(member)});
    return *this;
  }

  template <class R, class Class>
  Type& Method(const char* name, R (Class::*method)()) {
    info_.methods.push_back(
        {name, [method](Component& component, std::string_view) { Finish(component, method); }});
    return *this;
  }

  // The parameter may be a number, a bool, an enum or a std::string.
  template <class R, class Class, class Parameter>
  Type& Method(const char* name, R (Class::*method)(Parameter)) {
    info_.methods.push_back(
        {name, [method](Component& component, std::string_view text) {
           using Plain = std::remove_cvref_t<Parameter>;
           using Value =
               std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
           Finish(component, method, text.empty() ? Value() : DataNode::Scalar(text).As<Value>());
         }});
    return *this;
  }

 private:
  template <class V>
  static constexpr FieldInfo::Operations kOperations{
      typeid(V),
      [](const DataNode& node, void* value, const FieldContext& context) {
        Codec<V>::Read(node, *static_cast<V*>(value), context);
      },
      [](const void* from, void* to, const CopyMap& copies) {
        *static_cast<V*>(to) = *static_cast<const V*>(from);
        Remap(*static_cast<V*>(to), copies);
      }};

  template <class V, class Class>
  static void* Locate(void* owner, FieldInfo::ErasedMember member) {
    using Stored = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
    T* typed = static_cast<T*>(static_cast<Stored*>(owner));
    return &(typed->*reinterpret_cast<V Class::*>(member));
  }

  template <class M, class... Args>
  static void Finish(Component& component, M method, Args... args) {
    (static_cast<T&>(component).*method)(args...);
  }

  TypeInfo& info_;
};

namespace detail {

template <class Described>
void RunDescribe(void (*describe)(Type<Described>&), TypeInfo& info) {
  Type<Described> type(info);
  describe(type);
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = *[] {
    // Never freed, so that objects which outlive main() can still name their type.
    auto* made = new TypeInfo{.name = TypeName(typeid(T))};
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
      made->create = []() -> Component* { return new T(); };
    }
    if constexpr (requires { detail::RunDescribe(&T::Describe, *made); }) {
      detail::RunDescribe(&T::Describe, *made);
    } else if constexpr (requires(Type<T>& type) { Describe(type); }) {
      Type<T> type(*made);
      Describe(type);
    }
    return made;
  }();
  return info;
}

// A plain struct with a Describe table can be a field, and is written as a map.
template <class T>
  requires requires(Type<T>& type) { T::Describe(type); } && (!std::is_base_of_v<Object, T>)
struct Codec<T> {
  static void Read(const DataNode& node, T& value, const FieldContext& context) {
    for (const DataNode::Entry& entry : node.entries()) {
      TypeOf<T>().ReadField(entry, &value, context);
    }
  }
  static void Remap(T& value, const CopyMap& copies) {
    TypeOf<T>().CopyFields(&value, &value, copies);
  }
};

}  // namespace engine

// At file scope, in the component's .cpp: lets templates name it.
#define REGISTER_COMPONENT(...)                                                    \
  [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(kComponent, __COUNTER__) = \
      ::engine::TypeInfo::Register(typeid(__VA_ARGS__), &::engine::TypeOf<__VA_ARGS__>)
