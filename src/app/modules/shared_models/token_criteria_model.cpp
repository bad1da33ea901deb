#include "app/modules/shared_models/token_criteria_model.h"

namespace velkor::shared_models {

namespace {
constexpr std::int64_t kEnsType = 3;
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

void TokenCriteriaModel::data(const qml::QModelIndex& index, int role,
                              qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const TokenCriteriaItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Key:
      result.setStringVal(item.type == kEnsType ? item.ensPattern : item.symbol);
      break;
    case Type:
      result.setIntVal(item.type);
      break;
    case Symbol:
    case ShortName:
    case Name:
      result.setStringVal(item.symbol);
      break;
    case Amount:
      result.setFloatVal(item.amount);
      break;
    case Available:
      result.setBoolVal(item.criteriaMet);
      break;
    default:
      break;
  }
}

qml::RoleNames TokenCriteriaModel::roleNames() const {
  return {{Key, "key"},   {Type, "type"},     {Symbol, "symbol"},      {ShortName, "shortName"},
          {Name, "name"}, {Amount, "amount"}, {Available, "available"}};
}

void TokenCriteriaModel::addItem(const TokenCriteriaItem& item) {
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
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
