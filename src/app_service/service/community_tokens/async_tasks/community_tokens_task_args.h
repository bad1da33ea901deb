#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"
#include "app_service/service/community_tokens/dto/community_token_dto.h"
#include "codecs/uint256.h"

// The arguments of the community-token service's background tasks: the
// holders of one collectible and the four fee estimates. Each answers a slot
// of the service's own object.
namespace velkor::community_tokens {

inline constexpr std::string_view kOwnersFetchedSlot = "onCommunityTokenOwnersFetched";
inline constexpr std::string_view kAirdropFeesSlot = "onAirdropFees";
inline constexpr std::string_view kDeployFeesSlot = "onDeployFees";
inline constexpr std::string_view kSelfDestructFeesSlot = "onSelfDestructFees";
inline constexpr std::string_view kBurnFeesSlot = "onBurnFees";

// One token of an airdrop with the amount to mint to each wallet.
struct CommunityTokenAndAmount {
  CommunityTokenDto communityToken;
  std::int64_t amount = 0;

  static constexpr std::string_view typeName = "CommunityTokenAndAmount";
  static constexpr auto fields() {
    return std::tuple{core::field("communityToken", &CommunityTokenAndAmount::communityToken),
                      core::field("amount", &CommunityTokenAndAmount::amount)};
  }
};

// The holders of one collectible contract; `communityId` only travels back
// with the answer.
struct FetchCollectibleOwnersArg : core::QObjectTaskArg {
  std::int64_t chainId = 0;
  std::string contractAddress;
  std::string communityId;

  static constexpr std::string_view typeName = "FetchCollectibleOwnersArg";
  static constexpr auto fields() {
    using A = FetchCollectibleOwnersArg;
    return std::tuple{core::field("chainId", &A::chainId),
                      core::field("contractAddress", &A::contractAddress),
                      core::field("communityId", &A::communityId)};
  }
};

// The fees of minting each token to every wallet address (an airdrop).
struct AsyncGetMintFees : core::QObjectTaskArg {
  std::vector<CommunityTokenAndAmount> collectiblesAndAmounts;
  std::vector<std::string> walletAddresses;

  static constexpr std::string_view typeName = "AsyncGetMintFees";
  static constexpr auto fields() {
    using A = AsyncGetMintFees;
    return std::tuple{core::field("collectiblesAndAmounts", &A::collectiblesAndAmounts),
                      core::field("walletAddresses", &A::walletAddresses)};
  }
};

// The fees of deploying a collectible contract on a chain.
struct AsyncGetDeployFeesArg : core::QObjectTaskArg {
  std::int64_t chainId = 0;

  static constexpr std::string_view typeName = "AsyncGetDeployFeesArg";
  static constexpr auto fields() {
    return std::tuple{core::field("chainId", &AsyncGetDeployFeesArg::chainId)};
  }
};

// The fees of destroying tokens that others hold.
struct AsyncGetRemoteBurnFees : core::QObjectTaskArg {
  std::int64_t chainId = 0;
  std::string contractAddress;
  std::vector<codecs::UInt256> tokenIds;

  static constexpr std::string_view typeName = "AsyncGetRemoteBurnFees";
  static constexpr auto fields() {
    using A = AsyncGetRemoteBurnFees;
    return std::tuple{core::field("chainId", &A::chainId),
                      core::field("contractAddress", &A::contractAddress),
                      core::field("tokenIds", &A::tokenIds)};
  }
};

// The fees of burning a number of tokens.
struct AsyncGetBurnFees : core::QObjectTaskArg {
  std::int64_t chainId = 0;
  std::string contractAddress;
  std::int64_t amount = 0;

  static constexpr std::string_view typeName = "AsyncGetBurnFees";
  static constexpr auto fields() {
    using A = AsyncGetBurnFees;
    return std::tuple{core::field("chainId", &A::chainId),
                      core::field("contractAddress", &A::contractAddress),
                      core::field("amount", &A::amount)};
  }
};

}  // namespace velkor::community_tokens
