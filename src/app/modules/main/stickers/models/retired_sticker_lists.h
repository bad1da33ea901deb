#pragma once

#include <memory>
#include <vector>

#include "app/modules/main/stickers/models/sticker_list.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_timer.h"

namespace velkor::stickers_module {

// Sticker lists of pack rows that left the pack list: QML may still hold
// them through a delegate of the removed row, so they are released on a
// later turn of the event loop (or when their holder goes). GUI thread only.
class RetiredStickerLists : public qml::Bridged<RetiredStickerLists> {
 public:
  [[nodiscard]] static const qml::BridgedType<RetiredStickerLists>& bridgedType();
  [[nodiscard]] static std::shared_ptr<RetiredStickerLists> create();

  void retire(std::shared_ptr<StickerList> list);
  // The timer's slot: releases what was retired before.
  void release();
  [[nodiscard]] std::size_t pending() const { return retired_.size(); }
  void dispose() noexcept;

 private:
  std::vector<std::shared_ptr<StickerList>> retired_;
  std::shared_ptr<qml::QTimer> timer_;
};

}  // namespace velkor::stickers_module
