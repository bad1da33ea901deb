/*
 * Gives the view, the controller and the pack list one abstract type to call, so they need not
 * know the concrete module. Calls run in two directions: requests such as buying, estimating or
 * installing go towards the controller, and results such as loaded packs, gas estimates and
 * transaction outcomes come back towards the view. A purchase is spread over several calls:
 * authenticateAndBuy, then onUserAuthenticated, then a confirmed or reverted report. The default
 * bodies let a partial implementation compile, so a forgotten override shows up when it is called
 * and not at build time.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/modules/main/io_interface.h"
#include "app/modules/main/stickers/item.h"
#include "app/modules/shared/value_error.h"
#include "codecs/stickers/sticker_dto.h"
#include "codecs/stickers/sticker_pack_dto.h"
#include "codecs/uint256.h"

namespace velkor::stickers_module {

using shared::unimplemented;

// The stickers module as its view, pack list and controller reach it. Every
// operation fails with "No implementation available" unless overridden.
// GUI thread only.
class StickersInterface {
 public:
  StickersInterface() = default;
  // The pack list keeps a plain reference to this object, so a copy would be a second module that
  // the list does not follow.
  StickersInterface(const StickersInterface&) = delete;
  StickersInterface& operator=(const StickersInterface&) = delete;
  // Virtual so that deleting through this type runs the concrete module's destructor, which does
  // its own dispose().
  virtual ~StickersInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  // Returns before anything is bought: StickersModule stores these values and waits for
  // onUserAuthenticated. The gas values stay text all the way to the controller.
  virtual void authenticateAndBuy(const std::string& /*packId*/, const std::string& /*address*/,
                                  const std::string& /*gas*/, const std::string& /*gasPrice*/,
                                  const std::string& /*maxPriorityFeePerGas*/,
                                  const std::string& /*maxFeePerGas*/, bool /*eip1559Enabled*/) {
    unimplemented();
  }
  virtual void getRecentStickers() { unimplemented(); }
  virtual void loadRecentStickers() { unimplemented(); }
  virtual void getInstalledStickerPacks() { unimplemented(); }
  virtual void installedStickerPacksLoaded() { unimplemented(); }
  virtual void obtainMarketStickerPacks() { unimplemented(); }
  virtual void addRecentStickerToList(const codecs::StickerDto& /*sticker*/) { unimplemented(); }
  virtual void clearStickerPacks() { unimplemented(); }
  [[nodiscard]] virtual std::int64_t getNumInstalledStickerPacks() { unimplemented(); }
  virtual void allPacksLoaded() { unimplemented(); }
  virtual void allPacksLoadFailed() { unimplemented(); }
  // Returns no value; an estimate arrives through gasEstimateReturned, which carries a uuid as
  // well.
  virtual void estimate(const std::string& /*packId*/, const std::string& /*address*/,
                        const std::string& /*price*/, const std::string& /*uuid*/) {
    unimplemented();
  }
  virtual void installStickerPack(const std::string& /*packId*/) { unimplemented(); }
  virtual void onStickerPackInstalled(const std::string& /*packId*/) { unimplemented(); }
  virtual void uninstallStickerPack(const std::string& /*packId*/) { unimplemented(); }
  // The pack list calls this at each price read, for the role as well as for rowData, so an
  // override should be quick and must not change the list.
  [[nodiscard]] virtual std::string wei2Eth(const codecs::UInt256& /*price*/) { unimplemented(); }
  virtual void removeRecentStickers(const std::string& /*packId*/) { unimplemented(); }
  virtual void sendSticker(const std::string& /*channelId*/, const std::string& /*replyTo*/,
                           const StickerItem& /*sticker*/) {
    unimplemented();
  }
  virtual void populateInstalledStickerPacks(
      const std::map<std::string, codecs::StickerPackDto>& /*stickers*/) {
    unimplemented();
  }
  virtual void gasEstimateReturned(std::int64_t /*estimate*/, const std::string& /*uuid*/) {
    unimplemented();
  }
  virtual void addStickerPackToList(const codecs::StickerPackDto& /*stickerPack*/,
                                    bool /*isInstalled*/, bool /*isBought*/, bool /*isPending*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getVLKBalance() { unimplemented(); }
  [[nodiscard]] virtual std::string getWalletDefaultAddress() { unimplemented(); }
  [[nodiscard]] virtual std::string getCurrentCurrency() { unimplemented(); }
  [[nodiscard]] virtual std::string getFiatValue(const std::string& /*cryptoBalance*/,
                                                 const std::string& /*cryptoSymbol*/,
                                                 const std::string& /*fiatSymbol*/) {
    unimplemented();
  }
  // Empty text is the failure result, so callers must check for it before using the fee.
  [[nodiscard]] virtual std::string getGasEthValue(const std::string& /*gweiValue*/,
                                                   const std::string& /*gasLimit*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getVelkorToken() { unimplemented(); }
  [[nodiscard]] virtual std::int64_t getChainIdForStickers() { unimplemented(); }
  // The transaction type is handed on to the view's signal; it does not change how the pack is
  // updated.
  virtual void stickerTransactionConfirmed(const std::string& /*trxType*/,
                                           const std::string& /*packID*/,
                                           const std::string& /*transactionHash*/) {
    unimplemented();
  }
  virtual void stickerTransactionReverted(const std::string& /*trxType*/,
                                          const std::string& /*packID*/,
                                          const std::string& /*transactionHash*/) {
    unimplemented();
  }
  // An empty password stands for a cancelled authentication, not for a blank one.
  virtual void onUserAuthenticated(const std::string& /*password*/) { unimplemented(); }
};

}  // namespace velkor::stickers_module
