#include "engine/core/type.h"

#include <cctype>
#include <map>

#include "engine/core/format.h"

namespace engine {
namespace {

using Describer = const TypeInfo& (*)();

std::map<std::string, Describer, std::less<>>& Registry() {
  static std::map<std::string, Describer, std::less<>> registry;
  return registry;
}

// The last entry of a name holds, so that a component can replace its base's.
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
  for (auto each = list.rbegin(); each != list.rend(); ++each) {
    if (each->name == name) return &*each;
  }
  return nullptr;
}

}  // namespace

bool detail::SameEnumName(std::string_view a, std::string_view b) {
  const auto plain = [](std::string_view name) {
    std::string letters;
    for (unsigned char letter : name) {
      if (letter != '_') letters += static_cast<char>(std::tolower(letter));
    }
    return letters;
  };
  return plain(a) == plain(b);
}

bool TypeInfo::Register(const std::type_info& type, Describer describe) {
  return Registry().emplace(TypeName(type), describe).second;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  if (auto exact = Registry().find(name); exact != Registry().end()) return &exact->second();
  const std::string ending = "::" + std::string(name);
  Describer match = nullptr;
  for (const auto& [fullName, describe] : Registry()) {
    if (fullName.ends_with(ending) && std::exchange(match, describe)) return nullptr;
  }
  return match ? &match() : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  return FindNamed(fields, field);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  return FindNamed(methods, method);
}

void TypeInfo::ReadField(const DataNode::Entry& entry, void* owner,
                         const FieldContext& context) const {
  const FieldInfo* field = FindField(entry.key);
  if (!field) entry.value.Fail(Format("{0} has no field '{1}'", name, entry.key));
  field->operations->read(entry.value, field->AddressIn(owner), context);
}

void TypeInfo::CopyFields(const void* from, void* to, const CopyMap& copies) const {
  for (const FieldInfo& field : fields) {
    field.operations->copy(field.AddressIn(const_cast<void*>(from)), field.AddressIn(to), copies);
  }
}

}  // namespace engine
