/*
 * Keeps the account rows of a keypair and reports each change of the list to Qt views and to QML.
 * List changes wrap the vector edit in the matching begin and end calls, as QAbstractListModel
 * requires, and emit countChanged last, when the new count can be read. Detail and balance updates
 * leave the list alone and call the setters of the shared items, which announce for themselves.
 */
#include "app/modules/shared_models/keypair_account_model.h"

#include <algorithm>

#include "app_service/common/utils.h"

namespace velkor::shared_models {

bool sameAddress(std::string_view a, std::string_view b) {
  // Adding 32 turns 'A' (65) into 'a' (97). Unlike std::tolower this does not depend on the locale
  // and is defined for negative char values.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // The four-iterator form also compares lengths: "0xAB" matches "0xab" but not "0xabc". With
  // three iterators a shorter b would be read past its end.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

const qml::BridgedType<KeyPairAccountModel>& KeyPairAccountModel::bridgedType() {
  using B = qml::BridgedType<KeyPairAccountModel>;
  static const B type{"KeyPairAccountModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &KeyPairAccountModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<KeyPairAccountModel> KeyPairAccountModel::newKeyPairAccountModel() {
  return qml::makeBridged<KeyPairAccountModel>();
}

int KeyPairAccountModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children of their own.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<KeyPairAccountItem> KeyPairAccountModel::roles() {
  // The one role yields the whole item, so QML follows a field through the item's own signals and
  // the model needs no dataChanged for it.
  static constexpr auto kRoles = qml::makeRoles<KeyPairAccountItem>({
      {Account, "account", qml::self},
  });
  return kRoles;
}

void KeyPairAccountModel::setItems(const std::vector<KeyPairAccountItemPtr>& items) {
  // A reset makes views drop their indexes and selections for the old rows; it is announced even
  // when the new list equals the old one.
  beginResetModel();
  items_ = items;
  endResetModel();
  countChanged();
}

void KeyPairAccountModel::addItem(const KeyPairAccountItemPtr& item) {
  // Taken before the insertion, since views must be told the future row: with three accounts the
  // new one is row 3, given as both first and last.
  const int position = getCount();
  beginInsertRows(qml::QModelIndex(), position, position);
  items_.push_back(item);
  endInsertRows();
  countChanged();
}

KeyPairAccountItemPtr KeyPairAccountModel::getItemAtIndex(int index) const {
  // An empty model takes this branch for every index, including the -1 that KeyPairItem passes as
  // its last row when no account is left.
  if (index < 0 || index >= getCount()) return KeyPairAccountItem::newKeyPairAccountItem();
  return items_[static_cast<std::size_t>(index)];
}

void KeyPairAccountModel::removeItemAtIndex(int index) {
  // Has to come before beginRemoveRows, which needs an existing range and a matching
  // endRemoveRows. A rejected index therefore causes no signal at all.
  if (index < 0 || index >= getCount()) return;
  beginRemoveRows(qml::QModelIndex(), index, index);
  items_.erase(items_.begin() + index);
  endRemoveRows();
  countChanged();
}

void KeyPairAccountModel::removeItemByAddress(const std::string& address) {
  for (int i = 0; i < getCount(); ++i) {
    if (sameAddress(items_[static_cast<std::size_t>(i)]->getAddress(), address)) {
      removeItemAtIndex(i);
      // Stops here because the removal has shifted the later rows; a second row with the same
      // address stays.
      return;
    }
  }
}

bool KeyPairAccountModel::containsAccountPath(const std::string& path) const {
  return std::any_of(items_.begin(), items_.end(),
                     [&](const auto& item) { return item->getPath() == path; });
}

bool KeyPairAccountModel::containsAccountAddress(const std::string& address) const {
  return std::any_of(items_.begin(), items_.end(),
                     [&](const auto& item) { return sameAddress(item->getAddress(), address); });
}

// True as soon as one path lies outside the default tree, and false for an empty list.
bool KeyPairAccountModel::containsPathOutOfTheDefaultVelkorDerivationTree() const {
  return std::any_of(items_.begin(), items_.end(), [](const auto& item) {
    return common::isPathOutOfTheDefaultVelkorDerivationTree(item->getPath());
  });
}

void KeyPairAccountModel::updateDetailsForAddressIfTheyAreSet(const std::string& address,
                                                              const std::string& name,
                                                              const std::string& colorId,
                                                              const std::string& emoji) {
  for (const auto& item : items_) {
    if (!sameAddress(item->getAddress(), address)) continue;
    // An empty text means "keep the current value", so this method cannot clear a field: with only
    // colorId filled in, name and emoji stay and emit nothing.
    if (!name.empty()) item->setName(name);
    if (!colorId.empty()) item->setColorId(colorId);
    if (!emoji.empty()) item->setEmoji(emoji);
    return;
  }
}

void KeyPairAccountModel::setBalanceForAddress(const std::string& address, double balance) {
  // A copy: a balance listener may change the list.
  const auto items = items_;
  // The copied pointers still lead to the live items. An account that a listener removes meanwhile
  // stays alive and gets its balance; one added meanwhile is not visited.
  for (const auto& item : items) {
    if (sameAddress(item->getAddress(), address)) item->setBalance(balance);
  }
}

}  // namespace velkor::shared_models
