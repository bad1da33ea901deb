/*
 * Passes the networks lists' reads and switches on to the services and turns the network event
 * into a refresh of the lists.
 */
#include "app/modules/main/wallet_section/networks/controller.h"

#include "app/modules/main/wallet_section/networks/io_interface.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::wallet_section {

void WalletSectionNetworksController::init() {
  // The handler captures this, so dispose must disconnect it before the controller is freed.
  events_.on(wallet_account::kEventNetworkEnabledUpdated, [this] { delegate_.refreshNetworks(); });
}

bool WalletSectionNetworksController::areTestNetworksEnabled() const {
  return settingsService_.areTestNetworksEnabled();
}

std::vector<network::NetworkDtoPtr> WalletSectionNetworksController::getNetworks() const {
  return networkService_.getNetworks();
}

void WalletSectionNetworksController::setNetworksState(const std::vector<std::int64_t>& chainIds,
                                                       bool enable) {
  // Nothing is refreshed here; the lists follow when kEventNetworkEnabledUpdated arrives.
  walletAccountService_.setNetworksState(chainIds, enable);
}

}  // namespace velkor::wallet_section
