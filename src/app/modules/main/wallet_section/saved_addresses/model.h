/*
 * Declares the list model behind the address book, which gives QML two ways in: roles for list
 * delegates, slots for single cells and the count. Rows are held by value in items_ and change
 * only through setItems() and dispose(). The lookups by address are plain methods that the view
 * offers as its own slots.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/saved_addresses/item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// The address book, replaced whole at each change. Owned by its view; GUI
// thread only.
class SavedAddressesModel
    : public qml::Bridged<SavedAddressesModel, qml::RoleListModel<SavedAddressesModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kItemChanged = "itemChanged";
  // Starts past kUserRole, since the numbers below it belong to Qt's own roles. The rest count up
  // from there, so IsTest is kUserRole + 6.
  enum Role : int { Name = qml::kUserRole + 1, Address, Favourite, Ens, ChainShortNames, IsTest };

  [[nodiscard]] static const qml::BridgedType<SavedAddressesModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<SavedAddressesModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<SavedAddressesItem> roles();
  [[nodiscard]] const SavedAddressesItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  void setItems(std::vector<SavedAddressesItem> items);
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] std::string rowData(int index, const std::string& column) const;
  [[nodiscard]] std::string getNameByAddress(const std::string& address) const;
  [[nodiscard]] std::string getChainShortNamesForAddress(const std::string& address) const;
  [[nodiscard]] std::string getEnsForAddress(const std::string& address) const;
  void dispose() noexcept;

 private:
  // Null when nothing matches. The three public lookups copy the text out, so no pointer to a row
  // leaves through them.
  [[nodiscard]] const SavedAddressesItem* find(const std::string& address) const;

  std::vector<SavedAddressesItem> items_;
};

}  // namespace velkor::wallet_section
