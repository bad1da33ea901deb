#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace velkor::common {

// The provider tokens, ports, archive folders, default chains and default
// node configuration that profile creation and login hand to the backend.
// Computed once at start-up from the environment; never changed afterwards.
// The tokens are secrets: never log them, nor the node configuration that
// carries them.
struct NetworkConstants {
  std::string poktToken;
  std::string infuraToken;
  std::string infuraTokenSecret;
  std::string alchemyArbitrumMainnetToken;
  std::string alchemyArbitrumGoerliToken;
  std::string alchemyOptimismMainnetToken;
  std::string alchemyOptimismGoerliToken;
  std::string openseaApiKey;
  std::int64_t torrentPort = 0;
  std::int64_t zuvoPort = 0;
  std::string defaultTorrentDataDir;
  std::string defaultTorrentDir;
  nlohmann::ordered_json defaultNetworks;
  nlohmann::ordered_json defaultNodeConfig;
};

// Reads one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Builds the values from `environment` with the archive folders below
// `dataDir`. A TORRENT_PORT or ZUVO_PORT that is set but is not a decimal
// integer (the empty text included) throws std::invalid_argument naming it.
[[nodiscard]] NetworkConstants makeNetworkConstants(const EnvironmentLookup& environment,
                                                    const std::string& dataDir);

// The process environment.
[[nodiscard]] std::optional<std::string> processEnvironment(const std::string& name);

// The process-wide values, built on the first call from the process
// environment and the process's data folder (the one the command line chose);
// the entry calls it during start-up, after fixing that folder, so that a bad
// port stops the start.
[[nodiscard]] const NetworkConstants& networkConstants();

}  // namespace velkor::common
