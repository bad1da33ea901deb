#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/community_tokens/dto/community_token_dto.h"
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::communities {

// One token a community minted: the contract record plus what the screens
// show beside it. Plain value.
struct CommunityTokenItem {
  community_tokens::CommunityTokenDto tokenDto;
  std::string chainName;
  std::string chainIcon;
  std::vector<collectible::CollectibleOwnerPtr> tokenOwners;
  std::string accountName;
  std::int64_t remainingSupply = 0;
};

[[nodiscard]] CommunityTokenItem initTokenItem(
    const community_tokens::CommunityTokenDto& tokenDto, const network::NetworkDtoPtr& network,
    std::vector<collectible::CollectibleOwnerPtr> tokenOwners, std::string accountName,
    std::int64_t remainingSupply);

}  // namespace velkor::communities
