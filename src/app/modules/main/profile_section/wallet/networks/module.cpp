/*
 * Runs the networks sub-page between its controller and its view. A refresh reads the chains
 * through the controller and hands them to the view, whose load calls back viewDidLoad, which
 * informs the wallet settings page. Loading, a network event and a mode switch all go through that
 * same path.
 */
#include "app/modules/main/profile_section/wallet/networks/module.h"

#include <exception>

#include "logging/logger.h"

namespace velkor::profile_section::wallet_networks {

namespace {
const logging::Logger kLog{""};
}

WalletSettingsNetworksModule::WalletSettingsNetworksModule(
    wallet_settings::WalletSettingsInterface& delegate, core::EventEmitter& events,
    network::NetworkService& networkService,
    wallet_account::WalletAccountService& walletAccountService,
    settings::SettingsService& settingsService)
    : delegate_(delegate),
      view_(WalletSettingsNetworksView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<WalletSettingsNetworksController>(
          *this, events, networkService, walletAccountService, settingsService)) {}

WalletSettingsNetworksModule::~WalletSettingsNetworksModule() { dispose(); }

void WalletSettingsNetworksModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // The controller goes first, so that no network event can start a refresh on a view already
  // disposed.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void WalletSettingsNetworksModule::load() {
  controller_->init();
  // The mode is set before the refresh, because the refresh reports the page loaded and the switch
  // should be right by then.
  view_->setAreTestNetworksEnabled(controller_->areTestNetworksEnabled());
  refreshNetworks();
}

void WalletSettingsNetworksModule::viewDidLoad() {
  // Set before the call: the parent asks isLoaded() inside it and would otherwise still see false
  // on the first load.
  moduleLoaded_ = true;
  delegate_.networksModuleDidLoad();
}

void WalletSettingsNetworksModule::refreshNetworks() {
  std::vector<network::NetworkDtoPtr> networks;
  try {
    networks = controller_->getNetworks();
  } catch (const std::exception& e) {
    // The rows on show stay; the page still counts as loaded.
    kLog.error("error reading the networks", {{"errDescription", e.what()}});
    // Normally the view's load makes this report, but it is skipped on this path.
    viewDidLoad();
    return;
  }
  view_->load(networks);
}

void WalletSettingsNetworksModule::toggleTestNetworksEnabled() {
  controller_->toggleTestNetworksEnabled();
  refreshNetworks();
}

}  // namespace velkor::profile_section::wallet_networks
