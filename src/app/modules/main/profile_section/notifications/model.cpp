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

int NotificationsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

void NotificationsModel::data(const qml::QModelIndex& index, int role,
                              qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const NotificationsItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case ItemId:
      result.setStringVal(item.id);
      break;
    case Name:
      result.setStringVal(item.name);
      break;
    case Image:
      result.setStringVal(item.image);
      break;
    case Color:
      result.setStringVal(item.color);
      break;
    case Type:
      result.setIntVal(static_cast<std::int64_t>(item.itemType));
      break;
    case Customized:
      result.setBoolVal(item.customized());
      break;
    case MuteAllMessages:
      result.setBoolVal(item.muteAllMessages);
      break;
    case PersonalMentions:
      result.setStringVal(item.personalMentions);
      break;
    case GlobalMentions:
      result.setStringVal(item.globalMentions);
      break;
    case OtherMessages:
      result.setStringVal(item.otherMessages);
      break;
    default:
      break;
  }
}

qml::RoleNames NotificationsModel::roleNames() const {
  return {{ItemId, "itemId"},
          {Name, "name"},
          {Image, "image"},
          {Color, "color"},
          {Type, "type"},
          {Customized, "customized"},
          {MuteAllMessages, "muteAllMessages"},
          {PersonalMentions, "personalMentions"},
          {GlobalMentions, "globalMentions"},
          {OtherMessages, "otherMessages"}};
}

void NotificationsModel::setItems(std::vector<NotificationsItem> items) {
  if (items.empty()) return;
  beginInsertRows(qml::QModelIndex(), 0, static_cast<int>(items.size()) - 1);
  items_ = std::move(items);
  endInsertRows();
  emitSignal(kCountChanged);
}

int NotificationsModel::findIndexForItemId(const std::string& id) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].id == id) return static_cast<int>(row);
  }
  return -1;
}

void NotificationsModel::addItem(const NotificationsItem& item) {
  std::size_t position = 0;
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
  static constexpr int kRoles[] = {MuteAllMessages, PersonalMentions, GlobalMentions, OtherMessages,
                                   Customized};
  dataChanged(index, index, kRoles);
}

void NotificationsModel::updateName(const std::string& id, const std::string& name) {
  const int row = findIndexForItemId(id);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)].name = name;
  const qml::QModelIndex index = createIndex(row, 0);
  static constexpr int kRoles[] = {Name};
  dataChanged(index, index, kRoles);
}

}  // namespace velkor::profile_section::notifications
