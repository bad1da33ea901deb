#include "app/modules/main/profile_section/devices/model.h"

#include <utility>

namespace velkor::profile_section::devices {

const qml::BridgedType<DevicesModel>& DevicesModel::bridgedType() {
  using B = qml::BridgedType<DevicesModel>;
  using T = qml::QMetaType;
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kPairedCountChanged)},
      {B::slot("getCount", &DevicesModel::getCount),
       B::slot("getPairedCount", &DevicesModel::getPairedCount)},
      {B::property("count", T::Int, "getCount", {}, kCountChanged),
       B::property("pairedCount", T::Int, "getPairedCount", {}, kPairedCountChanged)}};
  return type;
}

std::shared_ptr<DevicesModel> DevicesModel::newModel() { return qml::makeBridged<DevicesModel>(); }

// A row has no rows below it: counting the list under a row as well would
// tell Qt's views that every row has children.
int DevicesModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

void DevicesModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const DevicesItem& item = items_[static_cast<std::size_t>(index.row())];
  const auto& installation = item.installation();
  switch (role) {
    case InstallationId:
      result.setStringVal(installation.id);
      break;
    case Identity:
      result.setStringVal(installation.identity);
      break;
    case Version:
      result.setIntVal(installation.version);
      break;
    case Enabled:
      result.setBoolVal(installation.enabled);
      break;
    case Timestamp:
      result.setIntVal(installation.timestamp);
      break;
    case Name:
      result.setStringVal(installation.metadata.name);
      break;
    case DeviceType:
      result.setStringVal(installation.metadata.deviceType);
      break;
    case FcmToken:
      result.setStringVal(installation.metadata.fcmToken);
      break;
    case IsCurrentDevice:
      result.setBoolVal(item.isCurrentDevice());
      break;
    default:
      break;
  }
}

qml::RoleNames DevicesModel::roleNames() const {
  return {{InstallationId, "installationId"},
          {Identity, "identity"},
          {Version, "version"},
          {Enabled, "enabled"},
          {Timestamp, "timestamp"},
          {Name, "name"},
          {DeviceType, "deviceType"},
          {FcmToken, "fcmToken"},
          {IsCurrentDevice, "isCurrentDevice"}};
}

void DevicesModel::setItems(std::vector<DevicesItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
  updatePairedCount();
}

void DevicesModel::addItem(DevicesItem item) {
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(std::move(item));
  endInsertRows();
  emitSignal(kCountChanged);
  updatePairedCount();
}

void DevicesModel::updateItem(const ::velkor::devices::InstallationDto& installation) {
  const int row = findIndexByInstallationId(installation.id);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)].setInstallation(installation);
  const qml::QModelIndex index = createIndex(row, 0);
  static constexpr int kRoles[] = {Identity, Version,    Enabled, Timestamp,
                                   Name,     DeviceType, FcmToken};
  dataChanged(index, index, kRoles);
  updatePairedCount();
}

void DevicesModel::updateItemName(const std::string& installationId, const std::string& name) {
  const int row = findIndexByInstallationId(installationId);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)].setName(name);
  const qml::QModelIndex index = createIndex(row, 0);
  static constexpr int kRoles[] = {Name};
  dataChanged(index, index, kRoles);
}

int DevicesModel::findIndexByInstallationId(const std::string& installationId) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].installation().id == installationId) return static_cast<int>(row);
  }
  return -1;
}

bool DevicesModel::getIsDeviceSetup(const std::string& installationId) const {
  const int row = findIndexByInstallationId(installationId);
  return row >= 0 && !items_[static_cast<std::size_t>(row)].name().empty();
}

void DevicesModel::updatePairedCount() {
  int paired = 0;
  for (const auto& item : items_) {
    if (item.installation().enabled) ++paired;
  }
  if (paired == pairedCount_) return;
  pairedCount_ = paired;
  emitSignal(kPairedCountChanged);
}

void DevicesModel::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  items_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::profile_section::devices
