// The saved-address service over a logged-in profile of the backend stand-in.
#include "app_service/service/network/service.h"
#include "app_service/service/saved_address/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::saved_address {
namespace {

using Json = nlohmann::ordered_json;

// Addresses are passed and compared as plain text, so the tests use the same spelling throughout.
constexpr const char* kBob = "0x1111111111111111111111111111111111111111";
constexpr const char* kCarol = "0x2222222222222222222222222222222222222222";

// Builds the saved-address service on real settings and network services and records its change
// events. init is left to each test, as some need entries or scripted answers in place before the
// list is first loaded.
class SavedAddressServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    network_ = std::make_unique<network::NetworkService>(events_, *settings_);
    service_ = std::make_unique<SavedAddressService>(events_, *network_, *settings_);
    // Set up once the services exist and before the calls are cleared, so a test starts with no
    // recorded calls from the setup.
    changed_ = &record(kEventSavedAddressChanged);
    clearCalls();
  }
  // Each service was built from the ones before it, so they are destroyed in reverse order.
  void TearDown() override {
    service_.reset();
    network_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& s : service_->getSavedAddresses()) out.push_back(s->name);
    return out;
  }

  // Returns the first match, which is enough while a test keeps at most one entry per mode, and
  // null when there is none.
  SavedAddressDtoPtr entry(bool isTest) const {
    for (const auto& s : service_->getSavedAddresses()) {
      if (s->isTest == isTest) return s;
    }
    return nullptr;
  }

  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::unique_ptr<SavedAddressService> service_;
  // Points to the recorder that record returned by reference, so it is not owned or freed here.
  velkor::test::Recorded<decltype(kEventSavedAddressChanged)>* changed_ = nullptr;
};

TEST_F(SavedAddressServiceTest, RoundTripsWithTheTestNetworkSetting) {
  EXPECT_TRUE(service_->getSavedAddresses().empty());
  service_->init();
  EXPECT_TRUE(service_->getSavedAddresses().empty());
  // The first load is silent: init fills the list without a change event.
  EXPECT_TRUE(changed_->empty());

  for (const bool testNetworks : {false, true}) {
    SCOPED_TRACE(testNetworks);
    // The setting starts off and is flipped once, at the start of the second round. It is still on
    // when the loop ends.
    if (testNetworks) {
      ASSERT_TRUE(settings_->toggleTestNetworksEnabled());
    }
    changed_->clear();
    clearCalls();
    EXPECT_EQ(service_->createOrUpdateSavedAddress("Bob", kBob, true, "eth:opt", ""), "");
    EXPECT_EQ(changed_->size(), 1u);
    // The caller does not pass isTest; the service adds it from the current setting. Json is the
    // ordered kind here, so the order of the keys counts in the comparison too.
    const Json sent = rpcCalls("zuvoext_upsertSavedAddress").at(0).at(0);
    EXPECT_EQ(sent, (Json{{"name", "Bob"},
                          {"address", kBob},
                          {"favourite", true},
                          {"chainShortNames", "eth:opt"},
                          {"ens", ""},
                          {"isTest", testNetworks}}));
    // Both modes' entries stay in the one list.
    ASSERT_EQ(service_->getSavedAddresses().size(), testNetworks ? 2u : 1u);
    const auto saved = entry(testNetworks);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->address, kBob);
    EXPECT_EQ(saved->chainShortNames, "eth:opt");
    EXPECT_TRUE(saved->favourite);
    EXPECT_EQ(saved->isTest, testNetworks);
    EXPECT_GT(saved->createdAt, 0);

    // Saving the same address again renames the entry of the current mode. An empty answer means
    // success, and each success announces one change.
    EXPECT_EQ(service_->createOrUpdateSavedAddress("Bobby", kBob, false, "eth", ""), "");
    EXPECT_EQ(entry(testNetworks)->name, "Bobby");
    EXPECT_EQ(changed_->size(), 2u);
  }

  clearCalls();
  // Both modes hold kBob by now. The test setting is still on, so true is sent and the test entry
  // goes, while the one with the same address in the other mode stays.
  EXPECT_EQ(service_->deleteSavedAddress(kBob, ""), "");
  EXPECT_EQ(rpcCalls("zuvoext_deleteSavedAddress"),
            std::vector<Json>{Json::array({kBob, "", true})});
  ASSERT_EQ(service_->getSavedAddresses().size(), 1u);
  EXPECT_FALSE(service_->getSavedAddresses()[0]->isTest);
  // The recorder was last cleared at the start of the second round: two saves there plus this
  // removal make three.
  EXPECT_EQ(changed_->size(), 3u);
}

TEST_F(SavedAddressServiceTest, FailedChangesAnswerTheMessageAndAnnounceNothing) {
  service_->init();
  failNext("zuvoext_upsertSavedAddress", "disk full");
  const std::string upsert = service_->createOrUpdateSavedAddress("Bob", kBob, false, "", "");
  EXPECT_NE(upsert.find("disk full"), std::string::npos);
  // This address was never saved, so the refusal is the backend's own and needs no scripted
  // failure.
  const std::string removal = service_->deleteSavedAddress(kCarol, "");
  EXPECT_NE(removal.find("no saved address"), std::string::npos);
  EXPECT_TRUE(changed_->empty());
  EXPECT_TRUE(rpcCalls("wallet_getSavedAddresses").size() == 1u);  // the load of init only
  // Only the upsert logs; the removal's message goes to its caller alone.
  const auto lines = logs_.topicLines("saved-address-service");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].message(), "error:");
}

TEST_F(SavedAddressServiceTest, EnsNamesAreRefreshedOnTheEnsChain) {
  ASSERT_EQ(service_->createOrUpdateSavedAddress("Bob", kBob, false, "", "bob.eth"), "");
  ASSERT_EQ(service_->createOrUpdateSavedAddress("Carol", kCarol, false, "", ""), "");
  ASSERT_EQ(service_->createOrUpdateSavedAddress(
                "Dave", "0x3333333333333333333333333333333333333333", false, "", "dave.eth"),
            "");
  clearCalls();
  changed_->clear();
  // Scripted answers are taken in order. Carol has no ENS name and is not looked up, so the
  // failure goes to Bob and the next answer to Dave.
  failNext("ens_getName");  // Bob keeps the name he has
  answerNext("ens_getName", "dave.velkor.eth");
  service_->init();
  // The lookups go to chain 1, one for each entry that already has a name.
  EXPECT_EQ(rpcCalls("ens_getName"),
            (std::vector<Json>{Json::array({1, kBob}),
                               Json::array({1, "0x3333333333333333333333333333333333333333"})}));
  EXPECT_EQ(service_->getSavedAddresses()[0]->ens, "bob.eth");
  EXPECT_EQ(service_->getSavedAddresses()[2]->ens, "dave.velkor.eth");

  // A name that no longer resolves to a text is cleared.
  answerNext("ens_getName", 5);
  answerNext("ens_getName", "dave.eth");
  ASSERT_TRUE(deliverMessagesNew(Json{{"savedAddresses", Json::array({{{"address", kBob}}})}}));
  EXPECT_EQ(changed_->size(), 1u);
  EXPECT_EQ(service_->getSavedAddresses()[0]->ens, "");
}

TEST_F(SavedAddressServiceTest, WithoutAnEnsChainTheListIsKeptAsLoaded) {
  ASSERT_EQ(service_->createOrUpdateSavedAddress("Bob", kBob, false, "", "bob.eth"), "");
  // The services are built anew so that init meets the empty chain list scripted below.
  network_ = std::make_unique<network::NetworkService>(events_, *settings_);
  service_ = std::make_unique<SavedAddressService>(events_, *network_, *settings_);
  answerNext("wallet_getEthereumChains", Json::array());
  clearCalls();
  service_->init();
  // With no chain to ask, the lookups are skipped altogether, and the stored name must survive
  // instead of being cleared.
  EXPECT_TRUE(rpcCalls("ens_getName").empty());
  EXPECT_EQ(names(), std::vector<std::string>{"Bob"});
  EXPECT_EQ(service_->getSavedAddresses()[0]->ens, "bob.eth");
}

TEST_F(SavedAddressServiceTest, OnlyASignalCarryingSavedAddressesReloads) {
  service_->init();
  clearCalls();
  // The key alone is not enough: an empty list neither reloads nor announces.
  ASSERT_TRUE(deliverMessagesNew(Json{{"savedAddresses", Json::array()}}));
  EXPECT_TRUE(rpcCalls("wallet_getSavedAddresses").empty());
  EXPECT_TRUE(changed_->empty());
  // Writes to the backend directly, behind the service's back, so the entry can reach the list
  // only once the signal below triggers a load.
  ASSERT_EQ(backendResult("zuvoext_upsertSavedAddress",
                          Json::array({{{"name", "Synced"}, {"address", kCarol}}})),
            nullptr);
  ASSERT_TRUE(deliverMessagesNew(
      Json{{"savedAddresses", Json::array({{{"name", "Synced"}, {"address", kCarol}}})}}));
  EXPECT_EQ(rpcCalls("wallet_getSavedAddresses").size(), 1u);
  EXPECT_EQ(changed_->size(), 1u);
  EXPECT_EQ(names(), std::vector<std::string>{"Synced"});
}

TEST_F(SavedAddressServiceTest, AFailedLoadKeepsTheListAndStillAnnounces) {
  service_->init();
  ASSERT_EQ(service_->createOrUpdateSavedAddress("Bob", kBob, false, "", ""), "");
  changed_->clear();
  // When the load fails, the old list stays, and the change event is still sent because a signal
  // arrived.
  failNext("wallet_getSavedAddresses");
  ASSERT_TRUE(deliverMessagesNew(Json{{"savedAddresses", Json::array({{{"address", kBob}}})}}));
  EXPECT_EQ(changed_->size(), 1u);
  EXPECT_EQ(names(), std::vector<std::string>{"Bob"});
  const auto lines = logs_.withMessage("error:");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].property("procName").value_or(""), "fetchAddress");

  // Unlike a failed call, an answer that arrives but is not a list replaces the old entries with
  // none.
  answerNext("wallet_getSavedAddresses", Json{{"not", "a list"}});
  ASSERT_TRUE(deliverMessagesNew(Json{{"savedAddresses", Json::array({{{"address", kBob}}})}}));
  EXPECT_TRUE(service_->getSavedAddresses().empty());
}

}  // namespace
}  // namespace velkor::saved_address
