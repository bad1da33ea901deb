#include "app/modules/main/wallet_section/buy_sell_crypto/model.h"

#include <utility>

namespace velkor::wallet_section {

const qml::BridgedType<BuySellCryptoModel>& BuySellCryptoModel::bridgedType() {
  using B = qml::BridgedType<BuySellCryptoModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<BuySellCryptoModel> BuySellCryptoModel::newModel() {
  return qml::makeBridged<BuySellCryptoModel>();
}

int BuySellCryptoModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

void BuySellCryptoModel::data(const qml::QModelIndex& index, int role,
                              qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(items_.size())) {
    return;
  }
  const auto& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Name:
      result.setStringVal(item.name);
      break;
    case Description:
      result.setStringVal(item.description);
      break;
    case Fees:
      result.setStringVal(item.fees);
      break;
    case LogoUrl:
      result.setStringVal(item.logoUrl);
      break;
    case SiteUrl:
      result.setStringVal(item.siteUrl);
      break;
    case Hostname:
      result.setStringVal(item.hostname);
      break;
    default:
      break;
  }
}

qml::RoleNames BuySellCryptoModel::roleNames() const {
  return {{Name, "name"},       {Description, "description"}, {Fees, "fees"},
          {LogoUrl, "logoUrl"}, {SiteUrl, "siteUrl"},         {Hostname, "hostname"}};
}

void BuySellCryptoModel::setItems(std::vector<BuySellCryptoItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

void BuySellCryptoModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
