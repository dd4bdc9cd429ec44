#pragma once

namespace Orv::Sound {

// What the player has muted; also the kind of sound that a call plays or stops.
enum class MuteType { None, BG, SoundEff, ALL };

namespace MuteTypeCls {

// Whether every bit of `tested` is set.
constexpr bool check(MuteType flags, MuteType tested) {
  return (static_cast<int>(flags) & static_cast<int>(tested)) == static_cast<int>(tested);
}
constexpr MuteType set(MuteType flags, MuteType bits) {
  return static_cast<MuteType>(static_cast<int>(flags) | static_cast<int>(bits));
}
constexpr MuteType clear(MuteType flags, MuteType bits) {
  return static_cast<MuteType>(static_cast<int>(flags) & ~static_cast<int>(bits));
}
// A saved value that is no MuteType mutes nothing.
constexpr MuteType FromStored(int stored) {
  const bool known = stored >= 0 && stored <= static_cast<int>(MuteType::ALL);
  return known ? static_cast<MuteType>(stored) : MuteType::None;
}

}  // namespace MuteTypeCls

}  // namespace Orv::Sound
