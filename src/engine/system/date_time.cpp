/*
 * Turns the millisecond counts of spans and moments into calendar fields and text. DayOf and
 * StartOf convert between a moment and its whole day with the calendar of std::chrono, and the
 * date getters build on them. Both ToString methods run FillLetters over a format; DateTime
 * answers the calendar letters and the 12-hour clock itself and leaves the other letters to
 * SpanField, with its time of day.
 */
#include "engine/system/date_time.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/strings.h"

namespace engine {

namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(DateTime moment) {
  // Rounds down, not towards zero, so that a millisecond before 1970 falls on 1969-12-31 and the
  // time of day is not negative.
  return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(
      chrono::milliseconds((moment - DateTime()).totalMilliseconds())));
}

chrono::year_month_day CalendarDayOf(DateTime moment) { return DayOf(moment); }

DateTime StartOf(chrono::sys_days day) {
  return DateTime().AddDays(static_cast<double>(day.time_since_epoch().count()));
}

// Replaces each run of one letter by the number that `valueOf(letter, length)` gives for it, padded
// to the run's length. Other characters are copied.
template <class F>
std::string FillLetters(std::string_view format, F valueOf) {
  std::string text;
  while (!format.empty()) {
    // In the last run nothing else is found, and substr then takes all that is left.
    const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
    const int length = static_cast<int>(run.size());
    const std::optional<int> value = valueOf(run.front(), length);
    text += value ? PadLeft(std::to_string(*value), length, '0') : std::string(run);
    format.remove_prefix(run.size());
  }
  return text;
}

std::optional<int> SpanField(TimeSpan span, char letter, int length) {
  switch (letter) {
    case 'd':
      return span.days();
    case 'h':
    case 'H':
      return span.hours();
    case 'm':
      return span.minutes();
    case 's':
      return span.seconds();
    case 'f':
      // Tenths for one letter and hundredths for two, cut and not rounded: 345 ms gives 3, 34 or
      // 345.
      return span.milliseconds() / (length == 1 ? 100 : length == 2 ? 10 : 1);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string TimeSpan::ToString(std::string_view format) const {
  // Each field of a negative span would carry its own minus, so the sign is written once: -90
  // seconds gives "-00:01:30".
  if (milliseconds_ < 0) return "-" + (-*this).ToString(format);
  if (format.empty()) format = days() > 0 ? "d.hh:mm:ss" : "hh:mm:ss";
  return FillLetters(format, [&](char letter, int size) { return SpanField(*this, letter, size); });
}

// The clock parts are added to midnight as spans, so hour 24 is the next day's midnight. The month
// must be 1 to 12.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  *this = StartOf(chrono::year(year) / month / day) + TimeSpan::Hours(hour) +
          TimeSpan::Minutes(minute) + TimeSpan::Seconds(second);
}

int DateTime::year() const { return static_cast<int>(CalendarDayOf(*this).year()); }

int DateTime::month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDayOf(*this).month()));
}

int DateTime::day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDayOf(*this).day()));
}

int DateTime::dayOfWeek() const {
  return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::date() const { return StartOf(DayOf(*this)); }

std::string DateTime::ToString(std::string_view format) const {
  const auto field = [this](char letter, int length) -> std::optional<int> {
    switch (letter) {
      case 'y':
        // The year 2005 gives "05" for yy and "5" for y.
        return length <= 2 ? year() % 100 : year();
      case 'M':
        return month();
      case 'd':
        return day();
      case 'h':
        // Midnight and noon both show as 12.
        return hour() % 12 == 0 ? 12 : hour() % 12;
      default:
        return SpanField(timeOfDay(), letter, length);
    }
  };
  return FillLetters(format.empty() ? "MM/dd/yyyy HH:mm:ss" : format, field);
}

}  // namespace engine
