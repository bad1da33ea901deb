/*
 * Keeps the toast rows in a vector and shows them to the list model base through rowCount(),
 * roles() and rowAt(). Callers add, find and remove toasts by their 64-bit id, since a row number
 * shifts when an older toast goes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/modules/main/ephemeral_notification_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::main_module {

// The in-app toasts, oldest first. Owned by the main view; GUI thread only.
class EphemeralNotificationModel
    : public qml::Bridged<EphemeralNotificationModel,
                          qml::RoleListModel<EphemeralNotificationModel>> {
 public:
  // Values run on from kUserRole + 1 in this order, so Timestamp is kUserRole + 2.
  enum Role : int {
    Id = qml::kUserRole + 1,
    Timestamp,
    DurationInMs,
    Title,
    SubTitle,
    Icon,
    Loading,
    EphNotifType,
    Url,
  };

  [[nodiscard]] static const qml::BridgedType<EphemeralNotificationModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<EphemeralNotificationModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<EphemeralNotificationItem> roles();
  // The pointer leads into items_ and may dangle after the next addItem() or removeItemWithId().
  [[nodiscard]] const EphemeralNotificationItem* rowAt(int row) const {
    return qml::rowIn(items_, row);
  }

  void addItem(const EphemeralNotificationItem& item);
  [[nodiscard]] int findIndexById(std::int64_t id) const;
  void removeItemWithId(std::int64_t id);
  // Returns a copy, which outlives the removal of the row.
  [[nodiscard]] EphemeralNotificationItem getItemWithId(std::int64_t id) const;
  [[nodiscard]] const std::vector<EphemeralNotificationItem>& items() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<EphemeralNotificationItem> items_;
};

}  // namespace velkor::main_module
