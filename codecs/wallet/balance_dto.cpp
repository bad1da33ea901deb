#include "codecs/wallet/balance_dto.h"

#include <charconv>
#include <stdexcept>

#include "codecs/accounts/lenient_json.h"

namespace velkor::wallet_account {
namespace {

TokenAmount parseAmount(const std::string& text) {
  const auto amount = parseTokenAmount(text);
  if (!amount) throw std::invalid_argument("balance is not a decimal number: \"" + text + "\"");
  return *amount;
}

}  // namespace

BalanceDto toBalanceDto(const nlohmann::ordered_json& value) {
  namespace lenient = accounts::lenient;
  BalanceDto balance;
  const std::string text = lenient::text(value, "balance");
  balance.amount = parseAmount(text);
  // The text read, rounded once to the nearest double: the same value as
  // toDouble(amount), without writing the amount out again.
  (void)std::from_chars(text.data(), text.data() + text.size(), balance.balance);
  balance.address = lenient::text(value, "address");
  balance.chainId = lenient::integer(value, "chainId");
  balance.hasError = lenient::flag(value, "hasError");
  return balance;
}

double getCurrencyBalance(const BalanceDto& balance, double currencyPrice) {
  return balance.balance * currencyPrice;
}

}  // namespace velkor::wallet_account
