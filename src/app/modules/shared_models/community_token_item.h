#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/shared_models/token_owners_model.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/community_tokens/dto/community_token_dto.h"
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::shared_models {

// One token a community minted: the contract record plus what the screens
// show beside it. Plain value.
struct CommunityTokenItem {
  community_tokens::CommunityTokenDto tokenDto;
  std::string chainName;
  std::string chainIcon;
  std::string accountName;
  std::int64_t remainingSupply = 0;
  // The row's own holders model; copies of the row share it.
  TokenOwnersModelPtr tokenOwnersModel;
};

// One holder row per owner record, in order, without name or image.
[[nodiscard]] std::vector<TokenOwnersItem> tokenOwnersItems(
    const std::vector<collectible::CollectibleOwnerPtr>& owners);

[[nodiscard]] CommunityTokenItem initTokenItem(
    const community_tokens::CommunityTokenDto& tokenDto, const network::NetworkDtoPtr& network,
    std::vector<collectible::CollectibleOwnerPtr> tokenOwners, std::string accountName,
    std::int64_t remainingSupply);

}  // namespace velkor::shared_models
