/*
 * Gives the game its clock and some helpers for text and geometry. The clock is the device's UTC
 * time plus one shared offset, which SyncTime sets from a time sent by the server. The timestamps
 * add that offset through SinceEpoch, so they stay comparable with each other.
 */
#include "game/data/util/utils.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/system/wall_clock.h"
#include "game/app/singleton.h"

namespace pellam {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
// A smaller difference from the server's clock is only the request's delay.
constexpr double kSmallestOffsetSeconds = 5;

struct ServerClock : Singleton<ServerClock> {
  TimeSpan offset;
};

TimeSpan SinceEpoch(DateTime utc) { return utc + ServerClock::Instance().offset - DateTime(); }

// "2024-05-17T08:30:00", optionally with a fraction and a zone. Without a zone it is UTC.
std::optional<DateTime> ParseIso8601(std::string_view quoted) {
  // The time may come still in its quotes, and the format below expects a space in place of the
  // "T".
  const std::string text = Replace(Trim(quoted, " \t\r\n\""), "T", " ");
  std::tm read{};
  const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &read);
  if (!end) return std::nullopt;
  const DateTime time = DateTime::FromUnixSeconds(static_cast<double>(timegm(&read)));

  // A fraction is dropped: ".250+02:00" leaves "+02:00".
  const std::string zone = *end == '.' ? TrimStart(end + 1, "0123456789") : end;
  if (zone.empty()) return time;
  end = strptime(zone.c_str(), "%z", &read);
  // Text left over after the zone makes the whole time invalid.
  if (!end || *end) return std::nullopt;
  // The zone's offset is subtracted to reach UTC: 08:30 at +02:00 is 7200 seconds ahead and
  // becomes 06:30.
  return time.AddSeconds(static_cast<double>(-read.tm_gmtoff));
}

}  // namespace

int64_t Utils::timestamp() { return math::ToLong(SinceEpoch(WallClock::UtcNow()).totalSeconds()); }

int Utils::timestampDay() { return SinceEpoch(WallClock::UtcNow()).days(); }

int64_t Utils::mTimestamp(const DateTime& dateTime) {
  return math::ToLong(SinceEpoch(WallClock::ToUtc(dateTime)).totalSeconds());
}

void Utils::SyncTime(std::string_view serverTimeISO8601) {
  const std::optional<DateTime> serverTime = ParseIso8601(serverTimeISO8601);
  if (!serverTime) {
    Log::Error("Cant parse serverTimeISO8601: {0}", serverTimeISO8601);
    return;
  }
  // Measured against the device's plain clock, not the corrected one, so that repeated calls do
  // not add up their offsets.
  const TimeSpan offset = *serverTime - WallClock::UtcNow();
  if (std::abs(offset.totalSeconds()) >= kSmallestOffsetSeconds)
    ServerClock::Instance().offset = offset;
}

std::string Utils::NewObjectId() {
  // The cast keeps the time within eight hexadecimal digits.
  return ToLower(Format("{0:X8}{1:X8}{2:X8}", static_cast<uint32_t>(timestamp()),
                        RandomSource().Next(), RandomSource().Next()));
}

std::string Utils::ParseTimeSeconds(int t, bool hasSecond) {
  if (t < 1) return {};
  const std::string hours = TimeSupply0(t / kSecondsPerHour);
  const std::string minutes = TimeSupply0(t % kSecondsPerHour / kSecondsPerMinute);
  // 3725 seconds give "01:02" here and "01:02:05" with seconds. Below an hour the seconds are
  // shown regardless: 125 gives "00:02:05".
  if (t >= kSecondsPerHour && !hasSecond) return Format("{0}:{1}", hours, minutes);
  return Format("{0}:{1}:{2}", hours, minutes, TimeSupply0(t % kSecondsPerMinute));
}

std::string Utils::TimeSupply0(int number) {
  return number > 9 ? ToString(number) : Format("0{0}", number);
}

Vec3 Utils::GetPosInOutLine(Vec3 post1, Vec3 post2, float d) {
  const Vec3 line = post2 - post1;
  // From (0, 0, 0) past (3, 0, 0) with a `d` of 2 this is (5, 0, 0); a negative `d` stops short of
  // `post2`.
  return post1 + line.normalized() * (line.length() + d);
}

}  // namespace pellam
