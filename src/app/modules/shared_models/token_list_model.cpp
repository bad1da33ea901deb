/*
 * Feeds QML the choices for a permission criterion from a vector of TokenListItem. setItems
 * replaces the whole list with a model reset, while addItems appends a batch as one row insertion.
 * Both emit countChanged after the base model's closing call, so a handler that reads count gets
 * the new size.
 */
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

qml::RoleTable<TokenListItem> TokenListModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<TokenListItem>({
      {Key, "key", qml::read<&TokenListItem::key>},
      {Name, "name", qml::read<&TokenListItem::name>},
      {ShortName, "shortName", qml::read<&TokenListItem::symbol>},
      {Symbol, "symbol", qml::read<&TokenListItem::symbol>},
      {Color, "color", qml::read<&TokenListItem::color>},
      {Icon, "icon", qml::read<&TokenListItem::image>},
      {Category, "category", qml::read<&TokenListItem::category>},
  });
  return kRoles;
}

void TokenListModel::setItems(const std::vector<TokenListItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
}

void TokenListModel::addItems(const std::vector<TokenListItem>& items) {
  // An empty batch has no valid row range: with 3 rows present, first would be 3 and last 2.
  if (items.empty()) return;
  const int first = getCount();
  // The last index is inclusive, hence the minus one: 2 items added to 3 rows announce rows 3 to
  // 4. The batch must not be this model's own items(), since the vector can't insert a range of
  // itself.
  beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
  items_.insert(items_.end(), items.begin(), items.end());
  endInsertRows();
  emitSignal(kCountChanged);
}

bool TokenListModel::hasItem(const std::string& symbol) const {
  // A linear search on the exact symbol, case included; key and name play no part.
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
