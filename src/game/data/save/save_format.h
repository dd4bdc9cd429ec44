#pragma once

#include <string_view>

#include "engine/system/json.h"

namespace pellam::data {

class PlayerInfo;

// Replaces `info` with the content of a save file; false if that is not a valid message. Of two
// map entries with one key, the later value takes the place of the earlier.
bool ParseSave(std::string_view bytes, PlayerInfo& info);

// Every field under its name in the schema, with maps as objects and enumerations by name.
engine::Json SaveToJson(const PlayerInfo& info);

}  // namespace pellam::data
