#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/app_search/location_menu_item.h"
#include "app/modules/shared_models/release_later.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::app_search {

// The first level of the search location menu: one row per channel group.
// Owned by the app search view; GUI thread only.
class LocationMenuModel
    : public qml::Bridged<LocationMenuModel, qml::RoleListModel<LocationMenuModel>> {
 public:
  enum Role : int {
    Value = qml::kUserRole + 1,
    Title,
    ImageSource,
    IconName,
    IconColor,
    SubItems,
    HasSubItems,
  };

  [[nodiscard]] static const qml::BridgedType<LocationMenuModel>& bridgedType();
  // Replaced rows (with their sub-models) are handed to `releaseLater` when
  // given, else dropped at once.
  [[nodiscard]] static std::shared_ptr<LocationMenuModel> newModel(
      shared_models::ReleaseLaterPtr releaseLater = nullptr);

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<LocationMenuItem> roles();
  [[nodiscard]] const LocationMenuItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] std::string_view logTopic() const override { return "app-search-module"; }

  void setItems(std::vector<LocationMenuItemPtr> items);
  [[nodiscard]] LocationMenuItemPtr getItemForValue(std::string_view value) const;
  [[nodiscard]] const std::vector<LocationMenuItemPtr>& items() const { return items_; }

 private:
  std::vector<LocationMenuItemPtr> items_;
  shared_models::ReleaseLaterPtr releaseLater_;
};

using LocationMenuModelPtr = std::shared_ptr<LocationMenuModel>;

}  // namespace velkor::app_search
