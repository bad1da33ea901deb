/*
 * Implements an append-or-replace list of chats exposed to QML through the bridge. Mutations go
 * through addItem or setItems, which change the stored vector between the matching begin and end
 * calls and then emit countChanged. The count property names that signal as its notifier, so a new
 * mutator has to keep the same sequence.
 */
#include "app/modules/shared_models/token_permission_chat_list_model.h"

namespace velkor::shared_models {

const qml::BridgedType<TokenPermissionChatListModel>& TokenPermissionChatListModel::bridgedType() {
  using B = qml::BridgedType<TokenPermissionChatListModel>;
  // Built once, on the first call, then shared by every instance.
  static const B type{"TokenPermissionChatListModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &TokenPermissionChatListModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<TokenPermissionChatListModel>
TokenPermissionChatListModel::newTokenPermissionChatListModel() {
  return qml::makeBridged<TokenPermissionChatListModel>();
}

int TokenPermissionChatListModel::rowCount(const qml::QModelIndex& parent) const {
  // A valid parent is a row, and rows of this flat list have no children.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<TokenPermissionChatListItem> TokenPermissionChatListModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<TokenPermissionChatListItem>({
      {Key, "key", qml::read<&TokenPermissionChatListItem::key>},
  });
  return kRoles;
}

void TokenPermissionChatListModel::addItem(const TokenPermissionChatListItem& item) {
  // Taken before the push, so it is the index the new row will get: 0 for an empty list, 3 when
  // three rows exist. Duplicates are not checked.
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
}

void TokenPermissionChatListModel::setItems(const std::vector<TokenPermissionChatListItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
}

void TokenPermissionChatListModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
