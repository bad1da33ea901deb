/*
 * Translates collectible and connection events into calls on the grid's module. Finished and
 * failed updates both end in `updateCollectibles`, which reads the service's current record and
 * passes it on.
 */
#include "app/modules/main/wallet_section/collectibles/controller.h"

#include "app/modules/main/wallet_section/collectibles/io_interface.h"
#include "app_service/service/network_connection/service.h"

namespace velkor::wallet_section {

void CollectiblesController::init() {
  using collectible::OwnedCollectiblesUpdateArgs;
  events_.on(collectible::kEventOwnedCollectiblesRefetch,
             [this] { delegate_.resetCollectibles(); });
  // A failure is handled like a finished update, so the grid still receives whatever record the
  // service holds for that chain and address.
  events_.on(collectible::kEventOwnedCollectiblesUpdateError,
             [this](const OwnedCollectiblesUpdateArgs& update) {
               updateCollectibles(update.chainId, update.address);
             });
  events_.on(collectible::kEventOwnedCollectiblesUpdateStarted,
             [this](const OwnedCollectiblesUpdateArgs& update) {
               delegate_.onFetchStarted(update.chainId, update.address);
             });
  events_.on(collectible::kEventOwnedCollectiblesUpdateFinished,
             [this](const OwnedCollectiblesUpdateArgs& update) {
               updateCollectibles(update.chainId, update.address);
             });
  // Goes to the service and not to the grid.
  events_.on(network_connection::kEventSignalRefreshCollectibles,
             [this] { collectibleService_.refetchAllOwnedCollectibles(); });
}

// Asks for a single address, so only the first record counts. An empty answer or a null record
// leaves the grid untouched.
void CollectiblesController::updateCollectibles(std::int64_t chainId, const std::string& address) {
  const auto records = collectibleService_.getOwnedCollectibles(chainId, {address});
  if (!records.empty() && records.front() != nullptr) {
    delegate_.appendCollectibles(chainId, address, *records.front());
  }
}

}  // namespace velkor::wallet_section
