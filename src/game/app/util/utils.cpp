/*
 * Offers clock readings, a vector parser and a text hash, each without stored state.
 */
#include "game/app/util/utils.h"

#include "engine/system/crypto.h"
#include "engine/system/wall_clock.h"

namespace Orv::Util::Utils {

int64_t GetCurrentTimeUnix() {
  return math::ToLong((WallClock::UtcNow() - WallClock::ToLocal(DateTime())).totalSeconds());
}

int GetRemainingTimeOfTheDay() {
  // At 23:59:30 the next date is 30 seconds away.
  const DateTime now = WallClock::Now();
  return math::ToInt((now.date().AddDays(1) - now).totalSeconds());
}

Vec3 ToVector3(std::string_view value) {
  // Both commas become one kind before the split. Parts after the third are ignored, and one
  // unreadable number among the first three makes the whole vector zero.
  const std::vector<std::string> parts = Split(Replace(value, "，", ","), ',');
  if (parts.size() < 3) return {};
  const auto x = ParseFloat(parts[0]);
  const auto y = ParseFloat(parts[1]);
  const auto z = ParseFloat(parts[2]);
  return x && y && z ? Vec3(*x, *y, *z) : Vec3();
}

}  // namespace Orv::Util::Utils

std::string MessageDigest_Algorithm::getMd5Hash(std::string_view input) {
  return crypto::ToHex(crypto::Md5(input));
}
