/*
 * Declares a list model whose rows are plain values in one vector. Reads go through rowAt and the
 * role table, and the vector changes only through setItems, which swaps the whole list.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/pending_request_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// A community's pending requests to join, for QML. Owned by the section
// rows that share it; GUI thread only.
class PendingRequestModel
    : public qml::Bridged<PendingRequestModel, qml::RoleListModel<PendingRequestModel>> {
 public:
  // The numbers rise by one from the first, so Our is kUserRole + 6. A new role also needs an
  // entry in roles.
  enum Role : int { Id = qml::kUserRole + 1, PubKey, ChatId, CommunityId, State, Our };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<PendingRequestModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<PendingRequestModel> newPendingRequestModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<PendingRequestItem> roles();
  // The pointer leads into items_, so it must not be used after the next setItems.
  [[nodiscard]] const PendingRequestItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  void setItems(std::vector<PendingRequestItem> items);
  [[nodiscard]] const std::vector<PendingRequestItem>& items() const { return items_; }

 private:
  std::vector<PendingRequestItem> items_;
};

using PendingRequestModelPtr = std::shared_ptr<PendingRequestModel>;

}  // namespace velkor::shared_models
