/*
 * Builds a token row by joining the contract record with its network's name and icon, its owners,
 * the account name and the remaining supply.
 */
#include "app/modules/main/communities/models/community_token_item.h"

#include <utility>

namespace velkor::communities {

CommunityTokenItem initTokenItem(const community_tokens::CommunityTokenDto& tokenDto,
                                 const network::NetworkDtoPtr& network,
                                 std::vector<collectible::CollectibleOwnerPtr> tokenOwners,
                                 std::string accountName, std::int64_t remainingSupply) {
  CommunityTokenItem item;
  item.tokenDto = tokenDto;
  // The network may be null; the row is still built, with chain name and icon left empty.
  if (network != nullptr) {
    item.chainName = network->chainName;
    item.chainIcon = network->iconURL;
  }
  item.tokenOwners = std::move(tokenOwners);
  item.accountName = std::move(accountName);
  item.remainingSupply = remainingSupply;
  return item;
}

}  // namespace velkor::communities
