/*
 * Declares the object that stands between the sticker screen, the main module and the services a
 * pack purchase needs. Requests from QML arrive through the view: some slots are bound straight to
 * the StickersInterface methods overridden here, others pass through StickersView methods that
 * keep the view's own state in step. Buying takes two calls: authenticateAndBuy brings the terms
 * and onUserAuthenticated the password, with an optional member for the terms that wait in
 * between.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/modules/main/io_interface.h"
#include "app/modules/main/stickers/buy_stickers_transaction_details.h"
#include "app/modules/main/stickers/controller.h"
#include "app/modules/main/stickers/io_interface.h"
#include "app/modules/main/stickers/view.h"

namespace velkor::stickers_module {

// The sticker market and picker: the market's packs with their state, the
// installed packs, the recent stickers, installing, uninstalling, sending a
// sticker, and buying a pack after the user's authentication. Owned by the
// main module; GUI thread only.
class StickersModule final : public StickersInterface {
 public:
  StickersModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                 stickers::StickersService& stickerService,
                 settings::SettingsService& settingsService,
                 wallet_account::WalletAccountService& walletAccountService,
                 network::NetworkService& networkService, token::TokenService& tokenService);
  ~StickersModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // StickersView::load() makes this call as its last step, after storing the signing phrase and
  // the market address, so both can already be read from the view.
  void viewDidLoad() override;
  // QML reaches this through the slot of the same name, and the arguments go by position. Six of
  // them are strings, so swapping two still compiles: keep the order equal here, in the interface
  // and in the slot's list of names.
  void authenticateAndBuy(const std::string& packId, const std::string& address,
                          const std::string& gas, const std::string& gasPrice,
                          const std::string& maxPriorityFeePerGas, const std::string& maxFeePerGas,
                          bool eip1559Enabled) override;
  void getRecentStickers() override;
  void getInstalledStickerPacks() override;
  void installedStickerPacksLoaded() override;
  void obtainMarketStickerPacks() override;
  void addRecentStickerToList(const codecs::StickerDto& sticker) override;
  void clearStickerPacks() override;
  [[nodiscard]] std::int64_t getNumInstalledStickerPacks() override;
  void allPacksLoaded() override;
  void allPacksLoadFailed() override;
  // Returns nothing; an estimate travels back through gasEstimateReturned with a uuid, which lets
  // the screen match it to a request.
  void estimate(const std::string& packId, const std::string& address, const std::string& price,
                const std::string& uuid) override;
  void installStickerPack(const std::string& packId) override;
  void onStickerPackInstalled(const std::string& packId) override;
  // For an uninstall from the screen the view calls this first, then removeRecentStickers, and
  // only then changes its own lists.
  void uninstallStickerPack(const std::string& packId) override;
  [[nodiscard]] std::string wei2Eth(const codecs::UInt256& price) override;
  void removeRecentStickers(const std::string& packId) override;
  // When the view calls this, it has already put the sticker in its recent list.
  void sendSticker(const std::string& channelId, const std::string& replyTo,
                   const StickerItem& sticker) override;
  void populateInstalledStickerPacks(
      const std::map<std::string, codecs::StickerPackDto>& stickers) override;
  void gasEstimateReturned(std::int64_t estimate, const std::string& uuid) override;
  void addStickerPackToList(const codecs::StickerPackDto& stickerPack, bool isInstalled,
                            bool isBought, bool isPending) override;
  [[nodiscard]] std::string getVLKBalance() override;
  [[nodiscard]] std::string getWalletDefaultAddress() override;
  [[nodiscard]] std::string getCurrentCurrency() override;
  [[nodiscard]] std::string getFiatValue(const std::string& cryptoBalance,
                                         const std::string& cryptoSymbol,
                                         const std::string& fiatSymbol) override;
  [[nodiscard]] std::string getGasEthValue(const std::string& gweiValue,
                                           const std::string& gasLimit) override;
  [[nodiscard]] std::string getVelkorToken() override;
  [[nodiscard]] std::int64_t getChainIdForStickers() override;
  void stickerTransactionConfirmed(const std::string& trxType, const std::string& packID,
                                   const std::string& transactionHash) override;
  void stickerTransactionReverted(const std::string& trxType, const std::string& packID,
                                  const std::string& transactionHash) override;
  void onUserAuthenticated(const std::string& password) override;

  [[nodiscard]] StickersView& view() const { return *view_; }
  [[nodiscard]] const qml::QVariant& viewVariant() const { return viewVariant_; }
  [[nodiscard]] const StickersController& controller() const { return *controller_; }
  // The purchase waiting for authentication, if any.
  [[nodiscard]] const std::optional<BuyStickersTransactionDetails>& pendingPurchase() const {
    return tmpBuyStickersTransactionDetails_;
  }

 private:
  void buy(const BuyStickersTransactionDetails& details, const std::string& password);

  // Held as a plain reference, so the main module has to outlive this object.
  main_module::MainInterface& delegate_;
  std::unique_ptr<StickersController> controller_;
  // Members are destroyed in reverse order of declaration: the variant first, then this handle on
  // the view, then the controller. Keep that in mind when moving them.
  std::shared_ptr<StickersView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  // Empty means that no purchase is waiting. There is room for one, so storing another replaces
  // the earlier terms.
  std::optional<BuyStickersTransactionDetails> tmpBuyStickersTransactionDetails_;
  bool disposed_ = false;
};

}  // namespace velkor::stickers_module
