#include "app/modules/main/stickers/models/sticker_pack_list.h"

#include <algorithm>

#include "app/modules/main/stickers/io_interface.h"

namespace velkor::stickers_module {

const qml::BridgedType<StickerPackList>& StickerPackList::bridgedType() {
  using B = qml::BridgedType<StickerPackList>;
  using L = StickerPackList;
  static const B type{"StickerPackList",
                      qml::QAbstractListModel::staticMetaObject(),
                      {},
                      {B::slot("findIndexById", &L::findIndexById, {"packId", "mustBeInstalled"}),
                       B::slot("getStickers", &L::getStickers),
                       B::slot("findStickersById", &L::findStickersById, {"packId"}),
                       B::slot("getFoundStickers", &L::getFoundStickers),
                       B::slot("rowData", &L::rowData, {"row", "data"})},
                      {}};
  return type;
}

std::shared_ptr<StickerPackList> StickerPackList::newStickerPackList(StickersInterface& delegate) {
  return qml::makeBridged<StickerPackList>(delegate);
}

StickerPackList::StickerPackList(StickersInterface& delegate)
    : delegate_(delegate), retired_(shared_models::ReleaseLater::create()) {}

int StickerPackList::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(packs_.size());
}

const StickerPackList::Row* StickerPackList::rowAt(std::int64_t row) const {
  if (row < 0 || row >= static_cast<std::int64_t>(packs_.size())) return nullptr;
  return &packs_[static_cast<std::size_t>(row)];
}

void StickerPackList::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid()) return;
  const Row* row = rowAt(index.row());
  if (row == nullptr) return;
  switch (role) {
    case Author:
      result.setStringVal(row->pack.author);
      break;
    case PackId:
      result.setStringVal(row->pack.id);
      break;
    case Name:
      result.setStringVal(row->pack.name);
      break;
    case Price:
      result.setStringVal(delegate_.wei2Eth(row->pack.price));
      break;
    case Preview:
      result.setStringVal(row->pack.preview);
      break;
    case Stickers:
      result.assign(qml::QVariant(*row->stickers));
      break;
    case Thumbnail:
      result.setStringVal(row->pack.thumbnail);
      break;
    case Installed:
      result.setBoolVal(row->installed);
      break;
    case Bought:
      result.setBoolVal(row->bought);
      break;
    case Pending:
      result.setBoolVal(row->pending);
      break;
    default:
      break;
  }
}

qml::RoleNames StickerPackList::roleNames() const {
  return {{Author, "author"},       {PackId, "packId"},       {Name, "name"},
          {Price, "price"},         {Preview, "preview"},     {Stickers, "stickers"},
          {Thumbnail, "thumbnail"}, {Installed, "installed"}, {Bought, "bought"},
          {Pending, "pending"}};
}

int StickerPackList::findIndexById(const std::string& packId, bool mustBeInstalled) const {
  for (std::size_t row = 0; row < packs_.size(); ++row) {
    if (packs_[row].pack.id == packId && (!mustBeInstalled || packs_[row].installed)) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

qml::QVariant StickerPackList::getStickers() const {
  const Row* row = rowAt(packIdToRetrieve_);
  return row == nullptr ? qml::QVariant() : qml::QVariant(*row->stickers);
}

void StickerPackList::findStickersById(const std::string& packId) {
  foundStickers_ = qml::QVariant();
  const int row = findIndexById(packId, false);
  if (row >= 0) foundStickers_ = qml::QVariant(*packs_[static_cast<std::size_t>(row)].stickers);
}

std::string StickerPackList::rowData(int row, const std::string& data) {
  const Row* found = rowAt(row);
  if (found == nullptr) return "";
  packIdToRetrieve_ = row;
  const auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
  if (data == "author") return found->pack.author;
  if (data == "name") return found->pack.name;
  if (data == "price") return delegate_.wei2Eth(found->pack.price);
  if (data == "preview") return found->pack.preview;
  if (data == "thumbnail") return found->pack.thumbnail;
  if (data == "installed") return flag(found->installed);
  if (data == "bought") return flag(found->bought);
  if (data == "pending") return flag(found->pending);
  return "";
}

void StickerPackList::addStickerPackToList(const StickerPackItem& pack,
                                           std::shared_ptr<StickerList> stickers, bool installed,
                                           bool bought, bool pending) {
  if (stickers == nullptr) stickers = StickerList::newStickerList(pack.stickers);
  beginInsertRows(qml::QModelIndex(), 0, 0);
  packs_.insert(packs_.begin(), Row{pack, std::move(stickers), installed, bought, pending});
  endInsertRows();
}

void StickerPackList::updateStickerPackInList(const std::string& packId, bool installed,
                                              bool pending) {
  const int first = findIndexById(packId, false);
  if (first < 0) return;
  const qml::QModelIndex index = createIndex(first, 0);
  for (Row& row : packs_) {
    if (row.pack.id != packId) continue;
    row.installed = installed;
    row.pending = pending;
  }
  static constexpr int kRoles[] = {Installed, Pending};
  dataChanged(index, index, kRoles);
}

bool StickerPackList::hasKey(const std::string& packId) const {
  return std::any_of(packs_.begin(), packs_.end(),
                     [&](const Row& row) { return row.pack.id == packId; });
}

void StickerPackList::clear() {
  beginResetModel();
  std::vector<Row> gone = std::move(packs_);
  packs_.clear();
  // A found list would point at a released row.
  foundStickers_ = qml::QVariant();
  endResetModel();
  for (Row& row : gone) retired_->holdAndDispose(std::move(row.stickers));
}

void StickerPackList::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  foundStickers_.dispose();
  retired_->dispose();
  for (Row& row : packs_) row.stickers->dispose();
  packs_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::stickers_module
