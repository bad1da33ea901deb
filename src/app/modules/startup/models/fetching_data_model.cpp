#include "app/modules/startup/models/fetching_data_model.h"

#include <algorithm>

namespace velkor::startup {

const FetchingEntities& expectedFetchingEntities() {
  static const FetchingEntities entities{
      {"profile", "profile"},   {"contacts", "contact-book"}, {"communities", "communities"},
      {"settings", "settings"}, {"keypairs", "wallet"},       {"watchOnlyAccounts", "wallet"}};
  return entities;
}

const qml::BridgedType<FetchingDataModel>& FetchingDataModel::bridgedType() {
  using B = qml::BridgedType<FetchingDataModel>;
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &FetchingDataModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", "", kCountChanged)}};
  return type;
}

std::shared_ptr<FetchingDataModel> FetchingDataModel::newModel() {
  return qml::makeBridged<FetchingDataModel>();
}

int FetchingDataModel::rowCount(const qml::QModelIndex& /*parent*/) const {
  return static_cast<int>(items_.size());
}

qml::RoleTable<FetchingDataItem> FetchingDataModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<FetchingDataItem>({
      {Entity, "entity", qml::read<&FetchingDataItem::entity>},
      {Icon, "icon", qml::read<&FetchingDataItem::icon>},
      {LoadedMessages, "loadedMessages", qml::read<&FetchingDataItem::loadedMessages>},
      {TotalMessages, "totalMessages", qml::read<&FetchingDataItem::totalMessages>},
  });
  return kRoles;
}

void FetchingDataModel::init(const FetchingEntities& entities) {
  allTotalsSet_ = false;
  beginResetModel();
  items_.clear();
  items_.reserve(entities.size());
  for (const auto& [entity, icon] : entities)
    items_.push_back(FetchingDataItem::newItem(entity, icon));
  endResetModel();
  emitSignal(kCountChanged);
}

bool FetchingDataModel::evaluateWhetherToProcessReceivedData(std::uint64_t backedUpMsgClock,
                                                             const FetchingEntities& entities) {
  const std::uint64_t known = lastKnownBackedUpMsgClock_;
  if (known < backedUpMsgClock) {
    init(entities);
    lastKnownBackedUpMsgClock_ = backedUpMsgClock;
  }
  return backedUpMsgClock >= known;
}

std::int64_t FetchingDataModel::findIndexForEntity(const std::string& entity) const {
  const auto at = std::find_if(items_.begin(), items_.end(), [&](const FetchingDataItemPtr& item) {
    return item->entity() == entity;
  });
  return at == items_.end() ? -1 : static_cast<std::int64_t>(at - items_.begin());
}

void FetchingDataModel::reevaluateAllTotals() {
  allTotalsSet_ = std::all_of(items_.begin(), items_.end(),
                              [](const FetchingDataItemPtr& item) { return item->totalKnown(); });
}

void FetchingDataModel::updateTotalMessages(const std::string& entity, std::int64_t totalMessages) {
  const std::int64_t row = findIndexForEntity(entity);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)]->setTotalMessages(totalMessages);
  reevaluateAllTotals();
  const qml::QModelIndex index = createIndex(static_cast<int>(row), 0);
  static constexpr int kRoles[] = {TotalMessages, LoadedMessages};
  dataChanged(index, index, kRoles);
}

void FetchingDataModel::removeSection(const std::string& entity) {
  const std::int64_t row = findIndexForEntity(entity);
  if (row < 0) return;
  beginRemoveRows(qml::QModelIndex(), static_cast<int>(row), static_cast<int>(row));
  items_.erase(items_.begin() + row);
  endRemoveRows();
  emitSignal(kCountChanged);
  reevaluateAllTotals();
}

void FetchingDataModel::receivedMessageAtPosition(const std::string& entity,
                                                  std::int64_t position) {
  const std::int64_t row = findIndexForEntity(entity);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)]->receivedMessageAtPosition(position);
  const qml::QModelIndex index = createIndex(static_cast<int>(row), 0);
  static constexpr int kRoles[] = {LoadedMessages};
  dataChanged(index, index, kRoles);
}

bool FetchingDataModel::allMessagesLoaded() const {
  return allTotalsSet_ &&
         std::all_of(items_.begin(), items_.end(),
                     [](const FetchingDataItemPtr& item) { return item->loaded(); });
}

bool FetchingDataModel::isEntityLoaded(const std::string& entity) const {
  const std::int64_t row = findIndexForEntity(entity);
  return row >= 0 && items_[static_cast<std::size_t>(row)]->loaded();
}

}  // namespace velkor::startup
