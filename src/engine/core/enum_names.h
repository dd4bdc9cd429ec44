#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

constexpr int kNamedEnumValues = 64;

template <auto Value>
constexpr std::string_view EnumeratorName() {
  // The compiler writes "[Value = Scope::Name]", or "[Value = (Scope)7]" where there is no name.
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(" :)") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, kNamedEnumValues>());

bool SameEnumName(std::string_view a, std::string_view b);

}  // namespace detail

// The name of an `enum class` value from 0 to 63; empty for any other.
template <class E>
  requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<long long>(value);
  return index >= 0 && index < detail::kNamedEnumValues ? detail::kEnumNames<E>[index] : "";
}

// The value of that name, ignoring case and underscores.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (int value = 0; value < detail::kNamedEnumValues && !name.empty(); ++value) {
    if (detail::SameEnumName(detail::kEnumNames<E>[value], name)) return static_cast<E>(value);
  }
  return std::nullopt;
}

}  // namespace engine
