#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/eth/transaction_data_dto.h"
#include "app_service/service/stickers/dto/stickers.h"
#include "app_service/service/stickers/stickers_events.h"
#include "app_service/service/token/dto/token_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::transaction {
class TransactionService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::chat {
class ChatService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::stickers {

// Gas reported when the backend cannot estimate a purchase, and the margin
// added to its estimate.
inline constexpr std::int64_t kDefaultBuyGas = 325000;
inline constexpr std::int64_t kBuyGasMargin = 1000;
inline constexpr std::string_view kPasswordFailure = "could not decrypt key with given password";
inline constexpr std::string_view kStickerFallbackText =
    "Update to latest version to see a nice sticker here!";

// The sticker purchase's transaction: sender, value 0, gas limit, and the gas
// price or (EIP-1559) the two fee caps; no type, receiver or data (the
// backend completes the market call).
[[nodiscard]] eth::TransactionDataDto buildTransaction(const codecs::Address& source,
                                                       const std::string& gas,
                                                       const std::string& gasPrice, bool isEIP1559,
                                                       const std::string& maxPriorityFeePerGas,
                                                       const std::string& maxFeePerGas);

// The sticker market: market, installed and recent packs, installing,
// sending and buying stickers. Every result is announced on the bus.
// Created by the app controller; GUI thread only except the task procedures.
class StickersService : public qml::Bridged<StickersService> {
 public:
  StickersService(core::EventEmitter& events, core::ThreadPool& threadpool,
                  settings::SettingsService& settingsService,
                  wallet_account::WalletAccountService& walletAccountService,
                  transaction::TransactionService& transactionService,
                  network::NetworkService& networkService, chat::ChatService& chatService,
                  token::TokenService& tokenService);

  [[nodiscard]] static const qml::BridgedType<StickersService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "stickers-service"; }

  // Starts a market load, then follows the purchases' outcomes.
  void init();
  // Releases the Qt object; a second call does nothing.
  void dispose() noexcept;
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // ---- market, installed and recent packs ----
  void obtainMarketStickerPacks();
  void asyncLoadRecentStickers();
  void asyncLoadInstalledStickerPacks();
  [[nodiscard]] std::int64_t getNumInstalledStickerPacks() const;
  [[nodiscard]] const std::map<std::string, StickerPackDto>& marketStickerPacks() const {
    return marketStickerPacks_;
  }
  [[nodiscard]] const std::vector<StickerDto>& recentStickers() const { return recentStickers_; }

  // ---- installing, recents, sending ----
  void installStickerPack(const std::string& packId);
  void uninstallStickerPack(const std::string& packId);
  void addStickerToRecent(const StickerDto& sticker);
  void removeRecentStickers(const std::string& packId);
  void sendSticker(const std::string& chatId, const std::string& replyTo, const StickerDto& sticker,
                   const std::string& preferredUsername);

  // ---- buying ----
  [[nodiscard]] std::string getStickerMarketAddress() const;
  [[nodiscard]] token::TokenDtoPtr getVelkorToken() const;
  // The first wallet account's balance of the maker's token, exact; "0"
  // without the token or the account. A backend failure throws.
  [[nodiscard]] std::string getVLKBalance() const;
  // (hash, true) or (error, false).
  std::pair<std::string, bool> buy(const std::string& packId, const std::string& address,
                                   const std::string& gas, const std::string& gasPrice,
                                   const std::string& maxPriorityFeePerGas,
                                   const std::string& maxFeePerGas, const std::string& password,
                                   bool eip1559Enabled);
  // (hash, "") or ("", error).
  std::pair<std::string, std::string> buyPack(const std::string& packId, const std::string& address,
                                              const std::string& gas, const std::string& gasPrice,
                                              bool eip1559Enabled,
                                              const std::string& maxPriorityFeePerGas,
                                              const std::string& maxFeePerGas,
                                              const std::string& password);
  void estimate(const std::string& packId, const std::string& address, const std::string& price,
                const std::string& uuid);
  void confirmTransaction(const std::string& trxType, const std::string& packId,
                          const std::string& transactionHash);
  void revertTransaction(const std::string& trxType, const std::string& packId,
                         const std::string& transactionHash);

  // ---- slots of the task answers ----
  void setMarketStickerPacks(const std::string& strickersJSON);
  void setGasEstimate(const std::string& estimateJson);
  void onAsyncGetRecentStickersDone(const std::string& response);
  void onAsyncGetInstalledStickerPacksDone(const std::string& response);
  void onStickerPackInstalled(const std::string& installedPackJson);

 private:
  [[nodiscard]] std::int64_t stickersChainId() const;
  void announce(const StickerPackDto& pack, bool isInstalled, bool isBought, bool isPending);
  void settle(bool confirmed, const std::string& trxType, const std::string& packId,
              const std::string& transactionHash);

  core::ThreadPool& threadpool_;
  std::map<std::string, StickerPackDto> marketStickerPacks_;
  std::vector<StickerDto> recentStickers_;
  core::EventEmitter& events_;
  settings::SettingsService& settingsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  transaction::TransactionService& transactionService_;
  network::NetworkService& networkService_;
  chat::ChatService& chatService_;
  token::TokenService& tokenService_;
  std::map<std::string, StickerPackDto> installedStickerPacks_;
  core::UniqueUUIDEventEmitter subscriptions_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::stickers
