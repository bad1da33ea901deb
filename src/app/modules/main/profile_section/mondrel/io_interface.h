/*
 * Gives each operation of the smart-card page a default body that calls unimplemented(), so a
 * partial implementation still compiles and a gap shows when the operation is called. The calls
 * follow three paths: loading and teardown, popup requests that start one flow each, and wallet or
 * popup events relayed by the controller.
 */
#pragma once

#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"
#include "codecs/wallet/mondrel_dto.h"
#include "codecs/wallet/wallet_account_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::mondrel_settings {

using shared::unimplemented;

// The smart-card page's access interface, for the settings root, the page's
// view and its controller. GUI thread only.
class MondrelSettingsInterface {
 public:
  MondrelSettingsInterface() = default;
  // The controller keeps a reference to the page it was built with, which a copy would not share.
  // Deleting the copy operations also suppresses the implicit moves.
  MondrelSettingsInterface(const MondrelSettingsInterface&) = delete;
  MondrelSettingsInterface& operator=(const MondrelSettingsInterface&) = delete;
  // Lets a page be destroyed through this type. Teardown belongs in the implementation's own
  // destructor, since its overrides are out of reach by the time this one runs.
  virtual ~MondrelSettingsInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // No return statement follows, so unimplemented() must not come back; the same holds for the
  // other non-void bodies.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  // The running popup's view; an empty variant while none runs.
  [[nodiscard]] virtual qml::QVariant getMondrelSharedModule() { unimplemented(); }
  virtual void onDisplayMondrelSharedModuleFlow() { unimplemented(); }
  virtual void onSharedMondreModuleFlowTerminated(bool /*lastStepInTheCurrentFlow*/) {
    unimplemented();
  }
  virtual void runSetupMondrelPopup() { unimplemented(); }
  virtual void runCreateNewMondrelWithNewSeedPhrasePopup() { unimplemented(); }
  virtual void runImportOrRestoreViaSeedPhrasePopup() { unimplemented(); }
  virtual void runImportFromMondrelToAppPopup() { unimplemented(); }
  // The uid is the key pair's, not the card's, as in the other popup requests that take a
  // parameter.
  virtual void runUnlockMondrelPopupForMondrelWithUid(const std::string& /*keyUid*/) {
    unimplemented();
  }
  virtual void runDisplayMondrelContentPopup() { unimplemented(); }
  virtual void runFactoryResetPopup() { unimplemented(); }
  virtual void runRenameMondrelPopup(const std::string& /*keyUid*/) { unimplemented(); }
  virtual void runChangePinPopup(const std::string& /*keyUid*/) { unimplemented(); }
  virtual void runCreateBackupCopyOfAMondrelPopup(const std::string& /*keyUid*/) {
    unimplemented();
  }
  virtual void runCreatePukPopup(const std::string& /*keyUid*/) { unimplemented(); }
  virtual void runCreateNewPairingCodePopup(const std::string& /*keyUid*/) { unimplemented(); }
  virtual void onLoggedInUserImageChanged() { unimplemented(); }
  virtual void rebuildMondrelsList() { unimplemented(); }
  // Copy whatever must outlast the call: the reference is promised for its duration and no longer.
  virtual void onNewMondrelSet(const wallet_account::MondrelDto& /*mondrel*/) { unimplemented(); }
  virtual void onMondrelLocked(const std::string& /*keyUid*/, const std::string& /*mondrelUid*/) {
    unimplemented();
  }
  virtual void onMondrelUnlocked(const std::string& /*keyUid*/, const std::string& /*mondrelUid*/) {
    unimplemented();
  }
  virtual void onMondrelNameChanged(const std::string& /*mondrelUid*/,
                                    const std::string& /*mondrelNewName*/) {
    unimplemented();
  }
  // The uid the card had, then the one it has now.
  virtual void onMondrelUidUpdated(const std::string& /*mondrelUid*/,
                                   const std::string& /*mondrelNewUid*/) {
    unimplemented();
  }
  virtual void onMondrelAccountsRemoved(const std::string& /*keyUid*/,
                                        const std::string& /*mondrelUid*/,
                                        const std::vector<std::string>& /*accountsToRemove*/) {
    unimplemented();
  }
  virtual void onWalletAccountUpdated(const wallet_account::WalletAccountDto& /*account*/) {
    unimplemented();
  }
  virtual void prepareMondrelDetailsModel(const std::string& /*keyUid*/) { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::profile_section::mondrel_settings
