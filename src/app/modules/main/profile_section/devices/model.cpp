/*
 * Holds the rows of the devices list and tells Qt's views about each change to them. The page
 * module replaces the whole list after a load, then adds or updates single rows as events arrive.
 * Changes that can alter which rows are enabled end in updatePairedCount(), which keeps the cached
 * paired count in step with the rows.
 */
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

qml::RoleTable<DevicesItem> DevicesModel::roles() {
  using Installation = ::velkor::devices::InstallationDto;
  using Metadata = ::velkor::devices::InstallationMetadata;
  // Each role reads through a chain of members, so a value comes straight from the stored row:
  // Name goes from the item to its installation, then to metadata and name.
  static constexpr auto kRoles = qml::makeRoles<DevicesItem>({
      {InstallationId, "installationId", qml::read<&DevicesItem::installation, &Installation::id>},
      {Identity, "identity", qml::read<&DevicesItem::installation, &Installation::identity>},
      {Version, "version", qml::read<&DevicesItem::installation, &Installation::version>},
      {Enabled, "enabled", qml::read<&DevicesItem::installation, &Installation::enabled>},
      {Timestamp, "timestamp", qml::read<&DevicesItem::installation, &Installation::timestamp>},
      {Name, "name",
       qml::read<&DevicesItem::installation, &Installation::metadata, &Metadata::name>},
      {DeviceType, "deviceType",
       qml::read<&DevicesItem::installation, &Installation::metadata, &Metadata::deviceType>},
      {FcmToken, "fcmToken",
       qml::read<&DevicesItem::installation, &Installation::metadata, &Metadata::fcmToken>},
      {IsCurrentDevice, "isCurrentDevice", qml::read<&DevicesItem::isCurrentDevice>},
  });
  return kRoles;
}

// A reset makes views drop what they know of the old rows, so no row-by-row comparison is needed.
// The count signal goes out even if the new list has the same length.
void DevicesModel::setItems(std::vector<DevicesItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
  updatePairedCount();
}

void DevicesModel::addItem(DevicesItem item) {
  // The row number is taken before the insertion. With three rows present the new one is announced
  // as row 3 and the count becomes 4.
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
  // InstallationId and IsCurrentDevice are left out: the row was found by the same id, and
  // setInstallation() does not touch the current-device flag.
  static constexpr int kRoles[] = {Identity, Version,    Enabled, Timestamp,
                                   Name,     DeviceType, FcmToken};
  dataChanged(index, index, kRoles);
  // The new record may have a different enabled flag, which the paired count depends on.
  updatePairedCount();
}

// An unknown id changes nothing. A name has no effect on the paired count, so no recount follows.
void DevicesModel::updateItemName(const std::string& installationId, const std::string& name) {
  const int row = findIndexByInstallationId(installationId);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)].setName(name);
  const qml::QModelIndex index = createIndex(row, 0);
  static constexpr int kRoles[] = {Name};
  dataChanged(index, index, kRoles);
}

// Returns -1 when no row matches; callers have to test for that before converting the result to an
// unsigned index.
int DevicesModel::findIndexByInstallationId(const std::string& installationId) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].installation().id == installationId) return static_cast<int>(row);
  }
  return -1;
}

// A device counts as set up once its row exists and has a name. A missing row and a row with an
// empty name both give false.
bool DevicesModel::getIsDeviceSetup(const std::string& installationId) const {
  const int row = findIndexByInstallationId(installationId);
  return row >= 0 && !items_[static_cast<std::size_t>(row)].name().empty();
}

// Recounts from the rows instead of adjusting by one, so it is right after any kind of change. If
// two of three rows are enabled and the cached value is 1, it stores 2 and signals; a further call
// finds 2 again and stays silent.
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
