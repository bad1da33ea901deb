/*
 * Creates the two sub-pages and merges their loaded reports into one for the settings root. load
 * starts accounts before networks, and the reports end in checkIfModuleDidLoad.
 */
#include "app/modules/main/profile_section/wallet/module.h"

namespace velkor::profile_section::wallet_settings {

WalletSettingsModule::WalletSettingsModule(
    ProfileSectionInterface& delegate, core::EventEmitter& events,
    wallet_account::WalletAccountService& walletAccountService,
    settings::SettingsService& settingsService, network::NetworkService& networkService)
    : delegate_(delegate),
      events_(events),
      accountsModule_(std::make_unique<wallet_accounts::WalletSettingsAccountsModule>(
          *this, events_, walletAccountService)),
      networksModule_(std::make_unique<wallet_networks::WalletSettingsNetworksModule>(
          *this, events_, networkService, walletAccountService, settingsService)) {}

WalletSettingsModule::~WalletSettingsModule() { dispose(); }

void WalletSettingsModule::dispose() {
  // The destructor disposes too, so this makes a second call harmless after an explicit one.
  if (disposed_) return;
  disposed_ = true;
  accountsModule_->dispose();
  networksModule_->dispose();
}

void WalletSettingsModule::load() {
  accountsModule_->load();
  networksModule_->load();
}

void WalletSettingsModule::checkIfModuleDidLoad() {
  // Whichever sub-page reports first stops here, and the second gets through. Later reports pass
  // as well, so the delegate must accept repeated calls.
  if (!accountsModule_->isLoaded() || !networksModule_->isLoaded()) return;
  moduleLoaded_ = true;
  delegate_.walletModuleDidLoad();
}

}  // namespace velkor::profile_section::wallet_settings
