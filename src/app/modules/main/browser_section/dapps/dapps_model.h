#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/browser_section/dapps/dapps_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::browser_section {

// The dapps that hold granted permissions, one row per host name, each with
// its accounts model under "accounts". Owned by the dapps view; GUI thread
// only.
class DappsModel : public qml::Bridged<DappsModel, qml::RoleListModel<DappsModel>> {
 public:
  enum Role : int { Name = qml::kUserRole + 1, Accounts };
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<DappsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DappsModel> newDappsModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<DappsItem> roles();
  [[nodiscard]] const DappsItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] const std::vector<DappsItem>& items() const { return items_; }
  [[nodiscard]] std::string rowData(int index, const std::string& column) const;
  void addItem(const DappsItem& item);
  void clear();
  void dispose() noexcept;

 private:
  std::vector<DappsItem> items_;
};

}  // namespace velkor::browser_section
