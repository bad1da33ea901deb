#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/profile_section/sync/sync_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::profile_section::sync {

// The known history nodes, then the ones added from the page; rows are only
// ever appended. GUI thread only.
class SyncModel : public qml::Bridged<SyncModel, qml::RoleListModel<SyncModel>> {
 public:
  enum Role : int { Name = qml::kUserRole + 1, NodeAddress };

  [[nodiscard]] static const qml::BridgedType<SyncModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<SyncModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<SyncItem> roles();
  [[nodiscard]] const SyncItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] const std::vector<SyncItem>& items() const { return items_; }
  void addItems(const std::vector<SyncItem>& items);
  void addItem(const SyncItem& item);
  // The first row's name with exactly this address; "" when none has it.
  [[nodiscard]] std::string getNameForNodeAddress(const std::string& nodeAddress) const;

 private:
  std::vector<SyncItem> items_;
};

}  // namespace velkor::profile_section::sync
