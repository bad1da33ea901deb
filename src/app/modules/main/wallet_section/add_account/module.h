/*
 * Drives one run of the dialog. User actions go to the current state object held by the view,
 * while typed or chosen values update the view and start derivations or lookups through the
 * controller. Answers come back through the fetched handlers, and a derivation answer is used only
 * if it matches the pending one. Storing may have to wait for an authentication and then for a
 * derivation; the authentication reason and the view's disabled flag carry the intent across those
 * calls. A command may close the dialog, so code that continues after one tests a copy of the
 * alive flag first.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/modules/main/wallet_section/add_account/authentication_reason.h"
#include "app/modules/main/wallet_section/add_account/controller.h"
#include "app/modules/main/wallet_section/add_account/io_interface.h"
#include "app/modules/main/wallet_section/add_account/view.h"
#include "app/modules/shared_models/keypair_item.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::wallet_section {
class WalletSectionInterface;
}

namespace velkor::add_account {

// The wallet section's add and edit account dialog: offers the origins to
// derive from, suggests a free derivation path, derives and scans addresses,
// asks for the user's authentication and stores or updates the account.
// Owned by the wallet section module, which destroys it when the dialog
// closes: closing is always the last thing an operation does. GUI thread
// only.
class AddAccountModule final : public AddAccountInterface {
 public:
  // The trailing slash makes this a prefix and not a full path: setDerivedAddresses then lists
  // numbered children, so index 3 is shown as m/44'/60'/0'/0/3.
  static constexpr std::string_view kDefaultPathPrefix = "m/44'/60'/0'/0/";
  static constexpr std::int64_t kMaxAddressesToGenerate = 100;
  static constexpr std::int64_t kMondrelAddressesWindow = 10;
  static constexpr std::string_view kLabelExisting = "LABEL-EXISTING";
  static constexpr std::string_view kLabelImportNew = "LABEL-IMPORT-NEW";
  static constexpr std::string_view kLabelAddNewMasterKey = "LABEL-OPTION-ADD-NEW-MASTER-KEY";
  static constexpr std::string_view kLabelAddWatchOnly = "LABEL-OPTION-ADD-WATCH-ONLY-ACC";
  static constexpr std::string_view kLabelNewWatchOnlyAccount = "LABEL-NEW-WATCH-ONLY-ACCOUNT";
  static constexpr std::string_view kLabelWatchOnlyAccount = "LABEL-WATCH-ONLY-ACCOUNT";

  AddAccountModule(wallet_section::WalletSectionInterface& delegate, core::EventEmitter& events,
                   mondrel::MondrelService& mondrelService,
                   accounts::AccountsService& accountsService,
                   wallet_account::WalletAccountService& walletAccountService);
  ~AddAccountModule() override;

  void dispose() override;
  void loadForAddingAccount(bool addingWatchOnlyAccount) override;
  void loadForEditingAccount(const std::string& address) override;
  void closeAddAccountPopup() override;
  [[nodiscard]] qml::QVariant getModuleAsVariant() override { return viewVariant_; }
  [[nodiscard]] std::string getSeedPhrase() override { return controller_->getSeedPhrase(); }
  void onBackActionClicked() override;
  void onPrimaryActionClicked() override;
  void onSecondaryActionClicked() override;
  void onTertiaryActionClicked() override;
  void onQuaternaryActionClicked() override;
  void onCancelActionClicked() override;
  void finalizeAction() override;
  void authenticateForEditingDerivationPath() override;
  // An empty password means that the authentication did not succeed. The call does not say what
  // the authentication was for; that is remembered in authenticationReason_.
  void onUserAuthenticated(const std::string& pin, const std::string& password,
                           const std::string& keyUid) override;
  void changeSelectedOrigin(const std::string& keyUid) override;
  void changeDerivationPath(const std::string& path) override;
  void changeSelectedDerivedAddress(const std::string& address) override;
  void changeWatchOnlyAccountAddress(const std::string& address) override;
  void changePrivateKey(const std::string& privateKey) override;
  void changeSeedPhrase(const std::string& seedPhrase) override;
  [[nodiscard]] bool validSeedPhrase(const std::string& seedPhrase) override;
  void resetDerivationPath() override;
  void onDerivedAddressesFetched(const DerivedAddresses& derivedAddresses,
                                 const std::string& error) override;
  void onAddressesFromNotImportedMnemonicFetched(const Derivations& derivations,
                                                 const std::string& error) override;
  void onAddressDetailsFetched(const DerivedAddresses& derivedAddresses,
                               const std::string& error) override;
  void startScanningForActivity() override;
  // The event carries its accounts without paths, so paths must be in the same order as the
  // generated accounts.
  void onDerivedAddressesFromMondrelFetched(const std::string& flowType,
                                            const mondrel::MondrelEvent& flowEvent,
                                            const std::vector<std::string>& paths) override;
  void buildNewPrivateKeyKeypairAndAddItToOrigin() override;
  void buildNewSeedPhraseKeypairAndAddItToOrigin() override;

  void setItemForSelectedOrigin(const shared_models::KeyPairItemPtr& item);
  [[nodiscard]] std::int64_t getNumOfAddressesToGenerate() const;
  // The first part is the path itself, which is what resetDerivationPath applies.
  [[nodiscard]] std::pair<std::string, std::int64_t> resolveSuggestedPathForSelectedOrigin() const;
  [[nodiscard]] bool isAuthenticationNeededForSelectedOrigin() const;
  [[nodiscard]] bool isKeyPairAlreadyAdded(const std::string& keyUid) const;
  void fetchAddressForDerivationPath();
  void authenticateSelectedOrigin(AddAccountAuthenticationReason reason);
  void setDerivedAddresses(const DerivedAddresses& derivedAddresses);
  void doAddAccount();
  void doEditAccount();
  void tryMondrelSync();

  [[nodiscard]] AddAccountView& view() const { return *view_; }
  [[nodiscard]] AddAccountController& controller() const { return *controller_; }
  [[nodiscard]] AddAccountAuthenticationReason authenticationReason() const {
    return authenticationReason_;
  }
  [[nodiscard]] bool fetchingAddressesIsInProgress() const {
    return fetchingAddressesIsInProgress_;
  }

 private:
  // Each source has its own fetched handler, and a handler accepts an answer only while its own
  // source is the pending one.
  enum class DerivationSource : std::uint8_t { Wallet, Mnemonic, Mondrel };
  // The derivation this dialog waits for: an answer for another origin, from
  // another source or for other paths is a late one and is dropped.
  struct PendingDerivation {
    DerivationSource source;
    // Compared with the origin selected when the answer arrives, so switching origin in between
    // makes the answer a late one.
    std::string keyUid;
    std::vector<std::string> paths;
  };
  using StateStep = AddAccountStatePtr (AddAccountState::*)(AddAccountController&);
  using StateCommand = void (AddAccountState::*)(AddAccountController&);

  // Shared by the four forward actions: runs the state's command, then asks the same state for its
  // successor and shows it. A null successor keeps the current state. The two texts are the log
  // lines before and after the change.
  void runForwardAction(StateCommand preCommand, StateStep next, std::string_view firstText,
                        std::string_view secondText);
  [[nodiscard]] std::vector<shared_models::KeyPairItemPtr> buildKeyPairItems(
      bool excludePrivateKeyKeypairs) const;
  [[nodiscard]] bool answersPending(DerivationSource source,
                                    const std::vector<std::string>& paths) const;
  void applyDerivedAddresses(const DerivedAddresses& derivedAddresses);
  void derivationFailed(const std::string& words);
  void forgetPendingDerivation();
  // Ends a store attempt without closing: enables the form again and sends the words to QML.
  void storeFailed(const std::string& words);
  [[nodiscard]] bool selectedOriginIsWatchOnly() const;

  // The module keeps plain references to the delegate, the emitter and the wallet account service
  // and does not own them, so they have to outlive it.
  wallet_section::WalletSectionInterface& delegate_;
  core::EventEmitter& events_;
  AddAccountViewPtr view_;
  // Declared after view_, so members being destroyed in reverse order lets the variant go before
  // the view it stands for.
  qml::QVariant viewVariant_;
  std::unique_ptr<AddAccountController> controller_;
  wallet_account::WalletAccountService& walletAccountService_;
  // Set just before each authentication request and read when the answer comes. Adding is also the
  // initial value, so the reason alone does not prove that a store is under way;
  // applyDerivedAddresses checks the disabled flag as well.
  AddAccountAuthenticationReason authenticationReason_ =
      AddAccountAuthenticationReason::AddingAccount;
  bool fetchingAddressesIsInProgress_ = false;
  // Empty when no derivation is awaited, in which case answersPending refuses whatever arrives.
  std::optional<PendingDerivation> pendingDerivation_;
  // False once the dialog is gone: a handler whose command closed it stops.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool disposed_ = false;
};

}  // namespace velkor::add_account
