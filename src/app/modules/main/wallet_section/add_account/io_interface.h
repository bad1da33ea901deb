#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/value_error.h"
#include "app_service/service/accounts/dto/derived_account_details.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "app_service/service/wallet_account/dto/derived_address_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::add_account {

// The add/edit account dialog as the wallet section, the dialog's view and
// its controller reach it. Every operation the run-time class leaves alone
// fails with "No implementation available". GUI thread only.
class AddAccountInterface {
 public:
  using DerivedAddresses = std::vector<wallet_account::DerivedAddressDto>;
  using Derivations = std::map<std::string, accounts::DerivedAccountDetails>;

  AddAccountInterface() = default;
  AddAccountInterface(const AddAccountInterface&) = delete;
  AddAccountInterface& operator=(const AddAccountInterface&) = delete;
  virtual ~AddAccountInterface() = default;

  virtual void dispose() { wallet_section::unimplemented(); }
  virtual void loadForAddingAccount(bool /*addingWatchOnlyAccount*/) {
    wallet_section::unimplemented();
  }
  virtual void loadForEditingAccount(const std::string& /*address*/) {
    wallet_section::unimplemented();
  }
  virtual void closeAddAccountPopup() { wallet_section::unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() { wallet_section::unimplemented(); }
  [[nodiscard]] virtual std::string getSeedPhrase() { wallet_section::unimplemented(); }
  virtual void onBackActionClicked() { wallet_section::unimplemented(); }
  virtual void onPrimaryActionClicked() { wallet_section::unimplemented(); }
  virtual void onSecondaryActionClicked() { wallet_section::unimplemented(); }
  virtual void onTertiaryActionClicked() { wallet_section::unimplemented(); }
  virtual void onQuaternaryActionClicked() { wallet_section::unimplemented(); }
  virtual void onCancelActionClicked() { wallet_section::unimplemented(); }
  virtual void finalizeAction() { wallet_section::unimplemented(); }
  virtual void authenticateForEditingDerivationPath() { wallet_section::unimplemented(); }
  virtual void onUserAuthenticated(const std::string& /*pin*/, const std::string& /*password*/,
                                   const std::string& /*keyUid*/) {
    wallet_section::unimplemented();
  }
  virtual void changeSelectedOrigin(const std::string& /*keyUid*/) {
    wallet_section::unimplemented();
  }
  virtual void changeDerivationPath(const std::string& /*path*/) {
    wallet_section::unimplemented();
  }
  virtual void changeSelectedDerivedAddress(const std::string& /*address*/) {
    wallet_section::unimplemented();
  }
  virtual void changeWatchOnlyAccountAddress(const std::string& /*address*/) {
    wallet_section::unimplemented();
  }
  virtual void changePrivateKey(const std::string& /*privateKey*/) {
    wallet_section::unimplemented();
  }
  virtual void changeSeedPhrase(const std::string& /*seedPhrase*/) {
    wallet_section::unimplemented();
  }
  [[nodiscard]] virtual bool validSeedPhrase(const std::string& /*seedPhrase*/) {
    wallet_section::unimplemented();
  }
  virtual void resetDerivationPath() { wallet_section::unimplemented(); }
  virtual void onDerivedAddressesFetched(const DerivedAddresses& /*derivedAddresses*/,
                                         const std::string& /*error*/) {
    wallet_section::unimplemented();
  }
  virtual void onDerivedAddressesFromMnemonicFetched(const DerivedAddresses& /*derivedAddresses*/,
                                                     const std::string& /*error*/) {
    wallet_section::unimplemented();
  }
  virtual void onAddressesFromNotImportedMnemonicFetched(const Derivations& /*derivations*/,
                                                         const std::string& /*error*/) {
    wallet_section::unimplemented();
  }
  virtual void onAddressDetailsFetched(const DerivedAddresses& /*derivedAddresses*/,
                                       const std::string& /*error*/) {
    wallet_section::unimplemented();
  }
  virtual void startScanningForActivity() { wallet_section::unimplemented(); }
  virtual void onDerivedAddressesFromMondrelFetched(const std::string& /*flowType*/,
                                                    const mondrel::MondrelEvent& /*flowEvent*/,
                                                    const std::vector<std::string>& /*paths*/) {
    wallet_section::unimplemented();
  }
  virtual void buildNewPrivateKeyKeypairAndAddItToOrigin() { wallet_section::unimplemented(); }
  virtual void buildNewSeedPhraseKeypairAndAddItToOrigin() { wallet_section::unimplemented(); }
};

}  // namespace velkor::add_account
