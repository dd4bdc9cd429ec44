#pragma once

#include <string_view>

#include "engine/core/ordered_map.h"

// An amount of one currency.
struct Currency {
  // Reads "key:type:value|...". The first piece of each key counts. Throws std::invalid_argument
  // for a malformed piece.
  static engine::OrderedMap<int, Currency> GetCurrencyDict(std::string_view text);

  int type = 0;  // A Global::CurrencyType.
  int value = 0;

  bool operator==(const Currency&) const = default;
};
