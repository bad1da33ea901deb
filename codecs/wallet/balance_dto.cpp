#include "codecs/wallet/balance_dto.h"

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
  balance.amount = parseAmount(lenient::text(value, "balance"));
  balance.balance = toDouble(balance.amount);
  balance.address = lenient::text(value, "address");
  balance.chainId = lenient::integer(value, "chainId");
  balance.hasError = lenient::flag(value, "hasError");
  return balance;
}

double getCurrencyBalance(const BalanceDto& balance, double currencyPrice) {
  return balance.balance * currencyPrice;
}

}  // namespace velkor::wallet_account
