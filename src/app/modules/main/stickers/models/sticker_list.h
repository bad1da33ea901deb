#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/stickers/item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::stickers_module {

// Sticker rows: one pack's stickers, or the recent stickers with the newest
// on top. Texts compare exactly. GUI thread only.
class StickerList : public qml::Bridged<StickerList, qml::RoleListModel<StickerList>> {
 public:
  enum Role : int { Url = qml::kUserRole + 1, Hash, PackId };

  [[nodiscard]] static const qml::BridgedType<StickerList>& bridgedType();
  [[nodiscard]] static std::shared_ptr<StickerList> newStickerList(
      std::vector<StickerItem> stickers);

  explicit StickerList(std::vector<StickerItem> stickers) : stickers_(std::move(stickers)) {}

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<StickerItem> roles();
  [[nodiscard]] const StickerItem* rowAt(int row) const { return qml::rowIn(stickers_, row); }

  [[nodiscard]] int findIndexByPackId(const std::string& packId) const;
  // Every row of the pack goes, one removal at a time.
  void removeStickersFromList(const std::string& packId);
  // On top, unless a sticker of that hash is listed: then nothing changes.
  void addStickerToList(const StickerItem& sticker);

  [[nodiscard]] const std::vector<StickerItem>& stickers() const { return stickers_; }

 private:
  std::vector<StickerItem> stickers_;
};

}  // namespace velkor::stickers_module
