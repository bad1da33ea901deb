#include "app/modules/main/wallet_section/accounts/model.h"

#include <utility>

#include "app/modules/main/wallet_section/text_match.h"

namespace velkor::wallet_section {

const qml::BridgedType<WalletSectionAccountsModel>& WalletSectionAccountsModel::bridgedType() {
  using B = qml::BridgedType<WalletSectionAccountsModel>;
  using T = qml::QMetaType;
  using M = WalletSectionAccountsModel;
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kItemChanged, {{"address", T::QString}})},
      {B::slot("getCount", &M::getCount)},
      {B::property("count", T::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<WalletSectionAccountsModel> WalletSectionAccountsModel::newModel() {
  return qml::makeBridged<WalletSectionAccountsModel>();
}

int WalletSectionAccountsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

void WalletSectionAccountsModel::data(const qml::QModelIndex& index, int role,
                                      qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(items_.size())) {
    return;
  }
  const WalletSectionAccountsItem& item = *items_[static_cast<std::size_t>(index.row())];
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
    case CurrencyBalance:
      if (item.currencyBalance() != nullptr) result.assign(qml::QVariant(*item.currencyBalance()));
      break;
    case Emoji:
      result.setStringVal(item.emoji());
      break;
    case KeyUid:
      result.setStringVal(item.keyUid());
      break;
    case CreatedAt:
      result.setIntVal(item.createdAt());
      break;
    case MondrelAccount:
      result.setBoolVal(item.mondrelAccount());
      break;
    case AssetsLoading:
      result.setBoolVal(item.assetsLoading());
      break;
    default:
      break;
  }
}

qml::RoleNames WalletSectionAccountsModel::roleNames() const {
  return {{Name, "name"},
          {Address, "address"},
          {Path, "path"},
          {ColorId, "colorId"},
          {WalletType, "walletType"},
          {CurrencyBalance, "currencyBalance"},
          {Emoji, "emoji"},
          {KeyUid, "keyUid"},
          {CreatedAt, "createdAt"},
          {MondrelAccount, "mondrelAccount"},
          {AssetsLoading, "assetsLoading"}};
}

void WalletSectionAccountsModel::setItems(std::vector<WalletSectionAccountsItemPtr> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
  for (const auto& item : items_) emitSignal(kItemChanged, {qml::QVariant(item->address())});
}

const WalletSectionAccountsItem* WalletSectionAccountsModel::find(
    const std::string& address) const {
  for (const auto& item : items_) {
    if (equalsIgnoringAsciiCase(item->address(), address)) return item.get();
  }
  return nullptr;
}

std::string WalletSectionAccountsModel::getNameByAddress(const std::string& address) const {
  const auto* item = find(address);
  return item == nullptr ? std::string() : item->name();
}

std::string WalletSectionAccountsModel::getEmojiByAddress(const std::string& address) const {
  const auto* item = find(address);
  return item == nullptr ? std::string() : item->emoji();
}

std::string WalletSectionAccountsModel::getColorByAddress(const std::string& address) const {
  const auto* item = find(address);
  return item == nullptr ? std::string() : item->colorId();
}

void WalletSectionAccountsModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
