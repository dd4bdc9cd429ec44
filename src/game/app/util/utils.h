#pragma once

#include "engine/prelude.h"

namespace Orv::Util::Utils {

// Unix seconds, less the time zone's offset in 1970: compare it only with its own readings.
int64_t GetCurrentTimeUnix();
// Seconds until local midnight.
int GetRemainingTimeOfTheDay();

// The framework has no texts of its own; the game's come from Global::GetLanguage.
inline std::string GetLanguage(int id) { return {}; }

// "1,2,3", with plain or full-width commas. Anything else gives zero.
Vec3 ToVector3(std::string_view value);

template <class T, class List>
bool inArray(const T& element, const List& array) {
  return std::ranges::find(array, element) != std::ranges::end(array);
}

}  // namespace Orv::Util::Utils

namespace MessageDigest_Algorithm {

// As 32 lower-case hexadecimal digits.
std::string getMd5Hash(std::string_view input);

}  // namespace MessageDigest_Algorithm
