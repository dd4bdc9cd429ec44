#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/scalar.h"

namespace engine {

// A length of time, to the millisecond.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;

  static constexpr TimeSpan Milliseconds(int64_t count) { return TimeSpan(count); }
  static constexpr TimeSpan Seconds(double count) { return Of(count, kSecond); }
  static constexpr TimeSpan Minutes(double count) { return Of(count, kMinute); }
  static constexpr TimeSpan Hours(double count) { return Of(count, kHour); }
  static constexpr TimeSpan Days(double count) { return Of(count, kDay); }

  constexpr int64_t totalMilliseconds() const { return milliseconds_; }
  constexpr double totalSeconds() const { return In(kSecond); }
  constexpr double totalMinutes() const { return In(kMinute); }
  constexpr double totalHours() const { return In(kHour); }
  constexpr double totalDays() const { return In(kDay); }

  // The span taken apart, as a countdown shows it.
  constexpr int days() const { return static_cast<int>(milliseconds_ / kDay); }
  constexpr int hours() const { return static_cast<int>(milliseconds_ % kDay / kHour); }
  constexpr int minutes() const { return static_cast<int>(milliseconds_ % kHour / kMinute); }
  constexpr int seconds() const { return static_cast<int>(milliseconds_ % kMinute / kSecond); }
  constexpr int milliseconds() const { return static_cast<int>(milliseconds_ % kSecond); }

  // With the letters d, h, m, s and f, as in "mm:ss". Without a format, "hh:mm:ss".
  std::string ToString(std::string_view format = {}) const;

  constexpr TimeSpan operator+(TimeSpan other) const {
    return TimeSpan(milliseconds_ + other.milliseconds_);
  }
  constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
  constexpr TimeSpan operator-() const { return TimeSpan(-milliseconds_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr int64_t kSecond = 1000;
  static constexpr int64_t kMinute = 60 * kSecond;
  static constexpr int64_t kHour = 60 * kMinute;
  static constexpr int64_t kDay = 24 * kHour;
  // About 9,500 years, which keeps sums and calendars safe from a wild number in a save.
  static constexpr double kLongest = 3e14;

  constexpr explicit TimeSpan(int64_t milliseconds) : milliseconds_(milliseconds) {}

  static constexpr TimeSpan Of(double count, int64_t unit) {
    const double exact = math::Clamp(count * static_cast<double>(unit), -kLongest, kLongest);
    return TimeSpan(math::ToLong(exact + (exact < 0 ? -0.5 : 0.5)));
  }
  constexpr double In(int64_t unit) const {
    return static_cast<double>(milliseconds_) / static_cast<double>(unit);
  }

  int64_t milliseconds_ = 0;
};

// What a calendar and a clock show. It knows no zone: WallClock turns local readings into
// universal ones and back. 1970-01-01 00:00:00 unless told otherwise.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime FromUnixSeconds(double seconds) {
    return DateTime() + TimeSpan::Seconds(seconds);
  }
  // Whole seconds since 1970-01-01 00:00:00 on the same clock.
  constexpr int64_t unixSeconds() const { return math::ToLong(sinceEpoch_.totalSeconds()); }

  int year() const;
  int month() const;
  int day() const;
  // 0 is Sunday.
  int dayOfWeek() const;
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  // The midnight that began this day.
  DateTime date() const;
  TimeSpan timeOfDay() const { return *this - date(); }

  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::Seconds(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::Hours(count); }
  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::Days(count); }

  // With yyyy, yy, MM, dd, HH, hh (12-hour clock), mm, ss and fff; one letter drops the leading
  // zero. Without a format, "MM/dd/yyyy HH:mm:ss" in every language, so that saved texts compare.
  std::string ToString(std::string_view format = {}) const;

  constexpr DateTime operator+(TimeSpan span) const {
    DateTime later;
    later.sinceEpoch_ = sinceEpoch_ + span;
    return later;
  }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return sinceEpoch_ - other.sinceEpoch_; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  TimeSpan sinceEpoch_;
};

}  // namespace engine
