/*
 * Puts the accounts list and its edit actions before QML as one object. The view makes its list
 * model at construction and keeps that same model, so new or changed rows reach QML through the
 * model's own signals.
 */
#include "app/modules/main/profile_section/wallet/accounts/view.h"

namespace velkor::profile_section::wallet_accounts {

const qml::BridgedType<WalletSettingsAccountsView>& WalletSettingsAccountsView::bridgedType() {
  using B = qml::BridgedType<WalletSettingsAccountsView>;
  using V = WalletSettingsAccountsView;
  // Update and delete are bound to the interface's methods, so a call from QML goes to the object
  // that delegate() returns, with no forwarding method here.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kAccountsChanged)},
      {B::slot("getAccounts", &V::getAccounts),
       B::slot("updateAccount", &WalletSettingsAccountsInterface::updateAccount,
               {"address", "accountName", "colorId", "emoji"}),
       B::slot("deleteAccount", &WalletSettingsAccountsInterface::deleteAccount, {"address"})},
      {B::property("accounts", qml::QMetaType::QVariant, "getAccounts", {}, kAccountsChanged)}};
  return type;
}

std::shared_ptr<WalletSettingsAccountsView> WalletSettingsAccountsView::newView(
    WalletSettingsAccountsInterface& delegate) {
  return qml::makeBridged<WalletSettingsAccountsView>(delegate);
}

// The variant wraps the model, so accounts_ has to be declared before accountsVariant_: members
// are initialised in declaration order.
WalletSettingsAccountsView::WalletSettingsAccountsView(WalletSettingsAccountsInterface& delegate)
    : delegate_(delegate),
      accounts_(WalletSettingsAccountsModel::newModel()),
      accountsVariant_(*accounts_) {}

void WalletSettingsAccountsView::dispose() noexcept {
  accounts_->dispose();
  accountsVariant_.dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::profile_section::wallet_accounts
