/*
 * Fills the placeholders of a pattern and turns numbers into text. FormatList hands the pattern to
 * FillAll, which cuts out each placeholder for Filled; that picks the argument, asks it for its
 * text and pads the result. Numbers become a Decimal first, then Shortest, Formatted or Pictured
 * chooses a Layout and Plain writes the digits. Errors are thrown as FormatError, and FormatList
 * adds the pattern to the message.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/strings.h"

namespace engine {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kWidestField = 999;
// Numbers with more zeros than this after the point print with an exponent.
constexpr int kMostLeadingZeros = 3;

// A number as decimal digits, so that it is rounded as it reads and not as it is stored.
struct Decimal {
  bool negative = false;
  std::string digits;  // Without zeros at either end, so empty for zero.
  // Digits "125" mean 1.25 with point 1, and 0.0125 with point -1.
  int point = 0;       // How many of the digits lie before the point.

  int size() const { return static_cast<int>(digits.size()); }
  // Positions outside the digits read as zero, which brings back trimmed zeros and supplies
  // padding.
  char DigitAt(int index) const { return index >= 0 && index < size() ? digits[index] : '0'; }
  // A number that was rounded to zero loses its minus: -0.001 with "F2" gives "0.00".
  std::string sign() const { return negative && !digits.empty() ? "-" : ""; }

  void TrimZeros() {
    // If there are only zeros, the search gives npos, and npos + 1 is 0, so everything is erased.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty()) point = 0;
  }

  // Halves go away from zero. Rounding 9.96 to one decimal keeps "99" and must go up: both nines
  // fall away, a "0" is put in front with point 2, and it becomes "1", which reads as 10.
  void RoundTo(int decimals) {
    const int kept = point + decimals;
    if (kept >= size()) return;
    const bool up = DigitAt(kept) >= '5';
    // A negative count means that the number lies wholly below the last decimal kept, so nothing
    // remains.
    digits.resize(std::max(kept, 0));
    if (up) {
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits = "0";
        ++point;
      }
      ++digits.back();
    }
    TrimZeros();
  }

  void MakePercent() {
    if (!digits.empty()) point += 2;
  }
};

// How a number is laid out without an exponent.
struct Layout {
  // The least number of digits before the point; with 0, a half prints as ".5".
  int wholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

[[noreturn]] void RefuseFormat(std::string_view format) {
  throw FormatError("unknown number format \"" + std::string(format) + "\"");
}

// Expects the scientific form of to_chars: "1.25e-02" gives digits "125" and point -1. The 1 is
// added because one digit stands before the point there.
Decimal FromScientific(std::string_view text) {
  Decimal number;
  number.negative = text.starts_with('-');
  const size_t exponent = text.find('e');
  for (const char c : text.substr(0, exponent)) {
    if (c != '-' && c != '.') number.digits += c;
  }
  number.point = ParseInt(text.substr(exponent + 1)).value_or(0) + 1;
  number.TrimZeros();
  return number;
}

std::string Plain(Decimal number, Layout layout) {
  // Rounding comes first, since a carry can move the point and a result of zero drops the sign.
  number.RoundTo(layout.mostDecimals);
  std::string text;
  // Counts the whole digits still to write. For 7 with two whole digits, index -1 reads as '0' and
  // index 0 as '7', giving "07".
  for (int left = std::max(number.point, layout.wholeDigits); left > 0; --left) {
    text += number.DigitAt(number.point - left);
    // A comma follows when a multiple of three digits remains: in 1234 it comes after the 1, with
    // left at 4.
    if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  // The difference is negative for 1200, kept as "12" with point 4, and then no decimals are
  // needed.
  const int decimals = std::max(layout.leastDecimals, number.size() - number.point);
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return number.sign() + text;
}

std::string Shortest(Decimal number, int precision) {
  // Enough decimals for the smallest number printed plainly, so Plain cuts off nothing here.
  const Layout everyDigit{.mostDecimals = precision + kMostLeadingZeros};
  if (number.point <= precision && number.point >= -kMostLeadingZeros) {
    return Plain(number, everyDigit);
  }
  // Moves the point behind the first digit: the float 12345678 has digits "1234568" and point 8,
  // and prints as "1.234568E+07".
  const int exponent = std::exchange(number.point, 1) - 1;
  return Format("{0}E{1}{2:D2}", Plain(number, everyDigit), exponent < 0 ? '-' : '+',
                std::abs(exponent));
}

// A picture such as "#,##0.00" or "0.#%"; what stands around its digits is copied.
std::string Pictured(Decimal number, std::string_view format) {
  const size_t first = format.find_first_of("0#.");
  const size_t last = format.find_last_of("0#");
  if (last == std::string_view::npos) RefuseFormat(format);
  const std::string_view picture = format.substr(first, last + 1 - first);
  if (picture.find_first_not_of("0#.,") != std::string_view::npos) RefuseFormat(format);

  const std::string_view whole = picture.substr(0, picture.find('.'));
  // Without a point the whole part is the entire picture, and the min keeps substr from starting
  // past its end.
  const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
  if (Contains(format, "%")) number.MakePercent();
  // Each '0' demands a digit, while a '#' after the point only allows one: "0.##" prints 1.5 as
  // "1.5".
  const Layout layout{.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                      .leastDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                      .mostDecimals = static_cast<int>(fraction.size()),
                      .grouped = Contains(whole, ",")};
  // The minus belongs to the number, so it follows any leading text: "$0" prints -5 as "$-5".
  return std::string(format.substr(0, first)) + Plain(number, layout) +
         std::string(format.substr(last + 1));
}

// A letter with an optional count, such as "F1".
struct LetterFormat {
  char letter;
  std::optional<int> count;
};

std::optional<LetterFormat> ReadLetterFormat(std::string_view format) {
  // At most two digits may follow the letter, so a count never exceeds 99. Other formats are
  // treated as pictures.
  const bool fits = !format.empty() && format.size() <= 3 &&
                    Contains("DdFfNnPpXx", format.substr(0, 1)) &&
                    format.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if (!fits) return std::nullopt;
  return LetterFormat{ToUpper(format).front(), ParseInt(format.substr(1))};
}

std::string Formatted(Decimal number, std::string_view format) {
  const std::optional<LetterFormat> known = ReadLetterFormat(format);
  if (!known) return Pictured(number, format);
  const int decimals = known->count.value_or(kDefaultDecimals);
  const Layout layout{
      .leastDecimals = decimals, .mostDecimals = decimals, .grouped = known->letter != 'F'};
  if (known->letter == 'F' || known->letter == 'N') return Plain(number, layout);
  // IntegerText deals with D and X itself, so only real numbers get here with them.
  if (known->letter != 'P') {
    throw FormatError("the format \"" + std::string(format) + "\" needs a whole number");
  }
  // Shifting the point before rounding gives 0.256 with "P0" as 25.6 and then "26%".
  number.MakePercent();
  return Plain(number, layout) + "%";
}

// Works from the integer's own digits, never through a double, so large 64-bit values stay exact.
template <std::integral T>
std::string IntegerText(T value, std::string_view format) {
  const std::string text = std::to_string(value);
  if (format.empty()) return text;

  const std::optional<LetterFormat> known = ReadLetterFormat(format);
  if (known && known->letter == 'X') {
    char buffer[16];
    // Negative values print as 64-bit two's complement, so -1 gives sixteen f's, which just fill
    // the buffer.
    char* end = std::to_chars(buffer, std::end(buffer), static_cast<uint64_t>(value), 16).ptr;
    const std::string hex = PadLeft({buffer, end}, known->count.value_or(0), '0');
    return format.front() == 'X' ? ToUpper(hex) : hex;
  }

  Decimal number{.negative = text.starts_with('-'), .digits = TrimStart(text, "-")};
  // Must be set before trimming: 1200 becomes "12" but keeps point 4.
  number.point = number.size();
  number.TrimZeros();
  if (known && known->letter == 'D') {
    return Plain(number, {.wholeDigits = std::max(known->count.value_or(1), 1)});
  }
  return Formatted(number, format);
}

std::string RealText(double value, int precision, std::string_view format) {
  // These have no digits to lay out, so they ignore the format.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  // One digit stands before the point, hence precision - 1. The cut applies with a format too: the
  // float 123456789 prints as "123456800" with "F0".
  char* end =
      std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific, precision - 1)
          .ptr;
  const Decimal number = FromScientific({buffer, end});
  return format.empty() ? Shortest(number, precision) : Formatted(number, format);
}

// Fills what stands between two braces: "index[,width][:format]".
std::string Filled(std::string_view field, std::span<const FormatArgument> arguments) {
  // The first colon ends the head, so the comma in "0:#,##0" belongs to the format and not to a
  // width.
  const std::string_view head = field.substr(0, field.find(':'));
  const std::string_view format = field.substr(std::min(head.size() + 1, field.size()));
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseInt(head.substr(0, comma));
  const std::optional<int> width =
      comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
  // The bound on the width also makes it safe to negate below.
  if (!index || !width || *width < -kWidestField || *width > kWidestField) {
    throw FormatError("a malformed placeholder");
  }
  if (*index < 0 || *index >= std::ssize(arguments)) {
    throw FormatError("no argument " + std::to_string(*index));
  }
  const std::string text = arguments[*index].Text(format);
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

std::string FillAll(std::string_view rest, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t brace = 0; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
    text += rest.substr(0, brace);
    rest.remove_prefix(brace);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // A doubled brace yields one, so "{{0}}" comes out as "{0}" and is not filled.
      text += rest.front();
      rest.remove_prefix(2);
      continue;
    }
    const size_t close = rest.find('}');
    if (close == 0 || close == std::string_view::npos) throw FormatError("a stray brace");
    // Filled text goes straight to the result and is not searched for braces again.
    text += Filled(rest.substr(1, close - 1), arguments);
    rest.remove_prefix(close + 1);
  }
  return text += rest;
}

}  // namespace

std::string FormatArgument::Text(std::string_view format) const {
  const auto print = [format]<class T>(const T& value) -> std::string {
    if constexpr (std::integral<T>) {
      return IntegerText(value, format);
    } else if constexpr (std::floating_point<T>) {
      return RealText(value, std::same_as<T, float> ? kFloatDigits : kDoubleDigits, format);
    } else if constexpr (std::same_as<T, Custom>) {
      return value.print(value.value, format);
    } else {
      // Texts and booleans ignore the format.
      return std::string(value);
    }
  };
  return std::visit(print, value_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  try {
    return FillAll(pattern, arguments);
  } catch (const FormatError& error) {
    throw FormatError(std::string(error.what()) + " in \"" + std::string(pattern) + "\"");
  }
}

}  // namespace engine
