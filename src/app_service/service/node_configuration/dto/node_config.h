/*
 * Declares the configuration as nested plain records, each pairing its data members with a static
 * fields() list that names the JSON key of each modelled member. The two conversion functions at
 * the end work from those lists alone, so a member and its entry in fields() have to be added,
 * renamed or removed together. NodeConfigDto is the root and holds the other records directly or
 * inside one another. The records check nothing: ranges, units and agreement between related
 * settings are left to whoever fills them in.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"

// The node configuration the backend library runs with, as the application
// reads, changes and writes it. Every field is read from and written under
// the JSON key of its own name. Members of the backend's JSON that these
// records do not model are kept in `extras` and written back after the
// modelled ones, so a read → write round trip loses nothing.
namespace velkor::node_configuration {

using Json = nlohmann::ordered_json;
using core::field;

// Shows the pattern the other records follow. Reading {"URL":"x"} leaves Enabled at false, and
// writing the record back gives {"Enabled":false,"URL":"x"}, so an absent key and a default value
// can't be told apart after reading.
struct UpstreamConfig {
  // The initialisers matter: without them a locally declared record would hold indeterminate
  // numbers and switches, and a key missing from the JSON would not give a known value.
  bool Enabled = false;
  std::string URL;
  // Starts as an empty object, not as null, and stays out of fields() because it is not a key of
  // its own; its entries are written directly into the enclosing object.
  Json extras = Json::object();
  // The names are matched exactly, including case. With a misspelt name the code still compiles,
  // but the real key lands in extras, the member keeps its default, and both keys appear in the
  // output. The body may name the members because a class counts as complete inside its member
  // functions.
  static constexpr auto fields() {
    return std::tuple{field("Enabled", &UpstreamConfig::Enabled),
                      field("URL", &UpstreamConfig::URL)};
  }
};

// One chain the node knows. Its extras belong to this element, so unmodelled settings of a network
// move with it when the list is reordered and go with it when it is erased.
struct Network {
  // Nothing here enforces that ids are unique or non-zero. A list element that is not an object is
  // read as a Network with id 0, so code that looks networks up by id can meet such an entry.
  std::int64_t chainId = 0;
  std::string chainName;
  std::string rpcUrl;
  std::string blockExplorerUrl;
  std::string nativeCurrencyName;
  std::string nativeCurrencySymbol;
  // The number of decimal places between the smallest unit and the displayed one; with 18, as for
  // ether, 10^18 smallest units make one coin. A missing key gives 0, which means no scaling.
  std::int64_t nativeCurrencyDecimals = 0;
  bool isTest = false;
  std::int64_t layer = 0;
  bool enabled = false;
  Json extras = Json::object();
  static constexpr auto fields() {
    // These keys start with a small letter, unlike those of most other records here, and a lookup
    // for "ChainId" would not find "chainId".
    return std::tuple{field("chainId", &Network::chainId),
                      field("chainName", &Network::chainName),
                      field("rpcUrl", &Network::rpcUrl),
                      field("blockExplorerUrl", &Network::blockExplorerUrl),
                      field("nativeCurrencyName", &Network::nativeCurrencyName),
                      field("nativeCurrencySymbol", &Network::nativeCurrencySymbol),
                      field("nativeCurrencyDecimals", &Network::nativeCurrencyDecimals),
                      field("isTest", &Network::isTest),
                      field("layer", &Network::layer),
                      field("enabled", &Network::enabled)};
  }
};

// Groups the fleet's name with the lists of its nodes. Nothing ties the two together here, so code
// that changes Fleet has to replace the lists itself, or the old fleet's addresses remain.
struct ClusterConfig {
  bool Enabled = false;
  // Kept as text rather than as an enumeration, so a name unknown to the application survives
  // reading and writing unchanged.
  std::string Fleet;
  // For this and the lists below, a key that is missing, null or not an array is read as an empty
  // list and written back as []. Order and duplicates are kept.
  std::vector<std::string> StaticNodes;
  std::vector<std::string> BootNodes;
  std::vector<std::string> TrustedMailServers;
  std::vector<std::string> PushNotificationsServers;
  std::vector<std::string> RendezvousNodes;
  std::vector<std::string> ZuvoNodes;
  std::vector<std::string> DiscV5BootstrapNodes;
  Json extras = Json::object();
  static constexpr auto fields() {
    return std::tuple{field("Enabled", &ClusterConfig::Enabled),
                      field("Fleet", &ClusterConfig::Fleet),
                      field("StaticNodes", &ClusterConfig::StaticNodes),
                      field("BootNodes", &ClusterConfig::BootNodes),
                      field("TrustedMailServers", &ClusterConfig::TrustedMailServers),
                      field("PushNotificationsServers", &ClusterConfig::PushNotificationsServers),
                      field("RendezvousNodes", &ClusterConfig::RendezvousNodes),
                      field("ZuvoNodes", &ClusterConfig::ZuvoNodes),
                      field("DiscV5BootstrapNodes", &ClusterConfig::DiscV5BootstrapNodes)};
  }
};

// The numbers are held exactly as the backend gives them; no unit or limit is applied on this
// side.
struct LightEthConfig {
  bool Enabled = false;
  std::int64_t DatabaseCache = 0;
  std::vector<std::string> TrustedNodes;
  // A whole number despite its name: 50 is read as 50, while a JSON value of 0.5 is not an integer
  // and is read as 0.
  std::int64_t MinTrustedFraction = 0;
  Json extras = Json::object();
  static constexpr auto fields() {
    return std::tuple{field("Enabled", &LightEthConfig::Enabled),
                      field("DatabaseCache", &LightEthConfig::DatabaseCache),
                      field("TrustedNodes", &LightEthConfig::TrustedNodes),
                      field("MinTrustedFraction", &LightEthConfig::MinTrustedFraction)};
  }
};

// Nested inside DatabaseConfig. When the backend leaves the block out, writing still produces it,
// with Enabled false and an empty URI.
struct PGConfig {
  bool Enabled = false;
  std::string URI;
  Json extras = Json::object();
  static constexpr auto fields() {
    return std::tuple{field("Enabled", &PGConfig::Enabled), field("URI", &PGConfig::URI)};
  }
};

// Read from and written under "PGConfig", the key the backend uses.
struct DatabaseConfig {
  // Spelt differently from its type because a member called PGConfig would change what that name
  // means inside the class. Only the text in fields() decides the JSON key, so the member's
  // spelling does not reach the backend.
  PGConfig PgConfig;
  Json extras = Json::object();
  static constexpr auto fields() {
    return std::tuple{field("PGConfig", &DatabaseConfig::PgConfig)};
  }
};

// The version-1 messaging protocol.
struct ZuvoConfig {
  // Independent of the switch of the same name in ZuvoV2Config: setting one does not clear the
  // other, so code that moves between the two protocols has to set both.
  bool Enabled = false;
  bool LightClient = false;
  bool FullNode = false;
  bool EnableMailServer = false;
  std::string DataDir;
  // The one floating-point setting in these records. A JSON integer is accepted too and comes back
  // as a float: 1 is read as 1.0 and written as 1.0.
  double MinimumPoW = 0.0;
  // Written out as plain text by toJsonNode, so JSON made from this record should be handled as
  // sensitive, for instance when logging.
  std::string MailServerPassword;
  std::int64_t MailServerRateLimit = 0;
  std::int64_t MailServerDataRetention = 0;
  std::int64_t TTL = 0;
  std::int64_t MaxMessageSize = 0;
  // The type is qualified because the member has the same name; unqualified, the name would change
  // its meaning within the class, which the language does not allow. NodeConfigDto does the same
  // for its nested records.
  node_configuration::DatabaseConfig DatabaseConfig;
  bool EnableRateLimiter = false;
  // The limits by IP and by peer ID are separate numbers, and EnableRateLimiter is separate from
  // them too: switching it off leaves the figures stored, so they are still there when it is
  // switched on again.
  std::int64_t PacketRateLimitIP = 0;
  std::int64_t PacketRateLimitPeerID = 0;
  std::int64_t BytesRateLimitIP = 0;
  std::int64_t BytesRateLimitPeerID = 0;
  std::int64_t RateLimitTolerance = 0;
  bool BloomFilterMode = false;
  std::vector<std::string> SoftBlacklistedPeerIDs;
  bool EnableConfirmations = false;
  std::int64_t DiscoveryLimit = 0;
  bool Rendezvous = false;
  Json extras = Json::object();
  static constexpr auto fields() {
    using Z = ZuvoConfig;
    // The sequence here is the order of the keys in the written JSON; moving an entry changes the
    // output text but not what is read.
    return std::tuple{field("Enabled", &Z::Enabled),
                      field("LightClient", &Z::LightClient),
                      field("FullNode", &Z::FullNode),
                      field("EnableMailServer", &Z::EnableMailServer),
                      field("DataDir", &Z::DataDir),
                      field("MinimumPoW", &Z::MinimumPoW),
                      field("MailServerPassword", &Z::MailServerPassword),
                      field("MailServerRateLimit", &Z::MailServerRateLimit),
                      field("MailServerDataRetention", &Z::MailServerDataRetention),
                      field("TTL", &Z::TTL),
                      field("MaxMessageSize", &Z::MaxMessageSize),
                      field("DatabaseConfig", &Z::DatabaseConfig),
                      field("EnableRateLimiter", &Z::EnableRateLimiter),
                      field("PacketRateLimitIP", &Z::PacketRateLimitIP),
                      field("PacketRateLimitPeerID", &Z::PacketRateLimitPeerID),
                      field("BytesRateLimitIP", &Z::BytesRateLimitIP),
                      field("BytesRateLimitPeerID", &Z::BytesRateLimitPeerID),
                      field("RateLimitTolerance", &Z::RateLimitTolerance),
                      field("BloomFilterMode", &Z::BloomFilterMode),
                      field("SoftBlacklistedPeerIDs", &Z::SoftBlacklistedPeerIDs),
                      field("EnableConfirmations", &Z::EnableConfirmations),
                      field("DiscoveryLimit", &Z::DiscoveryLimit),
                      field("Rendezvous", &Z::Rendezvous)};
  }
};

// The version-2 messaging protocol.
struct ZuvoV2Config {
  // Several members repeat names from ZuvoConfig, such as LightClient, FullNode and DataDir. They
  // are separate values under a separate key and are not kept in step.
  bool Enabled = false;
  bool Rendezvous = false;
  std::string Host;
  // Held as a 64-bit number without a port check, so 70000 or -1 passes through unchanged. A port
  // given as text, such as "60000", is read as 0.
  std::int64_t Port = 0;
  std::int64_t KeepAliveInterval = 0;
  bool LightClient = false;
  bool FullNode = false;
  std::int64_t DiscoveryLimit = 0;
  bool PersistPeers = false;
  std::string DataDir;
  std::int64_t MaxMessageSize = 0;
  bool EnableConfirmations = false;
  bool PeerExchange = false;
  bool EnableDiscV5 = false;
  // Separate from Port, and not tied to EnableDiscV5 by any check here.
  std::int64_t UDPPort = 0;
  bool AutoUpdate = false;
  bool EnableStore = false;
  // StoreCapacity and StoreSeconds are stored whether or not EnableStore is set.
  std::int64_t StoreCapacity = 0;
  std::int64_t StoreSeconds = 0;
  Json extras = Json::object();
  static constexpr auto fields() {
    using Z = ZuvoV2Config;
    return std::tuple{field("Enabled", &Z::Enabled),
                      field("Rendezvous", &Z::Rendezvous),
                      field("Host", &Z::Host),
                      field("Port", &Z::Port),
                      field("KeepAliveInterval", &Z::KeepAliveInterval),
                      field("LightClient", &Z::LightClient),
                      field("FullNode", &Z::FullNode),
                      field("DiscoveryLimit", &Z::DiscoveryLimit),
                      field("PersistPeers", &Z::PersistPeers),
                      field("DataDir", &Z::DataDir),
                      field("MaxMessageSize", &Z::MaxMessageSize),
                      field("EnableConfirmations", &Z::EnableConfirmations),
                      field("PeerExchange", &Z::PeerExchange),
                      field("EnableDiscV5", &Z::EnableDiscV5),
                      field("UDPPort", &Z::UDPPort),
                      field("AutoUpdate", &Z::AutoUpdate),
                      field("EnableStore", &Z::EnableStore),
                      field("StoreCapacity", &Z::StoreCapacity),
                      field("StoreSeconds", &Z::StoreSeconds)};
  }
};

// Settings of the messaging extension. They mix switches, limits, folders and addresses, and the
// code here keeps no rule between them: a feature's switch can be on while the address it uses is
// still empty.
struct ShhextConfig {
  bool PFSEnabled = false;
  std::string BackupDisabledDataDir;
  std::string InstallationID;
  bool MailServerConfirmations = false;
  bool EnableConnectionManager = false;
  bool EnableLastUsedMonitor = false;
  std::int64_t ConnectionTarget = 0;
  std::int64_t RequestsDelay = 0;
  std::int64_t MaxServerFailures = 0;
  std::int64_t MaxMessageDeliveryAttempts = 0;
  std::string WhisperCacheDir;
  bool DisableGenericDiscoveryTopic = false;
  bool SendV1Messages = false;
  bool DataSyncEnabled = false;
  std::string VerifyTransactionURL;
  std::string VerifyENSURL;
  std::string VerifyENSContractAddress;
  // A chain id as in Network, but nothing checks that Networks contains it. A missing key gives 0.
  std::int64_t VerifyTransactionChainID = 0;
  // A list apart from PushNotificationsServers in ClusterConfig; changing one leaves the other as
  // it was.
  std::vector<std::string> DefaultPushNotificationsServers;
  std::string AnonMetricsSendID;
  bool AnonMetricsServerEnabled = false;
  std::string AnonMetricsServerPostgresURI;
  bool BandwidthStatsEnabled = false;
  // Receives options that a newer backend adds to this block, so they survive a save by an
  // application that does not know them.
  Json extras = Json::object();
  static constexpr auto fields() {
    using S = ShhextConfig;
    return std::tuple{field("PFSEnabled", &S::PFSEnabled),
                      field("BackupDisabledDataDir", &S::BackupDisabledDataDir),
                      field("InstallationID", &S::InstallationID),
                      field("MailServerConfirmations", &S::MailServerConfirmations),
                      field("EnableConnectionManager", &S::EnableConnectionManager),
                      field("EnableLastUsedMonitor", &S::EnableLastUsedMonitor),
                      field("ConnectionTarget", &S::ConnectionTarget),
                      field("RequestsDelay", &S::RequestsDelay),
                      field("MaxServerFailures", &S::MaxServerFailures),
                      field("MaxMessageDeliveryAttempts", &S::MaxMessageDeliveryAttempts),
                      field("WhisperCacheDir", &S::WhisperCacheDir),
                      field("DisableGenericDiscoveryTopic", &S::DisableGenericDiscoveryTopic),
                      field("SendV1Messages", &S::SendV1Messages),
                      field("DataSyncEnabled", &S::DataSyncEnabled),
                      field("VerifyTransactionURL", &S::VerifyTransactionURL),
                      field("VerifyENSURL", &S::VerifyENSURL),
                      field("VerifyENSContractAddress", &S::VerifyENSContractAddress),
                      field("VerifyTransactionChainID", &S::VerifyTransactionChainID),
                      field("DefaultPushNotificationsServers", &S::DefaultPushNotificationsServers),
                      field("AnonMetricsSendID", &S::AnonMetricsSendID),
                      field("AnonMetricsServerEnabled", &S::AnonMetricsServerEnabled),
                      field("AnonMetricsServerPostgresURI", &S::AnonMetricsServerPostgresURI),
                      field("BandwidthStatsEnabled", &S::BandwidthStatsEnabled)};
  }
};

// One on/off switch of a backend service; the ten switch records share it.
struct ServiceSwitchConfig {
  // The aliases below name one and the same type, so overloads can't tell them apart and a member
  // added here appears in all ten blocks. A service that needs another modelled setting should get
  // its own struct. Until then the setting is kept in extras: from {"Enabled":true,"Port":9025},
  // Port goes there and is written back after Enabled.
  bool Enabled = false;
  Json extras = Json::object();
  static constexpr auto fields() {
    return std::tuple{field("Enabled", &ServiceSwitchConfig::Enabled)};
  }
};
using TorrentConfig = ServiceSwitchConfig;
using BridgeConfig = ServiceSwitchConfig;
using WalletConfig = ServiceSwitchConfig;
using LocalNotificationsConfig = ServiceSwitchConfig;
using BrowsersConfig = ServiceSwitchConfig;
using PermissionsConfig = ServiceSwitchConfig;
using MailserversConfig = ServiceSwitchConfig;
using Web3ProviderConfig = ServiceSwitchConfig;
using EnsConfig = ServiceSwitchConfig;
using SwarmConfig = ServiceSwitchConfig;

// A pair of limits taken as given: Min may exceed Max without complaint, and both are 0 when
// absent.
struct Whisper {
  std::int64_t Min = 0;
  std::int64_t Max = 0;
  Json extras = Json::object();
  static constexpr auto fields() {
    return std::tuple{field("Min", &Whisper::Min), field("Max", &Whisper::Max)};
  }
};

struct RequireTopics {
  // If the JSON holds something other than an object under this key, the result is a default
  // Whisper, written as {"Min":0,"Max":0}.
  Whisper whisper;
  Json extras = Json::object();
  static constexpr auto fields() { return std::tuple{field("whisper", &RequireTopics::whisper)}; }
};

// The settings for running a push notification server, as opposed to the lists of servers to use
// in ClusterConfig and ShhextConfig.
struct PushNotificationServerConfig {
  bool Enabled = false;
  std::string GorushURL;
  Json extras = Json::object();
  static constexpr auto fields() {
    return std::tuple{field("Enabled", &PushNotificationServerConfig::Enabled),
                      field("GorushURL", &PushNotificationServerConfig::GorushURL)};
  }
};

// The whole configuration; a plain value, copied deeply on assignment.
struct NodeConfigDto {
  // Not derived from the chain ids in Networks; the two are read and changed independently.
  std::int64_t NetworkId = 0;
  // ZuvoConfig and ZuvoV2Config have a DataDir of their own, so changing this one does not move
  // theirs.
  std::string DataDir;
  std::string KeyStoreDir;
  std::string NodeKey;
  bool NoDiscovery = false;
  bool Rendezvous = false;
  std::string ListenAddr;
  std::string AdvertiseAddr;
  std::string Name;
  std::string Version;
  std::string APIModules;
  bool HTTPEnabled = false;
  std::string HTTPHost;
  // Kept even when HTTPEnabled is false, and not checked against the range of valid ports.
  std::int64_t HTTPPort = 0;
  bool IPCEnabled = false;
  std::string IPCFile;
  bool TLSEnabled = false;
  std::int64_t MaxPeers = 0;
  std::int64_t MaxPendingPeers = 0;
  bool LogEnabled = false;
  bool LogMobileSystem = false;
  std::string LogDir;
  std::string LogFile;
  // Free text like the fleet name: a level the application does not know is kept, not replaced.
  std::string LogLevel;
  std::int64_t LogMaxBackups = 0;
  std::int64_t LogMaxSize = 0;
  bool LogCompressRotated = false;
  bool LogToStderr = false;
  bool EnableVelkorService = false;
  bool EnableNTPSync = false;
  // From here on most members are nested records. If a block is missing from the JSON, its record
  // keeps its defaults, so callers can read and change it without testing for presence.
  node_configuration::UpstreamConfig UpstreamConfig;
  // Rebuilt in the order of the JSON array and written in that same order; duplicates are neither
  // merged nor dropped.
  std::vector<Network> Networks;
  node_configuration::ClusterConfig ClusterConfig;
  node_configuration::LightEthConfig LightEthConfig;
  node_configuration::ZuvoConfig ZuvoConfig;
  node_configuration::ZuvoV2Config ZuvoV2Config;
  node_configuration::TorrentConfig TorrentConfig;
  node_configuration::BridgeConfig BridgeConfig;
  node_configuration::ShhextConfig ShhextConfig;
  node_configuration::WalletConfig WalletConfig;
  node_configuration::LocalNotificationsConfig LocalNotificationsConfig;
  node_configuration::BrowsersConfig BrowsersConfig;
  node_configuration::PermissionsConfig PermissionsConfig;
  node_configuration::MailserversConfig MailserversConfig;
  node_configuration::Web3ProviderConfig Web3ProviderConfig;
  node_configuration::EnsConfig EnsConfig;
  node_configuration::SwarmConfig SwarmConfig;
  std::vector<std::string> RegisterTopics;
  node_configuration::RequireTopics RequireTopics;
  std::string MailServerRegistryAddress;
  node_configuration::PushNotificationServerConfig PushNotificationServerConfig;
  // Holds only the unknown keys of the top level. Unknown keys inside a block are in that block's
  // own extras, so replacing a whole nested record with a fresh one discards them; change single
  // members to keep them.
  Json extras = Json::object();

  // Reading and writing both depend on this list. A member left out of it is never filled or
  // written, and the backend's value for that key passes through extras, so changes made to the
  // member would have no effect on the JSON.
  static constexpr auto fields() {
    using N = NodeConfigDto;
    return std::tuple{field("NetworkId", &N::NetworkId),
                      field("DataDir", &N::DataDir),
                      field("KeyStoreDir", &N::KeyStoreDir),
                      field("NodeKey", &N::NodeKey),
                      field("NoDiscovery", &N::NoDiscovery),
                      field("Rendezvous", &N::Rendezvous),
                      field("ListenAddr", &N::ListenAddr),
                      field("AdvertiseAddr", &N::AdvertiseAddr),
                      field("Name", &N::Name),
                      field("Version", &N::Version),
                      field("APIModules", &N::APIModules),
                      field("HTTPEnabled", &N::HTTPEnabled),
                      field("HTTPHost", &N::HTTPHost),
                      field("HTTPPort", &N::HTTPPort),
                      field("IPCEnabled", &N::IPCEnabled),
                      field("IPCFile", &N::IPCFile),
                      field("TLSEnabled", &N::TLSEnabled),
                      field("MaxPeers", &N::MaxPeers),
                      field("MaxPendingPeers", &N::MaxPendingPeers),
                      field("LogEnabled", &N::LogEnabled),
                      field("LogMobileSystem", &N::LogMobileSystem),
                      field("LogDir", &N::LogDir),
                      field("LogFile", &N::LogFile),
                      field("LogLevel", &N::LogLevel),
                      field("LogMaxBackups", &N::LogMaxBackups),
                      field("LogMaxSize", &N::LogMaxSize),
                      field("LogCompressRotated", &N::LogCompressRotated),
                      field("LogToStderr", &N::LogToStderr),
                      field("EnableVelkorService", &N::EnableVelkorService),
                      field("EnableNTPSync", &N::EnableNTPSync),
                      field("UpstreamConfig", &N::UpstreamConfig),
                      field("Networks", &N::Networks),
                      field("ClusterConfig", &N::ClusterConfig),
                      field("LightEthConfig", &N::LightEthConfig),
                      field("ZuvoConfig", &N::ZuvoConfig),
                      field("ZuvoV2Config", &N::ZuvoV2Config),
                      field("TorrentConfig", &N::TorrentConfig),
                      field("BridgeConfig", &N::BridgeConfig),
                      field("ShhextConfig", &N::ShhextConfig),
                      field("WalletConfig", &N::WalletConfig),
                      field("LocalNotificationsConfig", &N::LocalNotificationsConfig),
                      field("BrowsersConfig", &N::BrowsersConfig),
                      field("PermissionsConfig", &N::PermissionsConfig),
                      field("MailserversConfig", &N::MailserversConfig),
                      field("Web3ProviderConfig", &N::Web3ProviderConfig),
                      field("EnsConfig", &N::EnsConfig),
                      field("SwarmConfig", &N::SwarmConfig),
                      field("RegisterTopics", &N::RegisterTopics),
                      field("RequireTopics", &N::RequireTopics),
                      field("MailServerRegistryAddress", &N::MailServerRegistryAddress),
                      field("PushNotificationServerConfig", &N::PushNotificationServerConfig)};
  }
};

// Reads the whole record; never fails on content (missing keys and values of
// another kind give defaults).
[[nodiscard]] NodeConfigDto toNodeConfigDto(const Json& value);

// Writes every modelled key in field order (defaults included), then the
// unmodelled members that were read, at every level.
[[nodiscard]] Json toJsonNode(const NodeConfigDto& config);

}  // namespace velkor::node_configuration
