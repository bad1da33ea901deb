/*
 * Declares the layer between the stickers module and the five services it uses. Calls go down
 * through the forwarding methods, and bus events go up through the delegate. The owner calls init
 * before the first request and dispose when the module ends.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/stickers/io_interface.h"
#include "codecs/stickers/sticker_dto.h"
#include "codecs/uint256.h"

namespace velkor::stickers {
// Declared by name only, as the class holds mere references to the services; the source file
// includes their full headers.
class StickersService;
}
namespace velkor::settings {
class SettingsService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::stickers_module {

// The identifier of the module's authentication requests and answers.
inline constexpr std::string_view kAuthenticationId = "StickersSection-TransactionModule";

// The stickers module's road to its services and its ten bus handlers,
// which `dispose` removes. Keeps no state.
class StickersController {
 public:
  // Stores references only, so the delegate, the bus and all five services must outlive the
  // controller. No handler is registered until init.
  StickersController(StickersInterface& delegate, core::EventEmitter& events,
                     stickers::StickersService& stickerService,
                     settings::SettingsService& settingsService,
                     wallet_account::WalletAccountService& walletAccountService,
                     network::NetworkService& networkService, token::TokenService& tokenService);

  void init();
  void dispose() { events_.disconnect(); }
  // Lets a caller confirm the registration: init adds ten handlers.
  [[nodiscard]] std::size_t handlerCount() const { return events_.handlerCount(); }

  [[nodiscard]] std::string getSigningPhrase() const;
  [[nodiscard]] std::string getStickerMarketAddress() const;
  // Returns no packs; they arrive one by one as pack-loaded events, and separate events report the
  // end of loading or its failure.
  void obtainMarketStickerPacks();
  [[nodiscard]] std::int64_t getNumInstalledStickerPacks() const;
  void installStickerPack(const std::string& packId);
  void uninstallStickerPack(const std::string& packId);
  void removeRecentStickers(const std::string& packId);
  void sendSticker(const std::string& channelId, const std::string& replyTo,
                   const std::string& preferredName, const codecs::StickerDto& sticker);
  void loadRecentStickers();
  void loadInstalledStickerPacks();

  // ---- purchase ----
  void authenticateUser(const std::string& keyUid);
  // The password goes to the signing call only. (response, success).
  std::pair<std::string, bool> buy(const std::string& packId, const std::string& address,
                                   const std::string& gas, const std::string& gasPrice,
                                   const std::string& maxPriorityFeePerGas,
                                   const std::string& maxFeePerGas, const std::string& password,
                                   bool eip1559Enabled);
  // The uuid is the caller's own mark for this request and is handed back with the estimate.
  void estimate(const std::string& packId, const std::string& address, const std::string& price,
                const std::string& uuid);
  // Static because it needs no service, only the amount.
  [[nodiscard]] static std::string wei2Eth(const codecs::UInt256& price);
  [[nodiscard]] double getPrice(const std::string& cryptoSymbol, const std::string& fiatSymbol);
  // {"name","symbol","address"}; "" without the token.
  [[nodiscard]] std::string getVelkorToken() const;
  // 0 when the chain list lacks the stickers chain.
  [[nodiscard]] std::int64_t getChainIdForStickers() const;
  // "" without an account.
  [[nodiscard]] std::string getWalletDefaultAddress() const;
  [[nodiscard]] std::string getCurrentCurrency() const;
  [[nodiscard]] std::string getVLKBalance() const;

 private:
  StickersInterface& delegate_;
  // Wraps the shared bus for this controller's own registrations, so that dispose can disconnect
  // them in one call.
  core::UniqueUUIDEventEmitter events_;
  stickers::StickersService& stickerService_;
  settings::SettingsService& settingsService_;
  // Initialised in the order declared here, which differs from the constructor's parameter order:
  // the network service comes before the wallet accounts.
  network::NetworkService& networkService_;
  wallet_account::WalletAccountService& walletAccountService_;
  token::TokenService& tokenService_;
};

}  // namespace velkor::stickers_module
