/*
 * Declares the QML list model for a permission's criteria, which owns its rows as plain values in
 * one vector. Views read through rowCount, rowAt and the role table, while C++ code changes rows
 * through addItem and setItems.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/token_criteria_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// The criteria of one token permission for QML, shared by every copy of the
// permission's row. GUI thread only.
class TokenCriteriaModel
    : public qml::Bridged<TokenCriteriaModel, qml::RoleListModel<TokenCriteriaModel>> {
 public:
  // Numbered upwards from just past kUserRole, so Key is kUserRole + 1 and AmountText is kUserRole
  // + 8. The roles table pairs each value with its QML name.
  enum Role : int {
    Key = qml::kUserRole + 1,
    Type,
    Symbol,
    ShortName,
    Name,
    Amount,
    Available,
    AmountText
  };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<TokenCriteriaModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<TokenCriteriaModel> newTokenCriteriaModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<TokenCriteriaItem> roles();
  [[nodiscard]] const TokenCriteriaItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  void addItem(const TokenCriteriaItem& item);
  void setItems(const std::vector<TokenCriteriaItem>& items);
  // Returns a copy, so a caller can edit the result without touching the rows on show; changes
  // come back through setItems.
  [[nodiscard]] std::vector<TokenCriteriaItem> getItems() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<TokenCriteriaItem> items_;
};

}  // namespace velkor::shared_models
