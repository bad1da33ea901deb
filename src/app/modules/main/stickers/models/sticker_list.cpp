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

void StickerList::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(stickers_.size())) {
    return;
  }
  const StickerItem& sticker = stickers_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Url:
      result.setStringVal(sticker.getURL());
      break;
    case Hash:
      result.setStringVal(sticker.getHash());
      break;
    case PackId:
      result.setStringVal(sticker.getPackId());
      break;
    default:
      break;
  }
}

qml::RoleNames StickerList::roleNames() const {
  return {{Url, "url"}, {Hash, "hash"}, {PackId, "packId"}};
}

int StickerList::findIndexByPackId(const std::string& packId) const {
  const auto at = std::find_if(stickers_.begin(), stickers_.end(),
                               [&](const StickerItem& s) { return s.getPackId() == packId; });
  return at == stickers_.end() ? -1 : static_cast<int>(at - stickers_.begin());
}

void StickerList::removeStickersFromList(const std::string& packId) {
  for (int row = findIndexByPackId(packId); row >= 0; row = findIndexByPackId(packId)) {
    beginRemoveRows(qml::QModelIndex(), row, row);
    stickers_.erase(stickers_.begin() + row);
    endRemoveRows();
  }
}

void StickerList::addStickerToList(const StickerItem& sticker) {
  const std::string hash = sticker.getHash();
  if (std::any_of(stickers_.begin(), stickers_.end(),
                  [&](const StickerItem& s) { return s.getHash() == hash; })) {
    return;
  }
  beginInsertRows(qml::QModelIndex(), 0, 0);
  stickers_.insert(stickers_.begin(), sticker);
  endInsertRows();
}

}  // namespace velkor::stickers_module
