/*
 * Exposes a list of permission criteria to QML. The role table maps each role name to a reader of
 * one item, and bridgedType ties the count property to getCount and countChanged. addItem and
 * setItems change the vector between the base model's begin and end calls and emit countChanged
 * last, so listeners that read the count see the finished list.
 */
#include "app/modules/shared_models/token_criteria_model.h"

namespace velkor::shared_models {

namespace {
constexpr std::int64_t kEnsType = 3;

// An ENS criterion is known by its name pattern, a token by its symbol.
void key(const TokenCriteriaItem& item, qml::QVariant& result) {
  result.setStringVal(item.type == kEnsType ? item.ensPattern : item.symbol);
}
}  // namespace

const qml::BridgedType<TokenCriteriaModel>& TokenCriteriaModel::bridgedType() {
  using B = qml::BridgedType<TokenCriteriaModel>;
  static const B type{"TokenCriteriaModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &TokenCriteriaModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<TokenCriteriaModel> TokenCriteriaModel::newTokenCriteriaModel() {
  return qml::makeBridged<TokenCriteriaModel>();
}

int TokenCriteriaModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<TokenCriteriaItem> TokenCriteriaModel::roles() {
  // The key role needs a function of its own because its source depends on the item's type. The
  // ENS pattern has no role of its own, so it reaches QML only as the key.
  static constexpr auto kRoles = qml::makeRoles<TokenCriteriaItem>({
      {Key, "key", key},
      {Type, "type", qml::read<&TokenCriteriaItem::type>},
      {Symbol, "symbol", qml::read<&TokenCriteriaItem::symbol>},
      {ShortName, "shortName", qml::read<&TokenCriteriaItem::symbol>},
      {Name, "name", qml::read<&TokenCriteriaItem::symbol>},
      {Amount, "amount", qml::read<&TokenCriteriaItem::amount>},
      {Available, "available", qml::read<&TokenCriteriaItem::criteriaMet>},
      {AmountText, "amountText", qml::read<&TokenCriteriaItem::amountText>},
  });
  return kRoles;
}

void TokenCriteriaModel::addItem(const TokenCriteriaItem& item) {
  // Taken before the push, so it is the index the new row will have: with 2 rows present, first
  // and last are both 2.
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
}

void TokenCriteriaModel::setItems(const std::vector<TokenCriteriaItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
}

void TokenCriteriaModel::dispose() noexcept {
  // Leaves getCount at 0 before the base class disposes of itself; nothing is emitted here.
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
