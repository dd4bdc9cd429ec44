#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// A pattern with a stray brace, a missing argument or an unknown number format.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of Format: a number, a boolean, a text, or anything with a ToString(value) beside
// its type. A type that has a member ToString(format), as dates do, gets its placeholder's format.
class FormatArgument {
 public:
  template <class T>
  explicit FormatArgument(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      value_ = std::string_view(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      value_ = std::string_view(&value, 1);
    } else if constexpr (std::unsigned_integral<T>) {
      value_ = static_cast<uint64_t>(value);
    } else if constexpr (std::integral<T>) {
      value_ = static_cast<int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
      value_ = value;
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      value_ = std::string_view(value);
    } else {
      value_ = Custom{&value, &Print<T>};
    }
  }

  std::string Text(std::string_view format) const;

 private:
  struct Custom {
    const void* value;
    std::string (*print)(const void* value, std::string_view format);
  };

  template <class T>
  static std::string Print(const void* erased, std::string_view format) {
    const T& value = *static_cast<const T*>(erased);
    if constexpr (requires { value.ToString(format); }) {
      return value.ToString(format);
    } else if constexpr (requires { value.string(); }) {
      return value.string();
    } else if constexpr (requires { ToString(value); }) {
      return std::string(ToString(value));
    } else {
      static_assert(std::is_enum_v<T>,
                    "Format needs a ToString(value) in the namespace of this type");
      return FormatArgument(static_cast<int64_t>(value)).Text(format);
    }
  }

  std::variant<int64_t, uint64_t, float, double, std::string_view, Custom> value_;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills "{0}", "{1:D2}" or "{2,6:F1}" (padded to 6; -6 pads on the right); "{{" and "}}" are plain
// braces. Number formats: D2 (zero-padded), F1 (decimals), N0 (with thousands commas), P0
// (percent), X2 (hexadecimal), and pictures such as "00", "0.##" or "#,##0". Halves round away from
// zero. Without a format a float prints at most 7 digits, a boolean "True" or "False", and an
// enumeration without a ToString its number. Throws FormatError.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
  return FormatList(pattern, arguments);
}

// ToString(1.5f) is "1.5", and ToString(7, "D2") is "07".
template <class T>
  requires std::is_arithmetic_v<T> || std::convertible_to<const T&, std::string_view>
std::string ToString(const T& value, std::string_view format = {}) {
  return FormatArgument(value).Text(format);
}

}  // namespace engine
