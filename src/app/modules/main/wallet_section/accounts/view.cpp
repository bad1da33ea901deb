/*
 * Describes the accounts view to QML, builds it around an empty model and takes it down again.
 * Reads are answered by the view from its model, while edits go past it to the module.
 */
#include "app/modules/main/wallet_section/accounts/view.h"

namespace velkor::wallet_section {

const qml::BridgedType<WalletSectionAccountsView>& WalletSectionAccountsView::bridgedType() {
  using B = qml::BridgedType<WalletSectionAccountsView>;
  using T = qml::QMetaType;
  using V = WalletSectionAccountsView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kAccountsChanged)},
      {B::slot("getAccounts", &V::getAccounts),
       B::slot("deleteAccount", &WalletSectionAccountsInterface::deleteAccount, {"address"}),
       B::slot("updateAccount", &WalletSectionAccountsInterface::updateAccount,
               {"address", "accountName", "colorId", "emoji"}),
       B::slot("getNameByAddress", &V::getNameByAddress, {"address"}),
       B::slot("getEmojiByAddress", &V::getEmojiByAddress, {"address"}),
       B::slot("getColorByAddress", &V::getColorByAddress, {"address"})},
      {B::property("accounts", T::QVariant, "getAccounts", {}, kAccountsChanged)}};
  return type;
}

std::shared_ptr<WalletSectionAccountsView> WalletSectionAccountsView::newView(
    WalletSectionAccountsInterface& delegate) {
  return qml::makeBridged<WalletSectionAccountsView>(delegate);
}

WalletSectionAccountsView::WalletSectionAccountsView(WalletSectionAccountsInterface& delegate)
    : delegate_(delegate),
      accounts_(WalletSectionAccountsModel::newModel()),
      accountsVariant_(*accounts_) {}

void WalletSectionAccountsView::dispose() noexcept {
  // The model drops its rows first, then the variant is released, and the view's own QObject part
  // goes last, once nothing here needs it.
  accounts_->dispose();
  accountsVariant_.dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::wallet_section
