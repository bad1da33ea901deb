#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "codecs/wallet/network_dto.h"

namespace velkor::network {

// Keeps the chains the wallet works on. For now it is the least the app controller needs: built
// once, initialised after login and released at shutdown; the service proper replaces it and takes
// the references it uses. GUI thread only.
class NetworkService {
 public:
  NetworkService() = default;
  NetworkService(const NetworkService&) = delete;
  NetworkService& operator=(const NetworkService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release yet. A second
  // call does nothing.
  void dispose() noexcept;

  // The chain ids of the current mode's networks and of all known ones; none
  // is known yet.
  [[nodiscard]] std::vector<std::int64_t> currentModeChainIds() const { return {}; }
  [[nodiscard]] std::vector<std::int64_t> allChainIds() const { return {}; }

  // The chain ENS names are looked up on; none while no chain is known.
  [[nodiscard]] std::shared_ptr<const codecs::NetworkDto> getNetworkForEns() const {
    return nullptr;
  }

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::network
