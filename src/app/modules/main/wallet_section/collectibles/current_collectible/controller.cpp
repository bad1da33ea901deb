/*
 * Resolves a selected collectible and its collection on the current network and hands both to the
 * delegate, which passes them on to the page.
 */
#include "app/modules/main/wallet_section/collectibles/current_collectible/controller.h"

#include "logging/logger.h"

namespace velkor::wallet_section {

void CurrentCollectibleController::update(const collectible::CollectibleUniqueId& id) {
  if (network_ == nullptr) {
    // No chain to look on yet: the empty collectible, under no network.
    logging::Logger("wallet-section-module").warn("collectible selected before any network");
    delegate_.setData(*collectible::newCollectionDto(), *collectible::newCollectibleDto(), nullptr);
    return;
  }
  const auto collectible = collectibleService_.getCollectible(network_->chainId, id);
  // The collection can only be looked up second, because its slug is read from the collectible's
  // record.
  const auto collection =
      collectibleService_.getCollection(network_->chainId, collectible->collectionSlug);
  delegate_.setData(*collection, *collectible, network_);
}

}  // namespace velkor::wallet_section
