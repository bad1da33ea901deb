// The network service over a logged-in profile of the backend stand-in.
#include "app_service/service/network/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "backend/rpc_exception.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::network {
namespace {

using Json = nlohmann::ordered_json;

class NetworkServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    service_ = std::make_unique<NetworkService>(events_, *settings_);
    // Login and the settings' init() make calls of their own; dropping them lets chainLoads() and
    // the write counts start at zero.
    clearCalls();
  }
  void TearDown() override {
    // The service was built on *settings_, so it goes first, and the base fixture is taken down
    // last.
    service_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }
  static std::size_t chainLoads() { return rpcCalls("wallet_getEthereumChains").size(); }
  static std::vector<std::int64_t> ids(const std::vector<NetworkDtoPtr>& networks) {
    std::vector<std::int64_t> out;
    for (const auto& n : networks) out.push_back(n->chainId);
    return out;
  }

  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<NetworkService> service_;
};

TEST_F(NetworkServiceTest, LoadsOnFirstUseAndAgainOnlyAfterAWriteBack) {
  EXPECT_FALSE(service_->networksInited());
  EXPECT_EQ(ids(service_->getNetworks()), (std::vector<std::int64_t>{1, 10, 42161}));
  EXPECT_EQ(ids(service_->getNetworks()), (std::vector<std::int64_t>{1, 10, 42161}));
  EXPECT_EQ(chainLoads(), 1u);
  EXPECT_EQ(rpcCalls("wallet_getEthereumChains")[0], Json::array({false}));
  EXPECT_TRUE(service_->networksInited());

  // The write only marks the list dirty. The next getNetworks() does the second load and clears
  // the mark.
  service_->upsertNetwork(*service_->getNetwork(10));
  EXPECT_TRUE(service_->isDirty());
  (void)service_->getNetworks();
  EXPECT_EQ(chainLoads(), 2u);
  EXPECT_FALSE(service_->isDirty());
  (void)service_->fetchNetworks(false);
  // fetchNetworks(false) goes to the backend although the list is clean again, hence a third load.
  EXPECT_EQ(chainLoads(), 3u);
}

TEST_F(NetworkServiceTest, ANullListIsCachedEmpty) {
  answerNext("wallet_getEthereumChains", nullptr);
  // A null answer counts as a finished load of no chains. The two lookups below return null
  // pointers instead of throwing, and one call serves all three reads.
  EXPECT_TRUE(service_->getNetworks().empty());
  EXPECT_EQ(service_->getNetwork(1), nullptr);
  EXPECT_EQ(service_->getNetworkForEns(), nullptr);
  EXPECT_EQ(chainLoads(), 1u);
}

TEST_F(NetworkServiceTest, AFailedFirstLoadIsTriedAgain) {
  failNext("wallet_getEthereumChains", "chain table locked");
  // Caught by hand because the text and the method name are inspected: the service puts its own
  // prefix before the backend's reason.
  try {
    (void)service_->getNetworks();
    ADD_FAILURE() << "a failed load must throw";
  } catch (const backend::RpcException& e) {
    EXPECT_TRUE(std::string_view(e.what()).starts_with("Error getting networks: ")) << e.what();
    EXPECT_NE(std::string_view(e.what()).find("chain table locked"), std::string_view::npos);
    EXPECT_EQ(e.methodName(), "wallet_getEthereumChains");
  }
  // A failed load must leave the list uninitialised; otherwise the next read would serve an empty
  // cache instead of making the second call.
  EXPECT_FALSE(service_->networksInited());
  EXPECT_EQ(service_->getNetworks().size(), 3u);
  EXPECT_EQ(chainLoads(), 2u);
}

TEST_F(NetworkServiceTest, TheModeChoosesTheChainsAndTheFeatureChainWithoutAReload) {
  EXPECT_EQ(service_->getNetworkForStickers()->chainId, 1);
  EXPECT_EQ(service_->getChainIdForEns(), 1);
  EXPECT_EQ(service_->getNetwork(5)->chainId, 5);  // the whole list, whatever the mode
  ASSERT_TRUE(settings_->toggleTestNetworksEnabled());
  // Six chains are held after one load. Switching the mode only changes the selection, from 1, 10,
  // 42161 to 5, 420, 421613.
  EXPECT_EQ(ids(service_->getNetworks()), (std::vector<std::int64_t>{5, 420, 421613}));
  for (const auto& pick :
       {service_->getNetworkForEns(), service_->getNetworkForStickers(),
        service_->getNetworkForBrowser(), service_->getNetworkForChat(),
        service_->getNetworkForActivityCheck(), service_->getNetworkForCollectibles()}) {
    // The pointer can be null when no chain fits, so it is checked before it is read.
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->chainId, 5);
  }
  EXPECT_EQ(service_->getChainIdForEns(), 5);
  EXPECT_EQ(service_->currentModeChainIds(), (std::vector<std::int64_t>{5, 420, 421613}));
  // allChainIds ignores the mode: three main chains plus three test chains.
  EXPECT_EQ(service_->allChainIds().size(), 6u);
  EXPECT_EQ(chainLoads(), 1u);
}

TEST_F(NetworkServiceTest, ANetworkWrittenBackKeepsItsAddresses) {
  // A copy, so the edits below do not touch the cached record before the write.
  NetworkDto changed = *service_->getNetwork(10);
  changed.rpcURL = "https://rpc.example/opt";
  changed.fallbackURL = "https://fallback.example/opt";
  changed.blockExplorerURL = "https://explorer.example";
  changed.iconURL = "network/Network=Custom";
  changed.chainName = "Optimism (mine)";
  changed.enabled = false;
  service_->upsertNetwork(changed);
  const Json sent = rpcCalls("wallet_addEthereumChain").at(0).at(0);
  std::vector<std::string> keys;
  for (const auto& [key, value] : sent.items()) keys.push_back(key);
  // ordered_json keeps the keys in the order they were sent, so this fails on a moved key as well
  // as on a missing or extra one.
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "chainId", "nativeCurrencyDecimals", "layer", "chainName", "rpcURL",
                      "fallbackURL", "blockExplorerURL", "iconURL", "nativeCurrencyName",
                      "nativeCurrencySymbol", "isTest", "enabled", "chainColor", "shortName"}));
  // Compares the whole record, so an address replaced by some default during the write would show
  // here.
  EXPECT_EQ(*service_->getNetwork(10), changed);
}

TEST_F(NetworkServiceTest, SetNetworksStateWritesOnlyTheChainsThatChange) {
  // Neither an empty list nor chains that already have the wanted flag cause a write.
  service_->setNetworksState({}, false);
  service_->setNetworksState({1, 10}, true);  // already on
  EXPECT_TRUE(rpcCalls("wallet_addEthereumChain").empty());

  // Writes follow the caller's order, not the order of the list: 10 first, 42161 last.
  service_->setNetworksState({10, 1, 42161}, false);
  const auto writes = rpcCalls("wallet_addEthereumChain");
  ASSERT_EQ(writes.size(), 3u);
  EXPECT_EQ(writes[0][0]["chainId"], 10);
  EXPECT_EQ(writes[0][0]["enabled"], false);
  EXPECT_EQ(writes[2][0]["chainId"], 42161);
  for (const auto id : {1, 10, 42161}) EXPECT_FALSE(service_->getNetwork(id)->enabled) << id;
  EXPECT_TRUE(service_->getNetwork(5)->enabled);
}

TEST_F(NetworkServiceTest, AFailedWriteLeavesTheCachedFlagAsTheBackendHasIt) {
  // Held across the failed write to see the cached object itself, not a copy loaded afterwards.
  const NetworkDtoPtr optimism = service_->getNetwork(10);
  failNext("wallet_addEthereumChain");
  // The write for chain 10 throws and ends the loop, so 42161 is never sent and only one call is
  // recorded.
  EXPECT_THROW(service_->setNetworksState({10, 42161}, false), backend::RpcException);
  EXPECT_TRUE(optimism->enabled);
  EXPECT_FALSE(service_->isDirty());
  EXPECT_TRUE(service_->getNetwork(42161)->enabled);  // not reached
  EXPECT_EQ(rpcCalls("wallet_addEthereumChain").size(), 1u);
}

TEST(NetworkSymbol, OnlyTheMainChainPaysInVlk) {
  // Chain 5 gets VLX even though it is the feature chain in test mode, and so does an id of 0.
  for (const auto& [chainId, symbol] : std::vector<std::pair<std::int64_t, std::string>>{
           {1, "VLK"}, {5, "VLX"}, {10, "VLX"}, {0, "VLX"}}) {
    NetworkDto network;
    network.chainId = chainId;
    EXPECT_EQ(vlkSymbol(network), symbol) << chainId;
  }
}

}  // namespace
}  // namespace velkor::network
