// The service object, the load and the backend signals it hears.
#include <gtest/gtest.h>

#include "app/core/signals/community_signals.h"
#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/support/log_capture.h"
#include "app_service/service/community/community_service_fixture.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::community::test {
namespace {

using logging::LogLevel;

// Builds a request with the four fields these tests read. The public key is derived from the id,
// so "r1" gets "0xpkr1", and state is passed on as the raw number.
CommunityMembershipRequestDto request(const std::string& id, const std::string& communityId,
                                      std::int64_t state) {
  CommunityMembershipRequestDto r;
  r.id = id;
  r.communityId = communityId;
  r.publicKey = "0xpk" + id;
  r.state = state;
  return r;
}

// Pins the slot table that callers reach by name. The vectors are compared in order, so moving a
// slot fails this test just as renaming one does.
TEST_F(CommunityServiceTest, TheObjectOffersItsSlotsAndAnswersThePendingQuery) {
  const auto& meta = CommunityService::bridgedType().metaObject();
  std::vector<std::string> offered;
  for (const auto& slot : meta.slotDefinitions()) {
    std::string line = slot.name + "(";
    // Parameter names are joined without a separator, which stays readable because the slots
    // listed below take one parameter each.
    for (const auto& parameter : slot.parameters) line += parameter.name;
    offered.push_back(line + ")");
  }
  EXPECT_EQ(offered,
            (std::vector<std::string>{
                "asyncCommunitiesDataLoaded(response)",
                "asyncCommunityInfoLoaded(communityIdAndRpcResponse)",
                "onAsyncCheckPermissionsToJoinDone(rpcResponse)",
                "onAsyncCheckChannelPermissionsDone(rpcResponse)",
                "onAsyncCheckAllChannelsPermissionsDone(rpcResponse)",
                "onAsyncSpectateCommunityDone(answerText)", "onAsyncExtractDiscordDone(answerText)",
                "onAsyncRequestToJoinCommunityDone(communityIdAndRpcResponse)",
                "onAsyncAcceptRequestToJoinCommunityDone(response)",
                "onAsyncLoadCuratedCommunitiesDone(response)",
                "isCommunityRequestPending(communityId)"}));

  // Index 0 is where the slot leaves its return value, so the real argument has to start at index
  // 1. Without the placeholder the community id would sit in the result's place.
  std::vector<qml::QVariant> arguments;
  arguments.emplace_back();
  arguments.emplace_back(std::string("0xnone"));
  community_->onSlotCalled("isCommunityRequestPending", arguments);
  EXPECT_FALSE(arguments[0].boolVal());
  // An unknown slot name has to be ignored: it must not throw and must not raise an event.
  auto& names2 = recordCommunityEvents();
  community_->onSlotCalled("onSomethingElse", arguments);
  EXPECT_TRUE(names2.empty());
  // start() has not run here, so these are the values from before a load: tags are an empty string
  // and the table has no communities.
  EXPECT_EQ(community_->getCommunityTags(), "");
  EXPECT_TRUE(community_->getAllCommunities().empty());
}

// Runs the whole load against canned backend answers. Of the four communities, roles 1 and 4 lead
// to request list calls, while roles 2 and 3 do not.
TEST_F(CommunityServiceTest, TheLoadFetchesRequestListsForOwnersAndAdminsOnly) {
  cannedResult("communityTags", Json::array({"art", "dev"}));
  cannedResult("communities", Json::array({communityJson("0xo", {{"memberRole", 1}}),
                                           communityJson("0xa", {{"memberRole", 4}}),
                                           communityJson("0xm", {{"memberRole", 2}}),
                                           communityJson("0xc", {{"memberRole", 3}})}));
  // Settings are matched to communities by communityId. The "0xunknown" entry has no partner and
  // must not create one, so the table still holds four communities afterwards.
  cannedResult("getCommunitiesSettings",
               Json::array({{{"communityId", "0xa"}, {"historyArchiveSupportEnabled", true}},
                            {{"communityId", "0xunknown"}}}));
  // A null result stands for no requests of our own. It has to read as an empty list and not stop
  // the load.
  cannedResult("myPendingRequestsToJoin", nullptr);
  cannedResult("pendingRequestsToJoinForCommunity",
               Json::array({{{"id", "r1"}, {"communityId", "0xo"}, {"publicKey", "0xk"}}}));
  auto& names = recordCommunityEvents();
  ASSERT_TRUE(start());

  // The load raises a single event for the whole batch. An event for each stored community would
  // show up here as extra names.
  EXPECT_EQ(names, std::vector<std::string>{"communityDataLoaded"});
  // The tags are kept as compact JSON text, not as a parsed list, so the comparison depends on
  // there being no spaces.
  EXPECT_EQ(community_->getCommunityTags(), R"(["art","dev"])");
  EXPECT_EQ(community_->getAllCommunities().size(), 4U);
  // The calls follow the order of the communities answer, with one id in each: first 0xo, then
  // 0xa.
  const auto pending = paramsOf("pendingRequestsToJoinForCommunity");
  ASSERT_EQ(pending.size(), 2U);
  EXPECT_EQ(pending[0], Json::array({"0xo"}));
  EXPECT_EQ(pending[1], Json::array({"0xa"}));
  EXPECT_EQ(paramsOf("declinedRequestsToJoinForCommunity").size(), 2U);
  EXPECT_EQ(paramsOf("canceledRequestsToJoinForCommunity").size(), 2U);
  ASSERT_EQ(community_->getCommunityById("0xo").pendingRequestsToJoin.size(), 1U);
  EXPECT_TRUE(community_->getCommunityById("0xa").settings.historyArchiveSupportEnabled);
  EXPECT_TRUE(community_->myCommunityRequests().empty());
  // Each of these four methods is asked once, with an empty parameter array. A second load, or a
  // stray parameter, would fail here.
  for (const char* method :
       {"communityTags", "communities", "getCommunitiesSettings", "myPendingRequestsToJoin"}) {
    ASSERT_EQ(paramsOf(method).size(), 1U) << method;
    EXPECT_EQ(paramsOf(method)[0], Json::array()) << method;
  }
}

// Hands five bad answers straight to the slot. None of them may raise an event, including those
// whose error is null or empty and so carries no failure text.
TEST_F(CommunityServiceTest, AFailedLoadStoresNothing) {
  velkor::test::LogCapture logs;
  auto& names = recordCommunityEvents();
  for (const char* answer : {R"({"error":"boom"})", R"({"tags":{}})", R"({"error":null})"}) {
    community_->asyncCommunitiesDataLoaded(answer);
  }
  community_->asyncCommunitiesDataLoaded("not json");
  community_->asyncCommunitiesDataLoaded(R"({"error":""})");
  EXPECT_TRUE(names.empty());
  // The "boom" line is also one of the three counted next. Those three and the two with the other
  // message add up to the five answers given above.
  EXPECT_EQ(logs.count(LogLevel::Error, {"error loading communities data", "boom"}), 1);
  EXPECT_EQ(logs.count(LogLevel::Error, {"error loading communities data"}), 3);
  EXPECT_EQ(logs.count(LogLevel::Error, {"error loading all communities: "}), 2);
}

// Sends seven entries in one signal and checks that they are worked through in order, with one bad
// entry not stopping those after it.
TEST_F(CommunityServiceTest, RequestsOfEveryStateAreHandledInOneSignal) {
  ASSERT_TRUE(start());
  storeCommunity(communityJson("0xc", {{"memberRole", 1}}));
  velkor::test::LogCapture logs;
  // Recording begins after the community is stored, so events raised by storing it do not get into
  // the expected list.
  auto& names = recordCommunityEvents();
  publishRequests({request("r0", "0xc", 2), request("r1", "0xc", 1), request("rx", "0xnone", 1),
                   request("r2", "0xc", 3), request("r3", "0xc", 1), request("r1", "0xc", 4),
                   request("r9", "0xc", 4)});
  // Two new requests are announced, r1 and r3, the entries with state 1 for a known community. The
  // closing edit belongs to r1's second entry, whose state 4 takes it off the pending list. r9
  // also has state 4 but was not pending, so it adds no event.
  EXPECT_EQ(names, (std::vector<std::string>{"communityEdited", "newRequestToJoinCommunity",
                                             "communityEdited", "newRequestToJoinCommunity",
                                             "communityEdited"}));
  // r1 came and went within the same signal, which leaves r3 as the only pending request.
  const auto pending = community_->getCommunityById("0xc").pendingRequestsToJoin;
  ASSERT_EQ(pending.size(), 1U);
  EXPECT_EQ(pending[0].id, "r3");
  // "rx" names a community that is not in the table. It is logged once and skipped, and r2, r3 and
  // the later entries are still handled.
  EXPECT_EQ(logs.count(LogLevel::Error,
                       {"Received a membership request for an unknown community", "0xnone"}),
            1);
}

// The found community arrives with a new name but without the fields the service fills in itself.
// A plain overwrite of the record would lose the pending requests, the settings and the channel
// permissions.
TEST_F(CommunityServiceTest, AFoundCommunityReplacesTheRecordButKeepsTheServicesFields) {
  ASSERT_TRUE(start());
  CommunityDto owned = toCommunityDto(communityJson("0xc", {{"memberRole", 1}}));
  owned.channelPermissions.channels["0xcchat"].viewAndPostPermissions.satisfied = true;
  owned.settings.id = "0xc";
  owned.settings.historyArchiveSupportEnabled = true;
  community_->handleCommunityUpdates({owned}, {}, {});
  // The request must come after the community is stored. Sent earlier, it would be logged as
  // belonging to an unknown community and there would be nothing to keep.
  publishRequests({request("r1", "0xc", 1)});
  auto& names = recordCommunityEvents();
  auto& imported = payloadsOf(kEventCommunityDataImported);
  auto signal = std::make_shared<core::CommunitySignal>();
  signal->community = toCommunityDto(communityJson("0xc", {{"name", "Renamed"}}));
  publish(core::SignalType::CommunityFound, signal);

  EXPECT_EQ(names, std::vector<std::string>{"communityDataImported"});
  ASSERT_EQ(imported.size(), 1U);
  EXPECT_EQ(imported[0]->community.name, "Renamed");
  const CommunityDto stored = community_->getCommunityById("0xc");
  EXPECT_EQ(stored.name, "Renamed");
  ASSERT_EQ(stored.pendingRequestsToJoin.size(), 1U);
  EXPECT_TRUE(stored.settings.historyArchiveSupportEnabled);
  // at() throws when the channel entry is gone, so a lost permission table fails the test instead
  // of reading as a default value.
  EXPECT_TRUE(stored.channelPermissions.channels.at("0xcchat").viewAndPostPermissions.satisfied);
}

// 0xd is already in the table as a directory entry and gets two events when found. 0xe was not
// listed, so it gets only the import event.
TEST_F(CommunityServiceTest, ADirectoryEntryIsAnnouncedOnceItsDescriptionArrives) {
  ASSERT_TRUE(start());
  // The entry has just an id and the directory flag, with no name or other description yet.
  CommunityDto entry;
  entry.id = "0xd";
  entry.listedInDirectory = true;
  community_->handleCommunityUpdates({entry}, {}, {});
  auto& names = recordCommunityEvents();
  auto& found = payloadsOf(kEventCuratedCommunityFound);
  auto signal = std::make_shared<core::CommunitySignal>();
  signal->community = toCommunityDto(communityJson("0xd"));
  publish(core::SignalType::CommunityFound, signal);
  auto other = std::make_shared<core::CommunitySignal>();
  other->community = toCommunityDto(communityJson("0xe"));
  publish(core::SignalType::CommunityFound, other);

  EXPECT_EQ(names, (std::vector<std::string>{"communityDataImported", "curatedCommunityFound",
                                             "communityDataImported"}));
  ASSERT_EQ(found.size(), 1U);
  // The signal's community was built without the flag, so a true value here shows that it was
  // carried over from the stored entry.
  EXPECT_TRUE(found[0]->community.listedInDirectory);
}

// The service tracks which communities are importing. Through the calls below the set goes A, A,
// then A and B, then B, B and finally empty. The finished event waits for that last step.
TEST_F(CommunityServiceTest, HistoryArchiveImportsAreCountedAcrossCommunities) {
  ASSERT_TRUE(start());
  auto& started = payloadsOf(kEventCommunityHistoryArchivesDownloadStarted);
  auto& finished = payloadsOf(kEventCommunityHistoryArchivesDownloadFinished);
  const auto send = [&](core::SignalType type, const std::string& id) {
    auto signal = std::make_shared<core::HistoryArchivesSignal>();
    signal->communityId = id;
    publish(type, signal);
  };
  send(core::SignalType::ImportingHistoryArchiveMessages, "A");
  send(core::SignalType::ImportingHistoryArchiveMessages, "A");
  send(core::SignalType::ImportingHistoryArchiveMessages, "B");
  // The second import signal for A adds no event, because A is already counted. Only A and B
  // announce a start.
  ASSERT_EQ(started.size(), 2U);
  EXPECT_EQ(started[1]->communityId, "B");
  send(core::SignalType::DownloadingHistoryArchivesFinished, "A");
  send(core::SignalType::DownloadingHistoryArchivesFinished, "C");
  // A's end leaves B still importing, and C was not importing at all, so neither may raise the
  // finished event.
  EXPECT_TRUE(finished.empty());
  send(core::SignalType::DownloadingHistoryArchivesFinished, "B");
  ASSERT_EQ(finished.size(), 1U);
  EXPECT_EQ(finished[0]->communityId, "B");
}

// Checks that the signal fields are copied into the event payloads. The thumbnail moves from the
// nested communityImages into the flat communityImage field.
TEST_F(CommunityServiceTest, DiscordSignalsBecomeEvents) {
  ASSERT_TRUE(start());
  auto& progress = payloadsOf(kEventDiscordCommunityImportProgress);
  auto& done = payloadsOf(kEventDiscordCommunityImportFinished);
  auto signal = std::make_shared<core::DiscordCommunityImportProgressSignal>();
  signal->communityId = "0xd";
  signal->communityImages.thumbnail = "thumb.png";
  signal->progress = 0.5;
  signal->currentChunk = 2;
  publish(core::SignalType::DiscordCommunityImportProgress, signal);
  auto finished = std::make_shared<core::DiscordCommunityImportFinishedSignal>();
  finished->communityId = "0xd";
  publish(core::SignalType::DiscordCommunityImportFinished, finished);
  ASSERT_EQ(progress.size(), 1U);
  const auto& p = *progress[0];
  EXPECT_EQ(p.communityImage, "thumb.png");
  EXPECT_DOUBLE_EQ(p.progress, 0.5);
  EXPECT_EQ(p.currentChunk, 2);
  ASSERT_EQ(done.size(), 1U);
  EXPECT_EQ(done[0]->communityId, "0xd");
}

// The fixture's own service is not started here, so the one event counted below comes from the
// second service.
TEST_F(CommunityServiceTest, TheHandlersGoWithTheService) {
  auto other = CommunityService::newService(events_, *pool_, *service_, *activity_, *messages_);
  other->init();
  other->dispose();  // a no-op: it still hears signals
  auto& started = payloadsOf(kEventCommunityHistoryArchivesDownloadStarted);
  auto signal = std::make_shared<core::HistoryArchivesSignal>();
  signal->communityId = "A";
  publish(core::SignalType::ImportingHistoryArchiveMessages, signal);
  EXPECT_EQ(started.size(), 1U);
  // Destroying the service has to take its handlers off the event source. One left behind would be
  // called for an object that no longer exists.
  other.reset();
  // A fresh id is needed here. A second signal for A would be silent even with a live handler, so
  // it would prove nothing.
  signal->communityId = "B";
  publish(core::SignalType::ImportingHistoryArchiveMessages, signal);
  EXPECT_EQ(started.size(), 1U);
}

// The record says joined but not isMember, so the membership query must follow isMember. Chats b,
// c, d and a have positions 0, 1, 1 and 2, and only b is in a category.
TEST_F(CommunityServiceTest, QueriesAnswerFromTheTable) {
  velkor::test::LogCapture logs;
  storeCommunity(communityJson(
      "0xq", {{"joined", true},
              {"isMember", false},
              {"canJoin", true},
              {"spectated", true},
              {"chats", Json{{"a", {{"id", "a"}, {"position", 2}}},
                             {"b", {{"id", "b"}, {"position", 0}, {"categoryID", "k"}}},
                             {"c", {{"id", "c"}, {"position", 1}}},
                             {"d", {{"id", "d"}, {"position", 1}}}}},
              {"categories", Json{{"k", {{"category_id", "k"}, {"name", "K"}}}}}}));
  // An empty id gives an empty record quietly, while an unknown id gives the same empty record and
  // logs an error.
  EXPECT_EQ(community_->getCommunityById("").id, "");
  EXPECT_EQ(logs.count(LogLevel::Error, {"requested community doesn't exists"}), 0);
  EXPECT_EQ(community_->getCommunityById("0xnope").id, "");
  EXPECT_EQ(logs.count(LogLevel::Error, {"requested community doesn't exists", "0xnope"}), 1);
  EXPECT_FALSE(community_->isUserMemberOfCommunity("0xq"));
  EXPECT_TRUE(community_->isUserSpectatingCommunity("0xq"));
  EXPECT_TRUE(community_->userCanJoin("0xq"));
  EXPECT_FALSE(community_->userCanJoin("0xnope"));

  const auto ids = [](const std::vector<chat::ChatDto>& chats) {
    std::string out;
    // Stored chat ids start with the community id. Cutting the three characters of "0xq" leaves
    // the single letter to compare.
    for (const auto& chat : chats) out += chat.id.substr(3);
    return out;
  };
  EXPECT_EQ(ids(community_->getAllChats("0xq")), "bcda");
  // c and d share position 1 and keep the order c, d in both directions, so descending is not
  // simply the ascending list reversed, which would give "adcb".
  EXPECT_EQ(ids(community_->getAllChats("0xq", SortOrder::Descending)), "acdb");
  // An empty category id selects the chats that have no category, not all chats, so b is left out.
  EXPECT_EQ(ids(community_->getChats("0xq", "")), "cda");
  EXPECT_EQ(ids(community_->getChats("0xq", "k")), "b");
  EXPECT_TRUE(community_->getAllChats("0xnope").empty());
  EXPECT_EQ(community_->getCategoryById("0xq", "k").name, "K");
  EXPECT_EQ(community_->getCategoryById("0xq", "zz").id, "");
  EXPECT_EQ(findChatById("none", community_->getAllChats("0xq")).id, "");
}

}  // namespace
}  // namespace velkor::community::test
