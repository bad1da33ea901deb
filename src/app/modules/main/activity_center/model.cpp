#include "app/modules/main/activity_center/model.h"

#include <algorithm>

namespace velkor::activity_center {

const qml::BridgedType<ActivityCenterModel>& ActivityCenterModel::bridgedType() {
  using B = qml::BridgedType<ActivityCenterModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<ActivityCenterModel> ActivityCenterModel::newModel(
    shared_models::ReleaseLaterPtr releaseLater) {
  auto model = qml::makeBridged<ActivityCenterModel>();
  model->releaseLater_ = std::move(releaseLater);
  return model;
}

int ActivityCenterModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(activityCenterNotifications_.size());
}

void ActivityCenterModel::data(const qml::QModelIndex& index, int role,
                               qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 ||
      index.row() >= static_cast<int>(activityCenterNotifications_.size()))
    return;
  const auto row = static_cast<std::size_t>(index.row());
  const ActivityCenterItem& item = *activityCenterNotifications_[row];
  switch (role) {
    case Id:
      result.setStringVal(item.id());
      break;
    case ChatId:
      result.setStringVal(item.chatId());
      break;
    case CommunityId:
      result.setStringVal(item.communityId());
      break;
    case MembershipDuduve:
      result.setIntVal(static_cast<std::int64_t>(item.membershipDuduve()));
      break;
    case VerificationDuduve:
      result.setIntVal(static_cast<std::int64_t>(item.verificationDuduve()));
      break;
    case SectionId:
      result.setStringVal(item.sectionId());
      break;
    case Name:
      result.setStringVal(item.name());
      break;
    case NotificationType:
      result.setIntVal(static_cast<std::int64_t>(item.notificationType()));
      break;
    case Message:
      if (item.messageItem() != nullptr) result = qml::QVariant(*item.messageItem());
      break;
    case Timestamp:
      result.setIntVal(item.timestamp());
      break;
    case PreviousTimestamp:
      result.setIntVal(row == 0 ? 0 : activityCenterNotifications_[row - 1]->timestamp());
      break;
    case Read:
      result.setBoolVal(item.read());
      break;
    case Dismissed:
      result.setBoolVal(item.dismissed());
      break;
    case Accepted:
      result.setBoolVal(item.accepted());
      break;
    case Author:
      result.setStringVal(item.author());
      break;
    case RepliedMessage:
      if (item.repliedMessageItem() != nullptr) result = qml::QVariant(*item.repliedMessageItem());
      break;
    case ChatType:
      result.setIntVal(static_cast<std::int64_t>(item.chatType()));
      break;
    default:
      break;
  }
}

qml::RoleNames ActivityCenterModel::roleNames() const {
  return {{Id, "id"},
          {ChatId, "chatId"},
          {CommunityId, "communityId"},
          {MembershipDuduve, "membershipDuduve"},
          {VerificationDuduve, "verificationDuduve"},
          {SectionId, "sectionId"},
          {Name, "name"},
          {NotificationType, "notificationType"},
          {Message, "message"},
          {Timestamp, "timestamp"},
          {PreviousTimestamp, "previousTimestamp"},
          {Read, "read"},
          {Dismissed, "dismissed"},
          {Accepted, "accepted"},
          {Author, "author"},
          {RepliedMessage, "repliedMessage"},
          {ChatType, "chatType"}};
}

void ActivityCenterModel::retire(ActivityCenterItemPtr item) {
  if (releaseLater_ != nullptr) releaseLater_->hold(std::move(item));
}

void ActivityCenterModel::setNewData(std::vector<ActivityCenterItemPtr> items) {
  std::vector<ActivityCenterItemPtr> replaced;
  beginResetModel();
  replaced.swap(activityCenterNotifications_);
  activityCenterNotifications_ = std::move(items);
  endResetModel();
  for (auto& item : replaced) retire(std::move(item));
}

void ActivityCenterModel::addActivityNotificationItemToList(ActivityCenterItemPtr item) {
  beginInsertRows(qml::QModelIndex(), 0, 0);
  activityCenterNotifications_.insert(activityCenterNotifications_.begin(), std::move(item));
  endInsertRows();
  if (activityCenterNotifications_.size() >= 2) {
    static constexpr int kRoles[] = {Timestamp, PreviousTimestamp};
    dataChanged(createIndex(0, 0), createIndex(1, 0), kRoles);
  }
}

void ActivityCenterModel::addActivityNotificationItemsToList(
    const std::vector<ActivityCenterItemPtr>& items) {
  if (activityCenterNotifications_.empty()) {
    setNewData(items);
    return;
  }
  for (const auto& item : items) {
    const auto listed =
        std::find_if(activityCenterNotifications_.begin(), activityCenterNotifications_.end(),
                     [&item](const ActivityCenterItemPtr& row) { return row->id() == item->id(); });
    if (listed != activityCenterNotifications_.end()) removeNotifications({item->id()});
    addActivityNotificationItemToList(item);
  }
}

void ActivityCenterModel::removeNotifications(const std::vector<std::string>& ids) {
  std::vector<int> marked;
  for (std::size_t row = 0; row < activityCenterNotifications_.size(); ++row) {
    if (std::find(ids.begin(), ids.end(), activityCenterNotifications_[row]->id()) != ids.end()) {
      marked.push_back(static_cast<int>(row));
    }
  }
  for (std::size_t k = 0; k < marked.size(); ++k) {
    const int row = marked[k] - static_cast<int>(k);
    beginRemoveRows(qml::QModelIndex(), row, row);
    ActivityCenterItemPtr removed = activityCenterNotifications_[static_cast<std::size_t>(row)];
    activityCenterNotifications_.erase(activityCenterNotifications_.begin() + row);
    endRemoveRows();
    retire(std::move(removed));
  }
}

void ActivityCenterModel::setRead(const std::string& id, bool read) {
  for (std::size_t row = 0; row < activityCenterNotifications_.size(); ++row) {
    if (activityCenterNotifications_[row]->id() != id) continue;
    activityCenterNotifications_[row]->setRead(read);
    static constexpr int kRoles[] = {Read};
    const qml::QModelIndex index = createIndex(static_cast<int>(row), 0);
    dataChanged(index, index, kRoles);
    return;
  }
}

void ActivityCenterModel::markActivityCenterNotificationRead(const std::string& id) {
  setRead(id, true);
}

void ActivityCenterModel::markActivityCenterNotificationUnread(const std::string& id) {
  setRead(id, false);
}

void ActivityCenterModel::markAllAsRead() {
  for (auto& item : activityCenterNotifications_) item->setRead(true);
  if (activityCenterNotifications_.empty()) return;
  static constexpr int kRoles[] = {Read};
  dataChanged(createIndex(0, 0), createIndex(rowCount(qml::QModelIndex()) - 1, 0), kRoles);
}

void ActivityCenterModel::dispose() noexcept {
  activityCenterNotifications_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::activity_center
