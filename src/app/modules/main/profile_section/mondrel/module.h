#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/profile_section/io_interface.h"
#include "app/modules/main/profile_section/mondrel/controller.h"
#include "app/modules/main/profile_section/mondrel/io_interface.h"
#include "app/modules/main/profile_section/mondrel/view.h"
#include "app/modules/shared_modules/mondrel_popup/flow_type.h"
#include "app/modules/shared_modules/mondrel_popup/io_interface.h"

namespace velkor::mondrel {
class MondrelService;
}
namespace velkor::settings {
class SettingsService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::privacy {
class PrivacyService;
}
namespace velkor::accounts {
class AccountsService;
}
namespace velkor::keychain {
class KeychainService;
}
namespace velkor::mondrel_popup {
class MondrelPopupModule;
}

namespace velkor::profile_section::mondrel_settings {

// The smart-card page of the settings section: the main list (one entry per
// key pair kept on cards) and the details list (one entry per card of a key
// pair), both built afresh from the wallet's card records and key pairs and
// kept current from the wallet's events; and the twelve card operations,
// each run in a smart-card popup the page opens on demand, hosts under its
// own identifier and releases when the flow ends. One popup at a time: a
// request while one is open is refused with the busy signal. Owned by the
// settings root; GUI thread only.
class MondrelSettingsModule final : public MondrelSettingsInterface,
                                    public mondrel_popup::MondrelPopupDelegateInterface {
 public:
  MondrelSettingsModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                        mondrel::MondrelService& mondrelService,
                        settings::SettingsService& settingsService,
                        network::NetworkService& networkService,
                        privacy::PrivacyService& privacyService,
                        accounts::AccountsService& accountsService,
                        wallet_account::WalletAccountService& walletAccountService,
                        keychain::KeychainService& keychainService);
  ~MondrelSettingsModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  [[nodiscard]] qml::QVariant getMondrelSharedModule() override;
  void onDisplayMondrelSharedModuleFlow() override;
  void onSharedMondreModuleFlowTerminated(bool lastStepInTheCurrentFlow) override;
  void runSetupMondrelPopup() override;
  void runCreateNewMondrelWithNewSeedPhrasePopup() override;
  void runImportOrRestoreViaSeedPhrasePopup() override;
  void runImportFromMondrelToAppPopup() override;
  void runUnlockMondrelPopupForMondrelWithUid(const std::string& keyUid) override;
  void runDisplayMondrelContentPopup() override;
  void runFactoryResetPopup() override;
  void runRenameMondrelPopup(const std::string& keyUid) override;
  void runChangePinPopup(const std::string& keyUid) override;
  void runCreateBackupCopyOfAMondrelPopup(const std::string& keyUid) override;
  void runCreatePukPopup(const std::string& keyUid) override;
  void runCreateNewPairingCodePopup(const std::string& keyUid) override;
  void onLoggedInUserImageChanged() override;
  void rebuildMondrelsList() override;
  void onNewMondrelSet(const wallet_account::MondrelDto& mondrel) override;
  void onMondrelLocked(const std::string& keyUid, const std::string& mondrelUid) override;
  void onMondrelUnlocked(const std::string& keyUid, const std::string& mondrelUid) override;
  void onMondrelNameChanged(const std::string& mondrelUid,
                            const std::string& mondrelNewName) override;
  void onMondrelUidUpdated(const std::string& mondrelUid,
                           const std::string& mondrelNewUid) override;
  void onMondrelAccountsRemoved(const std::string& keyUid, const std::string& mondrelUid,
                                const std::vector<std::string>& accountsToRemove) override;
  void onWalletAccountUpdated(const wallet_account::WalletAccountDto& account) override;
  void prepareMondrelDetailsModel(const std::string& keyUid) override;
  void viewDidLoad() override;

  [[nodiscard]] MondrelSettingsView& view() const { return *view_; }
  // Null while no popup flow runs.
  [[nodiscard]] mondrel_popup::MondrelPopupModule* sharedModule() const {
    return mondrelSharedModule_.get();
  }

 private:
  using Keypairs = std::vector<wallet_account::KeypairDtoPtr>;

  [[nodiscard]] bool isSharedMondrelModuleFlowRunning() const {
    return mondrelSharedModule_ != nullptr;
  }
  // False when a popup is already open: the request is refused.
  bool createSharedMondrelModule();
  void runPopupFlow(mondrel_popup::MondrelPopupFlowType flow, const std::string& keyUid = {});
  void buildMondrelList();
  [[nodiscard]] shared_models::MondrelItemPtr buildMondrelItem(
      const Keypairs& keypairs, const wallet_account::MondrelDto& mondrel, bool forDetails) const;
  // Adds to `item` the card's known addresses it lacks.
  static void addMissingKnownAccounts(const Keypairs& keypairs,
                                      const wallet_account::MondrelDto& mondrel,
                                      shared_models::MondrelItem& item);
  [[nodiscard]] static wallet_account::WalletAccountDtoPtr findAccountByAccountAddress(
      const Keypairs& keypairs, const std::string& address);
  [[nodiscard]] bool areAllKnownMondrelsLockedForKeypair(const std::string& keyUid) const;

  ProfileSectionInterface& delegate_;
  std::unique_ptr<MondrelSettingsController> controller_;
  std::shared_ptr<MondrelSettingsView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  core::EventEmitter& events_;
  mondrel::MondrelService& mondrelService_;
  settings::SettingsService& settingsService_;
  network::NetworkService& networkService_;
  privacy::PrivacyService& privacyService_;
  accounts::AccountsService& accountsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  keychain::KeychainService& keychainService_;
  std::unique_ptr<mondrel_popup::MondrelPopupModule> mondrelSharedModule_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::mondrel_settings
