/*
 * Parses a text of prices into a map from key to currency, keeping the order of the pieces apart
 * from repeated keys.
 */
#include "game/data/util/currency.h"

#include "engine/core/strings.h"

using namespace engine;

OrderedMap<int, Currency> Currency::GetCurrencyDict(std::string_view text) {
  OrderedMap<int, Currency> prices;
  for (const std::string& piece : SplitNonEmpty(text, '|')) {
    const std::vector<std::string> fields = Split(piece, ':');
    // Throws for a missing field as well as for one that is not a number.
    const auto number = [&](size_t index) {
      const auto parsed = index < fields.size() ? ParseInt(fields[index]) : std::nullopt;
      if (!parsed) throw std::invalid_argument(Format("\"{0}\" is not key:type:value", piece));
      return *parsed;
    };
    const int key = number(0);
    // "1:2:50|1:2:90" gives key 1 the type 2 and the value 50.
    if (!prices.contains(key)) prices[key] = {number(1), number(2)};
  }
  return prices;
}
