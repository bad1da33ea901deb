#include "app/modules/shared_models/token_list_model.h"

namespace velkor::shared_models {

const qml::BridgedType<TokenListModel>& TokenListModel::bridgedType() {
  using B = qml::BridgedType<TokenListModel>;
  static const B type{"TokenListModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &TokenListModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<TokenListModel> TokenListModel::newTokenListModel() {
  return qml::makeBridged<TokenListModel>();
}

int TokenListModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

void TokenListModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const TokenListItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Key:
      result.setStringVal(item.key);
      break;
    case Name:
      result.setStringVal(item.name);
      break;
    case ShortName:
    case Symbol:
      result.setStringVal(item.symbol);
      break;
    case Color:
      result.setStringVal(item.color);
      break;
    case Icon:
      result.setStringVal(item.image);
      break;
    case Category:
      result.setIntVal(item.category);
      break;
    default:
      break;
  }
}

qml::RoleNames TokenListModel::roleNames() const {
  return {{Key, "key"},     {Name, "name"}, {ShortName, "shortName"}, {Symbol, "symbol"},
          {Color, "color"}, {Icon, "icon"}, {Category, "category"}};
}

void TokenListModel::setItems(const std::vector<TokenListItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
}

void TokenListModel::addItems(const std::vector<TokenListItem>& items) {
  if (items.empty()) return;
  const int first = getCount();
  beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
  items_.insert(items_.end(), items.begin(), items.end());
  endInsertRows();
  emitSignal(kCountChanged);
}

bool TokenListModel::hasItem(const std::string& symbol) const {
  for (const TokenListItem& item : items_) {
    if (item.symbol == symbol) return true;
  }
  return false;
}

void TokenListModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
