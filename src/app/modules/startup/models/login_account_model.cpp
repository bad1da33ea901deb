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

void LoginAccountModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount(index)) return;
  const LoginAccountItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Order:
      result.setIntVal(item.getOrder());
      break;
    case Username:
      result.setStringVal(item.getName());
      break;
    case Icon:
      result.setStringVal(item.getIcon());
      break;
    case ThumbnailImage:
      result.setStringVal(item.getThumbnailImage());
      break;
    case LargeImage:
      result.setStringVal(item.getLargeImage());
      break;
    case KeyUid:
      result.setStringVal(item.getKeyUid());
      break;
    case ColorHash:
      if (item.getColorHash() != nullptr) result.assign(qml::QVariant(*item.getColorHash()));
      break;
    case ColorId:
      result.setIntVal(item.getColorId());
      break;
    case MondrelPairing:
      result.setStringVal(item.getMondrelPairing());
      break;
    case MondrelCreatedAccount:
      result.setBoolVal(item.getMondrelCreatedAccount());
      break;
    default:
      break;
  }
}

qml::RoleNames LoginAccountModel::roleNames() const {
  return {{Order, "order"},
          {Username, "username"},
          {Icon, "icon"},
          {ThumbnailImage, "thumbnailImage"},
          {LargeImage, "largeImage"},
          {KeyUid, "keyUid"},
          {ColorHash, "colorHash"},
          {ColorId, "colorId"},
          {MondrelPairing, "mondrelPairing"},
          {MondrelCreatedAccount, "mondrelCreatedAccount"}};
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
