/*
 * Reads the node configuration from the backend once, overrides some values for the desktop and
 * answers later reads from memory. The option setters change a copy and hand it to
 * saveConfiguration, which replaces the one in memory only after the settings service stored it. A
 * fleet switch takes its own path: it rebuilds the cluster lists and protocol flags, sends the
 * whole configuration with the switch call and adopts it once the reply reports no error. init has
 * to run first, because until then the other methods work on a default configuration.
 */
#include "app_service/service/node_configuration/service.h"

#include <array>
#include <exception>
#include <utility>

#include "app/core/fleets/fleet_nodes.h"
#include "app_service/common/error_member.h"
#include "app_service/service/node_configuration/fleet_name.h"
#include "app_service/service/settings/service.h"
#include "backend/node_config/node_config.h"
#include "logging/logger.h"

namespace velkor::node_configuration {

namespace {

const logging::Logger kLog{"node-config-service"};

constexpr std::string_view kDiscoverySigner =
    "AOGYWR2B7PA4NY3JWXALJB7WCHK5GTA2YG4LWRDZ3L7PHSH6U6NXL";
constexpr std::string_view kRegisterTopic = "whispermail";
constexpr std::int64_t kV2DiscoveryLimit = 20;

// One signer key serves all the fleets: it goes before the @, the fleet's domain after it.
std::string discoveryUrl(std::string_view domain) {
  return "enrtree://" + std::string(kDiscoverySigner) + "@" + std::string(domain);
}

// Chooses the protocol generation in setFleet: a fleet not listed here is configured as version 1
// and gets no discovery URL.
bool isV2Fleet(core::Fleet fleet) {
  return fleet == core::Fleet::ZuvoV2Prod || fleet == core::Fleet::ZuvoV2Test ||
         fleet == core::Fleet::VelkorTest || fleet == core::Fleet::VelkorProd;
}

std::string_view logLevelName(logging::LogLevel level) {
  static constexpr std::array<std::string_view, 8> kNames = {"NONE",   "TRACE", "DEBUG", "INFO",
                                                             "NOTICE", "WARN",  "ERROR", "FATAL"};
  // The level's number is the index, so the names must keep the order of logging::LogLevel: 2
  // gives DEBUG. A number outside the table gives INFO; a negative one turns into a huge index and
  // ends there too.
  const auto index = static_cast<std::size_t>(level);
  return index < kNames.size() ? kNames[index] : std::string_view("INFO");
}

// The fleet switch answers {"error": ""} when it went through.
bool switchAccepted(const backend::RpcResponse& response, std::string& reason) {
  const common::ErrorMember outcome = common::readErrorMember(response.result, {});
  // Without an error member there is no backend message to pass on, so the reason quotes the reply
  // itself.
  reason = outcome.present ? outcome.error
                           : "unexpected reply: " + common::receivedText(response.result);
  return outcome.ok;
}

}  // namespace

// Built on the first call and kept for the life of the process; a service created with the default
// argument gets its own copy.
const DiscoveryUrls& defaultDiscoveryUrls() {
  static const DiscoveryUrls urls{
      {core::Fleet::ZuvoV2Prod, discoveryUrl("prod.zuvov2.nodes.velkor.im")},
      {core::Fleet::ZuvoV2Test, discoveryUrl("test.zuvov2.nodes.velkor.im")},
      {core::Fleet::VelkorTest, discoveryUrl("test.velkor.nodes.velkor.im")},
      {core::Fleet::VelkorProd, discoveryUrl("prod.velkor.nodes.velkor.im")},
  };
  return urls;
}

NodeConfigurationService::NodeConfigurationService(
    const core::FleetConfiguration& fleetConfiguration, settings::SettingsService& settingsService,
    core::EventEmitter& events, DiscoveryUrls discoveryUrls)
    : fleetConfiguration_(fleetConfiguration),
      settingsService_(settingsService),
      events_(events),
      discoveryUrls_(std::move(discoveryUrls)) {}

void NodeConfigurationService::init() {
  try {
    const backend::RpcResponse response = backend::node_config::getNodeConfig();
    configuration_ = toNodeConfigDto(response.result.value_or(Json()));
    const auto& nodes = configuration_.ClusterConfig.ZuvoNodes;
    // This appends, so init must run only once: a second run would list the nodes twice.
    zuvoNodes_.insert(zuvoNodes_.end(), nodes.begin(), nodes.end());
    adaptNodeSettingsForTheAppNeed();
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

// Changes the configuration in memory only. The overrides are sent out with the next saved option
// or fleet switch, since both pass on the whole configuration.
void NodeConfigurationService::adaptNodeSettingsForTheAppNeed() {
  configuration_.DataDir = "./ethereum";
  configuration_.KeyStoreDir = "./keystore";
  configuration_.LogFile = "./geth.log";
  configuration_.ShhextConfig.BackupDisabledDataDir = "./";
  if (!isCommunityHistoryArchiveSupportEnabled()) {
    // The call comes before the flag: if the backend refuses, the exception skips the next line,
    // init logs it, and Enabled stays false while the paths above are already set.
    enableCommunityHistoryArchiveSupport();
    configuration_.TorrentConfig.Enabled = true;
  }
}

core::Fleet NodeConfigurationService::getFleet() const {
  core::Fleet fleet = settingsService_.getFleet();
  // An Undefined fleet in the settings falls back to the text in the configuration. When that text
  // is empty too, the result is still Undefined, so callers must expect it.
  if (fleet == core::Fleet::Undefined) fleet = parseFleetName(configuration_.ClusterConfig.Fleet);
  return fleet;
}

std::string NodeConfigurationService::getFleetAsString() const {
  return std::string(core::fleetText(getFleet()));
}

// Works on its own copy and returns it, so nothing takes effect until the caller stores the
// result. The two Enabled flags are set as a pair, which getZuvoVersion reads back: 1 gives on and
// off, 2 gives off and on, and another number would turn both off.
NodeConfigDto NodeConfigurationService::setZuvoConfig(NodeConfigDto configuration,
                                                      int version) const {
  configuration.RegisterTopics = {std::string(kRegisterTopic)};
  configuration.ZuvoConfig.Enabled = version == 1;
  configuration.ZuvoV2Config.Enabled = version == 2;
  if (version == 1) {
    configuration.NoDiscovery = false;
    configuration.Rendezvous = true;
  } else if (version == 2) {
    // Version 2 swaps the node-wide discovery and rendezvous for those of its own section. The
    // version 1 branch leaves the remaining fields of that section as they were.
    configuration.NoDiscovery = true;
    configuration.Rendezvous = false;
    configuration.ZuvoV2Config.EnableDiscV5 = true;
    configuration.ZuvoV2Config.DiscoveryLimit = kV2DiscoveryLimit;
    configuration.ZuvoV2Config.Rendezvous = true;
  }
  return configuration;
}

bool NodeConfigurationService::setFleet(const std::string& fleetText) {
  // The edits below go to this copy, so each early return leaves the current configuration as it
  // was.
  NodeConfigDto copy = configuration_;
  core::Fleet fleet = core::Fleet::Undefined;
  try {
    fleet = parseFleetName(fleetText);
    // Empty text parses without an exception, so it is turned into one here to share the refusal
    // below.
    if (fleet == core::Fleet::Undefined) throw std::invalid_argument("no fleet given");
    auto& cluster = copy.ClusterConfig;
    // The text is kept as it was given, not normalised; getFleet can still parse it later because
    // it has just matched.
    cluster.Fleet = fleetText;
    cluster.BootNodes = fleetConfiguration_.getNodes(fleet, core::FleetNodes::Bootnodes);
    cluster.TrustedMailServers = fleetConfiguration_.getNodes(fleet, core::FleetNodes::Mailservers);
    cluster.StaticNodes = fleetConfiguration_.getNodes(fleet, core::FleetNodes::Whisper);
    cluster.RendezvousNodes = fleetConfiguration_.getNodes(fleet, core::FleetNodes::Rendezvous);
  } catch (const std::exception& e) {
    kLog.error("Could not switch fleet", {{"fleet", fleetText}, {"errDescription", e.what()}});
    return false;
  }

  std::vector<std::string> discovery;
  int version = 1;
  if (isV2Fleet(fleet)) {
    version = 2;
    // A version 2 fleet missing from the map leaves the list empty, and the switch goes on without
    // a discovery URL.
    if (const auto url = discoveryUrls_.find(fleet); url != discoveryUrls_.end())
      discovery = {url->second};
  }
  // Both lists get the same content, one URL or nothing. This replaces the previous nodes,
  // including those added through saveNewZuvoNode.
  copy.ClusterConfig.ZuvoNodes = discovery;
  copy.ClusterConfig.DiscV5BootstrapNodes = discovery;
  copy = setZuvoConfig(std::move(copy), version);

  try {
    std::string reason;
    // A refusal can arrive as an error in the reply or as an exception; both return before the
    // settings and the configuration in memory are touched.
    if (!switchAccepted(backend::node_config::switchFleet(fleetText, toJsonNode(copy)), reason)) {
      kLog.error("Could not switch fleet", {{"fleet", fleetText}, {"errDescription", reason}});
      return false;
    }
  } catch (const std::exception& e) {
    kLog.error("Could not switch fleet", {{"fleet", fleetText}, {"errDescription", e.what()}});
    return false;
  }
  (void)settingsService_.saveFleet(fleetText);
  configuration_ = std::move(copy);
  return true;
}

int NodeConfigurationService::getZuvoVersion() const {
  // Version 1 is tested first, so it wins if both flags are on.
  if (configuration_.ZuvoConfig.Enabled) return 1;
  if (configuration_.ZuvoV2Config.Enabled) return 2;
  kLog.error("unsupported zuvo version");
  return 0;
}

// For version 1 the level is derived from two flags: no filter mode is light, filter mode with
// full node is full, and filter mode alone is normal. Version 2 answers normal, and with neither
// version enabled the text is empty.
std::string NodeConfigurationService::getBloomLevel() const {
  const int version = getZuvoVersion();
  if (version == 2) {
    // The screens read it at every login: no error, only a note.
    kLog.debug("get - bloom level is supported only for a zuvo version 1");
    return std::string(kBloomLevelNormal);
  }
  if (version == 1) {
    if (!configuration_.ZuvoConfig.BloomFilterMode) return std::string(kBloomLevelLight);
    return std::string(configuration_.ZuvoConfig.FullNode ? kBloomLevelFull : kBloomLevelNormal);
  }
  return {};
}

bool NodeConfigurationService::setBloomLevel(const std::string& bloomLevel) {
  const int version = getZuvoVersion();
  if (version == 2) {
    kLog.error("set - bloom level is supported only for a zuvo version 1");
    return false;
  }
  bool bloomFilterMode = false;
  bool fullNode = true;
  // Light clears both flags, full sets both and normal sets only the filter mode, the same pairs
  // that getBloomLevel reads back.
  if (bloomLevel == kBloomLevelLight) {
    fullNode = false;
  } else if (bloomLevel == kBloomLevelFull) {
    bloomFilterMode = true;
  } else if (bloomLevel == kBloomLevelNormal) {
    bloomFilterMode = true;
    fullNode = false;
  }
  if (!settingsService_.saveZuvoBloomFilterMode(bloomFilterMode)) {
    kLog.error("error saving zuvo bloom filter mode ", {{"procName", "setBloomLevel"}});
    return false;
  }
  if (version != 1) return false;
  NodeConfigDto copy = configuration_;
  copy.ZuvoConfig.BloomFilterMode = bloomFilterMode;
  copy.ZuvoConfig.FullNode = fullNode;
  // LightClient is kept opposite to FullNode: false for full, true for light and normal.
  copy.ZuvoConfig.LightClient = !fullNode;
  return saveConfiguration(copy);
}

// Leaves FullNode and LightClient alone. Under version 1, turning the mode on therefore makes
// getBloomLevel answer full if FullNode is set, and normal if it is not.
bool NodeConfigurationService::setBloomFilterMode(bool bloomFilterMode) {
  if (!settingsService_.saveZuvoBloomFilterMode(bloomFilterMode)) {
    kLog.error("error saving zuvo bloom filter mode ", {{"procName", "setBloomFilterMode"}});
    return false;
  }
  NodeConfigDto copy = configuration_;
  copy.ZuvoConfig.BloomFilterMode = bloomFilterMode;
  return saveConfiguration(copy);
}

// Stores the whole configuration, not just the changed option, so callers must start from a copy
// of configuration_ or they would overwrite the other options. On false the one in memory is
// unchanged, and callers simply pass the result on.
bool NodeConfigurationService::saveConfiguration(const NodeConfigDto& configuration) {
  if (!settingsService_.saveNodeConfiguration(toJsonNode(configuration))) {
    kLog.error("error saving node configuration ");
    return false;
  }
  configuration_ = configuration;
  return true;
}

bool NodeConfigurationService::setV2LightMode(bool enabled) {
  NodeConfigDto copy = configuration_;
  copy.ZuvoV2Config.LightClient = enabled;
  return saveConfiguration(copy);
}

bool NodeConfigurationService::setZuvoV2StoreEnabled(bool enabled, std::int64_t storeCapacity,
                                                     std::int64_t storeSeconds) {
  NodeConfigDto copy = configuration_;
  copy.ZuvoV2Config.EnableStore = enabled;
  copy.ZuvoV2Config.StoreCapacity = storeCapacity;
  copy.ZuvoV2Config.StoreSeconds = storeSeconds;
  return saveConfiguration(copy);
}

bool NodeConfigurationService::setLogLevel(logging::LogLevel logLevel) {
  NodeConfigDto copy = configuration_;
  copy.LogLevel = std::string(logLevelName(logLevel));
  // The event is sent only after the level was stored, so a listener that calls getLogLevel
  // already sees the new name.
  if (!saveConfiguration(copy)) return false;
  auto args = std::make_shared<NodeLogLevelUpdatedArgs>();
  args->logLevel = logLevel;
  events_.emit(kEventNodeLogLevelUpdated, args);
  return true;
}

bool NodeConfigurationService::setMaxLogBackups(std::int64_t backups) {
  NodeConfigDto copy = configuration_;
  copy.LogMaxBackups = backups;
  return saveConfiguration(copy);
}

bool NodeConfigurationService::saveNewZuvoNode(const std::string& nodeAddress) {
  NodeConfigDto copy = configuration_;
  copy.ClusterConfig.ZuvoNodes.push_back(nodeAddress);
  return saveConfiguration(copy);
}

bool NodeConfigurationService::enableCommunityHistoryArchiveSupport() {
  (void)backend::node_config::enableCommunityHistoryArchiveSupport();
  return true;
}

}  // namespace velkor::node_configuration
