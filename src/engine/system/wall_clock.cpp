#include "engine/system/wall_clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/frame.h"
#include "engine/core/time.h"

namespace engine {

namespace {

struct VirtualClock {
  // The reading at real time zero.
  double origin;
  TimeSpan zone;
};

std::optional<VirtualClock> virtualClock;
double shiftSeconds = 0.0;

double SystemSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TimeSpan ZoneAt(DateTime utc) {
  if (virtualClock) return virtualClock->zone;
  const std::time_t moment = utc.unixSeconds();
  std::tm local{};
  return TimeSpan::Seconds(localtime_r(&moment, &local) ? static_cast<double>(local.tm_gmtoff) : 0);
}

// Real time starts again from zero after a reset, and a virtual clock must not run backwards.
void CarryVirtualClockOver() {
  if (virtualClock) virtualClock->origin += Time::preciseReal();
}

}  // namespace

REGISTER_FRAME_STEP(Phase::Reset, 0, CarryVirtualClockOver);

DateTime WallClock::UtcNow() {
  const double seconds =
      virtualClock ? virtualClock->origin + Time::preciseReal() : SystemSeconds();
  return DateTime::FromUnixSeconds(seconds + shiftSeconds);
}

DateTime WallClock::ToLocal(DateTime utc) { return utc + ZoneAt(utc); }

DateTime WallClock::ToUtc(DateTime local) {
  // The second look puts right a first guess that fell across a change to or from summer time.
  return local - ZoneAt(local - ZoneAt(local));
}

void WallClock::SetVirtual(double unixSeconds, TimeSpan zone) {
  virtualClock = {unixSeconds - Time::preciseReal(), zone};
  shiftSeconds = 0.0;
}

void WallClock::Shift(double seconds) { shiftSeconds += seconds; }

void WallClock::UseSystem() {
  virtualClock.reset();
  shiftSeconds = 0.0;
}

}  // namespace engine
