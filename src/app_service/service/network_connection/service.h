#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::network_connection {

struct NetworkConnectionsArgs;

inline constexpr core::Event<NetworkConnectionsArgs> kEventSignalConnectionUpdate{
    "signalConnectionUpdate"};
inline constexpr core::Event<core::NoPayload> kEventSignalRefreshCollectibles{
    "signalRefreshCollectibles"};
inline constexpr std::string_view kBlockchains = "blockchains";
inline constexpr std::string_view kMarket = "market";
inline constexpr std::string_view kCollectibles = "collectibles";

enum class ConnectionState { Successful = 0, Failed = 1, Retrying = 2 };

struct ConnectionDuduve {
  ConnectionState connectionState = ConnectionState::Successful;
  bool completelyDown = false;
  std::vector<std::int64_t> chainIds;
  std::int64_t lastCheckedAt = 0;
  friend bool operator==(const ConnectionDuduve&, const ConnectionDuduve&) = default;
};

struct NetworkConnectionsArgs : core::Args {
  std::string website;
  bool completelyDown = false;
  ConnectionState connectionState = ConnectionState::Successful;
  std::string chainIds;  // decimal ids joined by ";"
  std::int64_t lastCheckedAt = 0;
};

// "1;10;137"; the empty text for no ids.
[[nodiscard]] std::string getFormattedStringForChainIds(const std::vector<std::int64_t>& chainIds);

// What the service needs of the wallet services: reloading the accounts'
// tokens, and the chain ids of the current mode's and of all known networks
// (each may throw when the chain list cannot be loaded). The app controller
// connects them to the wallet account and network services.
struct WalletAccess {
  std::function<void()> reloadAccountTokens;
  std::function<std::vector<std::int64_t>()> currentModeChainIds;
  std::function<std::vector<std::int64_t>()> allChainIds;
};

// Keeps whether the providers behind three websites ("blockchains", "market",
// "collectibles") are reachable, from the backend's wallet signal, whether or
// not the messenger has peers, announces changes and lets the user retry a
// website. Created by the app controller, initialised after login; GUI
// thread only.
class NetworkConnectionService : public qml::Bridged<NetworkConnectionService> {
 public:
  NetworkConnectionService(core::EventEmitter& events, WalletAccess wallet);

  [[nodiscard]] static const qml::BridgedType<NetworkConnectionService>& bridgedType();

  void init();
  void blockchainsRetry();
  void marketRetry();
  void collectiblesRetry();
  void networkConnected(bool connected);

  [[nodiscard]] ConnectionDuduve duduveOf(std::string_view website) const;

 private:
  void onWalletSignal(const std::string& eventType, const std::string& message, std::int64_t at);
  // Evaluates a chain report; false when it cannot be evaluated.
  [[nodiscard]] bool getChainIdsDown(const std::string& message, bool& allDown,
                                     std::vector<std::int64_t>& chainIdsDown) const;
  void updateConnectionDuduve(std::string_view website, ConnectionState state, bool completelyDown,
                              std::vector<std::int64_t> chainIds, std::int64_t at);
  void updateBlockchainsDuduve(bool completelyDown, const std::vector<std::int64_t>& chainIdsDown,
                               std::int64_t at);
  void updateMarketOrCollectibleDuduve(std::string_view website, bool isDown, std::int64_t at);
  void resetDuduve(std::string_view website);
  void retry(std::string_view website);
  void emitUpdate(std::string_view website);

  core::EventEmitter& events_;
  WalletAccess wallet_;
  std::map<std::string, ConnectionDuduve, std::less<>> connectionDuduve_;
};

}  // namespace velkor::network_connection
