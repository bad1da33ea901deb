/*
 * Builds a shared wallet account from JSON and totals its value over a set of chains. Parsing
 * fills the account's own fields only: tokens, relatedAccounts and ens stay empty, so the total is
 * 0 until tokens are added.
 */
#include "codecs/wallet/wallet_account_dto.h"

#include "codecs/accounts/lenient_json.h"
#include "codecs/wallet/unicode_upper.h"

namespace velkor::wallet_account {

WalletAccountDtoPtr toWalletAccountDto(const nlohmann::ordered_json& value) {
  namespace lenient = accounts::lenient;
  auto account = std::make_shared<WalletAccountDto>();
  account->name = lenient::text(value, "name");
  account->address = lenient::text(value, "address");
  account->mixedcaseAddress = lenient::text(value, "mixedcase-address");
  account->keyUid = lenient::text(value, "key-uid");
  account->path = lenient::text(value, "path");
  account->colorId = unicodeUpper(lenient::text(value, "colorId"));
  account->isWallet = lenient::flag(value, "wallet");
  account->isChat = lenient::flag(value, "chat");
  account->publicKey = lenient::text(value, "public-key");
  account->walletType = lenient::text(value, "type");
  account->emoji = lenient::text(value, "emoji");
  account->removed = lenient::flag(value, "removed");
  account->operable = lenient::text(value, "operable");
  account->createdAt = lenient::integer(value, "createdAt");
  // Set here rather than read from the JSON: a new account starts as loading, with nothing cached.
  account->assetsLoading = true;
  account->hasBalanceCache = false;
  account->hasMarketValuesCache = false;
  return account;
}

double getCurrencyBalance(const WalletAccountDto& account,
                          const std::vector<std::int64_t>& chainIds, const std::string& currency) {
  double total = 0.0;
  // Picks the per-token overload, which gives 0 for a token without a price in this currency;
  // tokens worth 10 and 2.5 total 12.5.
  for (const auto& token : account.tokens) total += getCurrencyBalance(token, chainIds, currency);
  return total;
}

}  // namespace velkor::wallet_account
