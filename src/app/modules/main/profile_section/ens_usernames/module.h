/*
 * Declares the module that stands between the settings root, the page's view and its controller.
 * It implements one interface that both sides call: the view for user actions, the controller for
 * availability, details, authentication and transaction results. It owns the view and the
 * controller, and keeps at most one transaction between the request for authentication and the
 * answer. Call load after construction; the list is filled and isLoaded turns true once
 * viewDidLoad has run.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/ens_usernames/controller.h"
#include "app/modules/main/profile_section/ens_usernames/io_interface.h"
#include "app/modules/main/profile_section/ens_usernames/send_ens_transaction_details.h"
#include "app/modules/main/profile_section/ens_usernames/view.h"
#include "app/modules/main/profile_section/io_interface.h"

namespace velkor::profile_section::ens_usernames {

// The ENS usernames page: the user's names and the pending ones, availability
// and details checks, register, release and set-key after authentication,
// connect and remove without a transaction, the preferred name, and the
// amount texts of the screens. Owned by the settings root; GUI thread only.
class EnsUsernamesModule final : public EnsUsernamesInterface {
 public:
  // Subscribes to nothing itself and loads nothing; that is left to load. The delegate is kept as
  // a reference and must outlive the module.
  EnsUsernamesModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                     settings::SettingsService& settingsService, ens::EnsService& ensService,
                     wallet_account::WalletAccountService& walletAccountService,
                     network::NetworkService& networkService, token::TokenService& tokenService);
  ~EnsUsernamesModule() override;

  // May be called more than once; calls after the first do nothing.
  void dispose() override;
  void load() override;
  // Turns true in viewDidLoad, not when load is called, and dispose does not reset it.
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // The variant wraps the view from construction on, so it can be fetched before the page is
  // loaded.
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void ensUsernameAvailabilityChecked(const std::string& availabilityDuduve) override;
  void onDetailsForEnsUsername(std::int64_t chainId, const std::string& ensUsername,
                               const std::string& address, const std::string& pubkey, bool isVelkor,
                               std::int64_t expirationTime) override;
  // Marks the name's row as settled, or adds a settled row when there is none, then signals
  // success.
  void ensTransactionConfirmed(const std::string& trxType, const std::string& ensUsername,
                               const std::string& transactionHash) override;
  // Removes the name's row and signals failure with the same transaction data.
  void ensTransactionReverted(const std::string& trxType, const std::string& ensUsername,
                              const std::string& transactionHash) override;
  void viewDidLoad() override;
  void checkEnsUsernameAvailability(const std::string& desiredEnsUsername,
                                    bool velkorDomain) override;
  [[nodiscard]] std::int64_t numOfPendingEnsUsernames() override;
  void fetchDetailsForEnsUsername(std::int64_t chainId, const std::string& ensUsername) override;
  [[nodiscard]] std::int64_t setPubKeyGasEstimate(std::int64_t chainId,
                                                  const std::string& ensUsername,
                                                  const std::string& address) override;
  void authenticateAndSetPubKey(std::int64_t chainId, const std::string& ensUsername,
                                const std::string& address, const std::string& gas,
                                const std::string& gasPrice,
                                const std::string& maxPriorityFeePerGas,
                                const std::string& maxFeePerGas, bool eip1559Enabled) override;
  // Returns false when the controller could not remove the name, in which case the list is left
  // alone.
  [[nodiscard]] bool removeEnsUsername(std::int64_t chainId,
                                       const std::string& ensUsername) override;
  [[nodiscard]] std::int64_t releaseEnsEstimate(std::int64_t chainId,
                                                const std::string& ensUsername,
                                                const std::string& address) override;
  void authenticateAndReleaseEns(std::int64_t chainId, const std::string& ensUsername,
                                 const std::string& address, const std::string& gas,
                                 const std::string& gasPrice,
                                 const std::string& maxPriorityFeePerGas,
                                 const std::string& maxFeePerGas, bool eip1559Enabled) override;
  // Lists the name as settled straight away, on the current ENS chain, after the controller has
  // saved it.
  void connectOwnedUsername(const std::string& ensUsername, bool isVelkor) override;
  [[nodiscard]] std::string getEnsRegisteredAddress() override;
  [[nodiscard]] std::int64_t registerEnsGasEstimate(std::int64_t chainId,
                                                    const std::string& ensUsername,
                                                    const std::string& address) override;
  // Sends nothing yet: it records the values and asks for authentication. The controller's
  // registerEns runs only when a non-empty password comes back.
  void authenticateAndRegisterEns(std::int64_t chainId, const std::string& ensUsername,
                                  const std::string& address, const std::string& gas,
                                  const std::string& gasPrice,
                                  const std::string& maxPriorityFeePerGas,
                                  const std::string& maxFeePerGas, bool eip1559Enabled) override;
  [[nodiscard]] std::string getVLKBalance() override;
  [[nodiscard]] std::string getWalletDefaultAddress() override;
  [[nodiscard]] std::string getCurrentCurrency() override;
  // Gives "0.00" when one of the three texts is empty; otherwise the amount is converted with the
  // controller's price for the two symbols.
  [[nodiscard]] std::string getFiatValue(const std::string& cryptoBalance,
                                         const std::string& cryptoSymbol,
                                         const std::string& fiatSymbol) override;
  [[nodiscard]] std::string getCryptoValue(const std::string& fiatAmount,
                                           const std::string& cryptoSymbol,
                                           const std::string& fiatSymbol) override;
  // Returns an empty text when the inputs cannot be converted.
  [[nodiscard]] std::string getGasEthValue(const std::string& gweiValue,
                                           const std::string& gasLimit) override;
  [[nodiscard]] std::string getVelkorToken() override;
  [[nodiscard]] std::int64_t getChainIdForEns() override;
  // Accepts a settled name from the list, or an empty text; another name is logged and ignored.
  void setPrefferedEnsUsername(const std::string& ensUsername) override;
  // Uses up the waiting transaction whatever the answer is. An empty password is a cancellation,
  // so trying again needs a new authenticate call.
  void onUserAuthenticated(const std::string& password) override;

  // The name as stored: with the product's domain added when asked and absent.
  [[nodiscard]] static std::string formatUsername(const std::string& ensUsername, bool isVelkor);

  // The reference is valid for as long as the module lives; dispose does not release the view
  // object.
  [[nodiscard]] EnsUsernamesView& view() const { return *view_; }
  // The transaction waiting for authentication, if any.
  [[nodiscard]] const std::optional<SendEnsTransactionDetails>& pendingTransaction() const {
    return tmpSendEnsTransactionDetails_;
  }

 private:
  // Exactly one of the three kind flags should be set in the details. With none set, the answer
  // would use up the transaction without sending it.
  void keepForAuthentication(SendEnsTransactionDetails details);
  void onEnsUsernameRemoved(std::int64_t chainId, const std::string& ensUsername);
  // This and the two methods below are called with a non-empty password, after the details have
  // been moved out of the slot. They work on the caller's copy, so a new request made meanwhile
  // does not change it.
  void registerEns(const SendEnsTransactionDetails& details, const std::string& password);
  void releaseEns(const SendEnsTransactionDetails& details, const std::string& password);
  void setPubKey(const SendEnsTransactionDetails& details, const std::string& password);
  // The chain a settled transaction belongs to: its pending row's, else the
  // ENS chain of the moment.
  [[nodiscard]] std::int64_t chainOfTransaction(const std::string& ensUsername);

  ProfileSectionInterface& delegate_;
  // Declared before the variant and the controller: it must exist when they are built, and as
  // members are destroyed in reverse order it is released after them.
  std::shared_ptr<EnsUsernamesView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<EnsUsernamesController> controller_;
  bool moduleLoaded_ = false;
  // Filled by keepForAuthentication and emptied by onUserAuthenticated, which is what keeps one
  // authentication from sending the same transaction twice.
  std::optional<SendEnsTransactionDetails> tmpSendEnsTransactionDetails_;
  // The page's own subscription; dropped at dispose.
  core::UniqueUUIDEventEmitter events_;
  // Guards the teardown, which both the owner and the destructor may start.
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::ens_usernames
