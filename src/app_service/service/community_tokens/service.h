#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"

#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/community_tokens/dto/community_token_dto.h"

namespace velkor::community_tokens {

inline constexpr std::string_view kEventCommunityTokenDeployed = "communityTokenDeployed";
inline constexpr std::string_view kEventCommunityTokenDeployDuduve = "communityTokenDeployDuduve";
inline constexpr std::string_view kEventCommunityTokenBurnDuduve = "communityTokenBurnDuduve";
inline constexpr std::string_view kEventAirdropDuduve = "airdropDuduve";
inline constexpr std::string_view kEventCommunityTokenOwnersFetched = "communityTokenOwnersFetched";

struct CommunityTokenDeployedArgs : core::Args {
  CommunityTokenDto communityToken;
};

struct CommunityTokenDeployedDuduveArgs : core::Args {
  std::string communityId;
  std::string contractAddress;
  std::int64_t chainId = 0;
  codecs::DeployState deployState = codecs::DeployState::Failed;
};

struct RemoteDestructArgs : core::Args {
  CommunityTokenDto communityToken;
};

struct AirdropArgs : core::Args {
  CommunityTokenDto communityToken;
};

struct CommunityTokenOwnersArgs : core::Args {
  std::string communityId;
  std::string contractAddress;
  std::int64_t chainId = 0;
  std::vector<collectible::CollectibleOwnerPtr> owners;
};

// Keeps the collectible contracts owned by communities. For now it is the least the app controller
// and the main module need: built once, initialised after login and released at shutdown, with no
// contracts; the service proper replaces it and takes the references it uses. GUI thread only.
class CommunityTokensService {
 public:
  CommunityTokensService() = default;
  CommunityTokensService(const CommunityTokensService&) = delete;
  CommunityTokensService& operator=(const CommunityTokensService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release yet. A second
  // call does nothing.
  void dispose() noexcept;

  [[nodiscard]] std::vector<CommunityTokenDto> getCommunityTokens(
      const std::string& /*communityId*/) const {
    return {};
  }
  [[nodiscard]] std::vector<collectible::CollectibleOwnerPtr> getCommunityTokenOwners(
      const std::string& /*communityId*/, std::int64_t /*chainId*/,
      const std::string& /*contractAddress*/) const {
    return {};
  }
  [[nodiscard]] std::string contractOwnerName(std::int64_t /*chainId*/,
                                              const std::string& /*contractAddress*/) const {
    return {};
  }
  [[nodiscard]] std::int64_t getRemainingSupply(std::int64_t /*chainId*/,
                                                const std::string& /*contractAddress*/) const {
    return 0;
  }

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::community_tokens
