/*
 * Keeps the notification rows behind the activity centre's list and tells Qt about each insert,
 * removal, reset and read change. A full load replaces the rows in one reset, while later batches
 * are merged item by item at the top, with an already listed id removed first. Rows that leave
 * through a reset or a removal pass through retire() after the matching end signal, so bound views
 * have let go of them before the last reference can drop.
 */
#include "app/modules/main/activity_center/model.h"

#include <algorithm>

namespace velkor::activity_center {

namespace {
// The row above's time, 0 for the first row.
void previousTimestamp(const ActivityCenterModel::Cell& cell, qml::QVariant& result) {
  // Needs the whole list, not just the cell's own item, which is why this role has a function of
  // its own. With times 300, 200 and 100 the rows answer 0, 300 and 200.
  const auto& items = cell.model->items();
  const auto row = static_cast<std::size_t>(cell.row);
  result.setIntVal(row == 0 ? 0 : items[row - 1]->timestamp());
}
}  // namespace

const qml::BridgedType<ActivityCenterModel>& ActivityCenterModel::bridgedType() {
  using B = qml::BridgedType<ActivityCenterModel>;
  // A function-local static: built on the first call and shared by later ones.
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<ActivityCenterModel> ActivityCenterModel::newModel(
    shared_models::ReleaseLaterPtr releaseLater) {
  auto model = qml::makeBridged<ActivityCenterModel>();
  // Set before the model is handed out, so that no row can be retired without it.
  model->releaseLater_ = std::move(releaseLater);
  return model;
}

int ActivityCenterModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(activityCenterNotifications_.size());
}

qml::RoleTable<ActivityCenterModel::Cell> ActivityCenterModel::roles() {
  using Item = ActivityCenterItem;
  // The strings are the names that QML delegates bind to, so renaming one breaks its bindings
  // without a compile error.
  static constexpr auto kRoles = qml::makeRoles<Cell>({
      {Id, "id", qml::readItem<&Item::id>},
      {ChatId, "chatId", qml::readItem<&Item::chatId>},
      {CommunityId, "communityId", qml::readItem<&Item::communityId>},
      {MembershipDuduve, "membershipDuduve", qml::readItem<&Item::membershipDuduve>},
      {VerificationDuduve, "verificationDuduve", qml::readItem<&Item::verificationDuduve>},
      {SectionId, "sectionId", qml::readItem<&Item::sectionId>},
      {Name, "name", qml::readItem<&Item::name>},
      {NotificationType, "notificationType", qml::readItem<&Item::notificationType>},
      {Message, "message", qml::readItem<&Item::messageItem>},
      {Timestamp, "timestamp", qml::readItem<&Item::timestamp>},
      {PreviousTimestamp, "previousTimestamp", previousTimestamp},
      {Read, "read", qml::readItem<&Item::read>},
      {Dismissed, "dismissed", qml::readItem<&Item::dismissed>},
      {Accepted, "accepted", qml::readItem<&Item::accepted>},
      {Author, "author", qml::readItem<&Item::author>},
      {RepliedMessage, "repliedMessage", qml::readItem<&Item::repliedMessageItem>},
      {ChatType, "chatType", qml::readItem<&Item::chatType>},
  });
  return kRoles;
}

void ActivityCenterModel::retire(ActivityCenterItemPtr item) {
  // Without a holder the parameter is destroyed on return, which drops this reference at once.
  if (releaseLater_ != nullptr) releaseLater_->hold(std::move(item));
}

void ActivityCenterModel::setNewData(std::vector<ActivityCenterItemPtr> items) {
  std::vector<ActivityCenterItemPtr> replaced;
  beginResetModel();
  // The old rows are moved aside, not destroyed, because views may still refer to their message
  // objects until endResetModel() has run.
  replaced.swap(activityCenterNotifications_);
  activityCenterNotifications_ = std::move(items);
  endResetModel();
  for (auto& item : replaced) retire(std::move(item));
}

void ActivityCenterModel::addActivityNotificationItemToList(ActivityCenterItemPtr item) {
  beginInsertRows(qml::QModelIndex(), 0, 0);
  activityCenterNotifications_.insert(activityCenterNotifications_.begin(), std::move(item));
  endInsertRows();
  // The former top row now has a row above it. If a row of time 200 lands on one of time 100, row
  // 1's previousTimestamp changes from 0 to 200, which the insert signal alone does not announce.
  if (activityCenterNotifications_.size() >= 2) {
    static constexpr int kRoles[] = {Timestamp, PreviousTimestamp};
    dataChanged(createIndex(0, 0), createIndex(1, 0), kRoles);
  }
}

void ActivityCenterModel::addActivityNotificationItemsToList(
    const std::vector<ActivityCenterItemPtr>& items) {
  // With nothing to merge into, the batch is taken over in its given order with a single reset.
  if (activityCenterNotifications_.empty()) {
    setNewData(items);
    return;
  }
  for (const auto& item : items) {
    const auto listed =
        std::find_if(activityCenterNotifications_.begin(), activityCenterNotifications_.end(),
                     [&item](const ActivityCenterItemPtr& row) { return row->id() == item->id(); });
    // The removal invalidates `listed`, so the iterator must not be used after this line.
    if (listed != activityCenterNotifications_.end()) removeNotifications({item->id()});
    // Each item goes to row 0, so merging a, then b, into a list holding c gives b, a, c.
    addActivityNotificationItemToList(item);
  }
}

void ActivityCenterModel::removeNotifications(const std::vector<std::string>& ids) {
  // Matching rows are collected first, in ascending order, so the list is not changed while it is
  // scanned. Unknown and repeated ids do no harm.
  std::vector<int> marked;
  for (std::size_t row = 0; row < activityCenterNotifications_.size(); ++row) {
    if (std::find(ids.begin(), ids.end(), activityCenterNotifications_[row]->id()) != ids.end()) {
      marked.push_back(static_cast<int>(row));
    }
  }
  for (std::size_t k = 0; k < marked.size(); ++k) {
    // Each earlier removal moved the later rows up by one. For marked rows 1 and 3 the first pass
    // removes row 1 and the second removes row 2, where the old row 3 now sits.
    const int row = marked[k] - static_cast<int>(k);
    beginRemoveRows(qml::QModelIndex(), row, row);
    // This copy keeps the item alive through the erase and endRemoveRows().
    ActivityCenterItemPtr removed = activityCenterNotifications_[static_cast<std::size_t>(row)];
    activityCenterNotifications_.erase(activityCenterNotifications_.begin() + row);
    endRemoveRows();
    retire(std::move(removed));
  }
}

// Stops at the first row with the id; an unknown id changes nothing and sends no signal.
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
  // An empty list would give a last row of -1 in the range below.
  if (activityCenterNotifications_.empty()) return;
  static constexpr int kRoles[] = {Read};
  dataChanged(createIndex(0, 0), createIndex(rowCount(qml::QModelIndex()) - 1, 0), kRoles);
}

void ActivityCenterModel::dispose() noexcept {
  activityCenterNotifications_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::activity_center
