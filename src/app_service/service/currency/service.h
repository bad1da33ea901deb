#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/currency/dto/amounts.h"
#include "app_service/service/currency/dto/currency_format_dto.h"
#include "codecs/uint256.h"
#include "codecs/wallet/token_amount.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::currency {

struct CurrencyFormatsUpdatedArgs;

inline constexpr core::Event<CurrencyFormatsUpdatedArgs> kEventCurrencyFormatsUpdated{
    "currencyFormatsUpdated"};

struct CurrencyFormatsUpdatedArgs : core::Args {};

// Keeps the display format of every symbol the backend knows: the stored
// formats at start, merged with every background fetch (started again by the
// wallet signal "wallet-currency-tick-update-format"). Created by the app
// controller; GUI thread only except the task procedure.
class CurrencyService : public qml::Bridged<CurrencyService> {
 public:
  CurrencyService(core::EventEmitter& events, core::ThreadPool& threadpool,
                  token::TokenService& tokenService, settings::SettingsService& settingsService);

  [[nodiscard]] static const qml::BridgedType<CurrencyService>& bridgedType();

  void init();
  // Marks the service released; a second call does nothing.
  void dispose() noexcept { disposed_ = true; }
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // The cached format, or the default one (not stored) for an unknown symbol.
  [[nodiscard]] CurrencyFormatDto getCurrencyFormat(const std::string& symbol) const;
  // The backend's stored formats; empty on failure.
  [[nodiscard]] CurrencyFormatsTable getCachedCurrencyFormats() const;
  // The currencies amounts can be shown in: every kept format that is no
  // token's (the token service's list), by code.
  [[nodiscard]] std::map<std::string, CurrencyFormatDto> getDisplayCurrencies() const;
  void fetchAllCurrencyFormats();
  // Slot of the task answer.
  void onAllCurrencyFormatsFetched(const std::string& response);

  // The amount in whole tokens with the decimals the token service knows for
  // the symbol (0 for one it does not know). For display only.
  [[nodiscard]] double parseCurrencyValue(const std::string& symbol,
                                          const codecs::UInt256& amount) const;
  // The same amount exactly, as the screens print it.
  [[nodiscard]] wallet_account::TokenAmount parseCurrencyAmount(
      const std::string& symbol, const codecs::UInt256& amount) const;
  // The decimals of a token the token service knows; none for another symbol.
  [[nodiscard]] std::optional<std::int64_t> findTokenDecimals(const std::string& symbol) const;

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  token::TokenService& tokenService_;
  settings::SettingsService& settingsService_;
  CurrencyFormatsTable currencyFormatCache_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::currency
