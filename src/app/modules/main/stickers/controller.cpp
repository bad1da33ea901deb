/*
 * Links the stickers module to the services and the event bus. Requests from the module go down as
 * plain calls, most of them passed on unchanged. Results of the asynchronous work come back as bus
 * events, which the handlers set up in init turn into delegate calls. Authentication also travels
 * over the bus, as a request and an answer matched by a shared identifier.
 */
#include "app/modules/main/stickers/controller.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/stickers/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"
#include "codecs/conversion.h"

namespace velkor::stickers_module {

StickersController::StickersController(StickersInterface& delegate, core::EventEmitter& events,
                                       stickers::StickersService& stickerService,
                                       settings::SettingsService& settingsService,
                                       wallet_account::WalletAccountService& walletAccountService,
                                       network::NetworkService& networkService,
                                       token::TokenService& tokenService)
    : delegate_(delegate),
      events_(events),
      stickerService_(stickerService),
      settingsService_(settingsService),
      networkService_(networkService),
      walletAccountService_(walletAccountService),
      tokenService_(tokenService) {}

// Must run before any load or purchase is started, or the events that answer it find no handler
// here. The handlers capture this, so they must be disconnected through dispose before the
// controller goes away.
void StickersController::init() {
  events_.on(stickers::kEventLoadRecentStickersDone, [this](const stickers::StickersArgs& value) {
    // Hands the stickers over one at a time in the order received; an empty list leads to no call.
    for (const auto& sticker : value.stickers) delegate_.addRecentStickerToList(sticker);
  });
  events_.on(stickers::kEventStickerPackLoaded,
             [this](const stickers::StickerPackLoadedArgs& value) {
               delegate_.addStickerPackToList(value.stickerPack, value.isInstalled, value.isBought,
                                              value.isPending);
             });
  events_.on(stickers::kEventLoadInstalledStickerPacksDone,
             [this](const stickers::StickerPacksArgs& value) {
               // The delegate hears that loading is done before it gets the packs, so its handling
               // of the first call cannot rely on this event's packs being in place.
               delegate_.installedStickerPacksLoaded();
               delegate_.populateInstalledStickerPacks(value.packs);
             });
  events_.on(stickers::kEventAllStickerPacksLoaded, [this] { delegate_.allPacksLoaded(); });
  events_.on(stickers::kEventAllStickerPacksLoadFailed, [this] { delegate_.allPacksLoadFailed(); });
  events_.on(stickers::kEventStickerGasEstimated,
             [this](const stickers::StickerGasEstimatedArgs& value) {
               // The uuid comes along so that an estimate can be matched to the request that asked
               // for it, as several may be under way.
               delegate_.gasEstimateReturned(value.estimate, value.uuid);
             });
  events_.on(stickers::kEventStickerTransactionConfirmed,
             [this](const stickers::StickerTransactionArgs& value) {
               delegate_.stickerTransactionConfirmed(value.transactionType, value.packID,
                                                     value.transactionHash);
             });
  events_.on(stickers::kEventStickerTransactionReverted,
             [this](const stickers::StickerTransactionArgs& value) {
               delegate_.stickerTransactionReverted(value.transactionType, value.packID,
                                                    value.transactionHash);
             });
  events_.on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
             [this](const mondrel_popup::SharedMondreModuleArgs& value) {
               // The authentication event is shared on the bus, so answers to other modules'
               // requests arrive here too. Without this test, another module's password would be
               // passed on as the go-ahead for a sticker purchase.
               if (value.uniqueIdentifier != kAuthenticationId) return;
               delegate_.onUserAuthenticated(value.password);
             });
  events_.on(stickers::kEventStickerPackInstalled,
             [this](const stickers::StickerPackInstalledArgs& value) {
               delegate_.onStickerPackInstalled(value.packId);
             });
}

std::string StickersController::getSigningPhrase() const {
  return settingsService_.getSigningPhrase();
}

std::string StickersController::getStickerMarketAddress() const {
  return stickerService_.getStickerMarketAddress();
}

void StickersController::obtainMarketStickerPacks() { stickerService_.obtainMarketStickerPacks(); }

std::int64_t StickersController::getNumInstalledStickerPacks() const {
  return stickerService_.getNumInstalledStickerPacks();
}

void StickersController::installStickerPack(const std::string& packId) {
  stickerService_.installStickerPack(packId);
}

void StickersController::uninstallStickerPack(const std::string& packId) {
  stickerService_.uninstallStickerPack(packId);
}

void StickersController::removeRecentStickers(const std::string& packId) {
  stickerService_.removeRecentStickers(packId);
}

void StickersController::sendSticker(const std::string& channelId, const std::string& replyTo,
                                     const std::string& preferredName,
                                     const codecs::StickerDto& sticker) {
  // The service takes the sticker before the preferred name, the reverse of this method's own
  // order.
  stickerService_.sendSticker(channelId, replyTo, sticker, preferredName);
}

void StickersController::loadRecentStickers() { stickerService_.asyncLoadRecentStickers(); }

void StickersController::loadInstalledStickerPacks() {
  stickerService_.asyncLoadInstalledStickerPacks();
}

// Only sends the request and returns at once. The outcome arrives later at the handler in init,
// which recognises it by the identifier set here; the password comes with that answer.
void StickersController::authenticateUser(const std::string& keyUid) {
  auto args = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
  args->uniqueIdentifier = std::string(kAuthenticationId);
  args->keyUid = keyUid;
  events_.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, args);
}

// Gas and fee values stay text all the way through; nothing is parsed or checked here. Of the six
// leading texts and the password, all have the same type, so a swapped pair would still compile:
// keep the order in step with the service.
std::pair<std::string, bool> StickersController::buy(
    const std::string& packId, const std::string& address, const std::string& gas,
    const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, const std::string& password, bool eip1559Enabled) {
  return stickerService_.buy(packId, address, gas, gasPrice, maxPriorityFeePerGas, maxFeePerGas,
                             password, eip1559Enabled);
}

// Returns nothing: the result comes as the gas-estimated event, which init passes to
// gasEstimateReturned.
void StickersController::estimate(const std::string& packId, const std::string& address,
                                  const std::string& price, const std::string& uuid) {
  stickerService_.estimate(packId, address, price, uuid);
}

std::string StickersController::wei2Eth(const codecs::UInt256& price) {
  // Ether has 18 decimals, so 1500000000000000000 wei stands for 1.5 ether.
  return common::wei2Eth(price, 18);
}

double StickersController::getPrice(const std::string& cryptoSymbol,
                                    const std::string& fiatSymbol) {
  return tokenService_.getTokenPrice(cryptoSymbol, fiatSymbol);
}

std::string StickersController::getVelkorToken() const {
  const auto token = stickerService_.getVelkorToken();
  // The token can be absent, and must be tested before its fields are read.
  if (!token) return "";
  // An ordered_json keeps the keys in the order written here, where the plain json type would sort
  // them by name.
  const nlohmann::ordered_json record = {{"name", token->name},
                                         {"symbol", token->symbol},
                                         {"address", token::addressAsString(*token)}};
  return record.dump();
}

std::int64_t StickersController::getChainIdForStickers() const {
  const auto network = networkService_.getNetworkForStickers();
  // Falls back to 0 instead of reading through an empty result, so callers must treat 0 as no
  // chain.
  return network ? network->chainId : 0;
}

std::string StickersController::getWalletDefaultAddress() const {
  // The default account is simply the one at position 0.
  const auto account = walletAccountService_.getWalletAccount(0);
  return account ? account->address : std::string();
}

std::string StickersController::getCurrentCurrency() const {
  return settingsService_.getCurrency();
}

std::string StickersController::getVLKBalance() const { return stickerService_.getVLKBalance(); }

}  // namespace velkor::stickers_module
