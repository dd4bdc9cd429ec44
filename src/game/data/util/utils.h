#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/random.h"
#include "engine/math/vec.h"

namespace engine {
class DateTime;
}

namespace pellam {

// The clock of everything that is saved, and a few small helpers.
class Utils {
 public:
  static constexpr int kSecondsPerDay = 86400;

  // Whole seconds and whole days since 1970 (UTC), corrected by SyncTime. Seconds are 64-bit, as
  // the clock runs past 2038.
  static int64_t timestamp();
  static int timestampDay();
  // The timestamp of a local date and time.
  static int64_t mTimestamp(const engine::DateTime& dateTime);
  // Follows the server's clock from now on, if the device's is five seconds or more off.
  static void SyncTime(std::string_view serverTimeISO8601);

  // 24 hexadecimal digits: the time, then two random numbers.
  static std::string NewObjectId();

  // "01:02:05"; from an hour on the seconds are optional. Empty when no time is left.
  static std::string ParseTimeSeconds(int t, bool hasSecond);
  static std::string TimeSupply0(int number);

  // The point `d` beyond `post2`, seen from `post1`.
  static engine::Vec3 GetPosInOutLine(engine::Vec3 post1, engine::Vec3 post2, float d);

  template <class List>
  static List& RandomSortList(List& list) {
    engine::Random::Shuffle(list);
    return list;
  }
};

}  // namespace pellam
