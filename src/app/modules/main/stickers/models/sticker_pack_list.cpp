/*
 * Shows the market's sticker packs to QML as a flat list model, with slots for looking up a pack
 * and its stickers. Rows enter at the top, change their flags in place, and leave together in
 * clear(). Each row shares ownership of a StickerList that QML may be showing, so the lists of
 * cleared rows go to a delayed releaser. Two slot pairs depend on call order: rowData() picks the
 * row for getStickers(), and findStickersById() fills what getFoundStickers() returns.
 */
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

// The releaser is created with the list because clear() and dispose() use it without a null check.
StickerPackList::StickerPackList(StickersInterface& delegate)
    : delegate_(delegate), retired_(shared_models::ReleaseLater::create()) {}

int StickerPackList::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(packs_.size());
}

// The range is tested on the signed value: -1 cast to std::size_t first would be a huge index. The
// pointer holds until packs_ next changes.
const StickerPackList::Row* StickerPackList::packAt(std::int64_t row) const {
  if (row < 0 || row >= static_cast<std::int64_t>(packs_.size())) return nullptr;
  return &packs_[static_cast<std::size_t>(row)];
}

std::optional<StickerPackList::Cell> StickerPackList::rowAt(int row) const {
  const Row* pack = packAt(row);
  return pack != nullptr ? std::optional<Cell>({this, pack, row}) : std::nullopt;
}

// Static, as the role table takes plain functions; the cell carries the model so that the module's
// formatter can still be reached.
void StickerPackList::price(const Cell& cell, qml::QVariant& result) {
  result.setStringVal(cell.model->delegate_.wei2Eth(cell.item->pack.price));
}

qml::RoleTable<StickerPackList::Cell> StickerPackList::roles() {
  static constexpr auto kRoles = qml::makeRoles<Cell>({
      {Author, "author", qml::readItem<&Row::pack, &StickerPackItem::author>},
      {PackId, "packId", qml::readItem<&Row::pack, &StickerPackItem::id>},
      {Name, "name", qml::readItem<&Row::pack, &StickerPackItem::name>},
      {Price, "price", price},
      {Preview, "preview", qml::readItem<&Row::pack, &StickerPackItem::preview>},
      {Stickers, "stickers", qml::readItem<&Row::stickers>},
      {Thumbnail, "thumbnail", qml::readItem<&Row::pack, &StickerPackItem::thumbnail>},
      {Installed, "installed", qml::readItem<&Row::installed>},
      {Bought, "bought", qml::readItem<&Row::bought>},
      {Pending, "pending", qml::readItem<&Row::pending>},
  });
  return kRoles;
}

// With mustBeInstalled, a pack that is listed but not installed gives -1, the same answer as an
// unknown id.
int StickerPackList::findIndexById(const std::string& packId, bool mustBeInstalled) const {
  for (std::size_t row = 0; row < packs_.size(); ++row) {
    if (packs_[row].pack.id == packId && (!mustBeInstalled || packs_[row].installed)) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

qml::QVariant StickerPackList::getStickers() const {
  // packIdToRetrieve_ holds a row number, not a pack id. Rows added on top shift the packs, so
  // rowData() has to be called for the wanted row just before.
  const Row* row = packAt(packIdToRetrieve_);
  return row == nullptr ? qml::QVariant() : qml::QVariant(*row->stickers);
}

void StickerPackList::findStickersById(const std::string& packId) {
  // Cleared before the search, so an unknown id leaves an empty result and not the previous pack's
  // stickers.
  foundStickers_ = qml::QVariant();
  const int row = findIndexById(packId, false);
  if (row >= 0) foundStickers_ = qml::QVariant(*packs_[static_cast<std::size_t>(row)].stickers);
}

std::string StickerPackList::rowData(int row, const std::string& data) {
  const Row* found = packAt(row);
  if (found == nullptr) return "";
  // Remembered for getStickers() whichever field is asked for; a row out of range has returned
  // above and leaves the earlier choice in place.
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
  // Whether passed in or built here, the list's life is tied to the row: clear() and dispose()
  // lead to its disposal even if the caller still shares it.
  if (stickers == nullptr) stickers = StickerList::newStickerList(pack.stickers);
  beginInsertRows(qml::QModelIndex(), 0, 0);
  packs_.insert(packs_.begin(), Row{pack, std::move(stickers), installed, bought, pending});
  endInsertRows();
}

void StickerPackList::updateStickerPackInList(const std::string& packId, bool installed,
                                              bool pending) {
  const int first = findIndexById(packId, false);
  // An unknown id ends here without a signal. For a known one the bought flag keeps its value, as
  // installed and pending are the two that change.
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
  // Handed over after endResetModel(), when views have been told that the rows are gone.
  for (Row& row : gone) retired_->holdAndDispose(std::move(row.stickers));
}

void StickerPackList::dispose() noexcept {
  // A second call returns here, so the row lists and the base object are disposed once.
  if (disposed_) return;
  disposed_ = true;
  foundStickers_.dispose();
  retired_->dispose();
  for (Row& row : packs_) row.stickers->dispose();
  packs_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::stickers_module
