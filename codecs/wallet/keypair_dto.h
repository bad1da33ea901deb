#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::wallet_account {

// The known origins of a keypair ("type").
namespace keypair_type {
inline constexpr std::string_view kProfile = "profile";
inline constexpr std::string_view kSeed = "seed";
inline constexpr std::string_view kKey = "key";
}  // namespace keypair_type

struct KeypairDto;
// Keypairs are shared: every holder sees later changes.
using KeypairDtoPtr = std::shared_ptr<KeypairDto>;

// A keypair of the profile and its accounts.
struct KeypairDto {
  std::string keyUid;  // "key-uid"
  std::string name;
  std::string keypairType;  // "type"; an unknown text is kept (and logged)
  std::string derivedFrom;  // "derived-from"
  std::int64_t lastUsedDerivationIndex = 0;
  std::string syncedFrom;  // "synced-from"
  std::vector<WalletAccountDtoPtr> accounts;
};

// Throws std::invalid_argument when "accounts" is present but not an array.
[[nodiscard]] KeypairDtoPtr toKeypairDto(const nlohmann::ordered_json& value);

}  // namespace velkor::wallet_account
