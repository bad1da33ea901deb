#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/communities/models/discord_channel_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::communities {

// The Discord channels found in the chosen export files, each naming its
// category and file; the selected ones are imported. Owned by the portal
// view; GUI thread only.
class DiscordChannelsModel
    : public qml::Bridged<DiscordChannelsModel, qml::RoleListModel<DiscordChannelsModel>> {
 public:
  // FilePaths, read only: the JSON array of every file of the channel.
  enum Role : int {
    Id = qml::kUserRole + 1,
    CategoryId,
    Name,
    Description,
    FilePath,
    Selected,
    FilePaths
  };
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kHasSelectedItemsChanged = "hasSelectedItemsChanged";

  [[nodiscard]] static const qml::BridgedType<DiscordChannelsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DiscordChannelsModel> newDiscordChannelsModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<DiscordChannelItem> roles();
  [[nodiscard]] const DiscordChannelItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  bool setData(const qml::QModelIndex& index, const qml::QVariant& value, int role) override;
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] bool getHasSelectedItems() const;

  // The owner announces hasSelectedItemsChanged once it has added its rows.
  void addItem(const DiscordChannelItem& item);
  void clearItems();
  [[nodiscard]] std::vector<DiscordChannelItem> getSelectedItems() const;
  [[nodiscard]] std::string getChannelCategoryIdByFilePath(std::string_view filePath) const;
  [[nodiscard]] std::vector<int> findIndicesByFilePath(std::string_view filePath) const;
  void removeItemsByFilePath(std::string_view filePath);
  // Takes the file from every channel that came in it: a channel with
  // other files keeps them, one without goes.
  void removeFile(std::string_view filePath);
  [[nodiscard]] bool hasItemsWithCategoryId(std::string_view categoryId) const;
  void selectItemsByCategoryId(std::string_view categoryId) {
    setCategorySelected(categoryId, true);
  }
  void unselectItemsByCategoryId(std::string_view categoryId) {
    setCategorySelected(categoryId, false);
  }
  [[nodiscard]] int findIndexById(std::string_view id) const;
  void selectItem(std::string_view id) { setSelected(id, true); }
  void unselectItem(std::string_view id) { setSelected(id, false); }
  // A copy of the first row with the id; an empty row when there is none.
  [[nodiscard]] DiscordChannelItem getItem(std::string_view id) const;
  // True also when no row has the category.
  [[nodiscard]] bool allChannelsByCategoryUnselected(std::string_view categoryId) const;
  void announceHasSelectedItems() const { emitSignal(kHasSelectedItemsChanged); }
  [[nodiscard]] const std::vector<DiscordChannelItem>& items() const { return items_; }
  void dispose() noexcept;

 private:
  void setSelected(std::string_view id, bool selected);
  void setCategorySelected(std::string_view categoryId, bool selected);

  std::vector<DiscordChannelItem> items_;
};

}  // namespace velkor::communities
