/*
 * Holds a community's permissions as rows and answers id lookups by linear search. Adding or
 * replacing rows copies the items, and those copies still point at the same criteria and chat
 * models as the caller's. updateItem relies on this: it refills a row's existing sub-models in
 * place rather than swapping them, so whatever is bound to them keeps working.
 */
#include "app/modules/shared_models/token_permissions_model.h"

#include <array>
#include <span>

namespace velkor::shared_models {

const qml::BridgedType<TokenPermissionsModel>& TokenPermissionsModel::bridgedType() {
  using B = qml::BridgedType<TokenPermissionsModel>;
  static const B type{
      "TokenPermissionsModel",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged)},
      {B::slot("getCount", &TokenPermissionsModel::getCount),
       B::slot("belongsToChat", &TokenPermissionsModel::belongsToChat, {"permissionId", "chatId"})},
      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<TokenPermissionsModel> TokenPermissionsModel::newTokenPermissionsModel() {
  return qml::makeBridged<TokenPermissionsModel>();
}

int TokenPermissionsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

// "id" and "key" both read getId, so they always carry the same value. The two list roles hand out
// the sub-models themselves, letting a delegate use them as nested lists.
qml::RoleTable<TokenPermissionItem> TokenPermissionsModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<TokenPermissionItem>({
      {Id, "id", qml::read<&TokenPermissionItem::getId>},
      {Key, "key", qml::read<&TokenPermissionItem::getId>},
      {PermissionType, "permissionType", qml::read<&TokenPermissionItem::getType>},
      {HoldingsListModel, "holdingsListModel", qml::read<&TokenPermissionItem::getTokenCriteria>},
      {ChannelsListModel, "channelsListModel", qml::read<&TokenPermissionItem::getChatList>},
      {IsPrivate, "isPrivate", qml::read<&TokenPermissionItem::getIsPrivate>},
      {TokenCriteriaMet, "tokenCriteriaMet", qml::read<&TokenPermissionItem::getTokenCriteriaMet>},
  });
  return kRoles;
}

void TokenPermissionsModel::setItems(const std::vector<TokenPermissionItem>& items) {
  beginResetModel();
  // Only the rows are copied; their sub-models are shared with the vector passed in.
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
}

void TokenPermissionsModel::addItem(const TokenPermissionItem& item) {
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
}

int TokenPermissionsModel::findIndexById(const std::string& id) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].getId() == id) return static_cast<int>(i);
  }
  // -1 stands for no match; callers test for it before indexing.
  return -1;
}

TokenPermissionItem TokenPermissionsModel::getItemById(const std::string& id) const {
  const int index = findIndexById(id);
  // An unknown id gives the empty record, recognisable by its empty id and null sub-models. A
  // found row is returned as a copy, but changes made through its sub-models show up in this list
  // too.
  return index < 0 ? TokenPermissionItem() : items_[static_cast<std::size_t>(index)];
}

// The row keeps its own id even when the given item carries another one. Scalar fields are written
// directly, which the friend declaration in TokenPermissionItem permits.
void TokenPermissionsModel::updateItem(const std::string& id, const TokenPermissionItem& item) {
  const int index = findIndexById(id);
  // An empty record has no sub-models to copy from, so it is ignored before anything is written.
  if (index < 0 || item.getTokenCriteria() == nullptr || item.getChatList() == nullptr) return;
  TokenPermissionItem& row = items_[static_cast<std::size_t>(index)];
  row.type_ = item.getType();
  // Earlier copies of this row see the new criteria and chats through the shared models, but keep
  // their old type and flags.
  row.tokenCriteria_->setItems(item.getTokenCriteria()->getItems());
  row.chatList_->setItems(item.getChatList()->getItems());
  row.isPrivate_ = item.getIsPrivate();
  row.tokenCriteriaMet_ = item.getTokenCriteriaMet();
  // The chats' model object stays; it has announced its own reset.
  static constexpr std::array<int, 6> kRoles{
      Id, Key, PermissionType, HoldingsListModel, IsPrivate, TokenCriteriaMet};
  const qml::QModelIndex at = createIndex(index, 0);
  // Announces one row only. The number of rows is unchanged, so countChanged is not emitted.
  dataChanged(at, at, std::span<const int>(kRoles));
}

bool TokenPermissionsModel::belongsToChat(const std::string& permissionId,
                                          const std::string& chatId) const {
  const int index = findIndexById(permissionId);
  if (index < 0) return false;
  // getItems returns a temporary copy, which the range-for keeps alive for the whole loop.
  for (const auto& chat : items_[static_cast<std::size_t>(index)].getChatList()->getItems()) {
    if (chat.key == chatId) return true;
  }
  return false;
}

void TokenPermissionsModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
