#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "json_util.h"

namespace velkor::standin::wallet {

// A chain the wallet lists by default, with what the app shows for it.
struct DefaultNetwork {
  std::int64_t chainId;
  const char* chainName;
  const char* shortName;
  std::int64_t layer;
  bool isTest;
  const char* chainColor;
  const char* iconUrl;
};

[[nodiscard]] const std::vector<DefaultNetwork>& defaultNetworks();

// The network list of a profile: the defaults with what the profile stored
// over them (wallet_addEthereumChain), plus chains it added. Written with the
// read keys ("rpcUrl", ...). `endpointOf` gives the local URL of a chain, or "".
[[nodiscard]] Json networkList(const Json& stored,
                               const std::function<std::string(std::int64_t)>& endpointOf);

}  // namespace velkor::standin::wallet
