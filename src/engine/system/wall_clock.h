#pragma once

#include <cstdint>

#include "engine/system/date_time.h"

namespace engine {

// The date and time of day: the system's, unless set from outside. Main thread only.
class WallClock {
 public:
  static DateTime UtcNow();
  static DateTime Now() { return ToLocal(UtcNow()); }
  // Local midnight.
  static DateTime Today() { return Now().date(); }
  static int64_t UnixSeconds() { return UtcNow().unixSeconds(); }

  static DateTime ToLocal(DateTime utc);
  static DateTime ToUtc(DateTime local);

  // From now on the clock starts at this reading and advances with the frames' real time, in a
  // zone that lies `zone` ahead of UTC.
  static void SetVirtual(double unixSeconds, TimeSpan zone = {});
  // Moves the clock, whether the system's or a virtual one.
  static void Shift(double seconds);
  // Back to the system's clock and zone, without a shift.
  static void UseSystem();
};

}  // namespace engine
