/*
 * Checks how the default networks and the node configuration are built from environment variables
 * and a data folder. Most tests pass makeNetworkConstants a lookup over a fixed map, so the real
 * environment has no influence, and then read the resulting JSON. The last test uses the values
 * shared by the whole process and therefore runs in a child process.
 */
#include "app_service/common/network_constants.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "constants/process_values.h"

namespace velkor::common {
namespace {

using Json = nlohmann::ordered_json;

// Stands in for the process environment. The map is moved into the returned function, which thus
// owns its values and can outlive the caller's. An unset name gives nullopt while a variable set
// to "" gives an empty text, a difference the port tests depend on.
EnvironmentLookup environmentOf(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

// Finds a network by chain id. The reference points into c, so c must outlive it. An unknown id
// throws, which fails the test with the id named.
const Json& chain(const NetworkConstants& c, std::int64_t id) {
  for (const Json& network : c.defaultNetworks) {
    if (network["chainId"] == id) return network;
  }
  throw std::logic_error("no chain " + std::to_string(id));
}

// Only the end of a URL is compared, so tests can check the token without repeating the host.
// get<std::string>() throws if the value is not a text.
bool endsWith(const Json& value, const std::string& suffix) {
  return value.get<std::string>().ends_with(suffix);
}

TEST(NetworkConstants, WithoutVariablesBuiltInTokensAreEmptyAndPortsZero) {
  const NetworkConstants c = makeNetworkConstants(environmentOf({}), "/data/Velkor");
  EXPECT_EQ(c.poktToken, "");
  EXPECT_EQ(c.infuraToken, "");
  EXPECT_EQ(c.openseaApiKey, "");
  // With an empty token the URL simply ends at the slash where the token would follow.
  EXPECT_TRUE(endsWith(chain(c, 1)["rpcUrl"], "/v1/lb/"));
  EXPECT_TRUE(endsWith(chain(c, 1)["fallbackUrl"], "/v3/"));
  EXPECT_EQ(c.defaultNodeConfig["ZuvoV2Config"]["Port"], 0);
  EXPECT_EQ(c.defaultNodeConfig["ZuvoV2Config"]["UDPPort"], 0);
  EXPECT_EQ(c.defaultNodeConfig["TorrentConfig"]["Port"], 0);
  // Both folders are derived from the data folder argument, and the node's TorrentConfig has to
  // name the same archive folder.
  EXPECT_EQ(c.defaultTorrentDataDir, "/data/Velkor/data/archivedata");
  EXPECT_EQ(c.defaultTorrentDir, "/data/Velkor/data/torrents");
  EXPECT_EQ(c.defaultNodeConfig["TorrentConfig"]["DataDir"], "/data/Velkor/data/archivedata");
}

TEST(NetworkConstants, InfuraTokenReachesEveryInfuraUse) {
  const NetworkConstants c =
      makeNetworkConstants(environmentOf({{"INFURA_TOKEN", "tok"}, {"POKT_TOKEN", "pk"}}), "/d");
  // On these four chains Infura is the fallback and the POKT token goes into the main URL.
  for (std::int64_t id : {1, 5, 10, 42161}) {
    EXPECT_TRUE(endsWith(chain(c, id)["fallbackUrl"], "/v3/tok")) << id;
    EXPECT_TRUE(endsWith(chain(c, id)["rpcUrl"], "/v1/lb/pk")) << id;
  }
  // These two chains use Infura as their main URL, have no fallback and start disabled.
  for (std::int64_t id : {420, 421613}) {
    EXPECT_TRUE(endsWith(chain(c, id)["rpcUrl"], "/v3/tok")) << id;
    EXPECT_EQ(chain(c, id)["fallbackUrl"], "") << id;
    EXPECT_EQ(chain(c, id)["enabled"], false) << id;
  }
  const Json& config = c.defaultNodeConfig;
  EXPECT_TRUE(endsWith(config["UpstreamConfig"]["URL"], "/v3/tok"));
  EXPECT_TRUE(endsWith(config["ShhextConfig"]["VerifyENSURL"], "/v3/tok"));
  EXPECT_TRUE(endsWith(config["ShhextConfig"]["VerifyTransactionURL"], "/v3/tok"));
  EXPECT_EQ(config["WalletConfig"]["InfuraAPIKey"], "tok");
}

// Holds for the token: an empty INFURA_TOKEN yields the same configuration as none, compared as
// whole JSON text. Ports differ, since an empty TORRENT_PORT is refused in the next test.
TEST(NetworkConstants, EmptyVariableActsAsUnset) {
  const NetworkConstants unset = makeNetworkConstants(environmentOf({}), "/d");
  const NetworkConstants empty = makeNetworkConstants(environmentOf({{"INFURA_TOKEN", ""}}), "/d");
  EXPECT_EQ(unset.defaultNodeConfig.dump(), empty.defaultNodeConfig.dump());
}

TEST(NetworkConstants, PortsComeFromTheEnvironmentAndBadOnesStopTheStart) {
  const NetworkConstants c =
      makeNetworkConstants(environmentOf({{"ZUVO_PORT", "30303"}, {"TORRENT_PORT", "-7"}}), "/d");
  // The one variable ZUVO_PORT sets both the TCP and the UDP entry.
  EXPECT_EQ(c.defaultNodeConfig["ZuvoV2Config"]["Port"], 30303);
  EXPECT_EQ(c.defaultNodeConfig["ZuvoV2Config"]["UDPPort"], 30303);
  // A single sign is part of the accepted number, so "-7" arrives as -7 and "+7" as 7; no range
  // check applies to the sign.
  EXPECT_EQ(c.defaultNodeConfig["TorrentConfig"]["Port"], -7);
  EXPECT_EQ(makeNetworkConstants(environmentOf({{"TORRENT_PORT", "+7"}}), "/d")
                .defaultNodeConfig["TorrentConfig"]["Port"],
            7);
  // The whole text has to be one decimal integer: blanks, doubled signs, a sign alone, fractions,
  // exponents and hex are refused. The last value exceeds 64 bits and must be refused too, not
  // wrapped or clamped.
  for (const char* bad : {"", "12a", "abc", " 1", "1 ", "+-7", "-+7", "--7", "++7", "+", "-", "1.5",
                          "1e3", "0x10", "99999999999999999999"}) {
    try {
      (void)makeNetworkConstants(environmentOf({{"TORRENT_PORT", bad}}), "/d");
      ADD_FAILURE() << "accepted \"" << bad << "\"";
    } catch (const std::invalid_argument& e) {
      // The message has to quote the rejected text; for the empty value this looks for two quote
      // marks in a row.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos)
          << e.what();
    }
  }
}

TEST(NetworkConstants, AlchemyAndOpenseaKeysGoToTheWalletConfig) {
  const NetworkConstants c =
      makeNetworkConstants(environmentOf({{"ALCHEMY_ARBITRUM_MAINNET_TOKEN", "a1"},
                                          {"ALCHEMY_ARBITRUM_GOERLI_TOKEN", "a2"},
                                          {"ALCHEMY_OPTIMISM_MAINNET_TOKEN", "a3"},
                                          {"ALCHEMY_OPTIMISM_GOERLI_TOKEN", "a4"},
                                          {"OPENSEA_API_KEY", "os"},
                                          {"INFURA_TOKEN_SECRET", "sec"}}),
                           "/d");
  const Json& wallet = c.defaultNodeConfig["WalletConfig"];
  // Keys are chain ids written as text. Comparing the dump also fixes their order, which is that
  // of insertion and not numeric: 42161 comes before 10.
  EXPECT_EQ(wallet["AlchemyAPIKeys"].dump(),
            R"({"42161":"a1","421613":"a2","10":"a3","420":"a4"})");
  EXPECT_EQ(wallet["OpenseaAPIKey"], "os");
  EXPECT_EQ(wallet["InfuraAPIKeySecret"], "sec");
}

// Relies on ordered_json, which iterates in insertion order; the default JSON type would sort the
// keys and fail here. A new key must be added to the list at the place where it is inserted.
TEST(NetworkConstants, KeysKeepTheirOrder) {
  const NetworkConstants c = makeNetworkConstants(environmentOf({}), "/d");
  std::vector<std::string> keys;
  for (const auto& item : c.defaultNodeConfig.items()) keys.push_back(item.key());
  const std::vector<std::string> expected = {"BrowsersConfig",
                                             "ClusterConfig",
                                             "DataDir",
                                             "EnableNTPSync",
                                             "KeyStoreDir",
                                             "IPFSDir",
                                             "LogEnabled",
                                             "LogFile",
                                             "LogMaxBackups",
                                             "LogMaxSize",
                                             "LogLevel",
                                             "MailserversConfig",
                                             "Name",
                                             "NetworkId",
                                             "NoDiscovery",
                                             "PermissionsConfig",
                                             "Rendezvous",
                                             "RegisterTopics",
                                             "RequireTopics",
                                             "ShhextConfig",
                                             "Web3ProviderConfig",
                                             "EnsConfig",
                                             "VelkorAccountsConfig",
                                             "UpstreamConfig",
                                             "ZuvoConfig",
                                             "ZuvoV2Config",
                                             "WalletConfig",
                                             "Networks",
                                             "TorrentConfig"};
  EXPECT_EQ(keys, expected);
  std::vector<std::string> chainKeys;
  // Only the first network's keys are checked, while the ids below cover the order of all the
  // networks.
  for (const auto& item : c.defaultNetworks[0].items()) chainKeys.push_back(item.key());
  EXPECT_EQ(chainKeys,
            (std::vector<std::string>{"chainId", "chainName", "rpcUrl", "fallbackUrl",
                                      "blockExplorerUrl", "iconUrl", "chainColor", "shortName",
                                      "nativeCurrencyName", "nativeCurrencySymbol",
                                      "nativeCurrencyDecimals", "isTest", "layer", "enabled"}));
  std::vector<std::int64_t> ids;
  for (const Json& n : c.defaultNetworks) ids.push_back(n["chainId"].get<std::int64_t>());
  EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 5, 10, 420, 42161, 421613}));
  EXPECT_EQ(c.defaultNodeConfig["RequireTopics"].dump(), R"({"whisper":{"Max":2,"Min":2}})");
  // The explorer URLs are not uniform: chain 1 ends in a slash and chain 10 does not, so code that
  // appends a path cannot assume either.
  EXPECT_FALSE(chain(c, 10)["blockExplorerUrl"].get<std::string>().ends_with("/"));
  EXPECT_TRUE(chain(c, 1)["blockExplorerUrl"].get<std::string>().ends_with("/"));
}

// The process-wide values are built once, at the first call; their archive
// folders follow the data folder the command line chose, not the default one.
// Other cases of this program build them too, so this one looks in a process
// of its own, where nothing built them yet.
TEST(NetworkConstants, ProcessValuesUseTheChosenDataFolder) {
  // The threadsafe style starts the test program anew for the child, whereas a plain fork would
  // inherit values that earlier tests had already built. Inside, the paths must be set before the
  // first networkConstants() call, because later changes no longer reach them. The child collects
  // each mismatch on stderr and reports through its exit code, with 0 meaning that all the folders
  // agree.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        constants::ProcessValues values = constants::processValues();
        values.paths = constants::dataPathsFor("/chosen/velkor-data");
        constants::setProcessValues(values);
        const NetworkConstants& c = networkConstants();
        std::string wrong;
        if (c.defaultTorrentDataDir != "/chosen/velkor-data/data/archivedata")
          wrong += "archive data in " + c.defaultTorrentDataDir + "; ";
        if (c.defaultTorrentDir != "/chosen/velkor-data/data/torrents")
          wrong += "torrents in " + c.defaultTorrentDir + "; ";
        if (c.defaultNodeConfig["TorrentConfig"]["DataDir"] != c.defaultTorrentDataDir)
          wrong += "the node's archive data elsewhere; ";
        std::fputs(wrong.c_str(), stderr);
        std::_Exit(wrong.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velkor::common
