/*
 * Tracks outages of three provider groups (blockchains, market, collectibles) and announces
 * changes on the event bus. Wallet signals are sorted by event type and turned into an update of
 * one stored record, and emitUpdate then publishes that record, so storing always comes before
 * emitting. Retry slots mark a record as retrying and ask for fresh data; the outcome arrives
 * later as another signal or as a rebuild or error event. Blockchains differ from the other two in
 * that single chains can be down.
 */
#include "app_service/service/network_connection/service.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "logging/logger.h"

namespace velkor::network_connection {

namespace {

// The service has no topic of its own in the topic table: its lines carry none.
const logging::Logger kLog{""};
using Json = nlohmann::json;

constexpr std::string_view kBlockchainDuduveChanged = "wallet-blockchain-duduve-changed";
constexpr std::string_view kMarketDuduveChanged = "wallet-market-duduve-changed";
constexpr std::string_view kCollectibleDuduveChanged = "wallet-collectible-duduve-changed";
constexpr core::Event<core::Args> kTokensRebuilt{"walletAccount/tokensRebuilt"};
constexpr core::Event<core::Args> kOwnedCollectiblesUpdateError{"ownedCollectiblesUpdateError"};

// An exact match: any other text, an empty one included, counts as up.
bool getIsDown(std::string_view text) { return text == "down"; }

}  // namespace

// {1, 10} gives "1;10", and an empty list gives an empty string.
std::string getFormattedStringForChainIds(const std::vector<std::int64_t>& chainIds) {
  std::string out;
  for (const auto id : chainIds) {
    if (!out.empty()) out += ';';
    out += std::to_string(id);
  }
  return out;
}

const qml::BridgedType<NetworkConnectionService>& NetworkConnectionService::bridgedType() {
  using B = qml::BridgedType<NetworkConnectionService>;
  static const B type{"Service",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("blockchainsRetry", &NetworkConnectionService::blockchainsRetry),
                       B::slot("marketRetry", &NetworkConnectionService::marketRetry),
                       B::slot("collectiblesRetry", &NetworkConnectionService::collectiblesRetry)},
                      {}};
  return type;
}

NetworkConnectionService::NetworkConnectionService(core::EventEmitter& events, WalletAccess wallet)
    : events_(events), wallet_(std::move(wallet)) {
  // Every group gets its record here. Later code only looks records up and ignores an unknown
  // name, so a group missing from this list would never report anything.
  for (const auto website : {kBlockchains, kMarket, kCollectibles})
    connectionDuduve_[std::string(website)] = {};
}

void NetworkConnectionService::init() {
  events_.on(core::signalEvent<core::WalletSignal>(core::SignalType::Wallet),
             [this](const core::WalletSignal& signal) {
               onWalletSignal(signal.eventType, signal.message, signal.at);
             });
  // Replays the stored state once tokens are rebuilt. An outage that still stands is stored as
  // Failed again, which ends a Retrying state; with nothing down, nothing is emitted. The replay
  // compares the chain list with itself, so it finds no recovery and does not ask for another
  // token reload, which could otherwise go round in a circle.
  events_.on(kTokensRebuilt, [this] {
    const ConnectionDuduve market = duduveOf(kMarket);
    updateMarketOrCollectibleDuduve(kMarket, market.completelyDown, market.lastCheckedAt);
    // duduveOf returns a copy, and that matters here: the update takes the chain ids by reference
    // and overwrites the stored record they came from.
    const ConnectionDuduve chains = duduveOf(kBlockchains);
    updateBlockchainsDuduve(chains.completelyDown, chains.chainIds, chains.lastCheckedAt);
  });
  events_.on(kOwnedCollectiblesUpdateError, [this] {
    const ConnectionDuduve collectibles = duduveOf(kCollectibles);
    updateMarketOrCollectibleDuduve(kCollectibles, collectibles.completelyDown,
                                    collectibles.lastCheckedAt);
  });
}

ConnectionDuduve NetworkConnectionService::duduveOf(std::string_view website) const {
  const auto it = connectionDuduve_.find(website);
  return it == connectionDuduve_.end() ? ConnectionDuduve{} : it->second;
}

void NetworkConnectionService::onWalletSignal(const std::string& eventType,
                                              const std::string& message, std::int64_t at) {
  if (eventType != kBlockchainDuduveChanged && eventType != kMarketDuduveChanged &&
      eventType != kCollectibleDuduveChanged) {
    return;
  }
  if (eventType == kBlockchainDuduveChanged) {
    bool allDown = true;
    std::vector<std::int64_t> chainIdsDown;
    // A report that could not be read or evaluated leaves the stored state alone, so an outage is
    // neither raised nor cleared by it.
    if (getChainIdsDown(message, allDown, chainIdsDown))
      updateBlockchainsDuduve(allDown, chainIdsDown, at);
  } else {
    updateMarketOrCollectibleDuduve(eventType == kMarketDuduveChanged ? kMarket : kCollectibles,
                                    getIsDown(message), at);
  }
}

// Reads an object of chain id to status text. With chains 1, 10 and 5 known, 1 and 10 in the
// current mode, and {"1":"down","10":"up","5":"down"}, allDown is false and chainIdsDown is {1}:
// chain 5 counts towards allDown but is not listed. On false the outputs are not to be used.
bool NetworkConnectionService::getChainIdsDown(const std::string& message, bool& allDown,
                                               std::vector<std::int64_t>& chainIdsDown) const {
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value, which
  // the next line tests.
  const Json parsed = Json::parse(message, nullptr, false);
  if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_null())) {
    kLog.warn("blockchain report cannot be read");
    return false;
  }
  std::vector<std::int64_t> currentMode;
  std::vector<std::int64_t> known;
  // The chain lists may have to be fetched from the backend, which can throw; the failure stops
  // here instead of leaving through the signal handler.
  try {
    currentMode =
        wallet_.currentModeChainIds ? wallet_.currentModeChainIds() : std::vector<std::int64_t>{};
    known = wallet_.allChainIds ? wallet_.allChainIds() : std::vector<std::int64_t>{};
  } catch (const std::exception& e) {
    kLog.warn("blockchain report cannot be evaluated", {{"errDescription", e.what()}});
    return false;
  }
  allDown = true;
  chainIdsDown.clear();
  if (parsed.is_null()) return true;
  for (const auto id : known) {
    const auto member = parsed.find(std::to_string(id));
    // A chain the report does not mention has no say in allDown.
    if (member == parsed.end() || member->is_null()) continue;
    const bool isDown = getIsDown(member->is_string() ? member->get<std::string>() : std::string());
    allDown = allDown && isDown;
    if (isDown && std::find(currentMode.begin(), currentMode.end(), id) != currentMode.end()) {
      chainIdsDown.push_back(id);
    }
  }
  return true;
}

void NetworkConnectionService::emitUpdate(std::string_view website) {
  const ConnectionDuduve duduve = duduveOf(website);
  auto args = std::make_shared<NetworkConnectionsArgs>();
  args->website = std::string(website);
  args->completelyDown = duduve.completelyDown;
  args->connectionState = duduve.connectionState;
  args->chainIds = getFormattedStringForChainIds(duduve.chainIds);
  args->lastCheckedAt = duduve.lastCheckedAt;
  events_.emit(kEventSignalConnectionUpdate, args);
}

// Replaces the whole record, so each caller has to give every value; the chain ids of an earlier
// report do not linger.
void NetworkConnectionService::updateConnectionDuduve(std::string_view website,
                                                      ConnectionState state, bool completelyDown,
                                                      std::vector<std::int64_t> chainIds,
                                                      std::int64_t at) {
  const auto it = connectionDuduve_.find(website);
  if (it == connectionDuduve_.end()) return;
  it->second = ConnectionDuduve{state, completelyDown, std::move(chainIds), at};
}

void NetworkConnectionService::resetDuduve(std::string_view website) {
  if (const auto it = connectionDuduve_.find(website); it != connectionDuduve_.end())
    it->second = {};
}

void NetworkConnectionService::updateBlockchainsDuduve(
    bool completelyDown, const std::vector<std::int64_t>& chainIdsDown, std::int64_t at) {
  // Nothing has come back in this case, so it returns before the reload at the end.
  if (completelyDown) {
    updateConnectionDuduve(kBlockchains, ConnectionState::Failed, true, chainIdsDown, at);
    emitUpdate(kBlockchains);
    return;
  }
  // Copied before anything is overwritten, as the recovery test and the branches below need the
  // state from before this report.
  const ConnectionDuduve stored = duduveOf(kBlockchains);
  // True when at least one chain came back. Stored {1, 10} and reported {10} means chain 1
  // recovered: {10} is stored and emitted, and the tokens are reloaded. Stored {10} and reported
  // {1, 10} is no recovery, so only the update goes out.
  const bool recovered =
      stored.completelyDown ||
      std::any_of(stored.chainIds.begin(), stored.chainIds.end(), [&](std::int64_t id) {
        return std::find(chainIdsDown.begin(), chainIdsDown.end(), id) == chainIdsDown.end();
      });
  // Coming from a complete outage to a partial one emits twice: first the cleared record, then the
  // one with the chains still down.
  if (stored.completelyDown || (chainIdsDown.empty() && !stored.chainIds.empty())) {
    resetDuduve(kBlockchains);
    emitUpdate(kBlockchains);
  }
  if (!chainIdsDown.empty()) {
    updateConnectionDuduve(kBlockchains, ConnectionState::Failed, false, chainIdsDown, at);
    emitUpdate(kBlockchains);
  }
  // A chain back reads its balances afresh: what stood for them was read
  // while it could not answer, and would pass for current once it answers.
  if (recovered && wallet_.reloadAccountTokens) wallet_.reloadAccountTokens();
}

void NetworkConnectionService::updateMarketOrCollectibleDuduve(std::string_view website,
                                                               bool isDown, std::int64_t at) {
  if (!connectionDuduve_.contains(website)) return;
  if (isDown) {
    updateConnectionDuduve(website, ConnectionState::Failed, true, {}, at);
    emitUpdate(website);
  } else if (duduveOf(website).completelyDown) {
    resetDuduve(website);
    emitUpdate(website);
  }
}

void NetworkConnectionService::retry(std::string_view website) {
  const auto it = connectionDuduve_.find(website);
  if (it == connectionDuduve_.end()) return;
  // Only the state changes. The outage flag and chain ids must stay, since the next report is
  // compared with them to see a recovery.
  it->second.connectionState = ConnectionState::Retrying;
  emitUpdate(website);
}

void NetworkConnectionService::blockchainsRetry() {
  // Announced before the reload is asked for, so listeners hear of the retry before any result of
  // it.
  retry(kBlockchains);
  if (wallet_.reloadAccountTokens) wallet_.reloadAccountTokens();
}

void NetworkConnectionService::marketRetry() {
  retry(kMarket);
  if (wallet_.reloadAccountTokens) wallet_.reloadAccountTokens();
}

void NetworkConnectionService::collectiblesRetry() {
  retry(kCollectibles);
  // Collectibles have no reload function among those used here; listeners of this event do the
  // fetching.
  events_.emit(kEventSignalRefreshCollectibles);
}

// Being connected again only asks for fresh data; the stored outage records are not changed here.
void NetworkConnectionService::networkConnected(bool connected) {
  // The providers are reached without the messenger's peers: losing them
  // clears no outage, and the backend reports each recovery itself.
  if (!connected) return;
  if (wallet_.reloadAccountTokens) wallet_.reloadAccountTokens();
  events_.emit(kEventSignalRefreshCollectibles);
}

}  // namespace velkor::network_connection
