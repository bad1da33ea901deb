#pragma once

// The stickers module as the view and the pack list see it: records each
// request by name and shows prices as "<wei> wei".

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/modules/main/stickers/io_interface.h"

namespace velkor::stickers_module::test {

class FakeStickers final : public StickersInterface {
 public:
  void viewDidLoad() override { calls.push_back("viewDidLoad"); }
  void authenticateAndBuy(const std::string& packId, const std::string&, const std::string&,
                          const std::string&, const std::string&, const std::string&,
                          bool) override {
    calls.push_back("authenticateAndBuy " + packId);
  }
  void getRecentStickers() override { calls.push_back("getRecentStickers"); }
  void getInstalledStickerPacks() override { calls.push_back("getInstalledStickerPacks"); }
  void obtainMarketStickerPacks() override { calls.push_back("obtainMarketStickerPacks"); }
  [[nodiscard]] std::int64_t getNumInstalledStickerPacks() override { return installedCount; }
  void estimate(const std::string& packId, const std::string&, const std::string&,
                const std::string& uuid) override {
    calls.push_back("estimate " + packId + " " + uuid);
  }
  void installStickerPack(const std::string& packId) override {
    calls.push_back("installStickerPack " + packId);
  }
  void uninstallStickerPack(const std::string& packId) override {
    calls.push_back("uninstallStickerPack " + packId);
  }
  [[nodiscard]] std::string wei2Eth(const codecs::UInt256& price) override {
    ++priceReads;
    return price.str() + " wei";
  }
  void removeRecentStickers(const std::string& packId) override {
    calls.push_back("removeRecentStickers " + packId);
  }
  void sendSticker(const std::string& channelId, const std::string& replyTo,
                   const StickerItem& sticker) override {
    calls.push_back("sendSticker " + channelId + " " + replyTo + " " + sticker.getHash() + " " +
                    sticker.getPackId() + " " + sticker.getURL());
  }

  std::vector<std::string> take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  std::int64_t installedCount = 0;
  int priceReads = 0;
};

}  // namespace velkor::stickers_module::test
