#include "codecs/wallet/balance_dto.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "codecs/accounts/lenient_json.h"

namespace velkor::wallet_account {
namespace {

double parseDecimal(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (text.empty() || error != std::errc() || rest != end || !std::isfinite(value)) {
    throw std::invalid_argument("balance is not a decimal number: \"" + text + "\"");
  }
  return value;
}

}  // namespace

BalanceDto toBalanceDto(const nlohmann::ordered_json& value) {
  namespace lenient = accounts::lenient;
  BalanceDto balance;
  balance.balance = parseDecimal(lenient::text(value, "balance"));
  balance.address = lenient::text(value, "address");
  balance.chainId = lenient::integer(value, "chainId");
  balance.hasError = lenient::flag(value, "hasError");
  return balance;
}

double getCurrencyBalance(const BalanceDto& balance, double currencyPrice) {
  return balance.balance * currencyPrice;
}

}  // namespace velkor::wallet_account
