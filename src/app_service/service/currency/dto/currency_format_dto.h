#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

namespace velkor::currency {

// How amounts of one currency or token symbol are shown. A plain value.
struct CurrencyFormatDto {
  std::string symbol;
  std::int64_t displayDecimals = 0;
  bool stripTrailingZeroes = false;

  friend bool operator==(const CurrencyFormatDto&, const CurrencyFormatDto&) = default;
};

using CurrencyFormatsTable = std::unordered_map<std::string, CurrencyFormatDto>;

// A key that is missing or of another kind gives its field's default; a
// value that is no object gives a record of defaults.
[[nodiscard]] CurrencyFormatDto toCurrencyFormatDto(const nlohmann::ordered_json& value);

// The format of a symbol nobody described: 8 decimals, trailing zeroes dropped.
[[nodiscard]] CurrencyFormatDto newCurrencyFormatDto(const std::string& symbol);

// The backend's table: the object's keys (not the "symbol" inside) are the
// table's keys. Throws std::invalid_argument when the value is no object.
[[nodiscard]] CurrencyFormatsTable jsonToFormatsTable(const nlohmann::ordered_json& value);

}  // namespace velkor::currency
