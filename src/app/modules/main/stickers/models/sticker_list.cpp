/*
 * Keeps sticker rows in a vector and shows them to QML as a flat list model. Reads go through the
 * role table, while each insert or removal is bracketed by the begin and end calls of Qt's model
 * protocol. Those calls keep attached views in step with the vector, so a new way of changing rows
 * needs them too.
 */
#include "app/modules/main/stickers/models/sticker_list.h"

#include <algorithm>

namespace velkor::stickers_module {

const qml::BridgedType<StickerList>& StickerList::bridgedType() {
  using B = qml::BridgedType<StickerList>;
  static const B type{"StickerList", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<StickerList> StickerList::newStickerList(std::vector<StickerItem> stickers) {
  return qml::makeBridged<StickerList>(std::move(stickers));
}

int StickerList::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(stickers_.size());
}

qml::RoleTable<StickerItem> StickerList::roles() {
  static constexpr auto kRoles = qml::makeRoles<StickerItem>({
      {Url, "url", qml::read<&StickerItem::getURL>},
      {Hash, "hash", qml::read<&StickerItem::getHash>},
      {PackId, "packId", qml::read<&StickerItem::getPackId>},
  });
  return kRoles;
}

int StickerList::findIndexByPackId(const std::string& packId) const {
  const auto at = std::find_if(stickers_.begin(), stickers_.end(),
                               [&](const StickerItem& s) { return s.getPackId() == packId; });
  return at == stickers_.end() ? -1 : static_cast<int>(at - stickers_.begin());
}

void StickerList::removeStickersFromList(const std::string& packId) {
  // The search restarts from the top after each erase because later rows move up. With packs A, B,
  // A, removing A erases row 0, then row 1, and the third search returns -1.
  for (int row = findIndexByPackId(packId); row >= 0; row = findIndexByPackId(packId)) {
    beginRemoveRows(qml::QModelIndex(), row, row);
    stickers_.erase(stickers_.begin() + row);
    endRemoveRows();
  }
}

void StickerList::addStickerToList(const StickerItem& sticker) {
  const std::string hash = sticker.getHash();
  // The hash alone is compared, so a sticker with the same hash from another pack counts as listed
  // too.
  if (std::any_of(stickers_.begin(), stickers_.end(),
                  [&](const StickerItem& s) { return s.getHash() == hash; })) {
    return;
  }
  beginInsertRows(qml::QModelIndex(), 0, 0);
  stickers_.insert(stickers_.begin(), sticker);
  endInsertRows();
}

}  // namespace velkor::stickers_module
