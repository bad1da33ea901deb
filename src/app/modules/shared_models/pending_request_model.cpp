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
  return parent.isValid() ? 0 : getCount();
}

void PendingRequestModel::data(const qml::QModelIndex& index, int role,
                               qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const PendingRequestItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Id:
      result.setStringVal(item.id);
      break;
    case PubKey:
      result.setStringVal(item.pubKey);
      break;
    case ChatId:
      result.setStringVal(item.chatId);
      break;
    case CommunityId:
      result.setStringVal(item.communityId);
      break;
    case State:
      result.setIntVal(item.state);
      break;
    case Our:
      result.setStringVal(item.our);
      break;
    default:
      break;
  }
}

qml::RoleNames PendingRequestModel::roleNames() const {
  return {{Id, "id"},       {PubKey, "pubKey"}, {ChatId, "chatId"}, {CommunityId, "communityId"},
          {State, "state"}, {Our, "our"}};
}

void PendingRequestModel::setItems(std::vector<PendingRequestItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

}  // namespace velkor::shared_models
