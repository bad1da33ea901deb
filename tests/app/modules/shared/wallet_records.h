/*
 * Builds token and account records by passing JSON through the wallet codecs, so that tests work
 * on records parsed from JSON and not on structs filled by hand. accountRecord uses token for its
 * holdings, and the fixed prices and addresses make the expected totals easy to work out.
 */
#pragma once

// Wallet records as the wallet service reads them, for the tests of the
// builders that turn them into rows.

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app_service/service/currency/dto/currency_format_dto.h"
#include "codecs/wallet/wallet_account_dto.h"
#include "codecs/wallet/wallet_token_dto.h"

namespace velkor::shared::wallet_utils::test {

// The number is the count of display decimals: 2 for amounts in USD, 4 for amounts in ETH.
inline const currency::CurrencyFormatDto kUsd{"USD", 2, false};
inline const currency::CurrencyFormatDto kEth{"ETH", 4, true};

// A token record: {chain: balance text}, priced at 10 USD unless without
// market values.
inline wallet_account::WalletTokenDto token(
    const std::string& symbol, const std::vector<std::pair<int, std::string>>& balances,
    bool withMarket = true) {
  // Starts as an object so that a token without balances gives {} and not null.
  nlohmann::ordered_json perChain = nlohmann::ordered_json::object();
  // The chain id appears as a text key and as a number inside. Addresses carry it too, "0xc10" for
  // chain 10, so a test can see which chain an address came from. Balances stay text, which keeps
  // digits a double would lose.
  for (const auto& [chain, amount] : balances) {
    perChain[std::to_string(chain)] = {
        {"balance", amount}, {"address", "0xc" + std::to_string(chain)}, {"chainId", chain}};
  }
  nlohmann::ordered_json json = {{"name", symbol + " token"},
                                 {"symbol", symbol},
                                 {"decimals", 18},
                                 {"description", "d"},
                                 {"assetWebsiteUrl", "https://t"},
                                 {"builtOn", "ETH"},
                                 {"balancesPerChain", perChain}};
  // Without market values the key is missing altogether, which is a different input from prices of
  // zero.
  if (withMarket) {
    json["marketValuesPerCurrency"] = {{"USD",
                                        {{"marketCap", 1e9},
                                         {"highDay", 11},
                                         {"lowDay", 9},
                                         {"changePctHour", 0.5},
                                         {"changePctDay", 2},
                                         {"changePct24hour", -1.5},
                                         {"change24hour", 3},
                                         {"price", 10}}}};
  }
  return wallet_account::toWalletTokenDto(json);
}

// An account holding 1 ETH on chain 1, 2 ETH on chain 10 and 0.75 UNI on chain 1.
inline wallet_account::WalletAccountDtoPtr accountRecord() {
  auto account = wallet_account::toWalletAccountDto({{"name", "Main"},
                                                     {"address", "0xAcc"},
                                                     {"key-uid", "uid"},
                                                     {"path", "m/44'/60'/0'/0/0"},
                                                     {"colorId", "primary"},
                                                     {"type", "generated"},
                                                     {"emoji", "🙂"},
                                                     {"createdAt", 42}});
  // The tokens are set after parsing, as the JSON above has none. At 10 USD each, 3 ETH and 0.75
  // UNI make 37.5 USD.
  account->tokens = {token("ETH", {{1, "1"}, {10, "2"}}), token("UNI", {{1, "0.75"}})};
  return account;
}

}  // namespace velkor::shared::wallet_utils::test
