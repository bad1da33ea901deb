/*
 * Turns the backend's JSON into currency formats. Reading is lenient within one entry, where a
 * missing or mistyped member keeps its default, but strict about the table as a whole, which must
 * be an object.
 */
#include "app_service/service/currency/dto/currency_format_dto.h"

#include <limits>
#include <stdexcept>

namespace velkor::currency {

CurrencyFormatDto toCurrencyFormatDto(const nlohmann::ordered_json& value) {
  CurrencyFormatDto format;
  if (!value.is_object()) return format;
  if (const auto it = value.find("symbol"); it != value.end() && it->is_string())
    format.symbol = it->get<std::string>();
  if (const auto it = value.find("displayDecimals"); it != value.end()) {
    // Unsigned is tested first because is_number_integer is also true for unsigned numbers. A
    // value above the int64 maximum is ignored; a fraction such as 2.5 matches neither branch.
    if (it->is_number_unsigned()) {
      if (it->get<std::uint64_t>() <=
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        format.displayDecimals = static_cast<std::int64_t>(it->get<std::uint64_t>());
    } else if (it->is_number_integer()) {
      format.displayDecimals = it->get<std::int64_t>();
    }
  }
  if (const auto it = value.find("stripTrailingZeroes"); it != value.end() && it->is_boolean())
    format.stripTrailingZeroes = it->get<bool>();
  return format;
}

CurrencyFormatDto newCurrencyFormatDto(const std::string& symbol) {
  return CurrencyFormatDto{symbol, 8, true};
}

CurrencyFormatsTable jsonToFormatsTable(const nlohmann::ordered_json& value) {
  if (!value.is_object()) throw std::invalid_argument("the currency formats are not a JSON object");
  CurrencyFormatsTable table;
  // An entry that is not an object still gets a row, holding the default format.
  for (const auto& [key, entry] : value.items()) table[key] = toCurrencyFormatDto(entry);
  return table;
}

}  // namespace velkor::currency
