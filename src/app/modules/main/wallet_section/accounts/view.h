/*
 * Puts one account model and the actions on a single account behind one QML object. The module
 * sends rows in through setItems, and QML reads them through the accounts property or asks for one
 * detail by address.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/accounts/io_interface.h"
#include "app/modules/main/wallet_section/accounts/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// "walletSectionAccounts": the account list and the actions on one account.
// Owned by the accounts module; GUI thread only.
class WalletSectionAccountsView : public qml::Bridged<WalletSectionAccountsView> {
 public:
  static constexpr std::string_view kAccountsChanged = "accountsChanged";

  [[nodiscard]] static const qml::BridgedType<WalletSectionAccountsView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] WalletSectionAccountsInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<WalletSectionAccountsView> newView(
      WalletSectionAccountsInterface& delegate);
  explicit WalletSectionAccountsView(WalletSectionAccountsInterface& delegate);

  // Nothing is fetched here: the call goes straight back to the module, which marks itself loaded
  // before load() returns.
  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  // Takes the list by value and moves it on, so a caller that moves its vector in has no pointers
  // copied.
  void setItems(std::vector<WalletSectionAccountsItemPtr> items) {
    accounts_->setItems(std::move(items));
  }
  [[nodiscard]] WalletSectionAccountsModel& model() const { return *accounts_; }

  // The same model stands behind this value for the view's whole life; new rows show through the
  // model's own reset.
  qml::QVariant getAccounts() const { return accountsVariant_; }
  std::string getNameByAddress(const std::string& address) const {
    return accounts_->getNameByAddress(address);
  }
  std::string getEmojiByAddress(const std::string& address) const {
    return accounts_->getEmojiByAddress(address);
  }
  std::string getColorByAddress(const std::string& address) const {
    return accounts_->getColorByAddress(address);
  }

 private:
  WalletSectionAccountsInterface& delegate_;
  // Must stay above accountsVariant_, which is initialised from the object this points to.
  std::shared_ptr<WalletSectionAccountsModel> accounts_;
  qml::QVariant accountsVariant_;
};

}  // namespace velkor::wallet_section
