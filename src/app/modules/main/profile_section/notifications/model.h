/*
 * Declares the list model QML uses to show communities and chats in one list with their
 * notification rules. The page fills it once with setItems, then keeps it current with single-row
 * changes addressed by item id. QML reads rows through the roles and follows the count property
 * through its signal.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/notifications/notifications_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::profile_section::notifications {

// The communities and chats with their exemptions, newest joined first.
// GUI thread only.
class NotificationsModel
    : public qml::Bridged<NotificationsModel, qml::RoleListModel<NotificationsModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  enum Role : int {
    // Numbering starts just above kUserRole to stay clear of the roles Qt reserves. The rest
    // follow in sequence, so Name is kUserRole + 2.
    ItemId = qml::kUserRole + 1,
    Name,
    Image,
    Color,
    Type,
    Customized,
    MuteAllMessages,
    PersonalMentions,
    GlobalMentions,
    OtherMessages
  };

  [[nodiscard]] static const qml::BridgedType<NotificationsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<NotificationsModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<NotificationsItem> roles();
  [[nodiscard]] const NotificationsItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  // Returns the live vector. Don't hold references to its elements across an insert or removal,
  // which can move them.
  [[nodiscard]] const std::vector<NotificationsItem>& items() const { return items_; }
  // Stores the items in the order given, so the caller must pass them sorted, newest joined first.
  void setItems(std::vector<NotificationsItem> items);
  // The row is valid only until the next insert or removal, so look it up again rather than
  // storing it.
  [[nodiscard]] int findIndexForItemId(const std::string& id) const;
  // Ahead of the first row joined at the same time or earlier.
  void addItem(const NotificationsItem& item);
  void removeItemById(const std::string& id);
  void updateExemptions(const std::string& id, bool muteAllMessages,
                        const std::string& personalMentions, const std::string& globalMentions,
                        const std::string& otherMessages);
  void updateName(const std::string& id, const std::string& name);

 private:
  // Kept in descending join time, which addItem needs in order to find the right place.
  std::vector<NotificationsItem> items_;
};

}  // namespace velkor::profile_section::notifications
