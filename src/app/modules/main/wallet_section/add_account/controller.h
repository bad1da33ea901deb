/*
 * Connects the add-account dialog's states and its module with the account and card services.
 * States receive the controller by reference and ask it for keys, accounts or requests, and a few
 * calls go straight on to the module through the delegate. Two event emitters keep the general
 * subscriptions apart from the handler of a card request. Values set in one step, such as the PIN
 * or the seed phrase, are read back by getters in a later one.
 */
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/add_account/io_interface.h"
#include "app_service/service/accounts/dto/generated_account_dto.h"
#include "codecs/wallet/keypair_dto.h"
#include "codecs/wallet/mondrel_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::accounts {
// The services are used here by reference alone, so declaring their names is enough and the header
// needs none of their own headers.
class AccountsService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::mondrel {
class MondrelService;
}

namespace velkor::add_account {

// The dialog's road to the wallet-account, accounts and smart-card services.
// Keeps what the dialog carries between steps (the last authentication's key
// uid, PIN and password, the seed phrase and account in use, the paths of a
// card request, the id of the latest details request) and hands every
// asynchronous answer to the module. Secrets stay in memory and are wiped
// when the controller goes. Owned by the module; GUI thread only.
class AddAccountController {
 public:
  static constexpr std::string_view kAuthenticationIdentifier = "WalletSection-AddAccountsModule";
  static constexpr std::chrono::milliseconds kCancelWait{200};

  // The delegate and the three services are kept as references, so all four must outlive the
  // controller.
  AddAccountController(AddAccountInterface& delegate, core::EventEmitter& events,
                       accounts::AccountsService& accountsService,
                       wallet_account::WalletAccountService& walletAccountService,
                       mondrel::MondrelService& mondrelService);
  // Virtual, as fetchDerivedAddresses is too, so a derived class can replace that request and
  // still be destroyed through a pointer to this class.
  virtual ~AddAccountController();
  // A copy would carry a second set of the PIN, password and seed phrase. Declaring these two also
  // keeps the compiler from generating moves, so the references held by others stay good for the
  // object's whole life.
  AddAccountController(const AddAccountController&) = delete;
  AddAccountController& operator=(const AddAccountController&) = delete;

  // Drops the card handler, then the five subscriptions.
  void disconnectAll();
  // Ends the event traffic and nothing more: the values held in the tmp fields stay as they are
  // until the object itself goes.
  void dispose() { disconnectAll(); }
  void init();

  // The setters copy their argument, while the getters hand out a reference to the member. A
  // caller that needs the old value after the next set has to take a copy first.
  void setAuthenticatedKeyUid(const std::string& value) { tmpAuthenticatedKeyUid_ = value; }
  [[nodiscard]] const std::string& getAuthenticatedKeyUid() const {
    return tmpAuthenticatedKeyUid_;
  }
  void setPin(const std::string& value) { tmpPin_ = value; }
  [[nodiscard]] const std::string& getPin() const { return tmpPin_; }
  void setPassword(const std::string& value) { tmpPassword_ = value; }
  [[nodiscard]] const std::string& getPassword() const { return tmpPassword_; }
  void setSeedPhrase(const std::string& value) { tmpSeedPhrase_ = value; }
  [[nodiscard]] const std::string& getSeedPhrase() const { return tmpSeedPhrase_; }

  // These four calls exist for the states, whose commands are given the controller and not the
  // module. Each forwards to the delegate and keeps nothing here.
  void closeAddAccountPopup() { delegate_.closeAddAccountPopup(); }
  void finalizeAction() { delegate_.finalizeAction(); }
  void buildNewPrivateKeyKeypairAndAddItToOrigin() {
    delegate_.buildNewPrivateKeyKeypairAndAddItToOrigin();
  }
  void buildNewSeedPhraseKeypairAndAddItToOrigin() {
    delegate_.buildNewSeedPhraseKeypairAndAddItToOrigin();
  }

  [[nodiscard]] wallet_account::WalletAccountDtoPtr getWalletAccount(
      const std::string& address) const;
  [[nodiscard]] std::vector<wallet_account::KeypairDtoPtr> getKeypairs() const;
  [[nodiscard]] wallet_account::KeypairDtoPtr getKeypairByKeyUid(const std::string& keyUid) const;
  [[nodiscard]] std::vector<wallet_account::MondrelDto> getAllKnownMondrelsGroupedByKeyUid() const;

  void authenticateOrigin(const std::string& keyUid);
  virtual void fetchDerivedAddresses(const std::string& derivedFrom,
                                     const std::vector<std::string>& paths);
  [[nodiscard]] std::string getRandomMnemonic() const;
  void fetchDetailsForAddresses(const std::vector<std::string>& addresses);
  // Empty until a first id is stored. The reference follows the member, so whoever wants to
  // compare an earlier id with the current one must have copied the earlier one.
  [[nodiscard]] const std::string& getUniqueFetchingDetailsId() const {
    return uniqueFetchingDetailsId_;
  }

  // The store operations answer "" when stored, else the reason.
  [[nodiscard]] std::string addWalletAccount(bool createKeystoreFile, bool doPasswordHashing,
                                             const std::string& name, const std::string& address,
                                             const std::string& path, const std::string& publicKey,
                                             const std::string& keyUid,
                                             const std::string& accountType,
                                             const std::string& colorId, const std::string& emoji);
  // One account here against a list in the seed phrase variant below: a private key gives a single
  // address, while a seed phrase can give many through different paths.
  [[nodiscard]] std::string addNewPrivateKeyKeypair(
      const std::string& privateKey, bool doPasswordHashing, const std::string& keyUid,
      const std::string& keypairName, const std::string& derivedFrom,
      const wallet_account::WalletAccountDto& account);
  [[nodiscard]] std::string addNewSeedPhraseKeypair(
      const std::string& seedPhrase, bool doPasswordHashing, const std::string& keyUid,
      const std::string& keypairName, const std::string& derivedFrom,
      const std::vector<wallet_account::WalletAccountDtoPtr>& accounts);
  // Answers a bool, unlike the store operations above, where the empty string means success. The
  // two kinds of result must not be tested in the same way.
  [[nodiscard]] bool updateAccount(const std::string& address, const std::string& accountName,
                                   const std::string& colorId, const std::string& emoji);

  [[nodiscard]] std::string getKeyUidForSeedPhrase(const std::string& seedPhrase) const;
  // An account with an empty address means that none could be made. ConfirmAddingNewMasterKeyState
  // tests exactly that before it lets the dialog go on.
  accounts::GeneratedAccountDto createAccountFromSeedPhrase(const std::string& seedPhrase);
  void fetchAddressesFromNotImportedSeedPhrase(const std::string& mnemonic,
                                               const std::vector<std::string>& paths);
  accounts::GeneratedAccountDto createAccountFromPrivateKey(const std::string& privateKey);
  [[nodiscard]] const accounts::GeneratedAccountDto& getGeneratedAccount() const {
    return tmpGeneratedAccount_;
  }

  // A new card request drops a handler still waiting; the handler takes the
  // first flow result and lets the card's prompts pass.
  void connectMondrelReponseSignal();
  // Touches the card handler alone; the subscriptions held by events_ go on.
  void disconnectMondrelReponseSignal() { cardEvents_.disconnect(); }
  [[nodiscard]] bool mondrelResponseConnected() const { return cardEvents_.connected(); }
  void cancelCurrentFlow();
  void fetchAddressesFromMondrel(const std::vector<std::string>& paths);
  // Replaces the 200 ms default for this controller only. The value is stored unchecked, zero and
  // negative ones included.
  void setCancelWait(std::chrono::milliseconds wait) { cancelWait_ = wait; }

 private:
  AddAccountInterface& delegate_;
  // Two emitters, so that the card handler can be dropped and set up again for each request
  // without losing the general subscriptions. With a single one, disconnectMondrelReponseSignal
  // would end those as well.
  core::UniqueUUIDEventEmitter events_;
  core::UniqueUUIDEventEmitter cardEvents_;
  accounts::AccountsService& accountsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  mondrel::MondrelService& mondrelService_;
  std::string tmpAuthenticatedKeyUid_;
  std::string tmpPin_;
  std::string tmpPassword_;
  std::string tmpSeedPhrase_;
  std::vector<std::string> tmpPaths_;
  accounts::GeneratedAccountDto tmpGeneratedAccount_;
  std::string uniqueFetchingDetailsId_;
  std::chrono::milliseconds cancelWait_ = kCancelWait;
};

}  // namespace velkor::add_account
