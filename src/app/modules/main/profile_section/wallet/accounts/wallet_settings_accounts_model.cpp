/*
 * Lists the wallet accounts for QML and keeps the rows current in two ways. setItems replaces the
 * whole list under a model reset, while onUpdatedAccount finds one row by address and changes it
 * in place, which spares the views a full rebuild. Rows are shared objects, so an in-place change
 * is seen by whoever else holds the row.
 */
#include "app/modules/main/profile_section/wallet/accounts/wallet_settings_accounts_model.h"

namespace velkor::profile_section::wallet_accounts {

const qml::BridgedType<WalletSettingsAccountsModel>& WalletSettingsAccountsModel::bridgedType() {
  using B = qml::BridgedType<WalletSettingsAccountsModel>;
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &WalletSettingsAccountsModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<WalletSettingsAccountsModel> WalletSettingsAccountsModel::newModel() {
  return qml::makeBridged<WalletSettingsAccountsModel>();
}

int WalletSettingsAccountsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<WalletSettingsAccountsItem> WalletSettingsAccountsModel::roles() {
  // The relatedAccounts role yields a model pointer, not a text, and it can be null.
  static constexpr auto kRoles = qml::makeRoles<WalletSettingsAccountsItem>({
      {Name, "name", qml::read<&WalletSettingsAccountsItem::name>},
      {Address, "address", qml::read<&WalletSettingsAccountsItem::address>},
      {Path, "path", qml::read<&WalletSettingsAccountsItem::path>},
      {ColorId, "colorId", qml::read<&WalletSettingsAccountsItem::colorId>},
      {WalletType, "walletType", qml::read<&WalletSettingsAccountsItem::walletType>},
      {Emoji, "emoji", qml::read<&WalletSettingsAccountsItem::emoji>},
      {RelatedAccounts, "relatedAccounts", qml::read<&WalletSettingsAccountsItem::relatedAccounts>},
      {KeyUid, "keyUid", qml::read<&WalletSettingsAccountsItem::keyUid>},
  });
  return kRoles;
}

void WalletSettingsAccountsModel::setItems(std::vector<WalletSettingsAccountsItemPtr> items) {
  beginResetModel();
  // Replaced rows live on while QML still holds their related-accounts model.
  items_ = std::move(items);
  endResetModel();
  // Sent after the reset has ended, so a handler that reads count gets the new size. It is sent
  // even if the size stays the same.
  emitSignal(kCountChanged);
}

void WalletSettingsAccountsModel::onUpdatedAccount(const WalletSettingsAccountsItem& item) {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    // Rows must not be null, since the search dereferences them on its way to the match.
    WalletSettingsAccountsItem& current = *items_[row];
    if (current.address() != item.address()) continue;
    // Just name, colour and emoji are taken over. Path, wallet type, key uid and related accounts
    // keep their old values even if the given item differs. Each signal follows its setter, so a
    // listener reads the new value.
    current.setName(item.name());
    current.nameChanged();
    current.setColorId(item.colorId());
    current.colorIdChanged();
    current.setEmoji(item.emoji());
    current.emojiChanged();
    // Views bound through the model's roles are told separately from the row's own signals. For
    // row 2, the three calls each cover that single row and name one role, so the other roles need
    // no re-read.
    const qml::QModelIndex index = createIndex(static_cast<int>(row), 0);
    static constexpr int kNameRole[] = {Name};
    static constexpr int kColorRole[] = {ColorId};
    static constexpr int kEmojiRole[] = {Emoji};
    dataChanged(index, index, kNameRole);
    dataChanged(index, index, kColorRole);
    dataChanged(index, index, kEmojiRole);
    // Stops at the first match; a later row with the same address would stay as it was.
    return;
  }
}

}  // namespace velkor::profile_section::wallet_accounts
