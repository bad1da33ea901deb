#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/devices/item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::profile_section::devices {

// The account's installations for the devices page, in the order the page
// gives them; nothing sorts or removes a single row. Lookups by id take the
// first row with that id. Owned by the page's view; GUI thread only.
class DevicesModel : public qml::Bridged<DevicesModel, qml::RoleListModel<DevicesModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kPairedCountChanged = "pairedCountChanged";
  enum Role : int {
    InstallationId = qml::kUserRole + 1,
    Identity,
    Version,
    Enabled,
    Timestamp,
    Name,
    DeviceType,
    FcmToken,
    IsCurrentDevice
  };

  [[nodiscard]] static const qml::BridgedType<DevicesModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DevicesModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<DevicesItem> roles();
  [[nodiscard]] const DevicesItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] int getPairedCount() const { return pairedCount_; }
  [[nodiscard]] const std::vector<DevicesItem>& items() const { return items_; }

  void setItems(std::vector<DevicesItem> items);
  void addItem(DevicesItem item);
  void updateItem(const ::velkor::devices::InstallationDto& installation);
  void updateItemName(const std::string& installationId, const std::string& name);
  [[nodiscard]] int findIndexByInstallationId(const std::string& installationId) const;
  [[nodiscard]] bool isItemWithInstallationIdAdded(const std::string& installationId) const {
    return findIndexByInstallationId(installationId) != -1;
  }
  [[nodiscard]] bool getIsDeviceSetup(const std::string& installationId) const;
  void updatePairedCount();
  void dispose() noexcept;

 private:
  std::vector<DevicesItem> items_;
  int pairedCount_ = 0;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::devices
