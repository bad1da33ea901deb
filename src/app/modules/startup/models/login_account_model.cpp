#include "app/modules/startup/models/login_account_model.h"

namespace velkor::startup {

const qml::BridgedType<LoginAccountModel>& LoginAccountModel::bridgedType() {
  using B = qml::BridgedType<LoginAccountModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<LoginAccountModel> LoginAccountModel::newModel() {
  return qml::makeBridged<LoginAccountModel>();
}

int LoginAccountModel::rowCount(const qml::QModelIndex& /*parent*/) const {
  return static_cast<int>(items_.size());
}

qml::RoleTable<LoginAccountItem> LoginAccountModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<LoginAccountItem>({
      {Order, "order", qml::read<&LoginAccountItem::getOrder>},
      {Username, "username", qml::read<&LoginAccountItem::getName>},
      {Icon, "icon", qml::read<&LoginAccountItem::getIcon>},
      {ThumbnailImage, "thumbnailImage", qml::read<&LoginAccountItem::getThumbnailImage>},
      {LargeImage, "largeImage", qml::read<&LoginAccountItem::getLargeImage>},
      {KeyUid, "keyUid", qml::read<&LoginAccountItem::getKeyUid>},
      {ColorHash, "colorHash", qml::read<&LoginAccountItem::getColorHash>},
      {ColorId, "colorId", qml::read<&LoginAccountItem::getColorId>},
      {MondrelPairing, "mondrelPairing", qml::read<&LoginAccountItem::getMondrelPairing>},
      {MondrelCreatedAccount, "mondrelCreatedAccount",
       qml::read<&LoginAccountItem::getMondrelCreatedAccount>},
  });
  return kRoles;
}

void LoginAccountModel::setItems(const std::vector<LoginAccountItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
}

LoginAccountItem LoginAccountModel::getItemAtIndex(std::int64_t index) const {
  if (index < 0 || index >= static_cast<std::int64_t>(items_.size())) return {};
  return items_[static_cast<std::size_t>(index)];
}

}  // namespace velkor::startup
