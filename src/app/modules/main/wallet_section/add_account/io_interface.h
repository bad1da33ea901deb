/*
 * Declares the operations through which the dialog is opened, driven by its buttons and fields,
 * fed with results and closed. Opening goes through one of the two load functions, user input
 * arrives through the on...Clicked and change... functions, and the addresses asked for come back
 * through the on...Fetched functions. Each operation has a failing default body instead of being
 * pure virtual, so a forgotten override still compiles and shows up only when it is called.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"
#include "app_service/service/accounts/dto/derived_account_details.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "app_service/service/wallet_account/dto/derived_address_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::add_account {

using shared::unimplemented;

// The add/edit account dialog as the wallet section, the dialog's view and
// its controller reach it. Every operation the run-time class leaves alone
// fails with "No implementation available". GUI thread only.
class AddAccountInterface {
 public:
  using DerivedAddresses = std::vector<wallet_account::DerivedAddressDto>;
  using Derivations = std::map<std::string, accounts::DerivedAccountDetails>;

  AddAccountInterface() = default;
  // Not copyable, since the view and the controller refer to one particular object.
  AddAccountInterface(const AddAccountInterface&) = delete;
  AddAccountInterface& operator=(const AddAccountInterface&) = delete;
  // Virtual, so that deleting through this interface runs the destructor of the run-time class.
  virtual ~AddAccountInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void loadForAddingAccount(bool /*addingWatchOnlyAccount*/) { unimplemented(); }
  virtual void loadForEditingAccount(const std::string& /*address*/) { unimplemented(); }
  // AddAccountModule's override ends with the module being deleted, so a caller must not use the
  // object afterwards.
  virtual void closeAddAccountPopup() { unimplemented(); }
  // There is no return after unimplemented() in the functions that give a value, so it must never
  // come back; if it did, control would run off the end, which is undefined.
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() { unimplemented(); }
  [[nodiscard]] virtual std::string getSeedPhrase() { unimplemented(); }
  virtual void onBackActionClicked() { unimplemented(); }
  virtual void onPrimaryActionClicked() { unimplemented(); }
  virtual void onSecondaryActionClicked() { unimplemented(); }
  virtual void onTertiaryActionClicked() { unimplemented(); }
  virtual void onQuaternaryActionClicked() { unimplemented(); }
  virtual void onCancelActionClicked() { unimplemented(); }
  virtual void finalizeAction() { unimplemented(); }
  virtual void authenticateForEditingDerivationPath() { unimplemented(); }
  virtual void onUserAuthenticated(const std::string& /*pin*/, const std::string& /*password*/,
                                   const std::string& /*keyUid*/) {
    unimplemented();
  }
  // Takes the key uid of a listed entry; the added entries, such as watch-only, go by their label
  // instead.
  virtual void changeSelectedOrigin(const std::string& /*keyUid*/) { unimplemented(); }
  virtual void changeDerivationPath(const std::string& /*path*/) { unimplemented(); }
  virtual void changeSelectedDerivedAddress(const std::string& /*address*/) { unimplemented(); }
  virtual void changeWatchOnlyAccountAddress(const std::string& /*address*/) { unimplemented(); }
  virtual void changePrivateKey(const std::string& /*privateKey*/) { unimplemented(); }
  virtual void changeSeedPhrase(const std::string& /*seedPhrase*/) { unimplemented(); }
  [[nodiscard]] virtual bool validSeedPhrase(const std::string& /*seedPhrase*/) { unimplemented(); }
  virtual void resetDerivationPath() { unimplemented(); }
  // The addresses come as a list that keeps its order, with the error beside them in the same
  // call.
  virtual void onDerivedAddressesFetched(const DerivedAddresses& /*derivedAddresses*/,
                                         const std::string& /*error*/) {
    unimplemented();
  }
  // These results are keyed by string, so a key occurs once and iteration follows key order, not
  // the order of the request.
  virtual void onAddressesFromNotImportedMnemonicFetched(const Derivations& /*derivations*/,
                                                         const std::string& /*error*/) {
    unimplemented();
  }
  virtual void onAddressDetailsFetched(const DerivedAddresses& /*derivedAddresses*/,
                                       const std::string& /*error*/) {
    unimplemented();
  }
  virtual void startScanningForActivity() { unimplemented(); }
  virtual void onDerivedAddressesFromMondrelFetched(const std::string& /*flowType*/,
                                                    const mondrel::MondrelEvent& /*flowEvent*/,
                                                    const std::vector<std::string>& /*paths*/) {
    unimplemented();
  }
  virtual void buildNewPrivateKeyKeypairAndAddItToOrigin() { unimplemented(); }
  virtual void buildNewSeedPhraseKeypairAndAddItToOrigin() { unimplemented(); }
};

}  // namespace velkor::add_account
