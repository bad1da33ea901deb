/*
 * Declares the object QML talks to on the sticker screen and the calls the module uses to feed it.
 * It owns the pack list and the recent list, and hands QML variants made from those same objects,
 * so updates are made inside the lists instead of replacing them. Three flags record how far
 * loading has come: two are shown to QML, the third stops repeated requests for the installed
 * packs. The module calls load() to supply the strings and dispose() at the end.
 */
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
  // These names serve both the declarations in bridgedType and the emitting calls, so the two
  // cannot drift apart.
  static constexpr std::string_view kRecentStickersUpdated = "recentStickersUpdated";
  static constexpr std::string_view kTransactionWasSent = "transactionWasSent";
  // Declared twice in bridgedType, with two and with four values; the emitting code passes four.
  static constexpr std::string_view kTransactionCompleted = "transactionCompleted";
  static constexpr std::string_view kGasEstimateReturned = "gasEstimateReturned";
  // Means that packsLoaded changed, in either direction: loadStickers emits it too, when the flag
  // goes back to false.
  static constexpr std::string_view kStickerPacksLoaded = "stickerPacksLoaded";
  static constexpr std::string_view kStickerPackInstalled = "stickerPackInstalled";
  static constexpr std::string_view kPacksLoadFailedChanged = "packsLoadFailedChanged";
  static constexpr std::string_view kInstalledStickerPacksUpdated = "installedStickerPacksUpdated";

  // The signals, slots and properties offered to QML; a new slot here is out of reach for QML
  // until it is listed there.
  [[nodiscard]] static const qml::BridgedType<StickersView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] StickersInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<StickersView> newView(StickersInterface& delegate);

  explicit StickersView(StickersInterface& delegate);

  // ---- for the module ----
  void load(const std::string& signingPhrase, const std::string& stickersMarketAddress);
  // Can be called more than once; calls after the first do nothing.
  void dispose() noexcept;
  // The reference is to an object the view holds, so do not keep it longer than the view.
  [[nodiscard]] StickerPackList& stickerPacks() const { return *stickerPacks_; }
  [[nodiscard]] StickerList& recentStickers() const { return *recentStickers_; }
  void addRecentStickerToList(const StickerItem& sticker);
  void addStickerPackToList(const StickerPackItem& stickerPack, bool isInstalled, bool isBought,
                            bool isPending);
  void populateInstalledStickerPacks(const std::vector<StickerPackItem>& stickers);
  void allPacksLoaded();
  void allPacksLoadFailed();
  // Empties the list only; the loading flags keep their values and no signal of this view is
  // emitted.
  void clearStickerPacks() { stickerPacks_->clear(); }
  // With true, the getInstalledStickerPacks slot returns without asking the module; with false,
  // the next call asks again.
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
  // Passes the same two false values as uninstall, but changes only the list entry: the module is
  // not called and the recent stickers stay.
  void resetBuyAttempt(const std::string& packId) {
    stickerPacks_->updateStickerPackInList(packId, false, false);
  }
  void uninstall(const std::string& packId);
  [[nodiscard]] bool getAllPacksLoaded() const { return packsLoaded_; }
  [[nodiscard]] bool getPacksLoadFailed() const { return packsLoadFailed_; }
  void loadStickers();
  void getInstalledStickerPacks();
  void send(const std::string& channelId, const std::string& hash, const std::string& replyTo,
            const std::string& pack, const std::string& url);
  [[nodiscard]] qml::QVariant getSigningPhrase() const { return qml::QVariant(signingPhrase_); }
  [[nodiscard]] std::string getStickersMarketAddress() const { return stickersMarketAddress_; }

  [[nodiscard]] bool installedStickerPacksLoaded() const { return installedStickerPacksLoaded_; }

 private:
  void transactionCompleted(bool success, const std::string& txHash, const std::string& packID,
                            const std::string& trxType);

  // A reference, so the module has to outlive the view; the slots bound to the interface go
  // through it as well.
  StickersInterface& delegate_;
  // True after allPacksLoaded, and false again as soon as loadStickers starts a new load.
  bool packsLoaded_ = false;
  bool installedStickerPacksLoaded_ = false;
  // Cleared both when a new load starts and when one succeeds, so an old failure does not linger
  // on the screen.
  bool packsLoadFailed_ = false;
  std::shared_ptr<StickerPackList> stickerPacks_;
  std::shared_ptr<StickerList> recentStickers_;
  std::string signingPhrase_;
  std::string stickersMarketAddress_;
  bool disposed_ = false;
};

}  // namespace velkor::stickers_module
