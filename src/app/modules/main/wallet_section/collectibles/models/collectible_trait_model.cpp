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
  return parent.isValid() ? 0 : getCount();
}

void CollectibleTraitModel::data(const qml::QModelIndex& index, int role,
                                 qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const auto& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case TraitType:
      result.setStringVal(item.traitType);
      break;
    case Value:
      result.setStringVal(item.value);
      break;
    case DisplayType:
      result.setStringVal(item.displayType);
      break;
    case MaxValue:
      result.setStringVal(item.maxValue);
      break;
    default:
      break;
  }
}

qml::RoleNames CollectibleTraitModel::roleNames() const {
  return {{TraitType, "traitType"},
          {Value, "value"},
          {DisplayType, "displayType"},
          {MaxValue, "maxValue"}};
}

void CollectibleTraitModel::setItems(std::vector<CollectibleTraitItem> items) {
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
