/*
 * Holds the account rows and offers them to QML by role, with lookups by address beside them. Rows
 * arrive only through setItems, which swaps the whole list inside a model reset and then raises
 * the signals. The name, emoji and colour lookups share one search, so they agree on which row an
 * address means.
 */
#include "app/modules/main/wallet_section/accounts/model.h"

#include <utility>

#include "app/modules/main/wallet_section/text_match.h"

namespace velkor::wallet_section {

// The description is a function-local static, built on the first call and returned by reference
// afterwards. The strings are the names QML uses, and the count property is re-read when
// countChanged fires.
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
  // A valid parent is itself a row, and rows in this flat list have no children. Only the invalid
  // root index gets the real count.
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<WalletSectionAccountsItem> WalletSectionAccountsModel::roles() {
  // Ties each role number to a QML name and to the getter that supplies it. A new role needs an
  // entry here as well as in the enum.
  static constexpr auto kRoles = qml::makeRoles<WalletSectionAccountsItem>({
      {Name, "name", qml::read<&WalletSectionAccountsItem::name>},
      {Address, "address", qml::read<&WalletSectionAccountsItem::address>},
      {Path, "path", qml::read<&WalletSectionAccountsItem::path>},
      {ColorId, "colorId", qml::read<&WalletSectionAccountsItem::colorId>},
      {WalletType, "walletType", qml::read<&WalletSectionAccountsItem::walletType>},
      {CurrencyBalance, "currencyBalance", qml::read<&WalletSectionAccountsItem::currencyBalance>},
      {Emoji, "emoji", qml::read<&WalletSectionAccountsItem::emoji>},
      {KeyUid, "keyUid", qml::read<&WalletSectionAccountsItem::keyUid>},
      {CreatedAt, "createdAt", qml::read<&WalletSectionAccountsItem::createdAt>},
      {MondrelAccount, "mondrelAccount", qml::read<&WalletSectionAccountsItem::mondrelAccount>},
      {AssetsLoading, "assetsLoading", qml::read<&WalletSectionAccountsItem::assetsLoading>},
  });
  return kRoles;
}

void WalletSectionAccountsModel::setItems(std::vector<WalletSectionAccountsItemPtr> items) {
  // The swap has to lie between the begin and end calls, since attached views drop their rows on
  // the reset and read the new ones after it.
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  // Sent after the swap, so a handler that reads count sees the new number. Three rows give one
  // countChanged and three itemChanged; an empty list gives countChanged alone.
  emitSignal(kCountChanged);
  for (const auto& item : items_) emitSignal(kItemChanged, {qml::QVariant(item->address())});
}

// Walks the rows in order and returns the first match, or null. The pointer belongs to items_ and
// is good only until the next setItems or dispose.
const WalletSectionAccountsItem* WalletSectionAccountsModel::find(
    const std::string& address) const {
  for (const auto& item : items_) {
    // The same hex address may be written in mixed or lower case, so "0xAB" has to find the row
    // stored as "0xab".
    if (equalsIgnoringAsciiCase(item->address(), address)) return item.get();
  }
  return nullptr;
}

std::string WalletSectionAccountsModel::getNameByAddress(const std::string& address) const {
  const auto* item = find(address);
  // An unknown address gives an empty string, which a caller cannot tell from an account whose
  // name is empty.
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
  // The qualified name is needed: a plain dispose() would call this same method again without end.
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
