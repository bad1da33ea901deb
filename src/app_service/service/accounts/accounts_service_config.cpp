/*
 * Derives the backend's folders from one data folder and reads two environment values.
 */
#include "app_service/service/accounts/accounts_service_config.h"

#include <filesystem>

namespace velkor::accounts {

AccountsServiceConfig AccountsServiceConfig::forDataFolder(
    const std::string& appDataDir, const common::EnvironmentLookup& environment) {
  namespace fs = std::filesystem;
  const fs::path data = fs::path(appDataDir) / "data";
  AccountsServiceConfig config;
  // Joining an empty component adds the trailing separator: "/tmp/u" gives "/tmp/u/data/".
  config.dataDir = (data / "").string();
  config.rootKeyStoreDir = (data / "keystore").string();
  config.pairingsFilePath = (data / "mondrel" / "pairings.json").string();
  // Calling an empty std::function would throw; without a lookup both values keep their defaults.
  if (environment) {
    config.velkorPort = environment("VELKOR_PORT");
    config.testPeerEnr = environment("TEST_PEER_ENR").value_or("");
  }
  return config;
}

}  // namespace velkor::accounts
