/*
 * Declares the list model behind the node page, which can grow but has no call to remove or change
 * a row.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/profile_section/zuvo_nodes/zuvo_nodes_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::profile_section::zuvo_nodes {

// The messaging-node addresses of the node configuration, then the ones
// added from the page. GUI thread only.
class ZuvoNodesModel : public qml::Bridged<ZuvoNodesModel, qml::RoleListModel<ZuvoNodesModel>> {
 public:
  // Starts one above kUserRole, clear of Qt's built-in roles.
  enum Role : int { NodeAddress = qml::kUserRole + 1 };

  [[nodiscard]] static const qml::BridgedType<ZuvoNodesModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ZuvoNodesModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<ZuvoNodesItem> roles();
  [[nodiscard]] const ZuvoNodesItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  // A view of the live vector: adding rows can move the elements, so keep no reference or iterator
  // across addItems.
  [[nodiscard]] const std::vector<ZuvoNodesItem>& items() const { return items_; }
  // Appends in the given order and keeps duplicates. Do not pass the model's own items(), since a
  // vector cannot insert a range of itself.
  void addItems(const std::vector<ZuvoNodesItem>& items);
  void addItem(const ZuvoNodesItem& item);

 private:
  std::vector<ZuvoNodesItem> items_;
};

}  // namespace velkor::profile_section::zuvo_nodes
