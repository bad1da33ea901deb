// The settings service over a logged-in profile of the backend stand-in.
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::settings {
namespace {

// Builds a new service for each test but does not call init(). A test that depends on the loaded
// record calls it itself, and the others show what works without it.
class SettingsServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    // The base SetUp has to run first, because the service is built on the fixture's events_.
    service_ = qml::makeBridged<SettingsService>(events_);
  }
  void TearDown() override {
    // The service goes before the base tears down the login it was built on. After the last test
    // has already reset it, this second reset() on an empty pointer does nothing.
    service_.reset();
    LoggedInTest::TearDown();
  }
  // Reads the text of a recorded event. It dereferences without a check, so a test first asserts
  // how many events were recorded.
  static std::string textOf(const std::shared_ptr<const SettingsTextValueArgs>& text) {
    return text->value;
  }
  std::shared_ptr<SettingsService> service_;
};

// Twelve calls make up a load: the settings record first, then eleven notification settings. The
// order is part of the check, from the allow-notifications flag at index 1 to the message preview
// at index 11.
TEST_F(SettingsServiceTest, InitLoadsTheRecordAndEveryNotificationSetting) {
  service_->init();
  EXPECT_TRUE(service_->initialized());
  EXPECT_EQ(service_->getDisplayName(), "Alice");
  EXPECT_EQ(service_->getDappsAddress(), walletAddress_);
  EXPECT_EQ(service_->getSigningPhrase(), "acid alto apse");
  EXPECT_EQ(service_->getCurrentUserDuduve().duduveType, common::DuduveType::Automatic);
  const auto methods = rpcMethods();
  // The size is asserted and not merely expected, because the lines below index up to 11 and would
  // read past a shorter list.
  ASSERT_EQ(methods.size(), 12u);
  EXPECT_EQ(methods[0], "settings_getSettings");
  EXPECT_EQ(methods[1], "settings_notificationsGetAllowNotifications");
  EXPECT_EQ(methods[11], "settings_notificationsGetMessagePreview");
  // Forgetting the load's calls lets the last check show that the volume of 50 came from the cache
  // and not from a new request.
  clearCalls();
  EXPECT_EQ(service_->getNotificationVolume(), 50);
  EXPECT_TRUE(rpcMethods().empty());
}

// When the record cannot be read, the load stops there: the single call shows that none of the
// notification settings is asked for. The service still counts as initialised, its display name
// reads as empty, and one "error:" entry is logged.
TEST_F(SettingsServiceTest, FailedLoadKeepsAnEmptyRecordAndStillInitialises) {
  failNext("settings_getSettings");
  service_->init();
  EXPECT_TRUE(service_->initialized());
  EXPECT_EQ(service_->getDisplayName(), "");
  EXPECT_EQ(rpcMethods(), std::vector<std::string>{"settings_getSettings"});
  EXPECT_EQ(logs_.withMessage("error:").size(), 1u);
}

// One currency appears in three spellings. Saving "EuR" sends "EuR" to the backend, announces
// "eur" and reads back as "EUR", so a listener must not expect the event's text to equal the
// getter's.
TEST_F(SettingsServiceTest, CurrencyIsShownUpperCaseAndStoredAsGiven) {
  EXPECT_EQ(service_->getCurrency(), "USD");
  auto& updates = record(kEventCurrencyUpdated);
  ASSERT_TRUE(service_->saveCurrency("EuR"));
  EXPECT_EQ(rpcCalls("settings_saveSetting"), std::vector<Json>{Json::array({"currency", "EuR"})});
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(textOf(updates[0]), "eur");
  EXPECT_EQ(service_->getCurrency(), "EUR");
}

// Runs each saver twice, first against a refused write and then against an accepted one. A saver
// may touch the cache only after the backend took the value; otherwise the read after the failure
// would differ from the one before.
TEST_F(SettingsServiceTest, SaversWriteTheirKeyAndKeepTheCacheOnFailure) {
  service_->init();
  // One saver under test: the key it must write, the value expected on the wire and in the cache,
  // and the calls that save and read it.
  struct Case {
    const char* key;
    Json value;
    std::function<bool(SettingsService&)> save;
    // Wrapping the getter's result in Json lets one loop compare texts and booleans alike.
    std::function<Json(SettingsService&)> read;
  };
  const std::vector<Case> cases = {
      {.key = "display-name",
       .value = "Bob",
       .save = [](auto& s) { return s.saveDisplayName("Bob"); },
       .read = [](auto& s) { return Json(s.getDisplayName()); }},
      {.key = "bio",
       .value = "hello",
       .save = [](auto& s) { return s.saveBio("hello"); },
       .read = [](auto& s) { return Json(s.getBio()); }},
      {.key = "dapps-address",
       .value = "0xabc",
       .save = [](auto& s) { return s.saveDappsAddress("0xabc"); },
       .read = [](auto& s) { return Json(s.getDappsAddress()); }},
      {.key = "preferred-name",
       .value = "bob.eth",
       .save = [](auto& s) { return s.savePreferredName("bob.eth"); },
       .read = [](auto& s) { return Json(s.getPreferredName()); }},
      {.key = "telemetry-server-url",
       .value = "https://t.example",
       .save = [](auto& s) { return s.saveTelemetryServerUrl("https://t.example"); },
       .read = [](auto& s) { return Json(s.getTelemetryServerUrl()); }},
      {.key = "messages-from-contacts-only",
       .value = true,
       .save = [](auto& s) { return s.saveMessagesFromContactsOnly(true); },
       .read = [](auto& s) { return Json(s.getMessagesFromContactsOnly()); }},
      {.key = "auto-message-enabled?",
       .value = true,
       .save = [](auto& s) { return s.saveAutoMessageEnabled(true); },
       .read = [](auto& s) { return Json(s.autoMessageEnabled()); }},
      {.key = "use-mailservers?",
       .value = true,
       .save = [](auto& s) { return s.saveUseMailservers(true); },
       .read = [](auto& s) { return Json(s.getUseMailservers()); }},
      {.key = "zuvo-bloom-filter-mode",
       .value = true,
       .save = [](auto& s) { return s.saveZuvoBloomFilterMode(true); },
       .read = [](auto& s) { return Json(s.getZuvoBloomFilterMode()); }},
      {.key = "test-networks-enabled?",
       .value = true,
       .save = [](auto& s) { return s.toggleTestNetworksEnabled(); },
       .read = [](auto& s) { return Json(s.areTestNetworksEnabled()); }},
  };
  // All cases share one service and one backend record, so earlier values stay in place. That does
  // no harm while each case has its own key.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const Json before = c.read(*service_);
    // The failure is used up by the first save, so the second save of the same case goes through.
    failNext("settings_saveSetting");
    EXPECT_FALSE(c.save(*service_));
    EXPECT_EQ(c.read(*service_), before);
    // A refused write is recorded as a call too. Without this the comparison below would find two
    // writes.
    clearCalls();
    EXPECT_TRUE(c.save(*service_));
    EXPECT_EQ(rpcCalls("settings_saveSetting"), std::vector<Json>{Json::array({c.key, c.value})});
    EXPECT_EQ(c.read(*service_), c.value);
    // Asks the backend for its record, which shows that the value was stored there and not just
    // cached by the service.
    EXPECT_EQ(backendResult("settings_getSettings")[c.key], c.value);
  }
}

// Saving is not skipped when the value is unchanged: two saves of "Alice" give two writes and two
// events.
TEST_F(SettingsServiceTest, SavingTheSameNameAgainWritesAndAnnouncesAgain) {
  auto& updates = record(kEventDisplayNameUpdated);
  ASSERT_TRUE(service_->saveDisplayName("Alice"));
  ASSERT_TRUE(service_->saveDisplayName("Alice"));
  EXPECT_EQ(rpcCalls("settings_saveSetting").size(), 2u);
  EXPECT_EQ(updates.size(), 2u);
}

// Saving an empty text is how the phrase is removed. The load has to come first, so that there is
// a phrase to lose.
TEST_F(SettingsServiceTest, RemovingTheSeedPhraseAnnouncesIt) {
  service_->init();
  EXPECT_FALSE(service_->getMnemonic().empty());
  auto& removed = record(kEventMnemonicRemoved);
  ASSERT_TRUE(service_->saveMnemonic(""));
  EXPECT_EQ(service_->getMnemonic(), "");
  EXPECT_EQ(removed.size(), 1u);
}

// The toggle writes the opposite of the cached flag, and a failed write leaves that flag alone.
// From false, the refused call writes true, the next writes true again, and the third writes
// false.
TEST_F(SettingsServiceTest, TogglingTestNetworksAfterAFailedWriteWritesTheSameValueAgain) {
  failNext("settings_saveSetting");
  EXPECT_FALSE(service_->toggleTestNetworksEnabled());
  EXPECT_TRUE(service_->toggleTestNetworksEnabled());
  EXPECT_TRUE(service_->toggleTestNetworksEnabled());
  const auto calls = rpcCalls("settings_saveSetting");
  ASSERT_EQ(calls.size(), 3u);
  // Each recorded call is a pair of key and value, so index 1 is the value written.
  EXPECT_EQ(calls[0][1], true);
  EXPECT_EQ(calls[1][1], true);
  EXPECT_EQ(calls[2][1], false);
}

// A pin is saved as one object holding all the fleets, not as a single entry. The second write
// must therefore repeat "node-a" from the cache, or pinning for one fleet would drop the pin of
// another.
TEST_F(SettingsServiceTest, PinningWritesAllEightFleetsWithTheCachedIds) {
  ASSERT_TRUE(service_->pinMailserver("node-a", core::Fleet::VelkorProd));
  ASSERT_TRUE(service_->pinMailserver("node-b", core::Fleet::EthProd));
  const Json written = rpcCalls("settings_saveSetting").back()[1];
  EXPECT_EQ(written.size(), 8u);
  EXPECT_EQ(written["eth.prod"], "node-b");
  EXPECT_EQ(written["velkor.prod"], "node-a");
  // A fleet with no pin is written as an empty text and not left out. Unpinning below writes the
  // same empty text.
  EXPECT_EQ(written["eth.test"], "");
  EXPECT_EQ(service_->getPinnedMailserver(core::Fleet::EthProd), "node-b");
  ASSERT_TRUE(service_->unpinMailserver(core::Fleet::EthProd));
  EXPECT_EQ(rpcCalls("settings_saveSetting").back()[1]["eth.prod"], "");
  EXPECT_EQ(service_->getPinnedMailserver(core::Fleet::EthProd), "");
  // Asking for the undefined fleet is allowed and gives an empty text, as for a fleet without a
  // pin.
  EXPECT_EQ(service_->getPinnedMailserver(core::Fleet::Undefined), "");
}

// The flag is first saved as true, then the duduve is sent, then the flag is saved with its final
// value. For Inactive that value is false, and the duduve goes out as 4 with an empty text.
TEST_F(SettingsServiceTest, DuduveChangeWritesTrueThenTheFinalFlag) {
  service_->init();
  clearCalls();
  ASSERT_TRUE(service_->saveSendDuduveUpdates(common::DuduveType::Inactive));
  EXPECT_EQ(rpcMethods(), (std::vector<std::string>{"settings_saveSetting", "zuvoext_setUserDuduve",
                                                    "settings_saveSetting"}));
  const auto saves = rpcCalls("settings_saveSetting");
  EXPECT_EQ(saves[0], Json::array({"send-duduve-updates?", true}));
  EXPECT_EQ(saves[1], Json::array({"send-duduve-updates?", false}));
  EXPECT_EQ(rpcCalls("zuvoext_setUserDuduve")[0], Json::array({4, ""}));
  EXPECT_EQ(service_->getCurrentUserDuduve().duduveType, common::DuduveType::Inactive);

  // Here the middle call fails. The saver reports false and the cached duduve stays at the last
  // one that went through, Inactive.
  failNext("zuvoext_setUserDuduve");
  EXPECT_FALSE(service_->saveSendDuduveUpdates(common::DuduveType::AlwaysOnline));
  EXPECT_EQ(service_->getCurrentUserDuduve().duduveType, common::DuduveType::Inactive);
}

// Saving a fleet makes no backend call and accepts a text that names no fleet. Such a text is
// found out only when getFleet() reads it, which then throws.
TEST_F(SettingsServiceTest, SaveFleetOnlySetsTheCache) {
  EXPECT_TRUE(service_->saveFleet("eth.prod"));
  EXPECT_TRUE(rpcMethods().empty());
  EXPECT_EQ(service_->getFleetAsString(), "eth.prod");
  EXPECT_EQ(service_->getFleet(), core::Fleet::EthProd);
  // The first letter must match in case, while later letters may differ: "Velkor.prod" throws but
  // "velkor.PROD" is read. Underscores do not count either, so "go-Zuvo.te_st" still names its
  // fleet.
  EXPECT_TRUE(service_->saveFleet("Velkor.prod"));
  EXPECT_THROW((void)service_->getFleet(), std::invalid_argument);
  EXPECT_TRUE(service_->saveFleet("velkor.PROD"));
  EXPECT_EQ(service_->getFleet(), core::Fleet::VelkorProd);
  EXPECT_TRUE(service_->saveFleet("go-Zuvo.te_st"));
  EXPECT_EQ(service_->getFleet(), core::Fleet::GoZuvoTest);
}

// A list with an invalid link stops before the backend and announces nothing. A valid list is
// announced once when set, and a fetch announces again even though the links are the same.
TEST_F(SettingsServiceTest, SocialLinksAreValidatedStoredAndAnnounced) {
  auto& updates = record(kEventSocialLinksUpdated);
  service_->setSocialLinks({{"__twitter", "not a link at all", ""}});
  EXPECT_TRUE(rpcCalls("settings_addOrReplaceSocialLinks").empty());
  EXPECT_TRUE(updates.empty());

  service_->setSocialLinks({{"__github", "https://github.com/alice", ""}});
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(service_->getSocialLinks().size(), 1u);
  service_->fetchAndStoreSocialLinks();
  ASSERT_EQ(updates.size(), 2u);
  ASSERT_EQ(service_->getSocialLinks().size(), 1u);
  EXPECT_EQ(service_->getSocialLinks()[0].url, "https://github.com/alice");

  failNext("settings_addOrReplaceSocialLinks", "no space left");
  service_->setSocialLinks({{"__github", "https://github.com/bob", ""}});
  ASSERT_EQ(updates.size(), 3u);
  // A refused write is announced on the same event as a successful one; the error text tells them
  // apart.
  const auto failed = updates.back();
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->error.find("no space left"), std::string::npos);
  // After the failure the cached list is empty: it holds neither the refused link nor the earlier
  // one.
  EXPECT_TRUE(service_->getSocialLinks().empty());
}

// Changes that arrive by signal go into the cache and out as events without a backend call, which
// the empty call list near the end confirms.
TEST_F(SettingsServiceTest, SignalChangesUpdateTheCacheAndAnnounce) {
  service_->init();
  clearCalls();
  auto& duduve = record(kEventCurrentUserDuduveUpdated);
  auto& currency = record(kEventCurrencyUpdated);
  auto& bio = record(kEventBioUpdated);
  auto& mnemonic = record(kEventMnemonicRemoved);
  auto& links = record(kEventSocialLinksUpdated);
  // A settings change without "value" costs only itself.
  ASSERT_TRUE(deliverMessagesNew(Json::parse(R"({
      "currentDuduve": {"publicKey": "0x04", "duduveType": 2, "text": "busy"},
      "settings": [{"name": "currency", "value": "GbP"}, {"name": "bio", "value": "new bio"},
                   {"name": "display-name"}, {"name": "mnemonic", "value": "x"},
                   {"name": "unknown", "value": "y"}]})")));
  // The event carries the signal's duduve, while the service's own cached one stays Automatic. The
  // two are not interchangeable.
  ASSERT_EQ(duduve.size(), 1u);
  EXPECT_EQ(duduve[0]->duduveType, common::DuduveType::DoNotDisturb);
  EXPECT_EQ(service_->getCurrentUserDuduve().duduveType, common::DuduveType::Automatic);
  ASSERT_EQ(currency.size(), 1u);
  // A signal's currency is announced as it came, "GbP", unlike saveCurrency(), which announces
  // lower case. The getter gives upper case either way.
  EXPECT_EQ(textOf(currency[0]), "GbP");
  EXPECT_EQ(service_->getCurrency(), "GBP");
  EXPECT_EQ(service_->getBio(), "new bio");
  EXPECT_EQ(bio.size(), 1u);
  EXPECT_EQ(service_->getDisplayName(), "Alice");
  // The value "x" is not taken over: a change named "mnemonic" empties the cached phrase and
  // announces the removal.
  EXPECT_EQ(service_->getMnemonic(), "");
  EXPECT_EQ(mnemonic.size(), 1u);
  EXPECT_TRUE(links.empty());
  EXPECT_EQ(logs_.withMessage("skipped a signal list element that could not be read").size(), 1u);

  ASSERT_TRUE(deliverMessagesNew(Json::parse(R"({"socialLinksInfo":{"links":[]}})")));
  // An empty list of links alone announces nothing. The "removed" flag is what turns the next
  // signal into an event, with an empty list.
  EXPECT_TRUE(links.empty());
  ASSERT_TRUE(deliverMessagesNew(Json::parse(R"({"socialLinksInfo":{"removed":true}})")));
  ASSERT_EQ(links.size(), 1u);
  EXPECT_TRUE(links[0]->socialLinks.empty());
  EXPECT_TRUE(rpcMethods().empty());

  // A service that is gone no longer hears the signal.
  service_.reset();
  // The signal is still delivered without the service; only the count of bio events, which stays
  // at one, shows that nobody reacted.
  ASSERT_TRUE(deliverMessagesNew(Json::parse(R"({"settings":[{"name":"bio","value":"later"}]})")));
  EXPECT_EQ(bio.size(), 1u);
}

}  // namespace
}  // namespace velkor::settings
