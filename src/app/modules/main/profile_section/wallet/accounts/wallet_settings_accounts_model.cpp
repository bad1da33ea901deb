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

void WalletSettingsAccountsModel::data(const qml::QModelIndex& index, int role,
                                       qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const WalletSettingsAccountsItem& item = *items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Name:
      result.setStringVal(item.name());
      break;
    case Address:
      result.setStringVal(item.address());
      break;
    case Path:
      result.setStringVal(item.path());
      break;
    case ColorId:
      result.setStringVal(item.colorId());
      break;
    case WalletType:
      result.setStringVal(item.walletType());
      break;
    case Emoji:
      result.setStringVal(item.emoji());
      break;
    case RelatedAccounts:
      if (item.relatedAccounts()) result = qml::QVariant(*item.relatedAccounts());
      break;
    case KeyUid:
      result.setStringVal(item.keyUid());
      break;
    default:
      break;
  }
}

qml::RoleNames WalletSettingsAccountsModel::roleNames() const {
  return {{Name, "name"},
          {Address, "address"},
          {Path, "path"},
          {ColorId, "colorId"},
          {WalletType, "walletType"},
          {Emoji, "emoji"},
          {RelatedAccounts, "relatedAccounts"},
          {KeyUid, "keyUid"}};
}

void WalletSettingsAccountsModel::setItems(std::vector<WalletSettingsAccountsItemPtr> items) {
  beginResetModel();
  // Replaced rows live on while QML still holds their related-accounts model.
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

void WalletSettingsAccountsModel::onUpdatedAccount(const WalletSettingsAccountsItem& item) {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    WalletSettingsAccountsItem& current = *items_[row];
    if (current.address() != item.address()) continue;
    current.setName(item.name());
    current.nameChanged();
    current.setColorId(item.colorId());
    current.colorIdChanged();
    current.setEmoji(item.emoji());
    current.emojiChanged();
    const qml::QModelIndex index = createIndex(static_cast<int>(row), 0);
    static constexpr int kNameRole[] = {Name};
    static constexpr int kColorRole[] = {ColorId};
    static constexpr int kEmojiRole[] = {Emoji};
    dataChanged(index, index, kNameRole);
    dataChanged(index, index, kColorRole);
    dataChanged(index, index, kEmojiRole);
    return;
  }
}

}  // namespace velkor::profile_section::wallet_accounts
