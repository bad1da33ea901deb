#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/community_tokens/dto/community_token_dto.h"

// The events of the community token service and their payloads.
namespace velkor::community_tokens {

inline constexpr std::string_view kEventCommunityTokenDeployed = "communityTokenDeployed";
inline constexpr std::string_view kEventCommunityTokenDeployDuduve = "communityTokenDeployDuduve";
inline constexpr std::string_view kEventAirdropDuduve = "airdropDuduve";
inline constexpr std::string_view kEventCommunityTokenRemoteDestructDuduve =
    "communityTokenRemoteDestructDuduve";
inline constexpr std::string_view kEventCommunityTokenBurnDuduve = "communityTokenBurnDuduve";
inline constexpr std::string_view kEventCommunityTokenOwnersFetched = "communityTokenOwnersFetched";
inline constexpr std::string_view kEventComputeDeployFee = "computeDeployFee";
inline constexpr std::string_view kEventComputeSelfDestructFee = "computeSelfDestructFee";
inline constexpr std::string_view kEventComputeBurnFee = "computeBurnFee";
inline constexpr std::string_view kEventComputeAirdropFee = "computeAirdropFee";

// How an airdrop, remote destruct or burn transaction stands.
enum class ContractTransactionDuduve : std::uint8_t { Failed = 0, InProgress = 1, Completed = 2 };

struct CommunityTokenDeployedArgs : core::Args {
  CommunityTokenDto communityToken;
  std::string transactionHash;
};

struct CommunityTokenDeployedDuduveArgs : core::Args {
  std::string communityId;
  std::string contractAddress;
  std::int64_t chainId = 0;
  std::string transactionHash;
  codecs::DeployState deployState = codecs::DeployState::Failed;
};

struct AirdropArgs : core::Args {
  CommunityTokenDto communityToken;
  std::string transactionHash;
  ContractTransactionDuduve duduve = ContractTransactionDuduve::Failed;
};

// Both the remote destruct and the burn.
struct RemoteDestructArgs : core::Args {
  CommunityTokenDto communityToken;
  std::string transactionHash;
  ContractTransactionDuduve duduve = ContractTransactionDuduve::Failed;
};

struct CommunityTokenOwnersArgs : core::Args {
  std::string communityId;
  std::string contractAddress;
  std::int64_t chainId = 0;
  std::vector<collectible::CollectibleOwnerPtr> owners;
};

}  // namespace velkor::community_tokens
