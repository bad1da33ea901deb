#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/communities/models/discord_import_task_item.h"
#include "codecs/community/discord_import_task_progress.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::communities {

// The tasks of a running Discord import, one row per task type, each
// updated in place by later reports. Owned by the portal view; GUI thread
// only.
class DiscordImportTasksModel
    : public qml::Bridged<DiscordImportTasksModel, qml::RoleListModel<DiscordImportTasksModel>> {
 public:
  enum Role : int {
    Type = qml::kUserRole + 1,
    Progress,
    State,
    Errors,
    Stopped,
    ErrorsCount,
    WarningsCount,
  };

  [[nodiscard]] static const qml::BridgedType<DiscordImportTasksModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DiscordImportTasksModel> newDiscordDiscordImportTasksModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<DiscordImportTaskItem> roles();
  [[nodiscard]] const DiscordImportTaskItem* rowAt(int row) const {
    return qml::rowIn(items_, row);
  }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  void addItem(const DiscordImportTaskItem& item);
  // Drops every row with its errors model.
  void clearItems();
  [[nodiscard]] bool hasItemByType(std::string_view type) const {
    return findIndexByType(type) >= 0;
  }
  [[nodiscard]] int findIndexByType(std::string_view type) const;
  // Applies a later report to the row of its type; nothing when none has it.
  void updateItem(const community::DiscordImportTaskProgress& task);
  [[nodiscard]] const std::vector<DiscordImportTaskItem>& items() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<DiscordImportTaskItem> items_;
};

}  // namespace velkor::communities
