#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::settings {
class SettingsService;
}

namespace velkor::network {

// Keeps the backend's chain list, loaded on first use and again on the first
// use after a network was written back, and picks the one chain each feature
// runs on (the main chain, or its test chain with test networks on). Backend
// failures leave as backend::RpcException; nothing is logged here. GUI thread
// only.
class NetworkService {
 public:
  NetworkService(core::EventEmitter& events, settings::SettingsService& settingsService);
  NetworkService(const NetworkService&) = delete;
  NetworkService& operator=(const NetworkService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release. A second call
  // does nothing.
  void dispose() noexcept;

  // Every chain, test and main alike, in the backend's order. A failed load
  // throws RpcException "Error getting networks: <backend's message>".
  std::vector<NetworkDtoPtr> fetchNetworks(bool useCached = true);
  // The chains of the current mode (test networks on: only test chains).
  std::vector<NetworkDtoPtr> getNetworks();
  // The first chain of the whole list with that id; null when there is none.
  NetworkDtoPtr getNetwork(std::int64_t chainId);
  // Writes the network back and marks the list for reloading.
  void upsertNetwork(const NetworkDto& network);
  // Sets `enabled` on each listed chain and writes each one that changed. A
  // write that fails puts that chain's flag back before the failure leaves;
  // the chains after it are not touched. An id not in the list is skipped.
  void setNetworksState(const std::vector<std::int64_t>& chainIds, bool enabled);

  [[nodiscard]] std::int64_t getChainIdForEns() const;
  NetworkDtoPtr getNetworkForEns();
  NetworkDtoPtr getNetworkForStickers();
  NetworkDtoPtr getNetworkForBrowser();
  NetworkDtoPtr getNetworkForChat();
  NetworkDtoPtr getNetworkForActivityCheck();
  NetworkDtoPtr getNetworkForCollectibles();

  // The chain ids of the current mode and of every known chain.
  std::vector<std::int64_t> currentModeChainIds();
  std::vector<std::int64_t> allChainIds();

  // The chain ENS names are looked up on; none while no chain is known.
  [[nodiscard]] std::shared_ptr<const codecs::NetworkDto> getNetworkForEns() const {
    return nullptr;
  }

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }
  [[nodiscard]] bool networksInited() const { return networksInited_; }
  [[nodiscard]] bool isDirty() const { return dirty_.load(); }

 private:
  [[nodiscard]] std::int64_t featureChainId() const;

  core::EventEmitter& events_;
  std::vector<NetworkDtoPtr> networks_;
  bool networksInited_ = false;
  std::atomic<bool> dirty_{false};
  settings::SettingsService& settingsService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::network
