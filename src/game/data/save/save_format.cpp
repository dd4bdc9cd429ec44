/*
 * Parses a save from protobuf bytes and exports it as JSON, both by walking the message
 * descriptors, so a new field needs no code here if its type is handled below. After parsing, map
 * entries that share a key are folded into one. The export goes from a message to its fields and
 * recurses into nested messages.
 */
#include "game/data/save/save_format.h"

#include <map>

#include "game/data/save/PlayerInfo.pb.h"

using engine::Json;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace pellam::data {

namespace {

// Positions in the order of declaration, not field numbers: every entry message must declare its
// key first and its value second.
constexpr int kKeyField = 0;
constexpr int kValueField = 1;

// The messages nested in PlayerInfo are its map entries.
bool IsMap(const FieldDescriptor* field) {
  return field->message_type() && field->message_type()->containing_type();
}

std::string KeyOf(const Message& entry) {
  const FieldDescriptor* key = entry.GetDescriptor()->field(kKeyField);
  return key->cpp_type() == FieldDescriptor::CPPTYPE_STRING
             ? entry.GetReflection()->GetString(entry, key)
             : std::to_string(entry.GetReflection()->GetInt32(entry, key));
}

// Swaps each entry into its key's place, so the latest value ends up there and older ones drift to
// the tail, which is then cut off. For a=1, b=2, a=3 the last step swaps places 0 and 2, giving
// a=3, b=2, a=1, and one entry is removed.
void MergeRepeatedKeys(Message& message, const FieldDescriptor* map) {
  const Reflection& access = *message.GetReflection();
  const int count = access.FieldSize(message, map);
  std::map<std::string, int> places;
  for (int index = 0; index < count; ++index) {
    const std::string key = KeyOf(access.GetRepeatedMessage(message, map, index));
    // A new key gets the next free place; emplace leaves the place of a known key unchanged.
    const int place = places.emplace(key, places.size()).first->second;
    access.SwapElements(&message, map, place, index);
  }
  for (int left = count; left > std::ssize(places); --left) access.RemoveLast(&message, map);
}

Json MessageToJson(const Message& message);

Json SingleToJson(const Message& message, const FieldDescriptor* field) {
  const Reflection& access = *message.GetReflection();
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_BOOL:
      return access.GetBool(message, field);
    case FieldDescriptor::CPPTYPE_FLOAT:
      return access.GetFloat(message, field);
    case FieldDescriptor::CPPTYPE_STRING:
      return access.GetString(message, field);
    case FieldDescriptor::CPPTYPE_ENUM: {
      const int number = access.GetEnumValue(message, field);
      const auto* named = field->enum_type()->FindValueByNumber(number);
      // A number that the schema does not name is kept as a number.
      return named ? Json(named->name()) : Json(number);
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      // An unset message gives an empty Json value instead of an object full of defaults.
      return access.HasField(message, field) ? MessageToJson(access.GetMessage(message, field))
                                             : Json();
    case FieldDescriptor::CPPTYPE_INT64:
      return access.GetInt64(message, field);
    default:
      // Types without a case above must be int32, since protobuf reflection aborts on a getter of
      // the wrong type.
      return access.GetInt32(message, field);
  }
}

Json RepeatedToJson(const Message& message, const FieldDescriptor* field) {
  const Reflection& access = *message.GetReflection();
  Json all = IsMap(field) ? Json::Object() : Json(Json::Array());
  for (int index = 0; index < access.FieldSize(message, field); ++index) {
    if (!field->message_type()) {
      all.Append(field->cpp_type() == FieldDescriptor::CPPTYPE_INT64
                     ? Json(access.GetRepeatedInt64(message, field, index))
                     : Json(access.GetRepeatedInt32(message, field, index)));
      continue;
    }
    const Message& item = access.GetRepeatedMessage(message, field, index);
    if (IsMap(field)) {
      all.Set(KeyOf(item), SingleToJson(item, item.GetDescriptor()->field(kValueField)));
    } else {
      all.Append(MessageToJson(item));
    }
  }
  return all;
}

Json MessageToJson(const Message& message) {
  Json object = Json::Object();
  for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
    const FieldDescriptor* field = message.GetDescriptor()->field(index);
    object.Set(field->name(), field->is_repeated() ? RepeatedToJson(message, field)
                                                   : SingleToJson(message, field));
  }
  return object;
}

}  // namespace

bool ParseSave(std::string_view bytes, PlayerInfo& info) {
  if (!info.ParseFromString(std::string(bytes))) return false;
  for (int index = 0; index < PlayerInfo::descriptor()->field_count(); ++index) {
    const FieldDescriptor* field = PlayerInfo::descriptor()->field(index);
    // FindEntry stops at the first match, so without this step the older of two values would win.
    if (IsMap(field)) MergeRepeatedKeys(info, field);
  }
  return true;
}

Json SaveToJson(const PlayerInfo& info) { return MessageToJson(info); }

}  // namespace pellam::data
