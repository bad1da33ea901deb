/*
 * Serves a flat list of requests to QML, replaced as a whole by setItems. bridgedType publishes
 * the row count as a property with a change signal, and roles ties each role number to a getter of
 * PendingRequestItem.
 */
#include "app/modules/shared_models/pending_request_model.h"

#include <utility>

namespace velkor::shared_models {

const qml::BridgedType<PendingRequestModel>& PendingRequestModel::bridgedType() {
  using B = qml::BridgedType<PendingRequestModel>;
  static const B type{"PendingRequestModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &PendingRequestModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<PendingRequestModel> PendingRequestModel::newPendingRequestModel() {
  return qml::makeBridged<PendingRequestModel>();
}

int PendingRequestModel::rowCount(const qml::QModelIndex& parent) const {
  // A flat list has no children: with three items the invalid root index gives 3, while the index
  // of a row gives 0.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<PendingRequestItem> PendingRequestModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<PendingRequestItem>({
      {Id, "id", qml::read<&PendingRequestItem::id>},
      {PubKey, "pubKey", qml::read<&PendingRequestItem::pubKey>},
      {ChatId, "chatId", qml::read<&PendingRequestItem::chatId>},
      {CommunityId, "communityId", qml::read<&PendingRequestItem::communityId>},
      {State, "state", qml::read<&PendingRequestItem::state>},
      {Our, "our", qml::read<&PendingRequestItem::our>},
  });
  return kRoles;
}

void PendingRequestModel::setItems(std::vector<PendingRequestItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  // Sent after the reset has ended, so a listener that reads count gets the new size. It is sent
  // even if the size stays the same.
  emitSignal(kCountChanged);
}

}  // namespace velkor::shared_models
