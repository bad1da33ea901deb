/*
 * Serves the chain list from a cache that fetchNetworks fills and the other lookups read through.
 * Writing a network back only marks the cache dirty, and the next lookup loads it again. The
 * records are shared pointers, so a change to one shows for everyone holding it until a reload
 * replaces them.
 */
#include "app_service/service/network/service.h"

#include <exception>

#include "app_service/service/settings/service.h"
#include "backend/rpc_exception.h"
#include "backend/wallet/wallet.h"

namespace velkor::network {

NetworkService::NetworkService(core::EventEmitter& events,
                               settings::SettingsService& settingsService)
    : events_(events), settingsService_(settingsService) {}

// Loads nothing; the first lookup does.
void NetworkService::init() { initialised_ = true; }

void NetworkService::dispose() noexcept { disposed_ = true; }

std::vector<NetworkDtoPtr> NetworkService::fetchNetworks(bool useCached) {
  if (networksInited_ && useCached && !dirty_.load()) return networks_;
  backend::RpcResponse response;
  try {
    response = backend::wallet::getEthereumChains(false);
  } catch (const backend::RpcException& e) {
    throw backend::RpcException("Error getting networks: " + std::string(e.what()), e.methodName(),
                                e.code());
  }
  // A missing or null result becomes an empty list, which still counts as loaded and is not asked
  // for again until the cache is dirty or bypassed.
  std::vector<NetworkDtoPtr> list;
  if (response.result.has_value() && !response.result->is_null()) {
    list = codecs::readNetworks(response.result->dump(), logging::Logger{""});
  }
  // An absent entry of the list is no chain.
  std::erase_if(list, [](const NetworkDtoPtr& n) { return n == nullptr; });
  // Reached only after a successful load: if the call throws, the old list and the dirty mark both
  // stay, and the next lookup tries again.
  dirty_.store(false);
  networks_ = std::move(list);
  networksInited_ = true;
  return networks_;
}

std::vector<NetworkDtoPtr> NetworkService::getNetworks() {
  const bool testNetworks = settingsService_.areTestNetworksEnabled();
  std::vector<NetworkDtoPtr> out;
  for (const auto& network : fetchNetworks()) {
    if (network->isTest == testNetworks) out.push_back(network);
  }
  return out;
}

NetworkDtoPtr NetworkService::getNetwork(std::int64_t chainId) {
  for (const auto& network : fetchNetworks()) {
    if (network->chainId == chainId) return network;
  }
  return nullptr;
}

void NetworkService::upsertNetwork(const NetworkDto& network) {
  (void)backend::wallet::addEthereumChain(network);
  // Skipped when the backend call throws, so a failed write causes no reload.
  dirty_.store(true);
}

void NetworkService::setNetworksState(const std::vector<std::int64_t>& chainIds, bool enabled) {
  for (const std::int64_t chainId : chainIds) {
    // Looked up anew for each id because every write marks the cache dirty. For {1, 10}, writing
    // chain 1 makes the lookup of 10 load the list again, so its flag is compared with the
    // backend's current one.
    const NetworkDtoPtr network = getNetwork(chainId);
    if (network == nullptr || network->enabled == enabled) continue;
    // Changes the shared cache record itself, since upsertNetwork sends the whole record.
    network->enabled = enabled;
    try {
      upsertNetwork(*network);
    } catch (...) {
      // The backend still holds the old flag; so must the cache.
      network->enabled = !enabled;
      throw;
    }
  }
}

std::int64_t NetworkService::featureChainId() const {
  // The id is not checked against the list, so a getNetworkFor... call gives null if the backend
  // does not know that chain.
  return settingsService_.areTestNetworksEnabled() ? 5 : 1;
}

std::int64_t NetworkService::getChainIdForEns() const { return featureChainId(); }
NetworkDtoPtr NetworkService::getNetworkForEns() { return getNetwork(getChainIdForEns()); }
NetworkDtoPtr NetworkService::getNetworkForStickers() { return getNetwork(featureChainId()); }
NetworkDtoPtr NetworkService::getNetworkForBrowser() { return getNetworkForStickers(); }
NetworkDtoPtr NetworkService::getNetworkForChat() { return getNetworkForStickers(); }
NetworkDtoPtr NetworkService::getNetworkForActivityCheck() { return getNetworkForStickers(); }
NetworkDtoPtr NetworkService::getNetworkForCollectibles() { return getNetwork(featureChainId()); }

std::vector<std::int64_t> NetworkService::currentModeChainIds() {
  std::vector<std::int64_t> ids;
  for (const auto& network : getNetworks()) ids.push_back(network->chainId);
  return ids;
}

std::vector<std::int64_t> NetworkService::allChainIds() {
  std::vector<std::int64_t> ids;
  for (const auto& network : fetchNetworks()) ids.push_back(network->chainId);
  return ids;
}

}  // namespace velkor::network
