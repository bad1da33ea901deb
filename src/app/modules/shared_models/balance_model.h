#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/balance_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// One token's holdings chain by chain, largest first. Owned by the token row
// that shows it; rows change only through setItems. GUI thread only.
class BalanceModel : public qml::Bridged<BalanceModel, qml::RoleListModel<BalanceModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  enum Role : int { ChainId = qml::kUserRole + 1, Address, Balance };

  [[nodiscard]] static const qml::BridgedType<BalanceModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<BalanceModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<BalanceItem> roles();
  [[nodiscard]] const BalanceItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  // Replaces the rows in one reset, sorted largest amount first; equal
  // amounts keep the given order.
  void setItems(const std::vector<BalanceItem>& items);
  [[nodiscard]] const std::vector<BalanceItem>& items() const { return items_; }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  // One cell as text: "chainId", "address" or "balance" (the amount's text
  // form); "" for another column or a row out of range.
  [[nodiscard]] std::string rowData(int index, const std::string& column) const;
  void countChanged() const { emitSignal(kCountChanged); }

 private:
  std::vector<BalanceItem> items_;
};

using BalanceModelPtr = std::shared_ptr<BalanceModel>;

}  // namespace velkor::shared_models
