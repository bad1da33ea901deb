/*
 * Declares a QML list model over a vector of strings, where the position in the vector is the row
 * number and addItem() keeps the entries distinct.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::browser_section {

// The permission names of one dapp, each once. Owned by its dapp row; GUI
// thread only.
class DappPermissionsModel
    : public qml::Bridged<DappPermissionsModel, qml::RoleListModel<DappPermissionsModel>> {
 public:
  // Starts above kUserRole because Qt reserves the lower role numbers for itself.
  enum Role : int { Name = qml::kUserRole + 1 };
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<DappPermissionsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DappPermissionsModel> newPermissionsModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<std::string> roles();
  [[nodiscard]] const std::string* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  // This is a reference to the live rows: addItem() and clear() can invalidate iterators and
  // element references taken from it.
  [[nodiscard]] const std::vector<std::string>& items() const { return items_; }
  void addItem(const std::string& name);
  void clear();
  void dispose() noexcept;

 private:
  std::vector<std::string> items_;
};

}  // namespace velkor::browser_section
