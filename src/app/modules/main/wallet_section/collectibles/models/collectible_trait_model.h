/*
 * Declares the list model behind each trait list, kept as a vector of plain items that setItems()
 * replaces whole. rowAt() finds a row by index and roles() says how its columns are read.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/collectibles/models/collectibles_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// One of a collectible's trait lists (properties, rankings or statistics).
// GUI thread only.
class CollectibleTraitModel
    : public qml::Bridged<CollectibleTraitModel, qml::RoleListModel<CollectibleTraitModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  // Numbered upward from one past kUserRole, so Value is kUserRole + 2 and MaxValue kUserRole + 4.
  // A role added in the middle shifts the ones after it.
  enum Role : int { TraitType = qml::kUserRole + 1, Value, DisplayType, MaxValue };

  [[nodiscard]] static const qml::BridgedType<CollectibleTraitModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<CollectibleTraitModel> newTraitModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<CollectibleTraitItem> roles();
  [[nodiscard]] const CollectibleTraitItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  void setItems(std::vector<CollectibleTraitItem> items);
  // Refers to the model's own vector, so its contents change with setItems() and dispose().
  [[nodiscard]] const std::vector<CollectibleTraitItem>& items() const { return items_; }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  void dispose() noexcept;

 private:
  std::vector<CollectibleTraitItem> items_;
};

}  // namespace velkor::wallet_section
