#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app_service/common/network_constants.h"

namespace velkor::accounts {

// The ENR tree of the production fleet's node list (EIP-1459); a build
// setting: define VELKOR_DNS_DISCOVERY_URL to replace it.
#ifndef VELKOR_DNS_DISCOVERY_URL
#define VELKOR_DNS_DISCOVERY_URL \
  "enrtree://AL65EKLJAUXKKPG43HVTML5EFFWEZ7L4LOKTLZCLJASG4DSESQZEC@prod.nodes.velkor.im"
#endif
inline constexpr std::string_view kDefaultDnsDiscoveryUrl = VELKOR_DNS_DISCOVERY_URL;

// What the accounts service takes from the process at construction: the
// backend folders fixed at start-up, the two environment values it reads
// once, and the door to the per-profile local settings file. Tests point the
// folders at a temporary data folder.
struct AccountsServiceConfig {
  // The backend data folder, "<data folder>/data/", with its trailing separator.
  std::string dataDir;
  // "<data folder>/data/keystore", without a trailing separator.
  std::string rootKeyStoreDir;
  // "<data folder>/data/mondrel/pairings.json"; read, never written.
  std::string pairingsFilePath;
  // VELKOR_PORT when it is set, even to the empty text.
  std::optional<std::string> velkorPort;
  // TEST_PEER_ENR; empty when unset.
  std::string testPeerEnr;
  std::string dnsDiscoveryUrl = std::string(kDefaultDnsDiscoveryUrl);
  // Opens the per-profile local settings file under the given name (already
  // one safe file-name component). Unset: nothing is opened.
  std::function<void(const std::string& fileName)> openLocalAccountSettings;

  // The folders below a data folder and the two variables from `environment`.
  [[nodiscard]] static AccountsServiceConfig forDataFolder(
      const std::string& appDataDir,
      const common::EnvironmentLookup& environment = common::processEnvironment);
};

}  // namespace velkor::accounts
