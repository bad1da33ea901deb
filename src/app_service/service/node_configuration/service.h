#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app_service/service/node_configuration/dto/node_config.h"
#include "codecs/enums/fleet.h"
#include "logging/log_level.h"

namespace velkor::settings {
class SettingsService;
}

namespace velkor::node_configuration {

struct NodeLogLevelUpdatedArgs;

inline constexpr core::Event<NodeLogLevelUpdatedArgs> kEventNodeLogLevelUpdated{
    "nodeLogLevelUpdated"};

inline constexpr std::string_view kBloomLevelLight = "light";
inline constexpr std::string_view kBloomLevelNormal = "normal";
inline constexpr std::string_view kBloomLevelFull = "full";

struct NodeLogLevelUpdatedArgs : core::Args {
  logging::LogLevel logLevel = logging::LogLevel::Info;
};

// The ENR-tree discovery URL of each fleet of messaging version 2 (EIP-1459:
// the tree signer's public key and the DNS domain of the fleet's nodes).
using DiscoveryUrls = std::map<core::Fleet, std::string>;
[[nodiscard]] const DiscoveryUrls& defaultDiscoveryUrls();

// Keeps the node configuration the backend runs with and is the only part of
// the application that changes it after login: it reads it once, forces the
// values the desktop needs, and offers one operation per option. A change is
// made on a copy and kept only when the backend accepted it. Created by the
// app controller before login, initialised after the settings service;
// plain object, GUI thread only.
class NodeConfigurationService {
 public:
  NodeConfigurationService(const core::FleetConfiguration& fleetConfiguration,
                           settings::SettingsService& settingsService, core::EventEmitter& events,
                           DiscoveryUrls discoveryUrls = defaultDiscoveryUrls());

  void init();

  // The settings' fleet, else the configuration's; throws
  // codecs::EnumValueError for a stored text that names no fleet.
  [[nodiscard]] core::Fleet getFleet() const;
  [[nodiscard]] std::string getFleetAsString() const;
  // Switches the messaging fleet. A text that names no fleet, or a fleet the
  // fleets file does not list, is refused (false) before anything changes; a
  // failed switch leaves the settings and the configuration on the old fleet.
  [[nodiscard]] bool setFleet(const std::string& fleet);

  // 1 or 2, or 0 when neither protocol generation is enabled.
  [[nodiscard]] int getZuvoVersion() const;
  [[nodiscard]] std::string getBloomLevel() const;
  [[nodiscard]] bool setBloomLevel(const std::string& bloomLevel);
  [[nodiscard]] bool setBloomFilterMode(bool bloomFilterMode);
  [[nodiscard]] bool getV2LightMode() const { return configuration_.ZuvoV2Config.LightClient; }
  [[nodiscard]] bool isV2LightMode() const { return getV2LightMode(); }
  [[nodiscard]] bool setV2LightMode(bool enabled);
  [[nodiscard]] bool isFullNode() const { return configuration_.ZuvoConfig.FullNode; }
  [[nodiscard]] bool isZuvoV2StoreEnabled() const {
    return configuration_.ZuvoV2Config.EnableStore;
  }
  [[nodiscard]] bool setZuvoV2StoreEnabled(bool enabled, std::int64_t storeCapacity,
                                           std::int64_t storeSeconds);
  [[nodiscard]] std::string getLogLevel() const { return configuration_.LogLevel; }
  [[nodiscard]] bool isDebugEnabled() const { return getLogLevel() == "DEBUG"; }
  [[nodiscard]] bool setLogLevel(logging::LogLevel logLevel);
  [[nodiscard]] std::int64_t getLogMaxBackups() const { return configuration_.LogMaxBackups; }
  [[nodiscard]] bool setMaxLogBackups(std::int64_t backups);
  [[nodiscard]] std::vector<std::string> getAllZuvoNodes() const { return zuvoNodes_; }
  // False when the configuration could not be stored; it is then unchanged.
  [[nodiscard]] bool saveNewZuvoNode(const std::string& nodeAddress);
  [[nodiscard]] bool isCommunityHistoryArchiveSupportEnabled() const {
    return configuration_.TorrentConfig.Enabled;
  }
  // Throws backend::RpcException when the backend refuses.
  bool enableCommunityHistoryArchiveSupport();

  [[nodiscard]] const NodeConfigDto& configuration() const { return configuration_; }

 private:
  void adaptNodeSettingsForTheAppNeed();
  bool saveConfiguration(const NodeConfigDto& configuration);
  [[nodiscard]] NodeConfigDto setZuvoConfig(NodeConfigDto configuration, int version) const;

  NodeConfigDto configuration_;
  const core::FleetConfiguration& fleetConfiguration_;
  settings::SettingsService& settingsService_;
  std::vector<std::string> zuvoNodes_;
  core::EventEmitter& events_;
  DiscoveryUrls discoveryUrls_;
};

}  // namespace velkor::node_configuration
