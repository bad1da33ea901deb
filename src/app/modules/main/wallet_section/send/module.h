/*
 * Declares the module that owns the send dialog's view and controller and builds its account rows.
 * The view and the controller both reach it through `SendInterface`, one with what the user asks
 * for and the other with results. Between calls it remembers the request waiting for a password,
 * the selected indexes and the filter it last followed.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/section_delegates.h"
#include "app/modules/main/wallet_section/send/controller.h"
#include "app/modules/main/wallet_section/send/io_interface.h"
#include "app/modules/main/wallet_section/send/view.h"
#include "app_service/service/transaction/dto/send_transaction_details.h"

namespace velkor::wallet_section {

// The send dialog: the accounts to send from and to, kept fresh as
// accounts, networks, balances and formats change; fees, times and routes;
// and the authenticate-then-transfer road. Created, loaded and deleted by
// the wallet section; GUI thread only.
class SendModule final : public SendInterface {
 public:
  // The name under which QML finds the view; set in `load`, and emptied in `dispose` once the view
  // has loaded.
  static constexpr std::string_view kContextProperty = "walletSectionSend";

  // The request waiting for the user's password, handed down whole.
  using SendTransactionDetails = transaction::SendTransactionDetails;

  SendModule(SendModuleDelegate& delegate, core::EventEmitter& events,
             wallet_account::WalletAccountService& walletAccountService,
             network::NetworkService& networkService, currency::CurrencyService& currencyService,
             transaction::TransactionService& transactionService,
             token::TokenService& tokenService);
  ~SendModule() override;

  void dispose() override;
  void load() override;
  // Turns true in `viewDidLoad`, after the first rows are in place, and `dispose` does not turn it
  // back.
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void refreshWalletAccounts() override;
  [[nodiscard]] shared_models::CurrencyAmountPtr getTokenBalanceOnChain(
      const std::string& address, std::int64_t chainId, const std::string& tokenSymbol) override;
  [[nodiscard]] std::string suggestedRoutes(const std::string& account,
                                            const codecs::UInt256& amount, const std::string& token,
                                            const ChainIds& disabledFromChainIDs,
                                            const ChainIds& disabledToChainIDs,
                                            const ChainIds& preferredChainIDs,
                                            std::int64_t sendType,
                                            const std::string& lockedInAmounts) override;
  void suggestedRoutesReady(const std::string& suggestedRoutes) override;
  [[nodiscard]] std::int64_t getEstimatedTime(std::int64_t chainId,
                                              const std::string& maxFeePerGas) override;
  [[nodiscard]] std::string suggestedFees(std::int64_t chainId) override;
  void authenticateAndTransfer(const std::string& from, const std::string& to,
                               const std::string& tokenSymbol, const std::string& value,
                               const std::string& uuid, const std::string& selectedRoutes) override;
  void onUserAuthenticated(const std::string& password) override;
  void transactionWasSent(const std::string& result) override;
  void transactionWasMined(const std::string& result) override;
  void viewDidLoad() override;
  // Just records the index and leaves the view as it is. `refreshWalletAccounts` falls back on it
  // when the former sender's address is no longer listed.
  void setSelectedSenderAccountIndex(int index) override { senderCurrentAccountIndex_ = index; }
  void setSelectedReceiveAccountIndex(int index) override { receiveCurrentAccountIndex_ = index; }
  void filterChanged(const std::vector<std::string>& addresses,
                     const std::vector<std::int64_t>& chainIds) override;

  [[nodiscard]] SendView& view() const { return *view_; }
  // Empty unless a transfer is waiting for authentication.
  [[nodiscard]] const std::optional<SendTransactionDetails>& pendingTransfer() const {
    return tmpSendTransactionDetails_;
  }
  [[nodiscard]] int senderCurrentAccountIndex() const { return senderCurrentAccountIndex_; }
  [[nodiscard]] int receiveCurrentAccountIndex() const { return receiveCurrentAccountIndex_; }

 private:
  SendModuleDelegate& delegate_;
  core::UniqueUUIDEventEmitter events_;
  // Declared before `viewVariant_`, which is built from `*view_`: members are initialised in the
  // order of their declaration.
  std::shared_ptr<SendView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<SendController> controller_;
  // The rows of the last rebuild, shared with the view and replaced as a whole by
  // `refreshWalletAccounts`.
  std::vector<AccountItemPtr> items_;
  bool moduleLoaded_ = false;
  // Lets `dispose` be repeated, as the destructor calls it too.
  bool disposed_ = false;
  // Filled by `authenticateAndTransfer` and emptied by the first answer, be it a password or a
  // cancellation.
  std::optional<SendTransactionDetails> tmpSendTransactionDetails_;
  int senderCurrentAccountIndex_ = 0;
  int receiveCurrentAccountIndex_ = 0;
  // Selects the first account of the header's selection on both sides.
  void followFilter();

  // The header's selection the form last followed.
  std::vector<std::string> filterAddresses_;
  // True while the followed account is missing from the full account list; each refresh then tries
  // the filter again instead of restoring the old choice. If the filter names X before X is
  // listed, this becomes true; the rebuild that brings X selects it and sets this to false, and
  // later refreshes keep the user's choice.
  bool followPending_ = false;
};

}  // namespace velkor::wallet_section
