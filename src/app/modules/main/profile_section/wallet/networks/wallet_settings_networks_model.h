#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/wallet/networks/wallet_settings_networks_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::profile_section::wallet_networks {

// The chains of the current mode. Rows are only replaced all at once. GUI
// thread only.
class WalletSettingsNetworksModel
    : public qml::Bridged<WalletSettingsNetworksModel,
                          qml::RoleListModel<WalletSettingsNetworksModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  enum Role : int { ChainId = qml::kUserRole + 1, Layer, ChainName, IconUrl };

  [[nodiscard]] static const qml::BridgedType<WalletSettingsNetworksModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<WalletSettingsNetworksModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<WalletSettingsNetworksItem> roles();
  [[nodiscard]] const WalletSettingsNetworksItem* rowAt(int row) const {
    return qml::rowIn(items_, row);
  }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  void setItems(std::vector<WalletSettingsNetworksItem> items);
  // A row's column as text; "" for an unknown column or a row out of range.
  [[nodiscard]] std::string rowData(int index, const std::string& column) const;

 private:
  std::vector<WalletSettingsNetworksItem> items_;
};

}  // namespace velkor::profile_section::wallet_networks
