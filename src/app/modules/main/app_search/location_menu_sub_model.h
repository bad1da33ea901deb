#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/app_search/location_menu_sub_item.h"
#include "app/modules/shared_models/release_later.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::app_search {

// The chats or channels under one search location, in the order given.
// Owned by its LocationMenuItem; GUI thread only.
class LocationMenuSubModel
    : public qml::Bridged<LocationMenuSubModel, qml::RoleListModel<LocationMenuSubModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  enum Role : int {
    Value = qml::kUserRole + 1,
    Text,
    ImageSource,
    IconName,
    IconColor,
    IsUserIcon,
    ColorId,
    ColorHash,
  };

  [[nodiscard]] static const qml::BridgedType<LocationMenuSubModel>& bridgedType();
  // Replaced rows are handed to `releaseLater` when given, else dropped at once.
  [[nodiscard]] static std::shared_ptr<LocationMenuSubModel> newSubModel(
      shared_models::ReleaseLaterPtr releaseLater = nullptr);

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<LocationMenuSubItem> roles();
  [[nodiscard]] const LocationMenuSubItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] std::string_view logTopic() const override { return "app-search-module"; }

  [[nodiscard]] int count() const { return static_cast<int>(items_.size()); }
  // One model reset, then countChanged.
  void setItems(std::vector<LocationMenuSubItemPtr> items);
  [[nodiscard]] LocationMenuSubItemPtr getItemForValue(std::string_view value) const;
  [[nodiscard]] const std::vector<LocationMenuSubItemPtr>& items() const { return items_; }

 private:
  std::vector<LocationMenuSubItemPtr> items_;
  shared_models::ReleaseLaterPtr releaseLater_;
};

using LocationMenuSubModelPtr = std::shared_ptr<LocationMenuSubModel>;

}  // namespace velkor::app_search
