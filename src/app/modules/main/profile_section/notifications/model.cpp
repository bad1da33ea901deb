/*
 * Keeps the rows of the exemptions page and tells attached views about every change. Rows are
 * found by a linear search on their id, and a change to an id that isn't present does nothing.
 * Inserts and removals are wrapped in begin and end calls and followed by the count signal, while
 * edits in place report only the roles they touch. Row order comes from the join time, so addItem
 * relies on the rows already being sorted.
 */
#include "app/modules/main/profile_section/notifications/model.h"

namespace velkor::profile_section::notifications {

const qml::BridgedType<NotificationsModel>& NotificationsModel::bridgedType() {
  using B = qml::BridgedType<NotificationsModel>;
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &NotificationsModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<NotificationsModel> NotificationsModel::newModel() {
  return qml::makeBridged<NotificationsModel>();
}

// The list is flat. A valid parent means a view is asking for the children of a row, and there are
// none.
int NotificationsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

// Maps each role number to the name QML delegates use and to the item field it reads. The table is
// a compile-time constant shared by all models, and a new role needs an entry both here and in the
// enum.
qml::RoleTable<NotificationsItem> NotificationsModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<NotificationsItem>({
      {ItemId, "itemId", qml::read<&NotificationsItem::id>},
      {Name, "name", qml::read<&NotificationsItem::name>},
      {Image, "image", qml::read<&NotificationsItem::image>},
      {Color, "color", qml::read<&NotificationsItem::color>},
      {Type, "type", qml::read<&NotificationsItem::itemType>},
      {Customized, "customized", qml::read<&NotificationsItem::customized>},
      {MuteAllMessages, "muteAllMessages", qml::read<&NotificationsItem::muteAllMessages>},
      {PersonalMentions, "personalMentions", qml::read<&NotificationsItem::personalMentions>},
      {GlobalMentions, "globalMentions", qml::read<&NotificationsItem::globalMentions>},
      {OtherMessages, "otherMessages", qml::read<&NotificationsItem::otherMessages>},
  });
  return kRoles;
}

// Meant for the first fill of an empty model: the change is announced purely as an insertion, so
// rows already present would be replaced without a removal being reported. Three items are
// announced as rows 0 to 2. An empty vector returns early because its last row would be -1.
void NotificationsModel::setItems(std::vector<NotificationsItem> items) {
  if (items.empty()) return;
  beginInsertRows(qml::QModelIndex(), 0, static_cast<int>(items.size()) - 1);
  items_ = std::move(items);
  endInsertRows();
  emitSignal(kCountChanged);
}

// Returns the first row with this id, or -1. Callers must test for a negative value before using
// it as an index.
int NotificationsModel::findIndexForItemId(const std::string& id) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].id == id) return static_cast<int>(row);
  }
  return -1;
}

// Doesn't check whether the id is already listed, so callers must do that first; with two equal
// ids, later updates and removals would reach only the first.
void NotificationsModel::addItem(const NotificationsItem& item) {
  std::size_t position = 0;
  // The comparison is strict, so a new item goes ahead of those with an equal timestamp. With rows
  // at 30, 20 and 10, a new item at 20 stops at position 1, and one at 5 goes to the end.
  while (position < items_.size() && items_[position].joinedTimestamp > item.joinedTimestamp) {
    ++position;
  }
  const int row = static_cast<int>(position);
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.insert(items_.begin() + row, item);
  endInsertRows();
  emitSignal(kCountChanged);
}

void NotificationsModel::removeItemById(const std::string& id) {
  const int row = findIndexForItemId(id);
  if (row < 0) return;
  // The vector may change only between the begin and end calls, since views use them to keep their
  // row positions in step with the data.
  beginRemoveRows(qml::QModelIndex(), row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
  emitSignal(kCountChanged);
}

void NotificationsModel::updateExemptions(const std::string& id, bool muteAllMessages,
                                          const std::string& personalMentions,
                                          const std::string& globalMentions,
                                          const std::string& otherMessages) {
  const int row = findIndexForItemId(id);
  if (row < 0) return;
  NotificationsItem& item = items_[static_cast<std::size_t>(row)];
  item.muteAllMessages = muteAllMessages;
  item.personalMentions = personalMentions;
  item.globalMentions = globalMentions;
  item.otherMessages = otherMessages;
  const qml::QModelIndex index = createIndex(row, 0);
  // Customized is reported along with the four assigned fields, so that views read it again too.
  static constexpr int kRoles[] = {MuteAllMessages, PersonalMentions, GlobalMentions, OtherMessages,
                                   Customized};
  dataChanged(index, index, kRoles);
}

// The row stays where it is, because order depends on the join time and not on the name.
void NotificationsModel::updateName(const std::string& id, const std::string& name) {
  const int row = findIndexForItemId(id);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)].name = name;
  const qml::QModelIndex index = createIndex(row, 0);
  static constexpr int kRoles[] = {Name};
  dataChanged(index, index, kRoles);
}

}  // namespace velkor::profile_section::notifications
