/*
 * Offers one trait list to QML as a flat list model with a count. Its contents are replaced whole
 * through setItems(), and the role table says which getter serves each named column.
 */
#include "app/modules/main/wallet_section/collectibles/models/collectible_trait_model.h"

#include <utility>

namespace velkor::wallet_section {

const qml::BridgedType<CollectibleTraitModel>& CollectibleTraitModel::bridgedType() {
  using B = qml::BridgedType<CollectibleTraitModel>;
  using T = qml::QMetaType;
  static const B type{"TraitModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &CollectibleTraitModel::getCount)},
                      {B::property("count", T::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<CollectibleTraitModel> CollectibleTraitModel::newTraitModel() {
  return qml::makeBridged<CollectibleTraitModel>();
}

int CollectibleTraitModel::rowCount(const qml::QModelIndex& parent) const {
  // A valid parent means a row is being asked for its children; a flat list has none, and Qt
  // expects 0 there.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<CollectibleTraitItem> CollectibleTraitModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<CollectibleTraitItem>({
      {TraitType, "traitType", qml::read<&CollectibleTraitItem::getTraitType>},
      {Value, "value", qml::read<&CollectibleTraitItem::getValue>},
      {DisplayType, "displayType", qml::read<&CollectibleTraitItem::getDisplayType>},
      {MaxValue, "maxValue", qml::read<&CollectibleTraitItem::getMaxValue>},
  });
  return kRoles;
}

void CollectibleTraitModel::setItems(std::vector<CollectibleTraitItem> items) {
  // The swap has to sit between the begin and end calls, so that attached views drop their old row
  // positions and read again. The count signal follows even if the size stays the same.
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

void CollectibleTraitModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
