/*
 * Keeps a table of display formats by symbol and answers format, currency and amount queries from
 * it and from the token service. At init the backend's stored formats fill the table at once, then
 * a pool task fetches the current ones and its answer is merged in by a slot, which emits an
 * update event. Backend and parse failures are logged and not passed on, so lookups go on with
 * what the table holds or with a default format.
 */
#include "app_service/service/currency/service.h"

#include <algorithm>
#include <exception>
#include <set>
#include <vector>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/currency/async_tasks/currency_task_args.h"
#include "app_service/service/token/service.h"
#include "backend/wallet/wallet.h"
#include "logging/logger.h"

namespace velkor::currency {

namespace {

using Json = nlohmann::ordered_json;

// This service's lines carry no topic.
const logging::Logger kLog{""};

}  // namespace

// The slot name here must equal the one fetchAllCurrencyFormats puts in the task argument, since
// the two are tied by text alone.
const qml::BridgedType<CurrencyService>& CurrencyService::bridgedType() {
  using B = qml::BridgedType<CurrencyService>;
  static const B type{"Service",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("onAllCurrencyFormatsFetched",
                               &CurrencyService::onAllCurrencyFormatsFetched, {"response"})},
                      {}};
  return type;
}

CurrencyService::CurrencyService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                 token::TokenService& tokenService,
                                 settings::SettingsService& settingsService)
    : events_(events),
      threadpool_(threadpool),
      tokenService_(tokenService),
      settingsService_(settingsService) {}

void CurrencyService::init() {
  initialised_ = true;
  events_.on(core::signalEvent<core::WalletSignal>(core::SignalType::Wallet),
             [this](const core::WalletSignal& signal) {
               if (signal.eventType == "wallet-currency-tick-update-format") {
                 fetchAllCurrencyFormats();
               }
             });
  // This replaces the whole table, whereas a fetch answer merges into it, so the stored formats
  // are loaded before the fetch starts.
  currencyFormatCache_ = getCachedCurrencyFormats();
  fetchAllCurrencyFormats();
}

// The default for an unknown symbol stays out of the cache, because getDisplayCurrencies walks the
// cache and would offer it as a currency.
CurrencyFormatDto CurrencyService::getCurrencyFormat(const std::string& symbol) const {
  const auto found = currencyFormatCache_.find(symbol);
  return found == currencyFormatCache_.end() ? newCurrencyFormatDto(symbol) : found->second;
}

CurrencyFormatsTable CurrencyService::getCachedCurrencyFormats() const {
  try {
    // An answer without a result becomes JSON null, which jsonToFormatsTable rejects by throwing,
    // so it too ends as an empty table.
    return jsonToFormatsTable(backend::wallet::getCachedCurrencyFormats().result.value_or(Json()));
  } catch (const std::exception& e) {
    kLog.error("error getCachedCurrencyFormats: ", {{"errDesription", e.what()}});
    return {};
  }
}

// The formats are kept for tokens too (of either mode, main or test): a
// currency is a code the backend prices the chains' coin in. Without an
// answer on prices (or with none priced), every format that is no token of
// the mode is offered.
std::map<std::string, CurrencyFormatDto> CurrencyService::getDisplayCurrencies() const {
  std::set<std::string> tokens;
  for (const auto& token : tokenService_.getTokenList()) {
    if (token != nullptr) tokens.insert(token->symbol);
  }
  std::map<std::string, CurrencyFormatDto> currencies;
  std::vector<std::string> codes;
  for (const auto& [code, format] : currencyFormatCache_) {
    if (tokens.contains(code)) continue;
    currencies.emplace(code, format);
    codes.push_back(code);
  }
  try {
    const Json prices = backend::wallet::fetchPrices({"ETH"}, codes).result.value_or(Json());
    // Throws when the answer has no "ETH" entry; the handler below logs that and the list is
    // returned unfiltered.
    const Json& coin = prices.at("ETH");
    if (!coin.is_object() || coin.empty()) return currencies;
    // With USD, EUR and ABC collected and prices of {"ETH": {"USD": 1, "EUR": 1}}, ABC is dropped.
    std::erase_if(currencies, [&](const auto& entry) { return !coin.contains(entry.first); });
  } catch (const std::exception& e) {
    kLog.error("error fetching the currencies' prices: ", {{"errDescription", e.what()}});
  }
  return currencies;
}

void CurrencyService::fetchAllCurrencyFormats() {
  FetchAllCurrencyFormatsTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onAllCurrencyFormatsFetched";
  threadpool_.start(arg, &fetchAllCurrencyFormatsTask);
}

// Symbols the answer leaves out keep their earlier format. An answer whose "formats" is no object
// changes nothing and emits nothing.
void CurrencyService::onAllCurrencyFormatsFetched(const std::string& response) {
  try {
    const Json parsed = Json::parse(response);
    const Json& formats = parsed.at("formats");
    if (!formats.is_object()) return;
    for (auto& [symbol, format] : jsonToFormatsTable(formats)) {
      currencyFormatCache_.insert_or_assign(symbol, format);
    }
    // Emitted after the merge, so that a listener asking for a format gets the new one.
    events_.emit(kEventCurrencyFormatsUpdated, std::make_shared<CurrencyFormatsUpdatedArgs>());
  } catch (const std::exception& e) {
    kLog.error("error onAllCurrencyFormatsFetched: ", {{"errDescription", e.what()}});
  }
}

// With 18 decimals, 1500000000000000000 gives 1.5; a double cannot hold every digit of a large
// amount.
double CurrencyService::parseCurrencyValue(const std::string& symbol,
                                           const codecs::UInt256& amount) const {
  return u256ToFloat(tokenService_.getTokenDecimals(symbol), amount);
}

wallet_account::TokenAmount CurrencyService::parseCurrencyAmount(
    const std::string& symbol, const codecs::UInt256& amount) const {
  // Decimals are clamped to 0..255 before the cast, which would turn a negative number into a huge
  // unsigned one: -1 gives 0, 300 gives 255.
  const std::int64_t decimals = tokenService_.getTokenDecimals(symbol);
  return wallet_account::TokenAmount{amount, static_cast<std::uint32_t>(std::max<std::int64_t>(
                                                 0, std::min<std::int64_t>(decimals, 255)))};
}

std::optional<std::int64_t> CurrencyService::findTokenDecimals(const std::string& symbol) const {
  // Asked first because an unknown symbol's decimals come back as 0, which could not be told from
  // a token that has 0 decimals.
  if (!tokenService_.hasContractAddressesForToken(symbol)) return std::nullopt;
  return tokenService_.getTokenDecimals(symbol);
}

}  // namespace velkor::currency
