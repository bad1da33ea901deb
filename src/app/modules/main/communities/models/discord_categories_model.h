/*
 * Shows category rows to QML under three roles, all backed by one vector. Selecting and
 * unselecting both end in the private setSelected, so a flag change is written and announced in
 * one place. items() hands out the vector itself by const reference, so references to its rows
 * must not be kept across an add, a removal or a clear.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/communities/models/discord_category_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::communities {

// The Discord categories found in the chosen export files; read-only for
// QML, which toggles them through the portal view. Owned by the portal
// view; GUI thread only.
class DiscordCategoriesModel
    : public qml::Bridged<DiscordCategoriesModel, qml::RoleListModel<DiscordCategoriesModel>> {
 public:
  // The values follow from the order: Id is kUserRole + 1, Name kUserRole + 2 and Selected
  // kUserRole + 3, so a role put in the middle renumbers those after it.
  enum Role : int { Id = qml::kUserRole + 1, Name, Selected };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<DiscordCategoriesModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DiscordCategoriesModel> newDiscordCategoriesModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<DiscordCategoryItem> roles();
  [[nodiscard]] const DiscordCategoryItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  void addItem(const DiscordCategoryItem& item);
  void clearItems();
  [[nodiscard]] int findIndexById(std::string_view id) const;
  void removeItem(std::string_view id);
  void selectItem(std::string_view id) { setSelected(id, true); }
  void unselectItem(std::string_view id) { setSelected(id, false); }
  [[nodiscard]] const std::vector<DiscordCategoryItem>& items() const { return items_; }
  void dispose() noexcept;

 private:
  void setSelected(std::string_view id, bool selected);

  std::vector<DiscordCategoryItem> items_;
};

}  // namespace velkor::communities
