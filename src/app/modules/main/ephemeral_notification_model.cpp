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

void EphemeralNotificationModel::data(const qml::QModelIndex& index, int role,
                                      qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(items_.size())) {
    return;
  }
  const EphemeralNotificationItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Id:
      result.setIntVal(item.id);
      break;
    case Timestamp:
      result.setStringVal(item.timestamp);
      break;
    case DurationInMs:
      result.setIntVal(item.durationInMs);
      break;
    case Title:
      result.setStringVal(item.title);
      break;
    case SubTitle:
      result.setStringVal(item.subTitle);
      break;
    case Icon:
      result.setStringVal(item.icon);
      break;
    case Loading:
      result.setBoolVal(item.loading);
      break;
    case EphNotifType:
      result.setIntVal(static_cast<std::int64_t>(item.ephNotifType));
      break;
    case Url:
      result.setStringVal(item.url);
      break;
    default:
      break;
  }
}

qml::RoleNames EphemeralNotificationModel::roleNames() const {
  return {{Id, "id"},           {Timestamp, "timestamp"},       {DurationInMs, "durationInMs"},
          {Title, "title"},     {SubTitle, "subTitle"},         {Icon, "icon"},
          {Loading, "loading"}, {EphNotifType, "ephNotifType"}, {Url, "url"}};
}

void EphemeralNotificationModel::addItem(const EphemeralNotificationItem& item) {
  const int row = static_cast<int>(items_.size());
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(item);
  endInsertRows();
}

int EphemeralNotificationModel::findIndexById(std::int64_t id) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].id == id) return static_cast<int>(row);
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
