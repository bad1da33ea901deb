// The history-node service over a logged-in profile of the backend stand-in.
#include <libvelkor_testing.h>

#include "app/core/signals/remote_signals/envelope_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/mailservers/dto/mailserver.h"
#include "app_service/service/mailservers/service.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::mailservers {
namespace {

// The fixture brings up the services that MailserversService depends on but leaves service_ null.
// A test first prepares stored nodes or replies, then calls create() and, where it matters,
// init(), so that init() reads what the test prepared.
class MailserversServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    // settings_ has to be built and initialised first, because the node configuration is
    // constructed over it and is initialised right after.
    nodeConfig_ = std::make_unique<node_configuration::NodeConfigurationService>(
        *fleets_, *settings_, events_);
    nodeConfig_->init();
    // Drops the calls made by the set-up itself, so that checks such as "no settings were saved"
    // count only what the test caused.
    clearCalls();
  }
  void TearDown() override {
    // The pool goes down while service_ still exists, since the service hands work to it. The rest
    // is released in reverse order of creation: service_ was built over nodeConfig_ and settings_,
    // and nodeConfig_ over settings_.
    pool_->teardown();
    service_.reset();
    nodeConfig_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }
  // Calling this a second time in one test acts as a restart: a new service replaces the old one
  // while the backend keeps its stored nodes and pins. init() is left to the caller.
  void create(MailserverEnvironment environment = {}) {
    service_ = qml::makeBridged<MailserversService>(events_, *pool_, *settings_, *nodeConfig_,
                                                    *fleets_, std::move(environment));
  }
  // Asks the backend rather than settings_, so a pin counts only once it was really stored. The
  // result maps a fleet name to a node id.
  Json pinned() { return backendResult("settings_getSettings")["pinned-mailservers"]; }

  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<node_configuration::NodeConfigurationService> nodeConfig_;
  std::shared_ptr<MailserversService> service_;
};

// The custom node is stored under eth.prod while the current fleet is velkor.prod, and it is
// listed all the same. Two fleet nodes come first, so the custom one is at index 2 of 3.
TEST_F(MailserversServiceTest, ListsFleetNodesThenCustomNodesOfAnyFleet) {
  (void)backendResult(
      "mailservers_addMailserver",
      {{{"id", "c1"}, {"name", "Custom"}, {"address", "/dns4/c/tcp/1"}, {"fleet", "eth.prod"}}});
  create();
  service_->init();
  const auto nodes = service_->getAllMailservers();
  // velkor.prod runs messaging version 2: its "tcp/p2p/zuvo" nodes.
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[2], (MailserverEntry{"Custom", "/dns4/c/tcp/1"}));
  // With an empty environment, init() must not touch the stored pins.
  EXPECT_TRUE(rpcCalls("settings_saveSetting").empty());
  EXPECT_EQ(logs_.withMessage("initMailservers").size(), 2u);
}

TEST_F(MailserversServiceTest, ANonArrayListAddsNothingAndIsNoError) {
  // An object where a list is expected counts as "no custom nodes": the two fleet nodes remain and
  // no error is logged.
  answerNext("mailservers_getMailservers", {{"not", "a list"}});
  create();
  service_->init();
  EXPECT_EQ(service_->getAllMailservers().size(), 2u);
  EXPECT_TRUE(logs_.withMessage("error:").empty());
}

TEST_F(MailserversServiceTest, TestNodeIsStoredAndPinnedOnceAndTheEnvironmentPinWins) {
  // The first field is the id to pin, the second the address of the test node. Both are given
  // here, so the pin must end as "pinned-id" and not as the id of the node just saved.
  create({"pinned-id", "/dns4/test/tcp/1/p2p/t"});
  service_->init();
  const auto saved = rpcCalls("mailservers_addMailserver");
  ASSERT_EQ(saved.size(), 1u);
  // The first index picks the call, the second its first parameter, which is the record to store.
  EXPECT_EQ(saved[0][0]["name"], "Test Mailserver");
  EXPECT_EQ(saved[0][0]["fleet"], "velkor.prod");
  EXPECT_EQ(service_->getAllMailservers().back().nodeAddress, "/dns4/test/tcp/1/p2p/t");
  EXPECT_EQ(pinned()["velkor.prod"], "pinned-id");

  // The next start finds the stored test node and saves nothing.
  clearCalls();
  // The same address with no id to pin: the node is recognised by what the backend already holds,
  // so neither the node nor the pin is written again.
  create({"", "/dns4/test/tcp/1/p2p/t"});
  service_->init();
  EXPECT_TRUE(rpcCalls("mailservers_addMailserver").empty());
  EXPECT_TRUE(rpcCalls("settings_saveSetting").empty());
}

TEST_F(MailserversServiceTest, ATestNodeThatIsAFleetNodeIsNotSaved) {
  const auto fleetNodes = fleets_->getMailservers(core::Fleet::VelkorProd, true);
  // Takes the address of a node that the fleet already has. The count of 2 below shows that it is
  // not listed twice either.
  create({"", fleetNodes.begin()->second});
  service_->init();
  EXPECT_TRUE(rpcCalls("mailservers_addMailserver").empty());
  EXPECT_EQ(service_->getAllMailservers().size(), 2u);
}

TEST_F(MailserversServiceTest, SavedNodesAppearOnlyAfterTheNextStart) {
  create();
  service_->init();
  // The id has the length of a UUID in text form, 32 hex digits and 4 dashes. Only the length is
  // checked, as the value differs on each run.
  const std::string id = service_->saveMailserver("Mine", "/dns4/mine/tcp/1");
  EXPECT_EQ(id.size(), 36u);
  // Still the two fleet nodes: saving writes to the backend and leaves the list built by init()
  // alone.
  EXPECT_EQ(service_->getAllMailservers().size(), 2u);
  failNext("mailservers_addMailserver");
  // A backend failure reaches the caller as an empty id, not as an exception.
  EXPECT_EQ(service_->saveMailserver("Other", "/dns4/other"), "");
}

TEST_F(MailserversServiceTest, AutomaticSelectionUnpinsTheCurrentFleet) {
  create();
  service_->init();
  service_->onActiveMailserverResult("node-7");
  EXPECT_EQ(pinned()["velkor.prod"], "node-7");
  clearCalls();
  // Passing false must cause no backend call at all, which is why the calls of the pinning above
  // were cleared first.
  service_->enableAutomaticSelection(false);
  EXPECT_TRUE(rpcMethods().empty());
  service_->enableAutomaticSelection(true);
  // Unpinning stores an empty text under the fleet. A removed key would read as null here and fail
  // the comparison.
  EXPECT_EQ(pinned()["velkor.prod"], "");
}

TEST_F(MailserversServiceTest, BackendSignalsBecomeEvents) {
  create();
  service_->init();
  // The recorders have to exist before the first emit, or the events would pass unseen. No waiting
  // is needed below, as the handlers run within emit.
  auto& changed = record(kEventActiveMailserverChanged);
  auto& started = record(kEventHistoryRequestStarted);
  auto& completed = record(kEventHistoryRequestCompleted);
  auto& notWorking = record(kEventMailserverNotWorking);
  auto& available = record(kEventMailserverAvailable);

  // The signal is sent without a node filled in. That means no node is active any more, hence the
  // empty address and the "removing active mailserver" log line below.
  auto change =
      core::makeSignal<core::MailserverChangedSignal>(core::SignalType::MailserverChanged);
  events_.emit(core::signalEvent(core::SignalType::MailserverChanged), change);
  auto begin =
      core::makeSignal<core::HistoryRequestStartedSignal>(core::SignalType::HistoryRequestStarted);
  begin->numBatches = 3;
  events_.emit(core::signalEvent(core::SignalType::HistoryRequestStarted), begin);
  events_.emit(core::signalEvent(core::SignalType::HistoryRequestCompleted),
               core::makeSignal<core::HistoryRequestCompletedSignal>(
                   core::SignalType::HistoryRequestCompleted));
  events_.emit(
      core::signalEvent(core::SignalType::HistoryRequestFailed),
      core::makeSignal<core::HistoryRequestFailedSignal>(core::SignalType::HistoryRequestFailed));
  events_.emit(
      core::signalEvent(core::SignalType::HistoryRequestSuccess),
      core::makeSignal<core::HistoryRequestSuccessSignal>(core::SignalType::HistoryRequestSuccess));
  events_.emit(core::signalEvent(core::SignalType::MailserverNotWorking),
               core::makeSignal<core::Signal>(core::SignalType::MailserverNotWorking));
  events_.emit(
      core::signalEvent(core::SignalType::MailserverAvailable),
      core::makeSignal<core::MailserverAvailableSignal>(core::SignalType::MailserverAvailable));

  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0]->nodeAddress, "");
  EXPECT_EQ(logs_.withMessage("removing active mailserver").size(), 1u);
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_EQ(notWorking.size(), 1u);
  EXPECT_EQ(available.size(), 1u);
  // For a failed and a successful request, the test expects one log line each.
  EXPECT_EQ(logs_.withMessage("history request failed").size(), 1u);
  EXPECT_EQ(logs_.withMessage("history request success").size(), 1u);
}

TEST_F(MailserversServiceTest, MoreHistoryIsAnnouncedWhenTheBackendSynced) {
  create();
  service_->init();
  auto& synced = record(kEventMailserverSynced);
  service_->requestMoreMessages("chat-1");
  // The request runs on the pool, so its event arrives some time after requestMoreMessages() has
  // returned.
  ASSERT_TRUE(test::waitFor([&] { return !synced.empty(); }));
  const auto args = synced[0];
  EXPECT_EQ(args->chatId, "chat-1");
  EXPECT_GT(args->syncedFrom, 0);
}

// A failed request is answered too, with what went wrong, so the chat
// stops waiting for it.
TEST_F(MailserversServiceTest, AFailedOrZeroSyncIsAnnouncedAsAFailure) {
  create();
  service_->init();
  auto& synced = record(kEventMailserverSynced);
  failNext("zuvoext_syncChatFromSyncedFrom");
  service_->requestMoreMessages("chat-1");
  // Each request is waited for before the next reply is prepared. This ties every reply to its own
  // request and keeps synced[i] matched to chat number i + 1.
  ASSERT_TRUE(test::waitFor([&] { return synced.size() == 1; }));
  answerNext("zuvoext_syncChatFromSyncedFrom", "12");  // a text, not a number
  service_->requestMoreMessages("chat-2");
  ASSERT_TRUE(test::waitFor([&] { return synced.size() == 2; }));
  // Past the signed 64-bit range is no timestamp, not one before 1970: the
  // reply itself does not read.
  answerNext("zuvoext_syncChatFromSyncedFrom", Json(18446744073709551615ULL));
  service_->requestMoreMessages("chat-3");
  ASSERT_TRUE(test::waitFor([&] { return synced.size() == 3; }));
  // This is 2^63, one more than the largest signed 64-bit value and so the smallest number that
  // must be refused.
  answerNext("zuvoext_syncChatFromSyncedFrom", Json(9223372036854775808ULL));
  service_->requestMoreMessages("chat-4");
  ASSERT_TRUE(test::waitFor([&] { return synced.size() == 4; }));
  // The three are the failed call and the two numbers out of range. The text "12" reads as no
  // timestamp and takes the other path, with its own log line and error text.
  EXPECT_EQ(logs_.withMessage("Could not request additional messages due to error").size(), 3u);
  EXPECT_EQ(logs_.withMessage("Syncing mailserver failed").size(), 1u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(synced[i]->chatId, "chat-" + std::to_string(i + 1));
    EXPECT_EQ(synced[i]->syncedFrom, 0);
  }
  EXPECT_FALSE(synced[0]->error.empty());
  EXPECT_EQ(synced[1]->error, "the history nodes did not answer");
  EXPECT_NE(synced[2]->error.find("IntOverflowError"), std::string::npos);
  EXPECT_NE(synced[3]->error.find("IntOverflowError"), std::string::npos);
}

TEST_F(MailserversServiceTest, ASyncAnswerReadsOnlySigned64BitTimestamps) {
  create();
  auto& synced = record(kEventMailserverSynced);
  // The answer handler is called directly, so no init() and no waiting are needed. 2^64 - 1 does
  // not fit and gives 0, while 2^63 - 1 is the largest value that still passes unchanged.
  service_->mailserverSynced(R"({"chatId": "c", "syncedFrom": 18446744073709551615})");
  service_->mailserverSynced(R"({"chatId": "c", "syncedFrom": 9223372036854775807})");
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[0]->syncedFrom, 0);
  EXPECT_EQ(synced[1]->syncedFrom, INT64_MAX);
}

TEST_F(MailserversServiceTest, FillingGapsSendsOneMessageId) {
  create();
  service_->init();
  service_->fillGaps("chat-1", "message-9");
  ASSERT_TRUE(test::waitFor([&] { return !rpcCalls("zuvoext_fillGaps").empty(); }));
  // The message id travels in a list of its own inside the parameters, even though there is just
  // one.
  EXPECT_EQ(rpcCalls("zuvoext_fillGaps")[0], Json::array({"chat-1", Json::array({"message-9"})}));
}

TEST(MailserverRecord, ReadsTextsOnly) {
  // The numeric name and the absent fleet both become empty texts, and the other fields are kept.
  // A value that is no object gives an empty record.
  EXPECT_EQ(toMailserverDto({{"id", "1"}, {"name", 2}, {"address", "a"}}),
            (MailserverDto{"1", "", "a", ""}));
  EXPECT_EQ(toMailserverDto(Json::array()), MailserverDto{});
}

}  // namespace
}  // namespace velkor::mailservers
