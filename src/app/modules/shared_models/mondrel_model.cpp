/*
 * Holds the card items as a flat list for QML and applies changes addressed by key uid, card uid
 * or public key. Structural changes run between the begin and end calls of the Qt list model, and
 * the count signals follow once the list is in its new state. Changes to a card's details go to
 * the item itself through its setters, with no row notification from here. Those loops run over a
 * copy of the list, while account removal works on the live list because rows may leave it.
 */
#include "app/modules/shared_models/mondrel_model.h"

#include <algorithm>

namespace velkor::shared_models {

const qml::BridgedType<MondrelModel>& MondrelModel::bridgedType() {
  using B = qml::BridgedType<MondrelModel>;
  using M = qml::QMetaType;
  static const B type{"MondrelModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged), B::signal(kLockedItemsCountChanged)},
                      {B::slot("getCount", &MondrelModel::getCount),
                       B::slot("getLockedItemsCount", &MondrelModel::getLockedItemsCount)},
                      {B::property("count", M::Int, "getCount", {}, kCountChanged),
                       B::property("lockedItemsCount", M::Int, "getLockedItemsCount", {},
                                   kLockedItemsCountChanged)}};
  return type;
}

std::shared_ptr<MondrelModel> MondrelModel::newMondrelModel() {
  return qml::makeBridged<MondrelModel>();
}

int MondrelModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children of their own.
  return parent.isValid() ? 0 : getCount();
}

// The single role gives the whole item, so delegates read the card's properties from the object
// and not from separate roles.
qml::RoleTable<MondrelItem> MondrelModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<MondrelItem>({
      {Mondrel, "mondrel", qml::self},
  });
  return kRoles;
}

// Counted anew on each call; nothing is cached, so code here that changes a lock has to announce
// the count itself.
int MondrelModel::getLockedItemsCount() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                        [](const auto& item) { return item->getLocked(); }));
}

void MondrelModel::setItems(const std::vector<MondrelItemPtr>& items) {
  beginResetModel();
  items_ = items;
  // The reset must be closed before the signals, so that their handlers meet a finished model.
  // Both are sent even if the counts come out the same.
  endResetModel();
  emitSignal(kCountChanged);
  emitSignal(kLockedItemsCountChanged);
}

void MondrelModel::addItem(const MondrelItemPtr& item) {
  // The old count is the index the new row will have: with 3 rows the insert is announced as row
  // 3.
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
  emitSignal(kLockedItemsCountChanged);
}

void MondrelModel::removeItem(int index) {
  // An index outside the list, including the -1 of a failed search, changes and emits nothing.
  if (index < 0 || index >= getCount()) return;
  const auto at = items_.begin() + index;
  // A locked row that goes changes the locked count as well.
  const bool wasLocked = (*at)->getLocked();
  beginRemoveRows(qml::QModelIndex(), index, index);
  items_.erase(at);
  endRemoveRows();
  emitSignal(kCountChanged);
  if (wasLocked) emitSignal(kLockedItemsCountChanged);
}

// Several cards may hold the same key pair; the first in list order is given, and null when there
// is none.
MondrelItemPtr MondrelModel::getItemForKeyUid(const std::string& keyUid) const {
  for (const auto& item : items_) {
    if (item->getKeyUid() == keyUid) return item;
  }
  return nullptr;
}

MondrelItemPtr MondrelModel::getItemForMondrelUid(const std::string& mondrelUid) const {
  for (const auto& item : items_) {
    if (item->getMondrelUid() == mondrelUid) return item;
  }
  return nullptr;
}

int MondrelModel::findIndexForMember(const std::string& pubKey) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->getPubKey() == pubKey) return static_cast<int>(i);
  }
  return -1;
}

// Reaches only the first row with the public key; further rows with the same key keep their image.
// An unknown key does nothing.
void MondrelModel::setImage(const std::string& pubKey, const std::string& image) {
  const int index = findIndexForMember(pubKey);
  if (index < 0) return;
  items_[static_cast<std::size_t>(index)]->setImage(image);
}

void MondrelModel::setLockedForMondrelsWithKeyUid(const std::string& keyUid, bool locked) {
  // A copy: a handler of the signals below may change the list.
  const auto items = items_;
  for (const auto& item : items) {
    if (item->getKeyUid() != keyUid) continue;
    item->setLocked(locked);
    // Sent once per matching card, straight after its change: three cards with the key uid give
    // three signals, also when the lock was already as asked.
    emitSignal(kLockedItemsCountChanged);
  }
}

void MondrelModel::setLockedForMondrelWithMondrelUid(const std::string& mondrelUid, bool locked) {
  // The copied pointers also keep each item alive to the end of the loop if a handler takes it out
  // of the list.
  const auto items = items_;
  for (const auto& item : items) {
    if (item->getMondrelUid() != mondrelUid) continue;
    item->setLocked(locked);
    emitSignal(kLockedItemsCountChanged);
  }
}

void MondrelModel::setNameForMondrelWithMondrelUid(const std::string& mondrelUid,
                                                   const std::string& name) {
  const auto items = items_;
  for (const auto& item : items) {
    if (item->getMondrelUid() == mondrelUid) item->setName(name);
  }
}

// Each item is visited once and compared with the old uid, so a card that has just been given the
// new uid is not matched again.
void MondrelModel::setMondrelUid(const std::string& mondrelUid, const std::string& mondrelNewUid) {
  const auto items = items_;
  for (const auto& item : items) {
    if (item->getMondrelUid() == mondrelUid) item->setMondrelUid(mondrelNewUid);
  }
}

template <class Matches>
void MondrelModel::removeAccountsFromMatching(Matches matches,
                                              const std::vector<std::string>& accountsToRemove,
                                              bool removeMondrelItemIfHasNoAccounts) {
  // A removed row's successor moves into its place and is visited next.
  std::size_t i = 0;
  while (i < items_.size()) {
    // An own reference, as removeItem drops the one in the list and the item is still in use here.
    const MondrelItemPtr item = items_[i];
    if (!matches(*item)) {
      ++i;
      continue;
    }
    for (const auto& address : accountsToRemove) item->removeAccountByAddress(address);
    // The count is taken after the removals, so a matching card that had no accounts to begin with
    // goes too when the flag is set.
    if (removeMondrelItemIfHasNoAccounts && item->getAccountsModel()->getCount() == 0) {
      // Signal handlers may have changed the list: remove this item where it is now.
      const auto at = std::find(items_.begin(), items_.end(), item);
      if (at != items_.end()) {
        const auto row = static_cast<std::size_t>(at - items_.begin());
        removeItem(static_cast<int>(row));
        // Stays on the freed position: with A, B, C and B removed at 1, C is now at 1 and is the
        // next one looked at. Stepping on would skip it.
        i = row;
        continue;
      }
    }
    ++i;
  }
}

// May take out several rows, one removeItem and its signals at a time, since copies of a card
// share the key uid.
void MondrelModel::removeAccountsFromMondrelsWithKeyUid(
    const std::string& keyUid, const std::vector<std::string>& accountsToRemove,
    bool removeMondrelItemIfHasNoAccounts) {
  removeAccountsFromMatching([&](const MondrelItem& item) { return item.getKeyUid() == keyUid; },
                             accountsToRemove, removeMondrelItemIfHasNoAccounts);
}

void MondrelModel::removeAccountsFromMondrelWithMondrelUid(
    const std::string& mondrelUid, const std::vector<std::string>& accountsToRemove,
    bool removeMondrelItemIfHasNoAccounts) {
  removeAccountsFromMatching(
      [&](const MondrelItem& item) { return item.getMondrelUid() == mondrelUid; }, accountsToRemove,
      removeMondrelItemIfHasNoAccounts);
}

void MondrelModel::updateDetailsForAddressForKeyPairsWithKeyUid(const std::string& keyUid,
                                                                const std::string& address,
                                                                const std::string& name,
                                                                const std::string& colorId,
                                                                const std::string& emoji) {
  // Every card with the key uid is updated, so copies of one card do not drift apart in their
  // account details.
  const auto items = items_;
  for (const auto& item : items) {
    if (item->getKeyUid() == keyUid) {
      item->updateDetailsForAccountWithAddressIfTheyAreSet(address, name, colorId, emoji);
    }
  }
}

void MondrelModel::dispose() noexcept {
  // Lets go of the items without row or count signals, before the Qt side is released.
  items_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::shared_models
