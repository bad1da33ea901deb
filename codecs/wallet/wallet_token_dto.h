#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "codecs/wallet/balance_dto.h"
#include "codecs/wallet/token_market_values_dto.h"

namespace velkor::wallet_account {

// One token as held by one account (or, once merged, by several). A plain
// value: a copy copies both tables.
struct WalletTokenDto {
  std::string name;
  std::string symbol;
  std::int64_t decimals = 0;
  std::string color;
  std::unordered_map<std::int64_t, BalanceDto> balancesPerChain;
  std::string description;
  std::string assetWebsiteUrl;
  std::string builtOn;
  // Keyed by the upper-case currency code.
  std::unordered_map<std::string, TokenMarketValuesDto> marketValuesPerCurrency;
};

// Throws (std::invalid_argument) when a balance cannot be read, a
// "balancesPerChain" member name is not a decimal integer, or either table is
// present but not an object.
[[nodiscard]] WalletTokenDto toWalletTokenDto(const nlohmann::ordered_json& value);

// The operations below walk chain ids in the order given; an id given twice
// counts twice. Chains without an entry add nothing.
// The exact sum over the chains; throws std::overflow_error past 256 bits.
[[nodiscard]] TokenAmount getAmount(const WalletTokenDto& token,
                                    const std::vector<std::int64_t>& chainIds);
// The display double of getAmount.
[[nodiscard]] double getBalance(const WalletTokenDto& token,
                                const std::vector<std::int64_t>& chainIds);
[[nodiscard]] std::vector<BalanceDto> getBalances(const WalletTokenDto& token,
                                                  const std::vector<std::int64_t>& chainIds);
// Value in the currency (pass the upper-case code: the table keys are).
[[nodiscard]] double getCurrencyBalance(const WalletTokenDto& token,
                                        const std::vector<std::int64_t>& chainIds,
                                        const std::string& currency);
// An entry for at least one of the chains, whatever its amount.
[[nodiscard]] bool getVisibleForNetwork(const WalletTokenDto& token,
                                        const std::vector<std::int64_t>& chainIds);
// Listed as always visible on one of the chains, or a positive balance there.
[[nodiscard]] bool getVisibleForNetworkWithPositiveBalance(
    const WalletTokenDto& token, const std::vector<std::int64_t>& chainIds);
// The address on the lowest chain id; "" without any entry.
[[nodiscard]] std::string getAddress(const WalletTokenDto& token);
[[nodiscard]] WalletTokenDto copyToken(const WalletTokenDto& token);

}  // namespace velkor::wallet_account
