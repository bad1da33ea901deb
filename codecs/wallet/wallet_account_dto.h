#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "codecs/wallet/wallet_token_dto.h"

namespace velkor::wallet_account {

struct WalletAccountDto;
// Wallet accounts are shared: every holder sees later changes.
using WalletAccountDtoPtr = std::shared_ptr<WalletAccountDto>;

// One wallet account of the profile with the tokens it holds.
struct WalletAccountDto {
  std::string name;
  std::string address;
  std::string mixedcaseAddress;  // "mixedcase-address"
  std::string keyUid;            // "key-uid"
  std::string path;
  std::string colorId;     // stored upper-cased
  std::string publicKey;   // "public-key"
  std::string walletType;  // "type"
  bool isWallet = false;   // "wallet"
  bool isChat = false;     // "chat"
  std::vector<WalletTokenDto> tokens;
  std::string emoji;
  std::vector<WalletAccountDtoPtr> relatedAccounts;
  std::string ens;
  bool assetsLoading = false;
  bool hasBalanceCache = false;
  bool hasMarketValuesCache = false;
  bool removed = false;
  std::string operable;
  std::int64_t createdAt = 0;
};

// Lenient; then `colorId` is upper-cased, `assetsLoading` set and both cache
// flags cleared.
[[nodiscard]] WalletAccountDtoPtr toWalletAccountDto(const nlohmann::ordered_json& value);

// Value of the whole account: the sum of its tokens' values.
[[nodiscard]] double getCurrencyBalance(const WalletAccountDto& account,
                                        const std::vector<std::int64_t>& chainIds,
                                        const std::string& currency);

}  // namespace velkor::wallet_account
