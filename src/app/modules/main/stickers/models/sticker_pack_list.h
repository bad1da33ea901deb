#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/stickers/item.h"
#include "app/modules/main/stickers/models/sticker_list.h"
#include "app/modules/shared_models/release_later.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::stickers_module {

class StickersInterface;

// The market's packs, the newest delivered on top, each with its stickers
// and its installed, bought and pending flags. Prices are shown through the
// module's `wei2Eth` at each read. Ids compare exactly. GUI thread only.
class StickerPackList : public qml::Bridged<StickerPackList, qml::RoleListModel<StickerPackList>> {
 public:
  enum Role : int {
    Author = qml::kUserRole + 1,
    PackId,
    Name,
    Price,
    Preview,
    Stickers,
    Thumbnail,
    Installed,
    Bought,
    Pending
  };

  struct Row {
    StickerPackItem pack;
    std::shared_ptr<StickerList> stickers;
    bool installed = false;
    bool bought = false;
    bool pending = false;
  };

  [[nodiscard]] static const qml::BridgedType<StickerPackList>& bridgedType();
  [[nodiscard]] static std::shared_ptr<StickerPackList> newStickerPackList(
      StickersInterface& delegate);

  explicit StickerPackList(StickersInterface& delegate);

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  // The price is shown through the module at each read.
  using Cell = qml::Cell<StickerPackList, Row>;
  [[nodiscard]] static qml::RoleTable<Cell> roles();
  [[nodiscard]] std::optional<Cell> rowAt(int row) const;

  // ---- slots ----
  [[nodiscard]] int findIndexById(const std::string& packId, bool mustBeInstalled) const;
  // The stickers of the row last read through `rowData`; empty when that
  // row is gone or none was read yet.
  [[nodiscard]] qml::QVariant getStickers() const;
  void findStickersById(const std::string& packId);
  [[nodiscard]] qml::QVariant getFoundStickers() const { return foundStickers_; }
  [[nodiscard]] std::string rowData(int row, const std::string& data);

  // ---- for the view and the module ----
  void addStickerPackToList(const StickerPackItem& pack, std::shared_ptr<StickerList> stickers,
                            bool installed, bool bought, bool pending);
  void updateStickerPackInList(const std::string& packId, bool installed, bool pending);
  [[nodiscard]] bool hasKey(const std::string& packId) const;
  void clear();
  void dispose() noexcept;

  [[nodiscard]] const std::vector<Row>& rows() const { return packs_; }

 private:
  [[nodiscard]] const Row* packAt(std::int64_t row) const;
  static void price(const Cell& cell, qml::QVariant& result);

  StickersInterface& delegate_;
  std::vector<Row> packs_;
  std::int64_t packIdToRetrieve_ = 0;
  qml::QVariant foundStickers_;
  // Sticker lists of rows that left, until QML has let go of them.
  shared_models::ReleaseLaterPtr retired_;
  bool disposed_ = false;
};

}  // namespace velkor::stickers_module
