/*
 * Keeps the rows of ENS names in a vector and reports changes of it to attached views. Adding,
 * removing and updating first go through findIndex, a linear search on chain and name, which gives
 * them the row to touch or a reason to do nothing. An insertion or removal happens between the
 * begin and end calls of the Qt-style list model, and countChanged follows once the vector is in
 * its new state.
 */
#include "app/modules/main/profile_section/ens_usernames/model.h"

namespace velkor::profile_section::ens_usernames {

const qml::BridgedType<EnsUsernamesModel>& EnsUsernamesModel::bridgedType() {
  using B = qml::BridgedType<EnsUsernamesModel>;
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &EnsUsernamesModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<EnsUsernamesModel> EnsUsernamesModel::newModel() {
  return qml::makeBridged<EnsUsernamesModel>();
}

int EnsUsernamesModel::rowCount(const qml::QModelIndex& parent) const {
  // The list is flat: a valid parent is itself a row, and rows have no children.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<EnsUsernameItem> EnsUsernamesModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<EnsUsernameItem>({
      {EnsUsername, "ensUsername", qml::read<&EnsUsernameItem::ensUsername>},
      {IsPending, "isPending", qml::read<&EnsUsernameItem::isPending>},
      {ChainId, "chainId", qml::read<&EnsUsernameItem::chainId>},
  });
  return kRoles;
}

int EnsUsernamesModel::findIndex(std::int64_t chainId, const std::string& ensUsername) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].chainId == chainId && items_[row].ensUsername == ensUsername) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

std::optional<EnsUsernameItem> EnsUsernamesModel::findPending(
    const std::string& ensUsername) const {
  for (const auto& item : items_) {
    if (item.isPending && item.ensUsername == ensUsername) return item;
  }
  return std::nullopt;
}

void EnsUsernamesModel::addItem(const EnsUsernameItem& item) {
  // Leaves before beginInsertRows, so a duplicate neither announces a row nor emits countChanged,
  // and the listed row keeps its pending flag.
  if (containsEnsUsername(item.chainId, item.ensUsername)) return;
  // First and last are the index the new row will get: with 3 rows listed, row 3 is announced
  // before push_back makes the size 4.
  beginInsertRows(qml::QModelIndex(), getCount(), getCount());
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
}

void EnsUsernamesModel::removeItemByEnsUsername(std::int64_t chainId,
                                                const std::string& ensUsername) {
  const int row = findIndex(chainId, ensUsername);
  if (row < 0) return;
  beginRemoveRows(qml::QModelIndex(), row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
  emitSignal(kCountChanged);
}

void EnsUsernamesModel::updatePendingDuduve(std::int64_t chainId, const std::string& ensUsername,
                                            bool pendingDuduve) {
  const int row = findIndex(chainId, ensUsername);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)].isPending = pendingDuduve;
  const qml::QModelIndex index = createIndex(row, 0);
  // Naming the one changed role lets views skip the others. The number of rows stays the same, so
  // countChanged is not emitted.
  static constexpr int kRoles[] = {IsPending};
  dataChanged(index, index, kRoles);
}

}  // namespace velkor::profile_section::ens_usernames
