/*
 * Reads a token's market figures from a JSON node, each from the key of the same name through the
 * lenient readers.
 */
#include "codecs/wallet/token_market_values_dto.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::wallet_account {

TokenMarketValuesDto toTokenMarketValuesDto(const nlohmann::ordered_json& value) {
  namespace lenient = accounts::lenient;
  TokenMarketValuesDto values;
  values.marketCap = lenient::number(value, "marketCap");
  values.highDay = lenient::number(value, "highDay");
  values.lowDay = lenient::number(value, "lowDay");
  values.changePctHour = lenient::number(value, "changePctHour");
  values.changePctDay = lenient::number(value, "changePctDay");
  values.changePct24hour = lenient::number(value, "changePct24hour");
  values.change24hour = lenient::number(value, "change24hour");
  values.price = lenient::number(value, "price");
  // The flag comes from the input alone; nothing about the numbers read above sets it, so callers
  // cannot take it as a sign that they were all present.
  values.hasError = lenient::flag(value, "hasError");
  return values;
}

}  // namespace velkor::wallet_account
