// The node configuration service over a logged-in profile of the backend
// stand-in, with a fleets file of its own.
#include <libvelkor_testing.h>

#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::node_configuration {
namespace {

// Runs NodeConfigurationService over a logged-in profile with the small fleets file below, whose
// groups of node addresses are what a fleet switch copies into the configuration. Every test calls
// init() before anything else on the service, since that loads the running configuration. A change
// is sent to the backend and kept in memory only once it is accepted, so the tests compare the
// service's copy with the stored one and let chosen calls fail. RPC calls and log lines show how
// far a refused change got.
constexpr const char* kFleets = R"({"meta": {"hostname": "test", "timestamp": 1}, "fleets": {
  "eth.prod": {"boot": {"b1": "enode://boot-1"}, "mail": {"m1": "enode://mail-1"},
               "whisper": {"w1": "enode://whisper-1"}, "rendezvous": {"r1": "/ip4/rv-1"}},
  "go-zuvo.test": {"boot": {"b1": "enode://go-boot"}},
  "zuvov2.prod": {"tcp/p2p/zuvo": {"n1": "/dns4/n1/tcp/30303/p2p/x"}},
  "velkor.prod": {"boot": {"b1": "enode://vp-boot"}}}})";

class NodeConfigurationServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    // Replaces the base fixture's fleets before the service is built. The service is given
    // *fleets_, so swapping the object afterwards would leave it with a destroyed one.
    fleets_ = std::make_unique<core::FleetConfiguration>(kFleets);
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    service_ = std::make_unique<NodeConfigurationService>(*fleets_, *settings_, events_);
    // From here on the recorded calls are those of the test alone, without login and settings.
    clearCalls();
  }
  void TearDown() override {
    service_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }
  // Asks the backend itself, so it shows what was stored and not what the service believes.
  Json storedConfig() { return backendResult("settings_getSettings")["node-config"]; }

  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<NodeConfigurationService> service_;
};

TEST_F(NodeConfigurationServiceTest, InitReadsAndAdaptsTheRunningConfiguration) {
  service_->init();
  const NodeConfigDto& config = service_->configuration();
  EXPECT_EQ(config.DataDir, "./ethereum");
  EXPECT_EQ(config.KeyStoreDir, "./keystore");
  EXPECT_EQ(config.LogFile, "./geth.log");
  EXPECT_EQ(config.ShhextConfig.BackupDisabledDataDir, "./");
  EXPECT_TRUE(service_->isCommunityHistoryArchiveSupportEnabled());
  // The order counts: the configuration is read first, and as archive support is off in it, a
  // second call turns it on.
  EXPECT_EQ(rpcMethods(), (std::vector<std::string>{
                              "GetNodeConfig", "zuvoext_enableCommunityHistoryArchiveProtocol"}));
  // No fleet is saved in the settings of this profile, so the answer comes from the configuration.
  EXPECT_EQ(service_->getFleet(), core::Fleet::VelkorProd);
  EXPECT_EQ(service_->getZuvoVersion(), 2);

  // Support already on: the backend is not asked again.
  NodeConfigurationService again(*fleets_, *settings_, events_);
  clearCalls();
  again.init();
  // The first init() left support switched on in the backend, so a second service finds it in what
  // it reads.
  EXPECT_EQ(rpcMethods(), std::vector<std::string>{"GetNodeConfig"});
}

TEST_F(NodeConfigurationServiceTest, AFailedReadKeepsDefaults) {
  // Queued before init() and aimed at the second of its two calls, so the configuration itself is
  // still read.
  VelkorTestFailNextCall("zuvoext_enableCommunityHistoryArchiveProtocol", -32000, "no torrent");
  service_->init();
  EXPECT_FALSE(service_->isCommunityHistoryArchiveSupportEnabled());
  // The failure is logged once and costs only the archive support; the rest of the configuration
  // stays usable.
  EXPECT_EQ(service_->configuration().DataDir, "./ethereum");
  EXPECT_EQ(logs_.withMessage("error:").size(), 1u);
}

TEST_F(NodeConfigurationServiceTest, FleetComesFromSettingsFirst) {
  service_->init();
  (void)settings_->saveFleet("eth.prod");
  // The configuration still names velkor.prod at this point; the value saved in the settings wins
  // over it.
  EXPECT_EQ(service_->getFleet(), core::Fleet::EthProd);
  EXPECT_EQ(service_->getFleetAsString(), "eth.prod");
  (void)settings_->saveFleet("");
  // An empty setting means no choice, so the fleet of the configuration shows through again.
  EXPECT_EQ(service_->getFleetAsString(), "velkor.prod");
}

TEST_F(NodeConfigurationServiceTest, SwitchingToAVersionTwoFleet) {
  service_->init();
  // In kFleets this fleet has only the "tcp/p2p/zuvo" group.
  ASSERT_TRUE(service_->setFleet("zuvov2.prod"));
  const NodeConfigDto& config = service_->configuration();
  ASSERT_EQ(config.ClusterConfig.ZuvoNodes.size(), 1u);
  // Both lists get the same single discovery address, not the n1 address from the fleets file.
  EXPECT_EQ(config.ClusterConfig.ZuvoNodes, config.ClusterConfig.DiscV5BootstrapNodes);
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // check.
  EXPECT_EQ(config.ClusterConfig.ZuvoNodes[0].rfind("enrtree://", 0), 0u);
  // Exactly one generation is on after a switch. The top-level discovery and rendezvous go off,
  // while version two carries switches of its own, set below.
  EXPECT_FALSE(config.ZuvoConfig.Enabled);
  EXPECT_TRUE(config.ZuvoV2Config.Enabled);
  EXPECT_TRUE(config.NoDiscovery);
  EXPECT_FALSE(config.Rendezvous);
  EXPECT_EQ(config.ZuvoV2Config.DiscoveryLimit, 20);
  EXPECT_TRUE(config.ZuvoV2Config.EnableDiscV5);
  EXPECT_TRUE(config.ZuvoV2Config.Rendezvous);
  EXPECT_EQ(config.RegisterTopics, std::vector<std::string>{"whispermail"});
  EXPECT_EQ(service_->getZuvoVersion(), 2);
  // The switch is also saved in the settings, which are asked first when the fleet is read.
  EXPECT_EQ(settings_->getFleetAsString(), "zuvov2.prod");
  // The backend runs with what was sent, unmodelled members included.
  const Json stored = storedConfig();
  EXPECT_EQ(stored["ClusterConfig"]["Fleet"], "zuvov2.prod");
  EXPECT_EQ(stored["IPFSDir"], "./ipfs");
}

TEST_F(NodeConfigurationServiceTest, SwitchingToAVersionOneFleetDropsAddedNodes) {
  service_->init();
  // Added before the switch to show that the node lists are rebuilt and not extended: this node is
  // gone afterwards.
  ASSERT_TRUE(service_->saveNewZuvoNode("enode://mine"));
  ASSERT_TRUE(service_->setFleet("eth.prod"));
  const NodeConfigDto& config = service_->configuration();
  EXPECT_TRUE(config.ClusterConfig.ZuvoNodes.empty());
  EXPECT_TRUE(config.ClusterConfig.DiscV5BootstrapNodes.empty());
  // Each group goes to a list of its own: boot to BootNodes, mail to TrustedMailServers, whisper
  // to StaticNodes and rendezvous to RendezvousNodes.
  EXPECT_EQ(config.ClusterConfig.BootNodes, std::vector<std::string>{"enode://boot-1"});
  EXPECT_EQ(config.ClusterConfig.TrustedMailServers, std::vector<std::string>{"enode://mail-1"});
  EXPECT_EQ(config.ClusterConfig.StaticNodes, std::vector<std::string>{"enode://whisper-1"});
  EXPECT_EQ(config.ClusterConfig.RendezvousNodes, std::vector<std::string>{"/ip4/rv-1"});
  // The reverse of what a version two fleet sets: generation one on, discovery and top-level
  // rendezvous on.
  EXPECT_TRUE(config.ZuvoConfig.Enabled);
  EXPECT_FALSE(config.NoDiscovery);
  EXPECT_TRUE(config.Rendezvous);
  EXPECT_EQ(service_->getZuvoVersion(), 1);
  // A second switch within version one; its single boot node replaces the one from eth.prod.
  ASSERT_TRUE(service_->setFleet("go-zuvo.test"));
  EXPECT_EQ(service_->getZuvoVersion(), 1);
  EXPECT_TRUE(service_->configuration().ClusterConfig.BootNodes ==
              std::vector<std::string>{"enode://go-boot"});
}

TEST_F(NodeConfigurationServiceTest, RefusedFleetsChangeNothing) {
  service_->init();
  // Taken as JSON so that one comparison covers every member.
  const Json before = toJsonNode(service_->configuration());
  struct Case {
    const char* name;
    const char* fleet;
    bool backendFails;
  };
  // The first four are turned down before any call is made: names are matched with their case, and
  // a fleet also needs an entry in kFleets. Only the last one gets as far as SwitchFleet.
  const std::vector<Case> cases = {
      {"no such fleet", "mars.prod", false},
      {"capital first letter", "Eth.prod", false},
      {"the empty text", "", false},
      {"not in the fleets file", "velkor.test", false},
      {"the backend refuses", "eth.prod", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clearCalls();
    if (c.backendFails) VelkorTestFailNextCall("SwitchFleet", 0, "switch refused");
    EXPECT_FALSE(service_->setFleet(c.fleet));
    EXPECT_EQ(toJsonNode(service_->configuration()), before);
    // The settings must stay untouched too; a name saved too early would make getFleet() answer
    // with the refused fleet.
    EXPECT_EQ(settings_->getFleetAsString(), "");
    EXPECT_EQ(service_->getFleet(), core::Fleet::VelkorProd);
    EXPECT_EQ(rpcMethods().size(), c.backendFails ? 1u : 0u);
  }
  // Each line says which fleet and why, beyond the bare message.
  const auto lines = logs_.withMessage("Could not switch fleet");
  // One line per case in the order of the cases, which the indexing below depends on.
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(lines[i].level, logging::LogLevel::Error);
    EXPECT_EQ(lines[i].topic(), "node-config-service");
    EXPECT_EQ(lines[i].property("fleet").value_or("<none>"), cases[i].fleet) << lines[i].line;
    EXPECT_FALSE(lines[i].property("errDescription").value_or("").empty()) << lines[i].line;
  }
  // For the last case the reason has to carry the backend's own words.
  EXPECT_NE(lines.back().property("errDescription").value_or("").find("switch refused"),
            std::string::npos)
      << lines.back().line;
}

TEST_F(NodeConfigurationServiceTest, BloomLevelUnderVersionOne) {
  service_->init();
  // The profile starts on a version two fleet, where bloom levels are refused, so it is switched
  // first.
  ASSERT_TRUE(service_->setFleet("eth.prod"));
  struct Case {
    const char* level;
    bool mode, fullNode, lightClient;
    const char* readBack;
  };
  // Reading back starts from the filter mode: false gives "light", and with true the full-node
  // flag decides between "full" and "normal". The names are matched with their case, so "NORMAL"
  // is not taken for "normal".
  const std::vector<Case> cases = {
      {"normal", true, false, true, "normal"},
      {"full", true, true, false, "full"},
      {"light", false, false, true, "light"},
      {"NORMAL", false, true, false, "light"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    clearCalls();
    ASSERT_TRUE(service_->setBloomLevel(c.level));
    const auto saves = rpcCalls("settings_saveSetting");
    // The mode is stored twice, first as a setting of its own and then within the whole node
    // configuration; both have to agree.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0], Json::array({"zuvo-bloom-filter-mode", c.mode}));
    EXPECT_EQ(saves[1][0], "node-config");
    const auto& zuvo = service_->configuration().ZuvoConfig;
    EXPECT_EQ(zuvo.BloomFilterMode, c.mode);
    EXPECT_EQ(zuvo.FullNode, c.fullNode);
    EXPECT_EQ(zuvo.LightClient, c.lightClient);
    EXPECT_EQ(service_->getBloomLevel(), c.readBack);
    EXPECT_EQ(storedConfig()["ZuvoConfig"]["BloomFilterMode"], c.mode);
  }
}

TEST_F(NodeConfigurationServiceTest, BloomLevelIsRefusedUnderVersionTwo) {
  service_->init();
  // Turned down before anything is saved, with the reason logged as an error.
  EXPECT_FALSE(service_->setBloomLevel("full"));
  EXPECT_TRUE(rpcCalls("settings_saveSetting").empty());
  const auto refusedSet =
      logs_.withMessage("set - bloom level is supported only for a zuvo version 1");
  ASSERT_EQ(refusedSet.size(), 1u);
  EXPECT_EQ(refusedSet[0].level, logging::LogLevel::Error);
  // Every login's screens read the level: reading it under version two is
  // no error.
  EXPECT_EQ(service_->getBloomLevel(), "normal");
  const auto read = logs_.withMessage("get - bloom level is supported only for a zuvo version 1");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].level, logging::LogLevel::Debug);
}

TEST_F(NodeConfigurationServiceTest, SavesKeepTheConfigurationOnlyWhenStored) {
  service_->init();
  // Fails one save only, so the same call succeeds further down.
  failNext("settings_saveSetting");
  EXPECT_FALSE(service_->setV2LightMode(true));
  // The new value is worked out apart from the kept configuration, which changes only once the
  // backend has accepted it.
  EXPECT_FALSE(service_->isV2LightMode());
  EXPECT_EQ(logs_.withMessage("error saving node configuration").size(), 1u);
  EXPECT_TRUE(service_->setV2LightMode(true));
  EXPECT_TRUE(service_->getV2LightMode());
  // The second argument is the capacity and the third the seconds to keep, as the StoreCapacity
  // and StoreSeconds checks show.
  EXPECT_TRUE(service_->setZuvoV2StoreEnabled(true, 1000, 3600));
  EXPECT_TRUE(service_->isZuvoV2StoreEnabled());
  EXPECT_EQ(service_->configuration().ZuvoV2Config.StoreCapacity, 1000);
  EXPECT_TRUE(service_->setMaxLogBackups(4));
  EXPECT_EQ(service_->getLogMaxBackups(), 4);
  const Json stored = storedConfig();
  EXPECT_EQ(stored["ZuvoV2Config"]["StoreSeconds"], 3600);
  EXPECT_EQ(stored["LogMaxBackups"], 4);
  // The record read back from the backend can be saved again just as it is.
  EXPECT_TRUE(settings_->saveNodeConfiguration(stored));
}

TEST_F(NodeConfigurationServiceTest, LogLevelIsAnnouncedOnlyWhenSaved) {
  service_->init();
  // Attached after init(), so it counts only what setLogLevel sends.
  auto& updates = record(kEventNodeLogLevelUpdated);
  EXPECT_FALSE(service_->isDebugEnabled());
  failNext("settings_saveSetting");
  EXPECT_FALSE(service_->setLogLevel(logging::LogLevel::Debug));
  // The event follows a successful save, so listeners never hear of a level that was not stored.
  EXPECT_TRUE(updates.empty());
  ASSERT_TRUE(service_->setLogLevel(logging::LogLevel::Debug));
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0]->logLevel, logging::LogLevel::Debug);
  // The level is given as an enum value but read back as its upper-case name.
  EXPECT_EQ(service_->getLogLevel(), "DEBUG");
  EXPECT_TRUE(service_->isDebugEnabled());
}

TEST_F(NodeConfigurationServiceTest, BothGenerationsEnabledCountsAsVersionOne) {
  service_->init();
  ASSERT_TRUE(service_->setFleet("eth.prod"));
  // configuration() is read-only, so the change is made on a copy.
  NodeConfigDto both = service_->configuration();
  both.ZuvoV2Config.Enabled = true;
  // Written through the settings, past the service, whose fleet switches turn one generation on
  // and the other off.
  ASSERT_TRUE(settings_->saveNodeConfiguration(toJsonNode(both)));
  // A new service is needed: service_ keeps the copy it had before this write, while init() reads
  // the stored one.
  NodeConfigurationService reread(*fleets_, *settings_, events_);
  reread.init();
  // With both flags set the first generation decides, so this is version 1 and bloom levels apply.
  EXPECT_EQ(reread.getZuvoVersion(), 1);
}

TEST_F(NodeConfigurationServiceTest, AnAddedNodeIsKeptOnlyWhenStored) {
  service_->init();
  failNext("settings_saveSetting");
  EXPECT_FALSE(service_->saveNewZuvoNode("enode://refused"));
  // The refused node must not linger in memory, or the next successful save would send it along.
  EXPECT_TRUE(service_->configuration().ClusterConfig.ZuvoNodes.empty());

  ASSERT_TRUE(service_->saveNewZuvoNode("enode://added"));
  // Listed only after the next init; the configuration has it at once.
  EXPECT_TRUE(service_->getAllZuvoNodes().empty());
  EXPECT_EQ(service_->configuration().ClusterConfig.ZuvoNodes,
            std::vector<std::string>{"enode://added"});
}

}  // namespace
}  // namespace velkor::node_configuration
