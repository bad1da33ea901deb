/*
 * Assembles the row for a minted community token from its contract record, network and owners,
 * giving each new row its own holders model filled through tokenOwnersItems.
 */
#include "app/modules/shared_models/community_token_item.h"

#include <utility>

namespace velkor::shared_models {

std::vector<TokenOwnersItem> tokenOwnersItems(
    const std::vector<collectible::CollectibleOwnerPtr>& owners) {
  std::vector<TokenOwnersItem> items;
  items.reserve(owners.size());
  for (const auto& owner : owners) items.push_back(initTokenOwnersItem("", "", owner));
  return items;
}

CommunityTokenItem initTokenItem(const community_tokens::CommunityTokenDto& tokenDto,
                                 const network::NetworkDtoPtr& network,
                                 std::vector<collectible::CollectibleOwnerPtr> tokenOwners,
                                 std::string accountName, std::int64_t remainingSupply) {
  CommunityTokenItem item;
  item.tokenDto = tokenDto;
  // A null network is accepted and leaves the chain name and icon empty.
  if (network != nullptr) {
    item.chainName = network->chainName;
    item.chainIcon = network->iconURL;
  }
  item.accountName = std::move(accountName);
  item.remainingSupply = remainingSupply;
  // Created even when there are no owners, so a row built here has a model that later owner
  // updates can refill.
  item.tokenOwnersModel = TokenOwnersModel::newTokenOwnersModel();
  item.tokenOwnersModel->setItems(tokenOwnersItems(tokenOwners));
  return item;
}

}  // namespace velkor::shared_models
