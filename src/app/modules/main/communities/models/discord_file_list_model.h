#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/communities/models/discord_file_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::communities {

// The Discord export files chosen in the import wizard, with each file's
// selection and validation state. Several rows may share a path; searches
// take the first. Owned by the portal view; GUI thread only.
class DiscordFileListModel
    : public qml::Bridged<DiscordFileListModel, qml::RoleListModel<DiscordFileListModel>> {
 public:
  enum Role : int { FilePath = qml::kUserRole + 1, ErrorMessage, ErrorCode, Selected, Validated };
  static constexpr std::string_view kSelectedFilesValidChanged = "selectedFilesValidChanged";
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kSelectedCountChanged = "selectedCountChanged";

  [[nodiscard]] static const qml::BridgedType<DiscordFileListModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DiscordFileListModel> newDiscordFileListModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<DiscordFileItem> roles();
  [[nodiscard]] const DiscordFileItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  bool setData(const qml::QModelIndex& index, const qml::QVariant& value, int role) override;

  // False while a selected file has not been through an extraction.
  [[nodiscard]] bool getSelectedFilesValid() const;
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] int getSelectedCount() const;

  void setItems(std::vector<DiscordFileItem> items);
  void clearItems();
  [[nodiscard]] int findIndexByFilePath(std::string_view filePath) const;
  void removeItem(std::string_view filePath);
  // Every row's path, selected or not, in row order.
  [[nodiscard]] std::vector<std::string> getSelectedFilePaths() const;
  // The backend found the file faulty: it is deselected and counts as checked.
  void updateErrorState(std::string_view filePath, const std::string& errorMessage,
                        std::int64_t errorCode);
  void setAllValidated();
  [[nodiscard]] const std::vector<DiscordFileItem>& items() const { return items_; }
  void dispose() noexcept;

 private:
  // What the three notify signals report, to tell which of them changed.
  struct Derived {
    int selectedCount;
    bool selectedFilesValid;
  };
  [[nodiscard]] Derived derived() const { return {getSelectedCount(), getSelectedFilesValid()}; }
  // Announces the derived values that differ from `before`, leaving out the
  // signal the caller emits itself.
  void announceChanged(const Derived& before, std::string_view alreadyEmitted) const;

  std::vector<DiscordFileItem> items_;
};

}  // namespace velkor::communities
