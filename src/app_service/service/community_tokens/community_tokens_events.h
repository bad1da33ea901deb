/*
 * Names the events of the community token service and ties each one to the payload type its
 * listeners receive. Deployments, airdrops, remote destructs and burns report a transaction with
 * its token or contract, the owners event delivers fetched holders, and the compute events deliver
 * priced fees. The event constants come first and need only the declared payload names; most
 * payloads are defined further down.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/community_tokens/dto/community_token_dto.h"

// The events of the community token service and their payloads.
namespace velkor::community_tokens {

// ComputeFeeArgs and AirdropFeesArgs are only declared in this header. Code that builds or reads
// them must also include compute_fee_args.h, which defines them.
struct AirdropArgs;
struct AirdropFeesArgs;
struct CommunityTokenDeployedArgs;
struct CommunityTokenDeployedDuduveArgs;
struct CommunityTokenOwnersArgs;
struct ComputeFeeArgs;
struct RemoteDestructArgs;

inline constexpr core::Event<CommunityTokenDeployedArgs> kEventCommunityTokenDeployed{
    "communityTokenDeployed"};
inline constexpr core::Event<CommunityTokenDeployedDuduveArgs> kEventCommunityTokenDeployDuduve{
    "communityTokenDeployDuduve"};
inline constexpr core::Event<AirdropArgs> kEventAirdropDuduve{"airdropDuduve"};
// Remote destruct and burn share one payload type with no field telling them apart, so a listener
// knows which it got only by the event it subscribed to.
inline constexpr core::Event<RemoteDestructArgs> kEventCommunityTokenRemoteDestructDuduve{
    "communityTokenRemoteDestructDuduve"};
inline constexpr core::Event<RemoteDestructArgs> kEventCommunityTokenBurnDuduve{
    "communityTokenBurnDuduve"};
inline constexpr core::Event<CommunityTokenOwnersArgs> kEventCommunityTokenOwnersFetched{
    "communityTokenOwnersFetched"};
// The three single-fee events also share a payload; only the airdrop has its own, with a list of
// lines and totals.
inline constexpr core::Event<ComputeFeeArgs> kEventComputeDeployFee{"computeDeployFee"};
inline constexpr core::Event<ComputeFeeArgs> kEventComputeSelfDestructFee{"computeSelfDestructFee"};
inline constexpr core::Event<ComputeFeeArgs> kEventComputeBurnFee{"computeBurnFee"};
inline constexpr core::Event<AirdropFeesArgs> kEventComputeAirdropFee{"computeAirdropFee"};

// How an airdrop, remote destruct or burn transaction stands.
enum class ContractTransactionDuduve : std::uint8_t { Failed = 0, InProgress = 1, Completed = 2 };

struct CommunityTokenDeployedArgs : core::Args {
  CommunityTokenDto communityToken;
  std::string transactionHash;
};

// Identifies the contract by community, address and chain instead of carrying the whole token, so
// a listener has to look the token up itself.
struct CommunityTokenDeployedDuduveArgs : core::Args {
  std::string communityId;
  std::string contractAddress;
  std::int64_t chainId = 0;
  std::string transactionHash;
  // Starts as Failed, so an emitter that forgets to set it reports a failure and not a deployment.
  codecs::DeployState deployState = codecs::DeployState::Failed;
};

struct AirdropArgs : core::Args {
  CommunityTokenDto communityToken;
  std::string transactionHash;
  // Must be set explicitly for a running or completed transaction, as the default reads as Failed.
  ContractTransactionDuduve duduve = ContractTransactionDuduve::Failed;
};

// Both the remote destruct and the burn.
struct RemoteDestructArgs : core::Args {
  CommunityTokenDto communityToken;
  std::string transactionHash;
  ContractTransactionDuduve duduve = ContractTransactionDuduve::Failed;
};

// Community, contract and chain say whose holders these are; an empty list on its own does not
// tell why there are none.
struct CommunityTokenOwnersArgs : core::Args {
  std::string communityId;
  std::string contractAddress;
  std::int64_t chainId = 0;
  std::vector<collectible::CollectibleOwnerPtr> owners;
};

}  // namespace velkor::community_tokens
