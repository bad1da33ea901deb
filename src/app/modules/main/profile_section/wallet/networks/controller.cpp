/*
 * Connects the networks page to its services. The test mode is read from the settings service but
 * switched through the wallet account service, and the chains come from the network service. After
 * init, a network-enabled event makes the delegate rebuild its list.
 */
#include "app/modules/main/profile_section/wallet/networks/controller.h"

#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::profile_section::wallet_networks {

WalletSettingsNetworksController::WalletSettingsNetworksController(
    WalletSettingsNetworksInterface& delegate, core::EventEmitter& events,
    network::NetworkService& networkService,
    wallet_account::WalletAccountService& walletAccountService,
    settings::SettingsService& settingsService)
    : delegate_(delegate),
      events_(events),
      networkService_(networkService),
      walletAccountService_(walletAccountService),
      settingsService_(settingsService) {}

void WalletSettingsNetworksController::init() {
  // The handler captures this, so dispose must drop the subscription before the controller goes
  // away.
  events_.on(wallet_account::kEventNetworkEnabledUpdated, [this] { delegate_.refreshNetworks(); });
}

std::vector<network::NetworkDtoPtr> WalletSettingsNetworksController::getNetworks() {
  return networkService_.getNetworks();
}

bool WalletSettingsNetworksController::areTestNetworksEnabled() const {
  return settingsService_.areTestNetworksEnabled();
}

void WalletSettingsNetworksController::toggleTestNetworksEnabled() {
  // No result comes back; a caller learns the outcome by asking areTestNetworksEnabled afterwards.
  walletAccountService_.toggleTestNetworksEnabled();
}

}  // namespace velkor::profile_section::wallet_networks
