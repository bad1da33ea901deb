/*
 * Assembles the settings handed to the backend from environment variables and a data folder.
 * Tokens and ports are read first, then the archive folders are derived, then the chain list is
 * built from the tokens, and last the node configuration, which embeds that list. The builders
 * read the partly filled NetworkConstants, so this order must hold. The environment is passed in
 * as a function, which lets makeNetworkConstants work without touching the process;
 * networkConstants binds it to the real one and keeps the result.
 */
#include "app_service/common/network_constants.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "constants/process_values.h"

// Build settings: the built-in provider tokens default to empty; a build may
// pass its own with -DVELKOR_DEFAULT_POKT_TOKEN=\"...\" and the like.
#ifndef VELKOR_DEFAULT_POKT_TOKEN
#define VELKOR_DEFAULT_POKT_TOKEN ""
#endif
#ifndef VELKOR_DEFAULT_INFURA_TOKEN
#define VELKOR_DEFAULT_INFURA_TOKEN ""
#endif
#ifndef VELKOR_DEFAULT_OPENSEA_API_KEY
#define VELKOR_DEFAULT_OPENSEA_API_KEY ""
#endif

namespace velkor::common {
namespace {

using Json = nlohmann::ordered_json;

// A variable that is set but empty counts as unset here, unlike in portOrZero, where the empty
// text is an error.
std::string tokenOrDefault(const EnvironmentLookup& environment, const std::string& name,
                           const std::string& fallback) {
  const auto value = environment(name);
  return value && !value->empty() ? *value : fallback;
}

// Gives 0 for an unset variable. Otherwise the whole text must be one decimal number: "30303" and
// "+30303" both give 30303, while "30303x", " 30303" and "+" throw.
std::int64_t portOrZero(const EnvironmentLookup& environment, const std::string& name) {
  const auto value = environment(name);
  if (!value) {
    return 0;
  }
  std::string_view text = *value;
  // One sign at most: from_chars takes a minus, not a plus.
  const bool plus = text.starts_with('+');
  // Only the view is shortened; `*value` keeps the sign, so the failure text shows exactly what
  // was set.
  if (plus) {
    text.remove_prefix(1);
  }
  std::int64_t port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // Once a plus is removed, from_chars would still accept a minus, so "+-5" has to be refused
  // separately. The error code covers text without digits and numbers beyond 64 bits, and the end
  // pointer reveals trailing characters.
  if (text.empty() || (plus && text.starts_with('-')) || error != std::errc() ||
      end != text.data() + text.size()) {
    throw std::invalid_argument("invalid integer: \"" + *value + "\" in " + name);
  }
  return port;
}

// Builds one entry of the chain list. The native currency is fixed to Ether with 18 decimals, so a
// chain with another currency needs further parameters. The last three arguments are a bool, an
// int and a bool, which convert into each other silently: a swapped order still compiles.
Json chain(std::int64_t chainId, const char* name, const std::string& rpcUrl,
           const std::string& fallbackUrl, const char* explorer, const char* icon,
           const char* colour, const char* shortName, bool isTest, int layer, bool enabled) {
  Json network = Json::object();
  network["chainId"] = chainId;
  network["chainName"] = name;
  network["rpcUrl"] = rpcUrl;
  network["fallbackUrl"] = fallbackUrl;
  network["blockExplorerUrl"] = explorer;
  network["iconUrl"] = icon;
  network["chainColor"] = colour;
  network["shortName"] = shortName;
  network["nativeCurrencyName"] = "Ether";
  network["nativeCurrencySymbol"] = "ETH";
  network["nativeCurrencyDecimals"] = 18;
  network["isTest"] = isTest;
  network["layer"] = layer;
  network["enabled"] = enabled;
  return network;
}

Json makeNetworks(const NetworkConstants& c) {
  const auto pokt = [&](const char* host) {
    return std::string("https://") + host + "/v1/lb/" + c.poktToken;
  };
  const auto infura = [&](const char* host) {
    return std::string("https://") + host + "/v3/" + c.infuraToken;
  };
  Json networks = Json::array();
  networks.push_back(chain(1, "Ethereum Mainnet", pokt("eth-archival.gateway.pokt.network"),
                           infura("mainnet.infura.io"), "https://etherscan.io/",
                           "network/Network=Ethereum", "#627EEA", "eth", false, 1, true));
  networks.push_back(chain(5, "Goerli", pokt("goerli-archival.gateway.pokt.network"),
                           infura("goerli.infura.io"), "https://goerli.etherscan.io/",
                           "network/Network=Testnet", "#939BA1", "goEth", true, 1, true));
  networks.push_back(chain(10, "Optimism", pokt("optimism-mainnet.gateway.pokt.network"),
                           infura("optimism-mainnet.infura.io"), "https://optimistic.etherscan.io",
                           "network/Network=Optimism", "#E90101", "opt", false, 2, true));
  // This chain and Arbitrum Goerli use the Infura URL as their main one, leave the fallback empty
  // and start disabled; the other entries have a Pokt URL first and Infura behind it.
  networks.push_back(chain(420, "Optimism Goerli Testnet", infura("optimism-goerli.infura.io"), "",
                           "https://goerli-optimism.etherscan.io/", "network/Network=Testnet",
                           "#939BA1", "goOpt", true, 2, false));
  networks.push_back(chain(42161, "Arbitrum", pokt("arbitrum-one.gateway.pokt.network"),
                           infura("arbitrum-mainnet.infura.io"), "https://arbiscan.io/",
                           "network/Network=Arbitrum", "#51D0F0", "arb", false, 2, true));
  networks.push_back(chain(421613, "Arbitrum Goerli", infura("arbitrum-goerli.infura.io"), "",
                           "https://goerli.arbiscan.io/", "network/Network=Testnet", "#939BA1",
                           "goArb", true, 2, false));
  return networks;
}

// The inner braces hold a text and a value, which the JSON library reads as a key with its value,
// so this is the object {"Enabled": true} or {"Enabled": false} and not an array.
Json enabled(bool on) { return Json{{"Enabled", on}}; }

// Needs `c` complete except for defaultNodeConfig itself. Each section is built as its own object
// and then copied into `config`, so a change to a section after its assignment would not reach the
// result.
Json makeNodeConfig(const NetworkConstants& c) {
  // Serves both verification URLs and the upstream URL below. It points at Ethereum mainnet, in
  // line with the chain id 1 used for transaction verification and as the network id.
  const std::string mainnetUrl = "https://mainnet.infura.io/v3/" + c.infuraToken;

  Json shhext = Json::object();
  shhext["BackupDisabledDataDir"] = "./";
  shhext["DataSyncEnabled"] = true;
  // Placeholder; the accounts service puts the device's installation id here.
  shhext["InstallationID"] = "aef27732-8d86-5039-a32e-bdbe094d8791";
  shhext["MailServerConfirmations"] = true;
  shhext["MaxMessageDeliveryAttempts"] = 6;
  shhext["PFSEnabled"] = true;
  shhext["VerifyENSContractAddress"] = "0x00000000000C2E074eC69A0dFb2997BA6C7d2e1e";
  shhext["VerifyENSURL"] = mainnetUrl;
  shhext["VerifyTransactionChainID"] = 1;
  shhext["VerifyTransactionURL"] = mainnetUrl;
  shhext["BandwidthStatsEnabled"] = true;

  Json zuvo = Json::object();
  zuvo["Enabled"] = false;
  zuvo["BloomFilterMode"] = true;
  zuvo["LightClient"] = true;
  zuvo["MinimumPoW"] = 0.001;

  Json zuvoV2 = Json::object();
  zuvoV2["Enabled"] = true;
  zuvoV2["Host"] = "0.0.0.0";
  // The same port number goes into "Port" and "UDPPort", so ZUVO_PORT sets both.
  zuvoV2["Port"] = c.zuvoPort;
  zuvoV2["LightClient"] = false;
  zuvoV2["PersistPeers"] = true;
  zuvoV2["EnableDiscV5"] = true;
  zuvoV2["DiscoveryLimit"] = 20;
  zuvoV2["UDPPort"] = c.zuvoPort;
  zuvoV2["PeerExchange"] = true;
  zuvoV2["AutoUpdate"] = true;
  zuvoV2["Rendezvous"] = true;

  Json alchemy = Json::object();
  // The keys are chain ids written as text, because JSON object keys must be strings. They match
  // the ids of the Arbitrum and Optimism entries in makeNetworks.
  alchemy["42161"] = c.alchemyArbitrumMainnetToken;
  alchemy["421613"] = c.alchemyArbitrumGoerliToken;
  alchemy["10"] = c.alchemyOptimismMainnetToken;
  alchemy["420"] = c.alchemyOptimismGoerliToken;

  Json wallet = Json::object();
  wallet["Enabled"] = true;
  wallet["OpenseaAPIKey"] = c.openseaApiKey;
  wallet["AlchemyAPIKeys"] = alchemy;
  wallet["InfuraAPIKey"] = c.infuraToken;
  wallet["InfuraAPIKeySecret"] = c.infuraTokenSecret;
  wallet["LoadAllTransfers"] = true;

  Json upstream = Json::object();
  upstream["Enabled"] = true;
  upstream["URL"] = mainnetUrl;

  Json whisperTopic = Json::object();
  whisperTopic["Max"] = 2;
  whisperTopic["Min"] = 2;

  Json torrent = Json::object();
  torrent["Enabled"] = true;
  torrent["Port"] = c.torrentPort;
  // These two folders derive from the data folder given by the caller, while the paths set
  // directly in `config` are fixed relative ones.
  torrent["DataDir"] = c.defaultTorrentDataDir;
  torrent["TorrentDir"] = c.defaultTorrentDir;

  Json config = Json::object();
  config["BrowsersConfig"] = enabled(true);
  config["ClusterConfig"] = enabled(true);
  config["DataDir"] = "./ethereum/mainnet";
  config["EnableNTPSync"] = true;
  config["KeyStoreDir"] = "./keystore";
  config["IPFSDir"] = "./ipfs";
  config["LogEnabled"] = true;
  config["LogFile"] = "geth.log";
  config["LogMaxBackups"] = 1;
  config["LogMaxSize"] = 100;
  config["LogLevel"] = "INFO";
  config["MailserversConfig"] = enabled(true);
  config["Name"] = "VelkorDesktop";
  config["NetworkId"] = 1;
  config["NoDiscovery"] = true;
  config["PermissionsConfig"] = enabled(true);
  config["Rendezvous"] = false;
  config["RegisterTopics"] = Json::array({"whispermail"});
  config["RequireTopics"] = Json{{"whisper", whisperTopic}};
  config["ShhextConfig"] = shhext;
  config["Web3ProviderConfig"] = enabled(true);
  config["EnsConfig"] = enabled(true);
  config["VelkorAccountsConfig"] = enabled(true);
  config["UpstreamConfig"] = upstream;
  config["ZuvoConfig"] = zuvo;
  config["ZuvoV2Config"] = zuvoV2;
  config["WalletConfig"] = wallet;
  // Copies the finished chain list. If makeNetworks had not run yet, this would be a JSON null.
  config["Networks"] = c.defaultNetworks;
  config["TorrentConfig"] = torrent;
  return config;
}

}  // namespace

NetworkConstants makeNetworkConstants(const EnvironmentLookup& environment,
                                      const std::string& dataDir) {
  NetworkConstants c;
  c.poktToken = tokenOrDefault(environment, "POKT_TOKEN", VELKOR_DEFAULT_POKT_TOKEN);
  c.infuraToken = tokenOrDefault(environment, "INFURA_TOKEN", VELKOR_DEFAULT_INFURA_TOKEN);
  c.infuraTokenSecret = tokenOrDefault(environment, "INFURA_TOKEN_SECRET", "");
  c.alchemyArbitrumMainnetToken = tokenOrDefault(environment, "ALCHEMY_ARBITRUM_MAINNET_TOKEN", "");
  c.alchemyArbitrumGoerliToken = tokenOrDefault(environment, "ALCHEMY_ARBITRUM_GOERLI_TOKEN", "");
  c.alchemyOptimismMainnetToken = tokenOrDefault(environment, "ALCHEMY_OPTIMISM_MAINNET_TOKEN", "");
  c.alchemyOptimismGoerliToken = tokenOrDefault(environment, "ALCHEMY_OPTIMISM_GOERLI_TOKEN", "");
  c.openseaApiKey = tokenOrDefault(environment, "OPENSEA_API_KEY", VELKOR_DEFAULT_OPENSEA_API_KEY);

  c.torrentPort = portOrZero(environment, "TORRENT_PORT");
  c.zuvoPort = portOrZero(environment, "ZUVO_PORT");

  // With the data folder "/home/u/app" the results are "/home/u/app/data/archivedata" and
  // "/home/u/app/data/torrents". Only the texts are formed; no folder is created here.
  const std::filesystem::path data(dataDir);
  c.defaultTorrentDataDir = (data / "data" / "archivedata").string();
  c.defaultTorrentDir = (data / "data" / "torrents").string();

  // The list has to exist before makeNodeConfig copies it, and both calls need the tokens and
  // ports read above.
  c.defaultNetworks = makeNetworks(c);
  c.defaultNodeConfig = makeNodeConfig(c);
  return c;
}

// A variable set to nothing comes back as the empty text, not as nullopt; portOrZero relies on
// that difference. The value is copied because a later change to the environment may invalidate
// the pointer from getenv.
std::optional<std::string> processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) {
    return std::nullopt;
  }
  return std::string(value);
}

const NetworkConstants& networkConstants() {
  // The first call fixes the values, so later changes to the environment or the folder have no
  // effect. When building throws, the static stays uninitialised and the next call tries again.
  // The variable may share its name with the namespace, because lookup before "::" ignores
  // variables.
  static const NetworkConstants constants =
      makeNetworkConstants(processEnvironment, constants::dataPaths().baseDataDir);
  return constants;
}

}  // namespace velkor::common
