#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/keypair_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// Keypairs to pick from, as shared items; changes only through setItems.
// GUI thread only.
class KeyPairModel : public qml::Bridged<KeyPairModel, qml::RoleListModel<KeyPairModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  enum Role : int { KeyPair = qml::kUserRole + 1 };

  [[nodiscard]] static const qml::BridgedType<KeyPairModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<KeyPairModel> newKeyPairModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<KeyPairItem> roles();
  [[nodiscard]] const KeyPairItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] const std::vector<KeyPairItemPtr>& getItems() const { return items_; }
  // Always a reset and countChanged, also for the same or an empty list.
  void setItems(const std::vector<KeyPairItemPtr>& items);
  // The first item of exactly that key uid; null when none.
  [[nodiscard]] KeyPairItemPtr findItemByKeyUid(const std::string& keyUid) const;
  void countChanged() const { emitSignal(kCountChanged); }

 private:
  std::vector<KeyPairItemPtr> items_;
};

using KeyPairModelPtr = std::shared_ptr<KeyPairModel>;

}  // namespace velkor::shared_models
