#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/activity_center/item.h"
#include "app/modules/shared_models/release_later.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::activity_center {

// The notifications the activity centre lists, newest merges on top. Owned
// by the activity centre view; GUI thread only.
class ActivityCenterModel
    : public qml::Bridged<ActivityCenterModel, qml::RoleListModel<ActivityCenterModel>> {
 public:
  enum Role : int {
    Id = qml::kUserRole + 1,
    ChatId,
    CommunityId,
    MembershipDuduve,
    VerificationDuduve,
    SectionId,
    Name,
    NotificationType,
    Message,
    Timestamp,
    PreviousTimestamp,
    Read,
    Dismissed,
    Accepted,
    Author,
    RepliedMessage,
    ChatType,
  };

  [[nodiscard]] static const qml::BridgedType<ActivityCenterModel>& bridgedType();
  // Removed and replaced rows (with their message objects) are handed to
  // `releaseLater` when given, else dropped at once.
  [[nodiscard]] static std::shared_ptr<ActivityCenterModel> newModel(
      shared_models::ReleaseLaterPtr releaseLater = nullptr);

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  // A row answers the time of the one above it too.
  using Cell = qml::Cell<ActivityCenterModel, ActivityCenterItem>;
  [[nodiscard]] static qml::RoleTable<Cell> roles();
  [[nodiscard]] std::optional<Cell> rowAt(int row) const {
    return qml::cellIn(*this, activityCenterNotifications_, row);
  }
  [[nodiscard]] std::string_view logTopic() const override { return "activity-center-module"; }

  void setNewData(std::vector<ActivityCenterItemPtr> items);
  void addActivityNotificationItemsToList(const std::vector<ActivityCenterItemPtr>& items);
  void addActivityNotificationItemToList(ActivityCenterItemPtr item);
  void removeNotifications(const std::vector<std::string>& ids);
  void markActivityCenterNotificationRead(const std::string& id);
  void markActivityCenterNotificationUnread(const std::string& id);
  void markAllAsRead();
  [[nodiscard]] const std::vector<ActivityCenterItemPtr>& items() const {
    return activityCenterNotifications_;
  }
  void dispose() noexcept;

 private:
  void setRead(const std::string& id, bool read);
  void retire(ActivityCenterItemPtr item);

  std::vector<ActivityCenterItemPtr> activityCenterNotifications_;
  shared_models::ReleaseLaterPtr releaseLater_;
};

using ActivityCenterModelPtr = std::shared_ptr<ActivityCenterModel>;

}  // namespace velkor::activity_center
