#include "app/modules/main/ephemeral_notification_model.h"

namespace velkor::main_module {

const qml::BridgedType<EphemeralNotificationModel>& EphemeralNotificationModel::bridgedType() {
  using B = qml::BridgedType<EphemeralNotificationModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<EphemeralNotificationModel> EphemeralNotificationModel::newModel() {
  return qml::makeBridged<EphemeralNotificationModel>();
}

int EphemeralNotificationModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<EphemeralNotificationItem> EphemeralNotificationModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<EphemeralNotificationItem>({
      {Id, "id", qml::read<&EphemeralNotificationItem::id>},
      {Timestamp, "timestamp", qml::read<&EphemeralNotificationItem::timestamp>},
      {DurationInMs, "durationInMs", qml::read<&EphemeralNotificationItem::durationInMs>},
      {Title, "title", qml::read<&EphemeralNotificationItem::title>},
      {SubTitle, "subTitle", qml::read<&EphemeralNotificationItem::subTitle>},
      {Icon, "icon", qml::read<&EphemeralNotificationItem::icon>},
      {Loading, "loading", qml::read<&EphemeralNotificationItem::loading>},
      {EphNotifType, "ephNotifType", qml::read<&EphemeralNotificationItem::ephNotifType>},
      {Url, "url", qml::read<&EphemeralNotificationItem::url>},
  });
  return kRoles;
}

void EphemeralNotificationModel::addItem(const EphemeralNotificationItem& item) {
  const int row = static_cast<int>(items_.size());
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(item);
  endInsertRows();
}

int EphemeralNotificationModel::findIndexById(std::int64_t id) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].id() == id) return static_cast<int>(row);
  }
  return -1;
}

void EphemeralNotificationModel::removeItemWithId(std::int64_t id) {
  const int row = findIndexById(id);
  if (row == -1) return;
  beginRemoveRows(qml::QModelIndex(), row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
}

EphemeralNotificationItem EphemeralNotificationModel::getItemWithId(std::int64_t id) const {
  const int row = findIndexById(id);
  return row == -1 ? EphemeralNotificationItem{} : items_[static_cast<std::size_t>(row)];
}

void EphemeralNotificationModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::main_module
