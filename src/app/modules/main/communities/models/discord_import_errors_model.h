#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/communities/models/discord_import_error_item.h"
#include "codecs/community/discord_import_error.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::communities {

// The errors kept for one task of a Discord import: the first three
// reported, then only the serious ones (code 3 and up), so a task that
// fails on every message does not flood the wizard. Rows are never removed.
// Owned by its task row; GUI thread only.
class DiscordImportErrorsModel
    : public qml::Bridged<DiscordImportErrorsModel, qml::RoleListModel<DiscordImportErrorsModel>> {
 public:
  enum Role : int { TaskId = qml::kUserRole + 1, Code, Message };
  // Errors beyond this many are kept only from this code up.
  static constexpr std::size_t kKeptFreely = 3;
  static constexpr std::int64_t kSeriousCode = 3;

  [[nodiscard]] static const qml::BridgedType<DiscordImportErrorsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DiscordImportErrorsModel>
  newDiscordDiscordImportErrorsModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<DiscordImportErrorItem> roles();
  [[nodiscard]] const DiscordImportErrorItem* rowAt(int row) const {
    return qml::rowIn(items_, row);
  }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  void addItem(const DiscordImportErrorItem& item);
  // Appends the reported errors of task `taskId` that the retention rule keeps.
  void addReported(const std::string& taskId,
                   const std::vector<community::DiscordImportError>& errors);
  [[nodiscard]] const std::vector<DiscordImportErrorItem>& items() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<DiscordImportErrorItem> items_;
};

}  // namespace velkor::communities
