/*
 * Feeds QML a list of related accounts with name, colour and emoji. setItems replaces the whole
 * list inside a model reset and then signals the count; the length comes from rowCount and the
 * cell values from the getters in the role table. Length and rows rest on the same vector, so they
 * cannot drift apart.
 */
#include "app/modules/main/profile_section/wallet/accounts/related_accounts_model.h"

namespace velkor::profile_section::wallet_accounts {

const qml::BridgedType<RelatedAccountsModel>& RelatedAccountsModel::bridgedType() {
  using B = qml::BridgedType<RelatedAccountsModel>;
  // Built on the first call and shared by later ones. The property finds its getter by the slot's
  // text name, so the two strings must match.
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &RelatedAccountsModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<RelatedAccountsModel> RelatedAccountsModel::newModel() {
  return qml::makeBridged<RelatedAccountsModel>();
}

int RelatedAccountsModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children of their own.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<RelatedAccountItem> RelatedAccountsModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<RelatedAccountItem>({
      {Name, "name", qml::read<&RelatedAccountItem::getName>},
      {ColorId, "colorId", qml::read<&RelatedAccountItem::getColorId>},
      {Emoji, "emoji", qml::read<&RelatedAccountItem::getEmoji>},
  });
  return kRoles;
}

void RelatedAccountsModel::setItems(const std::vector<RelatedAccountItem>& items) {
  beginResetModel();
  // The assignment has to sit between the begin and end calls, because Qt requires a view to hear
  // of a reset before the data changes. The count signal comes last, so a handler reads the new
  // size.
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
}

}  // namespace velkor::profile_section::wallet_accounts
