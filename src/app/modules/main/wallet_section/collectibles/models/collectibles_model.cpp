/*
 * Grid list model that shows real rows followed, while a fetch runs, by a block of kLoadingRows
 * placeholders. loadingItemsStartIdx_ holds where that block begins, or -1 when there is none;
 * setItems() and appendItems() take the block out first and put it back after. Paging starts with
 * canFetchMore() and fetchMore(), which sends kRequestFetch, and progress is reported back through
 * setIsFetching(), setIsError() and setAllCollectiblesLoaded(). A row's trait lists are served as
 * nested models, cached per collectible.
 */
#include "app/modules/main/wallet_section/collectibles/models/collectibles_model.h"

namespace velkor::wallet_section {

const qml::BridgedType<CollectiblesModel>& CollectiblesModel::bridgedType() {
  using B = qml::BridgedType<CollectiblesModel>;
  using T = qml::QMetaType;
  using M = CollectiblesModel;
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kIsFetchingChanged), B::signal(kIsErrorChanged),
       B::signal(kAllCollectiblesLoadedChanged), B::signal(kRequestFetch)},
      {B::slot("getCount", &M::getCount), B::slot("getIsFetching", &M::getIsFetching),
       B::slot("getIsError", &M::getIsError),
       B::slot("getAllCollectiblesLoaded", &M::getAllCollectiblesLoaded)},
      {B::property("count", T::Int, "getCount", {}, kCountChanged),
       B::property("isFetching", T::Bool, "getIsFetching", {}, kIsFetchingChanged),
       B::property("isError", T::Bool, "getIsError", {}, kIsErrorChanged),
       B::property("allCollectiblesLoaded", T::Bool, "getAllCollectiblesLoaded", {},
                   kAllCollectiblesLoadedChanged)}};
  return type;
}

std::shared_ptr<CollectiblesModel> CollectiblesModel::newModel() {
  return qml::makeBridged<CollectiblesModel>();
}

int CollectiblesModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

const CollectibleTraitModel& CollectiblesModel::traitModel(const CollectiblesItem& item,
                                                           int role) const {
  // Keyed by address, token id and role, not by row, so the same model is found again after rows
  // move. Looking up a new key inserts a null entry, which the next line fills.
  auto& slot = traitModels_[{item.getAddress(), codecs::toDecimal(item.getTokenId()), role}];
  if (slot == nullptr) slot = CollectibleTraitModel::newTraitModel();
  // A role other than Properties or Rankings falls through to the stats.
  const auto& list = role == Properties ? item.getProperties()
                     : role == Rankings ? item.getRankings()
                                        : item.getStats();
  if (slot->items().size() != list.size()) slot->setItems(list);
  return *slot;
}

qml::RoleTable<CollectiblesModel::Cell> CollectiblesModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<Cell>({
      {Id, "id", qml::readItem<&CollectiblesItem::getId>},
      {Address, "address", qml::readItem<&CollectiblesItem::getAddress>},
      {TokenId, "tokenId", qml::readItem<&CollectiblesItem::getTokenId, &codecs::toDecimal>},
      {Name, "name", qml::readItem<&CollectiblesItem::getName>},
      {MediaUrl, "mediaUrl", qml::readItem<&CollectiblesItem::getMediaUrl>},
      {MediaType, "mediaType", qml::readItem<&CollectiblesItem::getMediaType>},
      {ImageUrl, "imageUrl", qml::readItem<&CollectiblesItem::getImageUrl>},
      {BackgroundColor, "backgroundColor", qml::readItem<&CollectiblesItem::getBackgroundColor>},
      {Description, "description", qml::readItem<&CollectiblesItem::getDescription>},
      {Permalink, "permalink", qml::readItem<&CollectiblesItem::getPermalink>},
      {Properties, "properties", traits<Properties>},
      {Rankings, "rankings", traits<Rankings>},
      {Stats, "stats", traits<Stats>},
      {CollectionName, "collectionName", qml::readItem<&CollectiblesItem::getCollectionName>},
      {CollectionSlug, "collectionSlug", qml::readItem<&CollectiblesItem::getCollectionSlug>},
      {CollectionImageUrl, "collectionImageUrl",
       qml::readItem<&CollectiblesItem::getCollectionImageUrl>},
      {IsLoading, "isLoading", qml::readItem<&CollectiblesItem::getIsLoading>},
      {IsPinned, "isPinned", qml::readItem<&CollectiblesItem::getIsPinned>},
  });
  return kRoles;
}

bool CollectiblesModel::canFetchMore(const qml::QModelIndex& /*parent*/) const {
  // Off while a fetch runs, so scrolling does not ask twice. After an error it stays off until
  // setIsError(false).
  return !allCollectiblesLoaded_ && !isFetching_ && !isError_;
}

// Only sends the request; isFetching_ changes when setIsFetching() is called.
void CollectiblesModel::fetchMore(const qml::QModelIndex& /*parent*/) { emitSignal(kRequestFetch); }

void CollectiblesModel::addPlaceholders() {
  // A second block would overwrite the start index of the first, and removePlaceholders() could
  // then no longer find it.
  if (loadingItemsStartIdx_ != -1) return;
  const CollectiblesItem placeholder = CollectiblesItem::initLoadingItem();
  loadingItemsStartIdx_ = getCount();
  // Qt takes the last row inclusively: with 10 rows present, the block spans 10 to 10 +
  // kLoadingRows - 1.
  beginInsertRows(qml::QModelIndex(), loadingItemsStartIdx_,
                  loadingItemsStartIdx_ + kLoadingRows - 1);
  items_.insert(items_.end(), kLoadingRows, placeholder);
  endInsertRows();
  emitSignal(kCountChanged);
}

void CollectiblesModel::removePlaceholders() {
  if (loadingItemsStartIdx_ == -1) return;
  beginRemoveRows(qml::QModelIndex(), loadingItemsStartIdx_,
                  loadingItemsStartIdx_ + kLoadingRows - 1);
  items_.erase(items_.begin() + loadingItemsStartIdx_,
               items_.begin() + loadingItemsStartIdx_ + kLoadingRows);
  // Cleared before endRemoveRows(), so code run by its notification no longer finds a block
  // recorded.
  loadingItemsStartIdx_ = -1;
  endRemoveRows();
  emitSignal(kCountChanged);
}

void CollectiblesModel::setItems(const std::vector<CollectiblesItem>& items) {
  // The block must go before the swap. With 20 real rows the index is 20; replacing them by 5
  // without this step would leave it at 20, and addPlaceholders() would take the block as present
  // and add none.
  if (isFetching_) removePlaceholders();
  beginResetModel();
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
  if (isFetching_) addPlaceholders();
}

void CollectiblesModel::appendItems(const std::vector<CollectiblesItem>& items) {
  if (isFetching_) removePlaceholders();
  // An empty batch would give a last row below the first, which Qt's insert call does not accept.
  // With 4 rows and 3 new ones the range is 4 to 6.
  if (!items.empty()) {
    const int first = getCount();
    beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
    items_.insert(items_.end(), items.begin(), items.end());
    endInsertRows();
  }
  emitSignal(kCountChanged);
  if (isFetching_) addPlaceholders();
}

void CollectiblesModel::setIsFetching(bool value) {
  if (value == isFetching_) return;
  // The rows change before the flag and its signal, so a listener to kIsFetchingChanged finds the
  // placeholders already added or gone.
  if (value) {
    addPlaceholders();
  } else {
    removePlaceholders();
  }
  isFetching_ = value;
  emitSignal(kIsFetchingChanged);
}

void CollectiblesModel::setIsError(bool value) {
  if (value == isError_) return;
  isError_ = value;
  emitSignal(kIsErrorChanged);
}

void CollectiblesModel::setAllCollectiblesLoaded(bool value) {
  if (value == allCollectiblesLoaded_) return;
  allCollectiblesLoaded_ = value;
  emitSignal(kAllCollectiblesLoadedChanged);
}

void CollectiblesModel::dispose() noexcept {
  items_.clear();
  // Each model is disposed of explicitly, because clearing the map only drops its pointers and
  // would leave a model alive that is still held elsewhere.
  for (auto& [key, model] : traitModels_) model->dispose();
  traitModels_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
