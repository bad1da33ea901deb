#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/add_account/derived_address_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::add_account {

// The addresses derived for the dialog's origin and path, with how many rows
// have their details loaded. A row whose details arrive moves up to the end
// of the loaded block at the top. Owned by the dialog's view; GUI thread only.
class DerivedAddressModel
    : public qml::Bridged<DerivedAddressModel, qml::RoleListModel<DerivedAddressModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kLoadedCountChanged = "loadedCountChanged";
  enum Role : int { AddressDetails = qml::kUserRole + 1 };

  [[nodiscard]] static const qml::BridgedType<DerivedAddressModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DerivedAddressModel> newDerivedAddressModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<DerivedAddressItem> roles();
  [[nodiscard]] const DerivedAddressItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] int getLoadedCount() const;
  [[nodiscard]] const std::vector<DerivedAddressItemPtr>& items() const { return items_; }

  // Both announce the counts, also when they stay.
  void reset();
  void setItems(std::vector<DerivedAddressItemPtr> items);
  // The first row of exactly this address; null when none.
  [[nodiscard]] DerivedAddressItemPtr getItemByAddress(const std::string& address) const;
  // The row of the address (any letter case) is replaced by a loaded copy
  // with this activity, placed at the first row not loaded.
  void updateDetailsForAddressAndBubbleItToTop(const std::string& address, bool hasActivity);
  [[nodiscard]] std::vector<std::string> getAllAddresses() const;
  void dispose() noexcept;

 private:
  void announceCounts() const;

  std::vector<DerivedAddressItemPtr> items_;
};

using DerivedAddressModelPtr = std::shared_ptr<DerivedAddressModel>;

}  // namespace velkor::add_account
