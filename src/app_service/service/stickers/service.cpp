/*
 * Loads sticker packs and recent stickers, installs packs and sends stickers, and reports the
 * outcomes as events. A slow load fills a task argument with this object and a slot name and hands
 * it to the thread pool; the answer comes back as JSON text to that slot, which parses it, updates
 * the maps and emits. Other backend calls run directly in the calling method. marketStickerPacks_
 * is shared with the purchase code: loads add packs to it and a settled purchase changes their
 * duduve. Exceptions are caught and logged in the methods that start tasks, call the backend or
 * take the answers.
 */
#include "app_service/service/stickers/service.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/stickers/async_tasks/sticker_task_args.h"
#include "app_service/service/stickers/async_tasks/sticker_tasks.h"
#include "app_service/service/transaction/service.h"
#include "backend/chat/chat.h"
#include "backend/stickers/stickers.h"
#include "codecs/stickers/sticker_task_results.h"
#include "logging/logger.h"

namespace velkor::stickers {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"stickers-service"};

// The content type of a sticker message.
constexpr std::int64_t kStickerContentType = 2;

// A task answer that carries the backend's error is a failed load.
void throwOnError(const Json& reply) {
  // An absent or null error passes. An error object with a textual message throws just that
  // message; anything else throws its raw JSON, so the error "x" is reported with its quotes.
  const auto error = reply.find("error");
  if (error == reply.end() || error->is_null()) return;
  const auto message = error->is_object() ? error->find("message") : error->end();
  throw std::runtime_error(message != error->end() && message->is_string()
                               ? message->get<std::string>()
                               : error->dump());
}

}  // namespace

const qml::BridgedType<StickersService>& StickersService::bridgedType() {
  using B = qml::BridgedType<StickersService>;
  // Built once, on the first call. The slot names are the same constants the loading methods put
  // into arg.slot, so a task's answer finds its method only while both sides use the same
  // constant.
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot(std::string(kMarketStickerPacksSlot), &StickersService::setMarketStickerPacks,
               {"strickersJSON"}),
       B::slot(std::string(kGasEstimateSlot), &StickersService::setGasEstimate, {"estimateJson"}),
       B::slot(std::string(kRecentStickersSlot), &StickersService::onAsyncGetRecentStickersDone,
               {"response"}),
       B::slot(std::string(kInstalledStickerPacksSlot),
               &StickersService::onAsyncGetInstalledStickerPacksDone, {"response"}),
       B::slot(std::string(kStickerPackInstalledSlot), &StickersService::onStickerPackInstalled,
               {"installedPackJson"})},
      {}};
  return type;
}

// Only stores references, so the emitter, the pool and the services must outlive this object.
// Nothing is loaded or subscribed until init.
StickersService::StickersService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                 settings::SettingsService& settingsService,
                                 wallet_account::WalletAccountService& walletAccountService,
                                 transaction::TransactionService& transactionService,
                                 network::NetworkService& networkService,
                                 chat::ChatService& chatService, token::TokenService& tokenService)
    : threadpool_(threadpool),
      events_(events),
      settingsService_(settingsService),
      walletAccountService_(walletAccountService),
      transactionService_(transactionService),
      networkService_(networkService),
      chatService_(chatService),
      tokenService_(tokenService),
      subscriptions_(events) {}

void StickersService::init() {
  initialised_ = true;
  obtainMarketStickerPacks();
  using transaction::PendingTransactionType;
  subscriptions_.on(
      transaction::minedEvent(PendingTransactionType::BuyStickerPack),
      [this](const transaction::TransactionMinedArgs& mined) {
        // mined.data is the pack id, because buyPack gives packId to watchTransaction along with
        // the transaction. The type name passed on is also the one the transaction was watched
        // under.
        try {
          const std::string kind(transaction::name(PendingTransactionType::BuyStickerPack));
          if (mined.success)
            confirmTransaction(kind, mined.data, mined.transactionHash);
          else
            revertTransaction(kind, mined.data, mined.transactionHash);
        } catch (const std::exception& e) {
          kLog.error("Error following a sticker purchase", {{"message", e.what()}});
        }
      });
}

// The flag is set first, so a repeated call returns at once. The subscriptions go before the Qt
// object, because the mined handler holds a plain this pointer and must not run on a released
// object.
void StickersService::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  subscriptions_.disconnect();
  qml::QObject::dispose();
}

// Gives 0 when no stickers network is known; callers pass that 0 on as the chain id instead of
// stopping.
std::int64_t StickersService::stickersChainId() const {
  const auto network = networkService_.getNetworkForStickers();
  return network ? network->chainId : 0;
}

// The flags come from the caller and are not derived from the pack: a market pack is bought when
// its duduve is Purchased, one from the pending list is pending, and a settled one is bought when
// the purchase was confirmed.
void StickersService::announce(const StickerPackDto& pack, bool isInstalled, bool isBought,
                               bool isPending) {
  auto args = std::make_shared<StickerPackLoadedArgs>();
  args->stickerPack = pack;
  args->isInstalled = isInstalled;
  args->isBought = isBought;
  args->isPending = isPending;
  events_.emit(kEventStickerPackLoaded, args);
}

// ---- market -------------------------------------------------------------------

void StickersService::obtainMarketStickerPacks() {
  try {
    ObtainMarketStickerPacksTaskArg arg;
    // The receiver and the slot name together are the return address of the answer;
    // setMarketStickerPacks gets it.
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kMarketStickerPacksSlot;
    arg.chainId = stickersChainId();
    threadpool_.start(arg, &marketStickerPacksTaskProcedure);
  } catch (const std::exception& e) {
    kLog.error("Error loading the sticker market", {{"msg", e.what()}});
  }
}

void StickersService::setMarketStickerPacks(const std::string& strickersJSON) {
  try {
    const auto result = codecs::readMarketStickerPacksResult(strickersJSON, kLog);
    // A reported error ends the load before any pack is stored, and the pending list is not asked
    // for either.
    if (!result.error.empty()) {
      events_.emit(kEventAllStickerPacksLoadFailed);
      return;
    }
    for (const auto& pack : result.packs) {
      // The first record of an id wins and is announced once. A pack that settle marked Purchased
      // therefore stays so when a later load still lists it as Available, and a repeated load
      // announces only packs that are new.
      if (marketStickerPacks_.contains(pack.id)) continue;
      marketStickerPacks_[pack.id] = pack;
      announce(pack, false, pack.duduve == StickerPackDuduve::Purchased, false);
    }
    // The market packs are out: a failing pending list must not keep the
    // screen waiting for the end of the load.
    try {
      // This call blocks the calling thread until the backend answers. It comes after the market
      // loop so that a pack in both lists keeps its market record: with market packs 1 and 2 and
      // pending packs 2 and 3, only 3 is announced as pending.
      const backend::RpcResponse pending = backend::stickers::pending();
      if (!pending.result || !pending.result->is_object())
        throw std::runtime_error("the pending sticker packs are not a JSON object");
      for (const auto& [packId, value] : pending.result->items()) {
        if (marketStickerPacks_.contains(packId)) continue;
        // Caught for each pack, so one malformed entry is logged and the others still load.
        try {
          const StickerPackDto pack = toStickerPackDto(value);
          // Stored under the key of the pending list, not under pack.id, since the lookup above
          // uses that key too.
          marketStickerPacks_[packId] = pack;
          announce(pack, false, false, true);
        } catch (const std::exception& e) {
          kLog.error("Error reading a pending sticker pack", {{"message", e.what()}});
        }
      }
    } catch (const std::exception& e) {
      kLog.error("Error loading pending sticker packs", {{"message", e.what()}});
    }
    // Emitted after the announcements of both lists, and also when the pending list failed.
    events_.emit(kEventAllStickerPacksLoaded);
  } catch (const std::exception& e) {
    kLog.error("Error reading the sticker market", {{"message", e.what()}});
    events_.emit(kEventAllStickerPacksLoadFailed);
  }
}

// ---- recent and installed ---------------------------------------------------------

void StickersService::asyncLoadRecentStickers() {
  // Emitted before the task starts, so listeners see the start before the Done or Failed event of
  // the answer.
  events_.emit(kEventLoadRecentStickersStarted);
  try {
    AsyncGetRecentStickersTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kRecentStickersSlot;
    threadpool_.start(arg, &recentStickersTaskProcedure);
  } catch (const std::exception& e) {
    kLog.error("Error loading recent stickers", {{"msg", e.what()}});
  }
}

void StickersService::onAsyncGetRecentStickersDone(const std::string& response) {
  try {
    // Malformed JSON throws here and ends in the Failed event, just as an error reported by the
    // backend does.
    const Json reply = Json::parse(response);
    throwOnError(reply);
    auto args = std::make_shared<StickersArgs>();
    const auto result = reply.find("result");
    // A missing result, or one that is not an array, counts as no recent stickers: Done is emitted
    // with an empty list, not Failed.
    if (result != reply.end() && result->is_array()) {
      for (const auto& sticker : *result) args->stickers.push_back(toStickerDto(sticker));
    }
    events_.emit(kEventLoadRecentStickersDone, args);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errMsg", e.what()}});
    events_.emit(kEventLoadRecentStickersFailed);
  }
}

void StickersService::asyncLoadInstalledStickerPacks() {
  events_.emit(kEventLoadInstalledStickerPacksStarted);
  try {
    AsyncGetInstalledStickerPacksTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kInstalledStickerPacksSlot;
    threadpool_.start(arg, &installedStickerPacksTaskProcedure);
  } catch (const std::exception& e) {
    kLog.error("Error loading installed sticker packs", {{"msg", e.what()}});
  }
}

void StickersService::onAsyncGetInstalledStickerPacksDone(const std::string& response) {
  try {
    const Json reply = Json::parse(response);
    throwOnError(reply);
    const auto result = reply.find("result");
    // Stricter than the recent stickers: without an object there are no pack ids to file the
    // records under, so the load fails.
    if (result == reply.end() || !result->is_object())
      throw std::runtime_error("the installed sticker packs are not a JSON object");
    for (const auto& [packId, value] : result->items())
      installedStickerPacks_[packId] = toStickerPackDto(value);
    auto args = std::make_shared<StickerPacksArgs>();
    // The event carries the whole map, not just the packs of this answer; a pack id that comes
    // again has replaced its earlier record.
    args->packs = installedStickerPacks_;
    events_.emit(kEventLoadInstalledStickerPacksDone, args);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errMsg", e.what()}});
    events_.emit(kEventLoadInstalledStickerPacksFailed);
  }
}

// Asks the backend on each call, blocking, and does not count installedStickerPacks_. A failure
// also gives 0, so 0 does not prove that nothing is installed.
std::int64_t StickersService::getNumInstalledStickerPacks() const {
  try {
    const backend::RpcResponse response = backend::stickers::installed();
    if (!response.result) return 0;
    if (response.result->is_object() || response.result->is_array())
      return static_cast<std::int64_t>(response.result->size());
    return 0;
  } catch (const std::exception& e) {
    kLog.error("Error getting installed stickers number", {{"message", e.what()}});
    return 0;
  }
}

// ---- installing, recents, sending ------------------------------------------------------

void StickersService::installStickerPack(const std::string& packId) {
  try {
    InstallStickerPackTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kStickerPackInstalledSlot;
    arg.packId = packId;
    arg.chainId = stickersChainId();
    // Looked up here, before the task starts, so that the pool thread gets a plain flag and need
    // not read a map this object may be changing.
    arg.hasKey = marketStickerPacks_.contains(packId);
    threadpool_.start(arg, &installStickerPackTaskProcedure);
  } catch (const std::exception& e) {
    kLog.error("Error installing stickers", {{"message", e.what()}});
  }
}

void StickersService::onStickerPackInstalled(const std::string& installedPackJson) {
  try {
    const auto result = codecs::readStickerPackInstalledResult(installedPackJson);
    // An answer that says the pack was not installed ends quietly, without an event.
    if (!result.installed) return;
    auto args = std::make_shared<StickerPackInstalledArgs>();
    args->packId = result.packId;
    events_.emit(kEventStickerPackInstalled, args);
  } catch (const std::exception& e) {
    kLog.error("Error installing stickers", {{"message", e.what()}});
  }
}

// Waits for the backend; a failure is only logged, so the caller cannot tell it from success.
void StickersService::uninstallStickerPack(const std::string& packId) {
  try {
    (void)backend::stickers::uninstall(packId);
  } catch (const std::exception& e) {
    kLog.error("Error removing installed sticker", {{"message", e.what()}});
  }
}

// The backend identifies the sticker by pack id and hash, so the url is not sent.
void StickersService::addStickerToRecent(const StickerDto& sticker) {
  try {
    (void)backend::stickers::addRecent(sticker.packId, sticker.hash);
  } catch (const std::exception& e) {
    kLog.error("Error adding recent sticker", {{"message", e.what()}});
  }
}

// Filters the list held here and makes no backend call; an unknown pack id changes nothing.
void StickersService::removeRecentStickers(const std::string& packId) {
  std::erase_if(recentStickers_,
                [&packId](const StickerDto& sticker) { return sticker.packId == packId; });
}

void StickersService::sendSticker(const std::string& chatId, const std::string& replyTo,
                                  const StickerDto& sticker, const std::string& preferredUsername) {
  try {
    // The fallback text is the message's readable body, while the hash and the pack id name the
    // sticker itself.
    const backend::RpcResponse response = backend::chat::sendChatMessage(
        chatId, std::string(kStickerFallbackText), replyTo, kStickerContentType, preferredUsername,
        "", sticker.hash, sticker.packId);
    (void)chatService_.processMessageUpdateAfterSend(response);
  } catch (const std::exception& e) {
    // The message list must learn that the sticker never left, as with any
    // other message.
    kLog.error("Error sending sticker", {{"message", e.what()}});
    auto args = std::make_shared<chat::ChatArgs>();
    args->chatId = chatId;
    events_.emit(chat::kEventMessageSendingFailed, args);
    // Leaving here keeps a sticker whose sending failed out of the recent ones.
    return;
  }
  addStickerToRecent(sticker);
}

}  // namespace velkor::stickers
