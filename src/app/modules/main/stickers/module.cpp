/*
 * Joins the stickers view to its controller: requests go on to the controller, and packs and
 * stickers coming back are converted from codec types to items for the view. Buying takes several
 * steps: authenticateAndBuy() stores the details, onUserAuthenticated() takes them out and buys,
 * and a confirmed or reverted transaction later settles the pack's flags. The constructor builds
 * both parts, load() starts the controller and gives the view its signing phrase and market
 * address, and dispose() tears both down.
 */
#include "app/modules/main/stickers/module.h"

#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/stickers/purchase_amounts.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::stickers_module {
namespace {

const logging::Logger kLog{""};

StickerItem toItem(const codecs::StickerDto& sticker) {
  return initItem(sticker.hash, sticker.packId, sticker.url);
}

StickerPackItem toItem(const codecs::StickerPackDto& pack) {
  std::vector<StickerItem> stickers;
  stickers.reserve(pack.stickers.size());
  for (const auto& sticker : pack.stickers) stickers.push_back(toItem(sticker));
  return initPackItem(pack.id, pack.name, pack.author, pack.price, pack.preview,
                      std::move(stickers), pack.thumbnail);
}

// ordered_json keeps the fields as written, so a success reads {"success":true,"result":"..."};
// plain json would sort result first.
std::string purchaseResult(bool success, const std::string& result) {
  return nlohmann::ordered_json{{"success", success}, {"result", result}}.dump();
}

}  // namespace

StickersModule::StickersModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                               stickers::StickersService& stickerService,
                               settings::SettingsService& settingsService,
                               wallet_account::WalletAccountService& walletAccountService,
                               network::NetworkService& networkService,
                               token::TokenService& tokenService)
    : delegate_(delegate) {
  view_ = StickersView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ =
      std::make_unique<StickersController>(*this, events, stickerService, settingsService,
                                           walletAccountService, networkService, tokenService);
  moduleLoaded_ = false;
  // From here QML can reach the view under this name, although load() has not run yet; QML refers
  // to it by the same text.
  global::GlobalSingleton::engine().setRootContextProperty("stickersModule", viewVariant_);
}

// Covers an owner that did not call dispose(); after an explicit call this does nothing more.
StickersModule::~StickersModule() { dispose(); }

// The controller goes first because what it reports runs through the module into view_, which must
// still be there. The variant that wraps the view goes last.
void StickersModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Nothing may reach the module once it is gone.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void StickersModule::load() {
  // The controller is initialised before it is asked for the phrase and the address. This method
  // leaves moduleLoaded_ alone; viewDidLoad() sets it.
  controller_->init();
  const std::string signingPhrase = controller_->getSigningPhrase();
  const std::string marketAddress = controller_->getStickerMarketAddress();
  view_->load(signingPhrase, marketAddress);
}

void StickersModule::viewDidLoad() {
  // Set before the main module is told, so code run from that call already finds it true.
  moduleLoaded_ = true;
  delegate_.stickersDidLoad();
}

void StickersModule::authenticateAndBuy(const std::string& packId, const std::string& address,
                                        const std::string& gas, const std::string& gasPrice,
                                        const std::string& maxPriorityFeePerGas,
                                        const std::string& maxFeePerGas, bool eip1559Enabled) {
  // Stored before authentication is requested, so even an immediate answer finds it. There is one
  // slot: a second request made before the answer replaces the first.
  tmpBuyStickersTransactionDetails_ = BuyStickersTransactionDetails{
      packId, address, gas, gasPrice, maxPriorityFeePerGas, maxFeePerGas, eip1559Enabled};
  const auto& profile = global::GlobalSingleton::userProfile();
  controller_->authenticateUser(profile.getIsMondrelUser() ? profile.getKeyUid() : std::string());
}

void StickersModule::onUserAuthenticated(const std::string& password) {
  // This answer carries an error field where purchaseResult() writes result, so whoever reads it
  // has to handle both shapes.
  if (password.empty()) {
    // Cancelled: the purchase stays for another try.
    view_->transactionWasSent(
        nlohmann::ordered_json{{"success", false}, {"error", "cancelled"}}.dump());
    return;
  }
  // One answer buys once; a repeated answer finds nothing to buy.
  const auto details = std::exchange(tmpBuyStickersTransactionDetails_, std::nullopt);
  if (!details) {
    kLog.info("authentication answered without a purchase waiting");
    return;
  }
  buy(*details, password);
}

// A std::exception and a plain refusal end the same way: success is false and the text goes to the
// view as the result, so the view hears back in both cases.
void StickersModule::buy(const BuyStickersTransactionDetails& d, const std::string& password) {
  std::pair<std::string, bool> outcome;
  try {
    outcome = controller_->buy(d.packId, d.address, d.gas, d.gasPrice, d.maxPriorityFeePerGas,
                               d.maxFeePerGas, password, d.eip1559Enabled);
  } catch (const std::exception& e) {
    kLog.error("error buying sticker pack", {{"packId", d.packId}, {"error", e.what()}});
    outcome = {e.what(), false};
  }
  const auto& [response, success] = outcome;
  // Sent is not yet confirmed: the pack shows as pending and not installed until the confirmed or
  // reverted report clears pending. A failed attempt leaves the flags alone.
  if (success) view_->stickerPacks().updateStickerPackInList(d.packId, false, true);
  view_->transactionWasSent(purchaseResult(success, response));
}

void StickersModule::stickerTransactionConfirmed(const std::string& trxType,
                                                 const std::string& packID,
                                                 const std::string& transactionHash) {
  // A pack that buy() left at installed false, pending true turns to installed true, pending
  // false. This comes before the install request and the signal, so a handler of that signal
  // already finds the new flags.
  view_->stickerPacks().updateStickerPackInList(packID, true, false);
  controller_->installStickerPack(packID);
  view_->emitTransactionCompletedSignal(true, transactionHash, packID, trxType);
}

void StickersModule::stickerTransactionReverted(const std::string& trxType,
                                                const std::string& packID,
                                                const std::string& transactionHash) {
  // Back to neither installed nor pending, with no install request. The bought flag is not
  // touched.
  view_->stickerPacks().updateStickerPackInList(packID, false, false);
  view_->emitTransactionCompletedSignal(false, transactionHash, packID, trxType);
}

void StickersModule::getRecentStickers() { controller_->loadRecentStickers(); }

void StickersModule::getInstalledStickerPacks() { controller_->loadInstalledStickerPacks(); }

void StickersModule::installedStickerPacksLoaded() { view_->setInstalledStickerPacksLoaded(true); }

void StickersModule::obtainMarketStickerPacks() { controller_->obtainMarketStickerPacks(); }

void StickersModule::addRecentStickerToList(const codecs::StickerDto& sticker) {
  view_->addRecentStickerToList(toItem(sticker));
}

void StickersModule::clearStickerPacks() { view_->clearStickerPacks(); }

std::int64_t StickersModule::getNumInstalledStickerPacks() {
  return controller_->getNumInstalledStickerPacks();
}

void StickersModule::allPacksLoaded() { view_->allPacksLoaded(); }

void StickersModule::allPacksLoadFailed() { view_->allPacksLoadFailed(); }

void StickersModule::estimate(const std::string& packId, const std::string& address,
                              const std::string& price, const std::string& uuid) {
  controller_->estimate(packId, address, price, uuid);
}

void StickersModule::installStickerPack(const std::string& packId) {
  controller_->installStickerPack(packId);
}

void StickersModule::onStickerPackInstalled(const std::string& packId) {
  view_->onStickerPackInstalled(packId);
}

void StickersModule::uninstallStickerPack(const std::string& packId) {
  controller_->uninstallStickerPack(packId);
}

// The conversion is static on the controller, so a price read needs no controller object and works
// even before controller_ is assigned.
std::string StickersModule::wei2Eth(const codecs::UInt256& price) {
  return StickersController::wei2Eth(price);
}

void StickersModule::removeRecentStickers(const std::string& packId) {
  controller_->removeRecentStickers(packId);
}

void StickersModule::sendSticker(const std::string& channelId, const std::string& replyTo,
                                 const StickerItem& sticker) {
  // The image address is not part of the message.
  const codecs::StickerDto dto{sticker.getHash(), sticker.getPackId(), ""};
  // Read at each send, so a name changed since the last one is picked up.
  const std::string preferredName = global::GlobalSingleton::userProfile().getPreferredName();
  controller_->sendSticker(channelId, replyTo, preferredName, dto);
}

void StickersModule::populateInstalledStickerPacks(
    const std::map<std::string, codecs::StickerPackDto>& stickers) {
  std::vector<StickerPackItem> packs;
  packs.reserve(stickers.size());
  // The map's key is dropped and the pack's own id is used. Packs are passed on in text order of
  // the keys, so "10" comes before "9".
  for (const auto& [id, pack] : stickers) packs.push_back(toItem(pack));
  view_->populateInstalledStickerPacks(packs);
}

void StickersModule::gasEstimateReturned(std::int64_t estimate, const std::string& uuid) {
  view_->gasEstimateReturned(estimate, uuid);
}

void StickersModule::addStickerPackToList(const codecs::StickerPackDto& stickerPack,
                                          bool isInstalled, bool isBought, bool isPending) {
  view_->addStickerPackToList(toItem(stickerPack), isInstalled, isBought, isPending);
}

// Nothing is cached in the module, so each of these wallet reads asks the controller again.
std::string StickersModule::getVLKBalance() { return controller_->getVLKBalance(); }

std::string StickersModule::getWalletDefaultAddress() {
  return controller_->getWalletDefaultAddress();
}

std::string StickersModule::getCurrentCurrency() { return controller_->getCurrentCurrency(); }

std::string StickersModule::getFiatValue(const std::string& cryptoBalance,
                                         const std::string& cryptoSymbol,
                                         const std::string& fiatSymbol) {
  // A missing text gives zero without a price lookup.
  if (cryptoBalance.empty() || cryptoSymbol.empty() || fiatSymbol.empty()) return "0.00";
  return fiatText(cryptoBalance, controller_->getPrice(cryptoSymbol, fiatSymbol));
}

std::string StickersModule::getGasEthValue(const std::string& gweiValue,
                                           const std::string& gasLimit) {
  // The limit is parsed first, so a bad one ends here before the fee is computed. A failed fee
  // gives the same empty text, but without the printed line.
  const GasLimit limit = leadingGasLimit(gasLimit);
  if (!limit.found) {
    std::cout << "an error occurred parsing gas limit, methodName=getGasEthValue" << std::endl;
    return "";
  }
  return feeInEth(gweiValue, limit).value_or("");
}

std::string StickersModule::getVelkorToken() { return controller_->getVelkorToken(); }

std::int64_t StickersModule::getChainIdForStickers() {
  return controller_->getChainIdForStickers();
}

}  // namespace velkor::stickers_module
