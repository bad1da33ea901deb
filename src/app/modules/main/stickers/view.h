#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/stickers/io_interface.h"
#include "app/modules/main/stickers/models/sticker_list.h"
#include "app/modules/main/stickers/models/sticker_pack_list.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::stickers_module {

// "stickersModule" for QML: the market's packs, the recent stickers, the
// installed packs and the purchase of a pack. Requests go to the module;
// the module hands results back here. Owned by the module; GUI thread only.
class StickersView : public qml::Bridged<StickersView> {
 public:
  static constexpr std::string_view kRecentStickersUpdated = "recentStickersUpdated";
  static constexpr std::string_view kTransactionWasSent = "transactionWasSent";
  static constexpr std::string_view kTransactionCompleted = "transactionCompleted";
  static constexpr std::string_view kGasEstimateReturned = "gasEstimateReturned";
  static constexpr std::string_view kStickerPacksLoaded = "stickerPacksLoaded";
  static constexpr std::string_view kStickerPackInstalled = "stickerPackInstalled";
  static constexpr std::string_view kPacksLoadFailedChanged = "packsLoadFailedChanged";
  static constexpr std::string_view kInstalledStickerPacksUpdated = "installedStickerPacksUpdated";

  [[nodiscard]] static const qml::BridgedType<StickersView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<StickersView> newView(StickersInterface& delegate);

  explicit StickersView(StickersInterface& delegate);

  // ---- for the module ----
  void load(const std::string& signingPhrase, const std::string& stickersMarketAddress);
  void dispose() noexcept;
  [[nodiscard]] StickerPackList& stickerPacks() const { return *stickerPacks_; }
  [[nodiscard]] StickerList& recentStickers() const { return *recentStickers_; }
  void addRecentStickerToList(const StickerItem& sticker);
  void addStickerPackToList(const StickerPackItem& stickerPack, bool isInstalled, bool isBought,
                            bool isPending);
  void populateInstalledStickerPacks(const std::vector<StickerPackItem>& stickers);
  void allPacksLoaded();
  void allPacksLoadFailed();
  void clearStickerPacks() { stickerPacks_->clear(); }
  void setInstalledStickerPacksLoaded(bool flag) { installedStickerPacksLoaded_ = flag; }
  void onStickerPackInstalled(const std::string& packId);
  void gasEstimateReturned(std::int64_t estimate, const std::string& uuid);
  void transactionWasSent(const std::string& txResult);
  void stickerPackInstalled(const std::string& packId);
  void emitTransactionCompletedSignal(bool success, const std::string& txHash,
                                      const std::string& packID, const std::string& trxType);

  // ---- slots ----
  [[nodiscard]] qml::QVariant getStickerPackList() const { return qml::QVariant(*stickerPacks_); }
  [[nodiscard]] qml::QVariant getRecentStickerList() const {
    return qml::QVariant(*recentStickers_);
  }
  void estimate(const std::string& packId, const std::string& address, const std::string& price,
                const std::string& uuid) {
    delegate_.estimate(packId, address, price, uuid);
  }
  void authenticateAndBuy(const std::string& packId, const std::string& address,
                          const std::string& gas, const std::string& gasPrice,
                          const std::string& maxPriorityFeePerGas, const std::string& maxFeePerGas,
                          bool eip1559Enabled) {
    delegate_.authenticateAndBuy(packId, address, gas, gasPrice, maxPriorityFeePerGas, maxFeePerGas,
                                 eip1559Enabled);
  }
  [[nodiscard]] std::int64_t getNumInstalledStickerPacks() {
    return delegate_.getNumInstalledStickerPacks();
  }
  void install(const std::string& packId) { delegate_.installStickerPack(packId); }
  void resetBuyAttempt(const std::string& packId) {
    stickerPacks_->updateStickerPackInList(packId, false, false);
  }
  void uninstall(const std::string& packId);
  [[nodiscard]] bool getAllPacksLoaded() const { return packsLoaded_; }
  [[nodiscard]] bool getPacksLoadFailed() const { return packsLoadFailed_; }
  void loadStickers();
  void getRecentStickers() { delegate_.getRecentStickers(); }
  void getInstalledStickerPacks();
  void send(const std::string& channelId, const std::string& hash, const std::string& replyTo,
            const std::string& pack, const std::string& url);
  [[nodiscard]] qml::QVariant getSigningPhrase() const { return qml::QVariant(signingPhrase_); }
  [[nodiscard]] std::string getStickersMarketAddress() const { return stickersMarketAddress_; }
  [[nodiscard]] std::string getVLKBalance() { return delegate_.getVLKBalance(); }
  [[nodiscard]] std::int64_t getChainIdForStickers() { return delegate_.getChainIdForStickers(); }
  [[nodiscard]] std::string getWalletDefaultAddress() {
    return delegate_.getWalletDefaultAddress();
  }
  [[nodiscard]] std::string getCurrentCurrency() { return delegate_.getCurrentCurrency(); }
  [[nodiscard]] std::string getFiatValue(const std::string& cryptoBalance,
                                         const std::string& cryptoSymbol,
                                         const std::string& fiatSymbol) {
    return delegate_.getFiatValue(cryptoBalance, cryptoSymbol, fiatSymbol);
  }
  [[nodiscard]] std::string getGasEthValue(const std::string& gweiValue,
                                           const std::string& gasLimit) {
    return delegate_.getGasEthValue(gweiValue, gasLimit);
  }
  [[nodiscard]] std::string getVelkorToken() { return delegate_.getVelkorToken(); }

  [[nodiscard]] bool installedStickerPacksLoaded() const { return installedStickerPacksLoaded_; }

 private:
  void transactionCompleted(bool success, const std::string& txHash, const std::string& packID,
                            const std::string& trxType);

  StickersInterface& delegate_;
  bool packsLoaded_ = false;
  bool installedStickerPacksLoaded_ = false;
  bool packsLoadFailed_ = false;
  std::shared_ptr<StickerPackList> stickerPacks_;
  std::shared_ptr<StickerList> recentStickers_;
  std::string signingPhrase_;
  std::string stickersMarketAddress_;
  bool disposed_ = false;
};

}  // namespace velkor::stickers_module
