#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/send/accounts_model.h"
#include "app/modules/main/wallet_section/send/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// The send dialog for QML ("walletSectionSend"): the accounts to send from
// and to, the chosen pair, a two-step balance read and the requests that go
// to the send module. Owned by the send module; GUI thread only.
class SendView : public qml::Bridged<SendView> {
 public:
  static constexpr std::string_view kAccountsChanged = "accountsChanged";
  static constexpr std::string_view kSenderAccountsChanged = "senderAccountsChanged";
  static constexpr std::string_view kSelectedSenderAccountChanged = "selectedSenderAccountChanged";
  static constexpr std::string_view kSelectedReceiveAccountChanged =
      "selectedReceiveAccountChanged";
  static constexpr std::string_view kTransactionSent = "transactionSent";
  static constexpr std::string_view kSuggestedRoutesReady = "suggestedRoutesReady";
  static constexpr std::string_view kTransactionMined = "transactionMined";
  static constexpr std::string_view kWatchWalletType = "watch";

  [[nodiscard]] static const qml::BridgedType<SendView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] SendInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return "send-view"; }
  [[nodiscard]] static std::shared_ptr<SendView> newView(SendInterface& delegate);

  explicit SendView(SendInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;

  // QML.
  [[nodiscard]] qml::QVariant getAccounts() const { return qml::QVariant(*accounts_); }
  [[nodiscard]] qml::QVariant getSenderAccounts() const { return qml::QVariant(*senderAccounts_); }
  [[nodiscard]] qml::QVariant getSelectedSenderAccount() const;
  [[nodiscard]] qml::QVariant getSelectedReceiveAccount() const;
  void prepareTokenBalanceOnChain(const std::string& address, std::int64_t chainId,
                                  const std::string& tokenSymbol);
  [[nodiscard]] qml::QVariant getPreparedTokenBalanceOnChain();
  void transactionWasSent(const std::string& txResult);
  void transactionWasMined(const std::string& txResult);
  [[nodiscard]] std::string suggestedRoutes(const std::string& account, const std::string& amount,
                                            const std::string& token,
                                            const std::string& disabledFromChainIDs,
                                            const std::string& disabledToChainIDs,
                                            const std::string& preferredChainIDs,
                                            std::int64_t sendType,
                                            const std::string& lockedInAmounts);
  [[nodiscard]] bool hasGas(const std::string& address, std::int64_t chainId,
                            const std::string& nativeGasSymbol, double requiredGas) const;
  void switchSenderAccount(int index);
  void switchReceiveAccount(int index);

  // The module.
  void setItems(const std::vector<AccountItemPtr>& items);
  void switchSenderAccountByAddress(const std::string& address);
  void switchReceiveAccountByAddress(const std::string& address);
  void suggestedRoutesReady(const std::string& suggestedRoutes);

  [[nodiscard]] SendAccountsModel& accounts() const { return *accounts_; }
  [[nodiscard]] SendAccountsModel& senderAccounts() const { return *senderAccounts_; }
  [[nodiscard]] const AccountItemPtr& selectedSenderAccount() const {
    return selectedSenderAccount_;
  }
  [[nodiscard]] const AccountItemPtr& selectedReceiveAccount() const {
    return selectedReceiveAccount_;
  }

  // "1,10" -> {1, 10}; reading stops at the first piece that is no number.
  [[nodiscard]] static SendInterface::ChainIds parseChainIds(std::string_view text);
  // Hexadecimal with or without "0x"; zero when it does not read.
  [[nodiscard]] static codecs::UInt256 parseHexAmount(std::string_view text);

 private:
  void setSelectedSenderAccount(AccountItemPtr item);
  void setSelectetReceiveAccount(AccountItemPtr item);

  SendInterface& delegate_;
  SendAccountsModelPtr accounts_;
  SendAccountsModelPtr senderAccounts_;
  AccountItemPtr selectedSenderAccount_;
  AccountItemPtr selectedReceiveAccount_;
  std::string tmpAddress_;
  std::string tmpSymbol_;
  std::int64_t tmpChainID_ = 0;
  // The balance last handed to QML: QML holds only a reference to it.
  shared_models::CurrencyAmountPtr lastPreparedBalance_;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section
