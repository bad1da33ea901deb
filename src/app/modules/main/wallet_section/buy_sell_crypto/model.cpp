/*
 * Serves the provider rows to QML list views through named roles, and swaps the whole list inside
 * a model reset.
 */
#include "app/modules/main/wallet_section/buy_sell_crypto/model.h"

#include <utility>

namespace velkor::wallet_section {

const qml::BridgedType<BuySellCryptoModel>& BuySellCryptoModel::bridgedType() {
  using B = qml::BridgedType<BuySellCryptoModel>;
  // The three empty lists mean that this type adds no signals, slots or properties to those of the
  // base list model.
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<BuySellCryptoModel> BuySellCryptoModel::newModel() {
  return qml::makeBridged<BuySellCryptoModel>();
}

// A valid parent stands for a row, and rows have no children here; only the invisible root reports
// the item count.
int BuySellCryptoModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

// Ties each role number to the name QML delegates use and to the getter that reads it. A new field
// needs an entry here as well as in the `Role` enum.
qml::RoleTable<BuySellCryptoItem> BuySellCryptoModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<BuySellCryptoItem>({
      {Name, "name", qml::read<&BuySellCryptoItem::getName>},
      {Description, "description", qml::read<&BuySellCryptoItem::getDescription>},
      {Fees, "fees", qml::read<&BuySellCryptoItem::getFees>},
      {LogoUrl, "logoUrl", qml::read<&BuySellCryptoItem::getLogoUrl>},
      {SiteUrl, "siteUrl", qml::read<&BuySellCryptoItem::getSiteUrl>},
      {Hostname, "hostname", qml::read<&BuySellCryptoItem::getHostname>},
  });
  return kRoles;
}

// The swap has to sit between the two reset calls, so that attached views drop their old row
// indexes and read the count again.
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
