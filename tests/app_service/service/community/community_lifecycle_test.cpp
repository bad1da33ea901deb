// Creating, editing, spectating and leaving communities, importing,
// exporting and sharing them, the directory and information requests: the
// requests as the backend receives them, the stored records and the events.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/core/support/log_capture.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_service_fixture.h"

namespace velkor::community::test {
namespace {

using logging::LogLevel;

// Also the prefix of stored channel ids: channel "ch1" of this community is found as "0xcch1".
constexpr const char* kId = "0xc";

// Lists the keys in the order the object holds them. The expected lists are not alphabetical, so
// these comparisons rest on Json keeping the order of insertion, and a reordered request fails
// them.
std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

// A channel under its bare id, outside any category.
Json channel(const std::string& id, int position) {
  return {{"id", id}, {"name", id}, {"position", position}, {"categoryID", ""}, {"canPost", true}};
}

// A reply with one community (and its settings unless `settings` is false).
Json communityReply(const std::string& id, const Json& extra = Json::object(),
                    bool settings = true) {
  Json reply = {{"communities", Json::array({CommunityServiceTest::communityJson(id, extra)})}};
  // Settings travel in a list beside the communities and are matched by id. Spectating and
  // importing turn a reply without that list away, while leaving accepts it.
  if (settings) {
    reply["communitiesSettings"] =
        Json::array({{{"communityId", id}, {"historyArchiveSupportEnabled", true}}});
  }
  return reply;
}

// A file URL with an encoded space and fractions in the crop, to show that the path is decoded and
// the numbers are cut, not rounded: 10.7 must become 10 and 100.9 must become 100.
const std::string kBanner =
    R"({"imagePath":"file:///tmp/my%20banner.png","cropRect":{"x":10.7,"y":20.2,"width":100.9,"height":50.5}})";
// The crop is chosen to show the order of the arithmetic. The right edge is 10.5 + 100.75 =
// 111.25, sent as 111; cutting the two parts first would give 10 + 100 = 110.
const std::string kLogo =
    R"({"imagePath":"/tmp/logo.png","cropRect":{"x":10.5,"y":4.25,"width":100.75,"height":50.5}})";

// Starts the service with no community stored. Tests that need one call storeCommunity themselves,
// and several check that the store is still empty after a failure.
class LifecycleTest : public CommunityServiceTest {
 protected:
  void SetUp() override {
    CommunityServiceTest::SetUp();
    ASSERT_TRUE(start());
  }

  // The logo goes in as a file URL with its corners 1 to 4 as plain numbers, while the banner is
  // JSON text with a crop rectangle. Tests pass a broken banner to make the create fail early.
  void create(const std::string& tags, const std::string& banner = kBanner) {
    community_->createCommunity("Name", "Desc", "In", "Out", 1, "#fff", tags,
                                "file:///tmp/a%20logo.png", 1, 2, 3, 4, true, false, banner);
  }
  // Unlike a create, an edit takes the logo as JSON text with a crop rectangle, and the service
  // works out the corners. It succeeds just when kId is already stored.
  void edit(const std::string& tags, const std::string& logo = kLogo) {
    community_->editCommunity(kId, "Name", "Desc", "In", "Out", 2, "#000", tags, logo, kBanner,
                              false, true);
  }
};

// Runs both requests with and without tags. Empty tag text must arrive as an empty array and not
// as an error or a missing key.
TEST_F(LifecycleTest, CreateAndEditRequestsAsTheBackendReadsThem) {
  struct Case {
    const char* what;
    bool editing;
    std::string tags;
    Json expectedTags;
  };
  const std::vector<Case> cases = {
      {.what = "create, no tags", .editing = false, .tags = "", .expectedTags = Json::array()},
      {.what = "create, two tags",
       .editing = false,
       .tags = R"(["Art","Music"])",
       .expectedTags = Json::array({"Art", "Music"})},
      {.what = "edit, no tags", .editing = true, .tags = "", .expectedTags = Json::array()},
      {.what = "edit, two tags",
       .editing = true,
       .tags = R"(["Art","Music"])",
       .expectedTags = Json::array({"Art", "Music"})},
  };
  // Needed by the edit cases, since an edit of a community that isn't stored fails.
  storeCommunity(communityJson(kId));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the second case for the same method would find two calls instead of one.
    clearCalls();
    const std::string method = c.editing ? "editCommunity" : "createCommunity";
    cannedResult(method, communityReply(kId));
    c.editing ? edit(c.tags) : create(c.tags);
    const auto calls = paramsOf(method);
    ASSERT_EQ(calls.size(), 1U);
    const Json& sent = calls[0][0];
    EXPECT_EQ(sent["tags"], c.expectedTags);
    EXPECT_EQ(sent["ensOnly"], false);
    // The crop keeps x, y, width and height, each cut to a whole number, and the path loses its
    // scheme and its encoding.
    EXPECT_EQ(sent["banner"], (Json{{"imagePath", "/tmp/my banner.png"},
                                    {"x", 10},
                                    {"y", 20},
                                    {"width", 100},
                                    {"height", 50}}));
    if (c.editing) {
      // The two requests don't share one key list: an edit spells "membership" in lower case and
      // puts "banner" before the two settings, a create sends "Membership" and puts the banner
      // last. Code shared between them has to keep that apart.
      EXPECT_EQ(keysOf(sent), (std::vector<std::string>{
                                  "CommunityID", "membership", "name", "description",
                                  "introMessage", "outroMessage", "ensOnly", "color", "tags",
                                  "image", "imageAx", "imageAy", "imageBx", "imageBy", "banner",
                                  "historyArchiveSupportEnabled", "pinMessageAllMembersEnabled"}));
      EXPECT_EQ(sent["image"], "/tmp/logo.png");
      // Left 10.5 gives 10, top 4.25 gives 4, right 111.25 gives 111, and bottom 4.25 + 50.5 =
      // 54.75 gives 54.
      EXPECT_EQ(
          (std::vector<Json>{sent["imageAx"], sent["imageAy"], sent["imageBx"], sent["imageBy"]}),
          (std::vector<Json>{10, 4, 111, 54}));
    } else {
      EXPECT_EQ(keysOf(sent),
                (std::vector<std::string>{
                    "Membership", "name", "description", "introMessage", "outroMessage", "ensOnly",
                    "color", "tags", "image", "imageAx", "imageAy", "imageBx", "imageBy",
                    "historyArchiveSupportEnabled", "pinMessageAllMembersEnabled", "banner"}));
      // The path is decoded as for the banner, but the corners pass through as the caller gave
      // them.
      EXPECT_EQ(sent["image"], "/tmp/a logo.png");
      EXPECT_EQ(sent["imageBy"], 4);
    }
  }
}

// A reply to a create has to reach three places: the stored record with its settings, the chat
// service with the channels, and the listeners.
TEST_F(LifecycleTest, ACreatedCommunityIsStoredHandedToTheChatsAndAnnounced) {
  auto& created = payloadsOf(kEventCommunityCreated);
  cannedResult("createCommunity",
               communityReply(kId, {{"chats", {{"ch1", channel("ch1", 0)}}}, {"joined", true}}));
  create("");
  ASSERT_EQ(created.size(), 1U);
  // The flag is false for a create, while a spectate asked for by the user raises its event with
  // true.
  EXPECT_FALSE(created[0]->fromUserAction);
  const CommunityDto stored = community_->getCommunityById(kId);
  // The settings come from their own list in the reply, so this shows that they were joined to the
  // record.
  EXPECT_EQ(stored.settings.id, kId);
  EXPECT_TRUE(stored.settings.historyArchiveSupportEnabled);
  // The reply names the channel "ch1"; the chat service must hold it under the prefixed id.
  EXPECT_EQ(service_->getChatById(std::string(kId) + "ch1", false).id, std::string(kId) + "ch1");
}

// Goes through the points where a create or an edit can stop: before the call, in the call, and
// with its reply. None of them may raise an event.
TEST_F(LifecycleTest, BadImagesOrFailedCallsEndCreateAndEditWithoutAnEvent) {
  velkor::test::LogCapture logs;
  auto& created = payloadsOf(kEventCommunityCreated);
  auto& edited = payloadsOf(kEventCommunityEdited);
  // The image texts are read before anything is sent. Empty text, JSON without an image path and
  // text that isn't JSON all end the request there, so the backend sees no call.
  create("", "");
  create("", R"({"cropRect":{}})");
  edit("", "not json");
  EXPECT_TRUE(paramsOf("createCommunity").empty());
  EXPECT_TRUE(paramsOf("editCommunity").empty());
  failNext("createCommunity", "name taken");
  create("");
  // Editing a community that is not stored fails after the call.
  cannedResult("editCommunity", communityReply(kId));
  edit("");
  cannedResult("createCommunity", nullptr);
  create("");
  EXPECT_TRUE(created.empty());
  EXPECT_TRUE(edited.empty());
  // Three of the four failed creates are logged with these words.
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error creating community"}), 3);
  // One for the logo that isn't JSON, one for the community that isn't stored.
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error editing community"}), 2);
}

TEST_F(LifecycleTest, AnEditKeepsTheRequestListsAndAnnouncesTheNewRecord) {
  // The request list needs a stored community to sit on, so the record comes first and the request
  // is published afterwards.
  storeCommunity(communityJson(kId, {{"memberRole", 1}, {"joined", true}, {"isMember", true}}));
  CommunityMembershipRequestDto request;
  request.id = "r1";
  request.communityId = kId;
  request.state = 1;
  publishRequests({request});
  auto& edited = payloadsOf(kEventCommunityEdited);
  cannedResult("editCommunity", communityReply(kId, {{"name", "Renamed"}}));
  edit("");
  ASSERT_EQ(edited.size(), 1U);
  // Listeners get the record from the reply, not the one stored before the edit.
  EXPECT_EQ(edited[0]->community.name, "Renamed");
  const CommunityDto stored = community_->getCommunityById(kId);
  EXPECT_EQ(stored.name, "Renamed");
  // The request r1 was published separately, so it is still here only if the service moved it over
  // to the new record.
  EXPECT_EQ(stored.pendingRequestsToJoin.size(), 1U);
}

// The spectate runs off the GUI thread; its answer stores, announces and
// adds the channels when it comes. A second ask meanwhile sends nothing.
TEST_F(LifecycleTest, SpectatingStoresAnnouncesAndAddsTheChannels) {
  auto& names = recordCommunityEvents();
  auto& spectated = payloadsOf(kEventCommunitySpectated);
  auto& updated = payloadsOf(kEventCommunityUpdated);
  cannedResult("spectateCommunity",
               communityReply(kId, {{"spectated", true}, {"chats", {{"ch1", channel("ch1", 0)}}}}));
  // Both asks return the empty text at once. It doesn't mean that the community is there, since
  // the outcome comes later as an event.
  EXPECT_EQ(community_->spectateCommunity(kId), "");
  EXPECT_EQ(community_->spectateCommunity(kId), "");
  // The updated event is checked without a wait of its own, so it has to come with the same answer
  // as the spectated one.
  ASSERT_TRUE(waitFor([&] { return !spectated.empty(); }));
  EXPECT_EQ(paramsOf("spectateCommunity").size(), 1U);
  ASSERT_EQ(spectated.size(), 1U);
  ASSERT_EQ(updated.size(), 1U);
  EXPECT_TRUE(spectated[0]->fromUserAction);
  EXPECT_TRUE(community_->isUserSpectatingCommunity(kId));
  EXPECT_EQ(service_->getChatById(std::string(kId) + "ch1", false).id, std::string(kId) + "ch1");
  // The list is searched and not compared as a whole, because the answer raises other events as
  // well.
  EXPECT_NE(std::find(names.begin(), names.end(), "chatAddedOrUpdated"), names.end());

  // Already spectated: nothing is sent.
  clearCalls();
  EXPECT_EQ(community_->spectateCommunity(kId), "");
  EXPECT_TRUE(paramsOf("spectateCommunity").empty());
}

// An answer that cannot be read is logged and shows nothing; a failed call
// is told in words, and the community can be asked for again.
TEST_F(LifecycleTest, ASpectateThatCannotBeReadOrFailsSaysSo) {
  velkor::test::LogCapture logs;
  auto& spectated = payloadsOf(kEventCommunitySpectated);
  auto& failed = payloadsOf(kEventCommunitySpectateFailed);
  struct Case {
    const char* what;
    Json result;
    std::string logged;
  };
  // Every case has its own log text, so a count of 1 belongs to that case and not to an earlier
  // one.
  const std::vector<Case> cases = {
      {.what = "no communities",
       .result = {{"communities", Json::array()}},
       .logged = "no 'communities' key in response"},
      {.what = "no settings",
       .result = communityReply(kId, Json::object(), false),
       .logged = "no 'communitiesSettings' key in response"},
      {.what = "null", .result = nullptr, .logged = "result is nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cannedResult("spectateCommunity", c.result);
    EXPECT_EQ(community_->spectateCommunity(kId), "");
    // These answers raise no event, so the log line is what shows that the answer was handled. The
    // wait also keeps the rounds apart: a new ask while the last one is still open would not be
    // sent.
    ASSERT_TRUE(waitFor([&] { return logs.count(LogLevel::Error, {c.logged}) == 1; }));
  }
  EXPECT_EQ(logs.count(LogLevel::Error, {"result is nil", "spectateCommunity"}), 1);
  EXPECT_TRUE(failed.empty());

  failNext("spectateCommunity", "not found");
  EXPECT_EQ(community_->spectateCommunity(kId), "");
  ASSERT_TRUE(waitFor([&] { return !failed.empty(); }));
  // Nothing could be read, yet the event still carries the id, so a listener can tell which
  // request failed.
  EXPECT_EQ(failed[0]->community.id, kId);
  // The words are the app's; the backend's stay in the log.
  EXPECT_EQ(failed[0]->error, "The community could not be read");
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error joining the community", "not found"}), 1);
  EXPECT_TRUE(spectated.empty());
  // Neither the unreadable answers nor the failed call left a record behind.
  EXPECT_TRUE(community_->getCommunityIds().empty());

  // Asked again after the failure, the spectate is sent again.
  clearCalls();
  // The failed call must have released the id, or this ask would be dropped as a repeat and the
  // wait would run out.
  cannedResult("spectateCommunity", communityReply(kId, {{"spectated", true}}));
  EXPECT_EQ(community_->spectateCommunity(kId), "");
  EXPECT_TRUE(waitFor([&] { return spectated.size() == 1U; }));
}

// Sets up the user's own request for 0xd and someone's pending request on 0xc, then leaves 0xc.
// Both must still be there, since the first concerns another community and the second belongs to
// the stored record.
TEST_F(LifecycleTest, LeavingKeepsTheCommunityAndDropsOnlyItsOwnRequests) {
  storeCommunity(communityJson(kId, {{"joined", true}, {"isMember", true}}));
  storeCommunity(communityJson("0xd"));
  cannedResult("requestToJoinCommunity", {{"requestsToJoinCommunity",
                                           Json::array({{{"id", "r1"}, {"communityId", "0xd"}}})}});
  community_->asyncRequestToJoinCommunity("0xd", "", "");
  // The join request is answered asynchronously; leaving before the answer is in would not test
  // whether the request survives.
  ASSERT_TRUE(waitFor([&] { return community_->myCommunityRequests().size() == 1U; }));
  CommunityMembershipRequestDto pending;
  pending.id = "p1";
  pending.communityId = kId;
  pending.state = 1;
  publishRequests({pending});

  // The recorders are attached after the preparation, so its events don't count.
  auto& names = recordCommunityEvents();
  auto& left = payloadsOf(kEventCommunityLeft);
  auto& updated = payloadsOf(kEventCommunityUpdated);
  // The reply carries no settings, and the leave must accept it.
  cannedResult("leaveCommunity", communityReply(kId, {{"joined", false}}, false));
  community_->leaveCommunity(kId);
  ASSERT_EQ(updated.size(), 1U);
  ASSERT_EQ(left.size(), 1U);
  // The update is the last event, so whoever listens to it comes after those who heard of the
  // leave.
  EXPECT_EQ(names.back(), "communityUpdated");
  // The record stays in the store after leaving, with joined turned off.
  EXPECT_FALSE(community_->getCommunityById(kId).joined);
  // The service's own lists stay with the stored record.
  EXPECT_EQ(community_->getCommunityById(kId).pendingRequestsToJoin.size(), 1U);
  // The own request for 0xd is untouched by leaving 0xc.
  EXPECT_EQ(community_->myCommunityRequests().size(), 1U);
  EXPECT_TRUE(community_->isCommunityRequestPending("0xd"));
}

// The stored record may change only on a readable reply; after a null result and after a failed
// call the user still counts as joined.
TEST_F(LifecycleTest, ALeaveWithoutResultOrAFailedOneAnnouncesNothing) {
  velkor::test::LogCapture logs;
  storeCommunity(communityJson(kId, {{"joined", true}, {"isMember", true}}));
  auto& left = payloadsOf(kEventCommunityLeft);
  cannedResult("leaveCommunity", nullptr);
  community_->leaveCommunity(kId);
  failNext("leaveCommunity", "offline");
  community_->leaveCommunity(kId);
  EXPECT_TRUE(left.empty());
  EXPECT_TRUE(community_->getCommunityById(kId).joined);
  // The null result and the failed call are logged with different words. The second also names the
  // community.
  EXPECT_EQ(logs.count(LogLevel::Error, {"result is nil", "leaveCommunity"}), 1);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error leaving community", "offline", kId}), 1);
}

// Goes through a good import, one without settings and one that fails, all with the same key, so
// the final look at the log covers the error paths too.
TEST_F(LifecycleTest, ImportingTakesTheCommunityAndNeverLogsTheKey) {
  const std::string key = "0xsecretkey0123";
  velkor::test::LogCapture logs;
  auto& imported = payloadsOf(kEventCommunityImported);
  Json reply = communityReply(kId, {{"chats", {{"ch1", channel("ch1", 4)}}}});
  // The reply describes the channel twice: in the community with position 4 and in this list
  // without a position. The chat service must end up with the 4.
  reply["chats"] = Json::array({{{"id", "ch1"}, {"name", "ch1"}, {"chatType", 6}}});
  cannedResult("importCommunity", reply);
  community_->importCommunity(key);
  ASSERT_EQ(imported.size(), 1U);
  EXPECT_EQ(imported[0]->community.id, kId);
  EXPECT_EQ(imported[0]->error, "");
  EXPECT_EQ(paramsOf("importCommunity")[0], Json::array({key}));
  EXPECT_EQ(community_->getCommunityById(kId).settings.id, kId);
  EXPECT_EQ(service_->getChatById(std::string(kId) + "ch1", false).position, 4);

  // A community without settings is refused as a whole: an event with an error text and nothing
  // stored.
  cannedResult("importCommunity", communityReply("0xe", Json::object(), false));
  community_->importCommunity(key);
  failNext("importCommunity", "bad key");
  community_->importCommunity(key);
  // Every attempt raises the same event, so listeners have to look at its error text to tell
  // success from failure.
  ASSERT_EQ(imported.size(), 3U);
  EXPECT_EQ(imported[1]->error, "Error while importing the community");
  // A failed import carries an empty record and not the last one that worked.
  EXPECT_EQ(imported[2]->community, CommunityDto{});
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error importing the community: ",
                                         "there is no `communitiesSettings` key"}),
            1);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error importing the community: ", "bad key"}), 1);
  EXPECT_FALSE(logs.contains(key));
  // Asking for an unknown id gives a record with an empty id, which here shows that the refused
  // community was not stored.
  EXPECT_EQ(community_->getCommunityById("0xe").id, "");
}

// Both calls answer directly: the export returns the key, or the empty text when it fails; the
// invitation returns an error text, or the empty text when it went through.
TEST_F(LifecycleTest, ExportingAndInviting) {
  velkor::test::LogCapture logs;
  cannedResult("exportCommunity", "0xkey");
  EXPECT_EQ(community_->exportCommunity(kId), "0xkey");
  cannedResult("exportCommunity", nullptr);
  // A null result and a failed call look the same to the caller. The reason for a failed call is
  // found in the log.
  EXPECT_EQ(community_->exportCommunity(kId), "");
  failNext("exportCommunity", "not owner");
  EXPECT_EQ(community_->exportCommunity(kId), "");
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error exporting community", "not owner"}), 1);
  EXPECT_FALSE(logs.contains("0xkey"));

  // The users come as JSON text and must be an array. An object is turned down before the call;
  // comparing rfind at position 0 with 0 checks that the returned text starts with these words.
  EXPECT_EQ(community_->inviteUsersToCommunityById(kId, R"({"a":1})", "hi")
                .rfind("Error sharing community: ", 0),
            0U);
  EXPECT_TRUE(paramsOf("shareCommunity").empty());
  cannedResult("shareCommunity", {{"chats", Json::array()}, {"messages", Json::array()}});
  EXPECT_EQ(community_->inviteUsersToCommunityById(kId, "[]", "hi"), "");
  cannedResult("shareCommunity", {{"chats", Json::array()}, {"messages", Json::array()}});
  // An entry that isn't text is not dropped and doesn't fail the call: 7 goes out as an empty
  // text, so the list keeps its length of two.
  EXPECT_EQ(community_->inviteUsersToCommunityById(kId, R"(["0xa",7])", "hi"), "");
  const auto calls = paramsOf("shareCommunity");
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_EQ(calls[0][0],
            (Json{{"communityId", kId}, {"users", Json::array()}, {"inviteMessage", "hi"}}));
  EXPECT_EQ(calls[1][0]["users"], Json::array({"0xa", ""}));
}

// Builds the text that the directory task hands back: the backend's reply under "response" and the
// task's own error text beside it.
std::string directoryAnswer(const Json& result) {
  return Json{{"response", {{"jsonrpc", "2.0"}, {"id", 1}, {"result", result}}}, {"error", ""}}
      .dump();
}

// Feeds four answers in a row to the handler, without the task: one with a known and an unknown
// community, an empty one, and two that must fail. Entries from the first have to outlast the
// others.
TEST_F(LifecycleTest, TheDirectoryMarksItsEntriesAndKeepsEarlierOnes) {
  velkor::test::LogCapture logs;
  auto& loaded = payloadsOf(kEventCuratedCommunitiesLoaded);
  auto& failed = payloadsOf(kEventCuratedCommunitiesLoadingFailed);
  EXPECT_TRUE(community_->getCuratedCommunities().empty());
  storeCommunity(communityJson(kId, {{"joined", true}}));
  community_->onAsyncLoadCuratedCommunitiesDone(
      directoryAnswer({{"communities", {{kId, communityJson(kId)}}},
                       {"unknownCommunities", Json::array({"0xmissing"})},
                       {"contractFeaturedCommunities", Json::array({kId})}}));
  ASSERT_EQ(loaded.size(), 1U);
  // One community that came with its data and one known just by its id.
  EXPECT_EQ(loaded[0]->communities.size(), 2U);
  EXPECT_TRUE(community_->getCommunityById(kId).featuredInDirectory);
  // The unknown id still gets a record, listed in the directory but not available, so callers must
  // check isAvailable before they use its data.
  const CommunityDto missing = community_->getCommunityById("0xmissing");
  EXPECT_TRUE(missing.listedInDirectory);
  EXPECT_FALSE(isAvailable(missing));

  community_->onAsyncLoadCuratedCommunitiesDone(
      directoryAnswer({{"communities", Json::object()},
                       {"unknownCommunities", Json::array()},
                       {"contractFeaturedCommunities", Json::array()}}));
  ASSERT_EQ(loaded.size(), 2U);
  // An empty answer is a success that adds nothing; it does not clear the directory.
  EXPECT_EQ(loaded[1]->communities.size(), 2U);

  // Here "unknownCommunities" is missing altogether. An empty array is accepted, a missing key
  // makes the answer a failure.
  community_->onAsyncLoadCuratedCommunitiesDone(directoryAnswer(
      {{"communities", Json::object()}, {"contractFeaturedCommunities", Json::array()}}));
  community_->onAsyncLoadCuratedCommunitiesDone(R"({"error":"no relay"})");
  EXPECT_EQ(failed.size(), 2U);
  EXPECT_EQ(loaded.size(), 2U);
}

// The "error" member an answer carries instead of the empty text: none at all,
// null, or no text.
const std::vector<std::optional<Json>> kNoErrorText = {std::nullopt, Json(nullptr), Json(0),
                                                       Json::array({""})};

// Removes the old member first, so that an unset optional really leaves "error" out, while an
// optional holding null writes a null. The answer is taken by value, which lets the caller reuse
// its original for each variant.
Json withError(Json answer, const std::optional<Json>& error) {
  answer.erase("error");
  if (error) answer["error"] = *error;
  return answer;
}

// The answer would load if its error were the empty text. Every other form must be treated as a
// failure, even though the result beside it can be read.
TEST_F(LifecycleTest, ADirectoryAnswerWithoutAnErrorTextIsAFailure) {
  const Json answer =
      Json::parse(directoryAnswer({{"communities", {{kId, communityJson(kId)}}},
                                   {"unknownCommunities", Json::array()},
                                   {"contractFeaturedCommunities", Json::array()}}));
  auto& loaded = payloadsOf(kEventCuratedCommunitiesLoaded);
  auto& failed = payloadsOf(kEventCuratedCommunitiesLoadingFailed);
  for (const auto& error : kNoErrorText) {
    SCOPED_TRACE(error ? error->dump() : "missing");
    // A new capture and an emptied event list per round let the counts of 1 hold for each form of
    // the error by itself.
    velkor::test::LogCapture logs;
    failed.clear();
    community_->onAsyncLoadCuratedCommunitiesDone(withError(answer, error).dump());
    EXPECT_EQ(failed.size(), 1U);
    // The failure names what came back.
    EXPECT_EQ(logs.count(LogLevel::Error, {error ? "is not a text: {" : "doesn't contain"}), 1);
  }
  // None of the rounds may have let the readable community through.
  EXPECT_TRUE(loaded.empty());
  EXPECT_TRUE(community_->getCuratedCommunities().empty());
}

// The same path with the task in between: the loading event comes with the call itself, the loaded
// event once the answer is back.
TEST_F(LifecycleTest, TheDirectoryLoadsThroughItsTask) {
  auto& loading = payloadsOf(kEventCuratedCommunitiesLoading);
  auto& loaded = payloadsOf(kEventCuratedCommunitiesLoaded);
  cannedResult("curatedCommunities", {{"communities", {{"0xd", communityJson("0xd")}}},
                                      {"unknownCommunities", Json::array()},
                                      {"contractFeaturedCommunities", Json::array()}});
  community_->asyncLoadCuratedCommunities();
  // Checked before any waiting, so the event must have been raised by the time the call returns.
  EXPECT_EQ(loading.size(), 1U);
  ASSERT_TRUE(waitFor([&] { return loaded.size() == 1U; }));
  EXPECT_TRUE(community_->getCommunityById("0xd").listedInDirectory);
}

// Builds the text that the information task hands back. It repeats the id and the importing flag
// of the request, so the handler can take both from the answer.
std::string infoAnswer(const std::string& id, bool importing, const Json& result) {
  return Json{{"communityId", id},
              {"importing", importing},
              {"response", {{"jsonrpc", "2.0"}, {"id", 1}, {"result", result}}},
              {"error", ""}}
      .dump();
}

TEST_F(LifecycleTest, InformationRequestsAreSentOncePerOpenId) {
  velkor::test::LogCapture logs;
  auto& already = payloadsOf(kEventCommunityInfoAlreadyRequested);
  auto& names = recordCommunityEvents();
  auto& imported = payloadsOf(kEventCommunityImported);
  auto& dataImported = payloadsOf(kEventCommunityDataImported);
  cannedResult("requestCommunityInfoFromMailserver", communityJson(kId));
  community_->requestCommunityInfo(kId, true);
  // Repeats are recognised by the id alone. This ask has another importing flag and is skipped all
  // the same.
  community_->requestCommunityInfo(kId, false);
  EXPECT_EQ(already.size(), 1U);
  EXPECT_EQ(logs.count(LogLevel::Info, {"requestCommunityInfo: skipping as already requested"}), 1);
  ASSERT_TRUE(waitFor([&] { return dataImported.size() == 1U; }));
  // The import event comes because the first ask had importing set; the flag of the skipped one
  // has no effect.
  EXPECT_EQ(imported.size(), 1U);
  EXPECT_EQ(names, std::vector<std::string>{"communityDataImported"});
  EXPECT_EQ(paramsOf("requestCommunityInfoFromMailserver").size(), 1U);
  EXPECT_EQ(community_->getCommunityById(kId).name, "Community 0xc");

  // The id is free again once answered.
  community_->asyncCommunityInfoLoaded(infoAnswer(kId, false, communityJson(kId)));
  // With importing off, the data event is raised again, from 1 to 2, but the import event is not.
  EXPECT_EQ(imported.size(), 1U);
  EXPECT_EQ(dataImported.size(), 2U);
}

// However an information request ends, its id must be free afterwards, or the community could not
// be asked for again.
TEST_F(LifecycleTest, AMissingOrFailedInformationRequestReleasesItsId) {
  velkor::test::LogCapture logs;
  auto& failed = payloadsOf(kEventCommunityLoadDataFailed);
  auto& already = payloadsOf(kEventCommunityInfoAlreadyRequested);
  community_->asyncCommunityInfoLoaded(infoAnswer("0xnone", false, nullptr));
  ASSERT_EQ(failed.size(), 1U);
  // The event carries an otherwise empty record under the asked id, with tags set to the text of
  // an empty array so that it can still be parsed as JSON.
  EXPECT_EQ(failed[0]->community.id, "0xnone");
  EXPECT_EQ(failed[0]->community.tags, "[]");
  EXPECT_EQ(failed[0]->error, "Couldn't find community info");
  EXPECT_TRUE(community_->getCommunityIds().empty());

  failNext("requestCommunityInfoFromMailserver", "no history node");
  community_->requestCommunityInfo("0xf", false);
  ASSERT_TRUE(waitFor([&] { return failed.size() == 2U; }));
  // Here the backend's words are passed on in the event, unlike in a failed spectate, where they
  // stay in the log.
  EXPECT_NE(failed[1]->error.find("no history node"), std::string::npos);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error requesting community info", "no history node"}), 1);
  cannedResult("requestCommunityInfoFromMailserver", communityJson("0xf"));
  community_->requestCommunityInfo("0xf", false);
  // No complaint about a repeat: the failure released the id, and the second request for 0xf was
  // really sent.
  EXPECT_TRUE(already.empty());
  ASSERT_TRUE(waitFor([&] { return community_->getCommunityById("0xf").id == "0xf"; }));

  // An answer for another id stores it under its own and frees the asked one.
  community_->asyncCommunityInfoLoaded(infoAnswer("0xasked", false, communityJson("0xother")));
  // The record's own id decides where it is stored, not the id in the answer around it.
  EXPECT_EQ(community_->getCommunityById("0xother").id, "0xother");
}

// Answers that can't be read must still end with one failure event and one log line, since whoever
// asked is waiting for an outcome.
TEST_F(LifecycleTest, AnUnreadableInformationAnswerEndsTheRequestWithItsReason) {
  const Json noResponse = {{"communityId", "0xu"}, {"importing", true}, {"error", ""}};
  struct Case {
    std::string name;
    std::string answer;
    std::string id;
  };
  // The three ways to be unreadable: a result with a member of the wrong type, no response at all,
  // and text that breaks off. From the last one no id can be read, so its event carries an empty
  // id.
  std::vector<Case> cases = {
      {"chats not an object", infoAnswer("0xu", true, communityJson("0xu", {{"chats", 5}})), "0xu"},
      {"no response", noResponse.dump(), "0xu"},
      {"not JSON", "{\"communityId\":", ""},
  };
  // A found community is no success without the empty error text.
  const Json found = Json::parse(infoAnswer("0xu", true, communityJson("0xu")));
  for (const auto& error : kNoErrorText) {
    // Adds one case for each form of the error that isn't the empty text, around a community that
    // could be read without trouble.
    cases.push_back(
        {"error " + (error ? error->dump() : "missing"), withError(found, error).dump(), "0xu"});
  }
  auto& failed = payloadsOf(kEventCommunityLoadDataFailed);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Captured anew per round, so that the single log line belongs to this case.
    velkor::test::LogCapture logs;
    failed.clear();
    community_->asyncCommunityInfoLoaded(c.answer);
    ASSERT_EQ(failed.size(), 1U);
    EXPECT_EQ(failed[0]->community.id, c.id);
    EXPECT_FALSE(failed[0]->error.empty());
    EXPECT_EQ(logs.count(LogLevel::Error, {"Error requesting community info"}), 1);
    EXPECT_TRUE(community_->getCommunityIds().empty());
  }
  // The id is free again: a new request goes out.
  cannedResult("requestCommunityInfoFromMailserver", communityJson("0xu"));
  community_->requestCommunityInfo("0xu", false);
  ASSERT_TRUE(waitFor([&] { return community_->getCommunityById("0xu").id == "0xu"; }));
}

// The extraction and the import answer a good call with no event of their own; it is the failures
// that the service turns into events, in the same shape as a finished scan or a stopped import.
TEST_F(LifecycleTest, DiscordRequestsAndTheirFailures) {
  velkor::test::LogCapture logs;
  auto& extracted = payloadsOf(kEventDiscordCategoriesAndChannelsExtracted);
  auto& progress = payloadsOf(kEventDiscordCommunityImportProgress);
  // The files are read off the GUI thread: the request returns at once.
  cannedResult("requestExtractDiscordChannelsAndCategories", nullptr);
  community_->requestExtractDiscordChannelsAndCategories({});
  ASSERT_TRUE(
      waitFor([&] { return !paramsOf("requestExtractDiscordChannelsAndCategories").empty(); }));
  // One parameter, which is itself an empty list: no files still makes a proper call.
  EXPECT_EQ(paramsOf("requestExtractDiscordChannelsAndCategories")[0],
            Json::array({Json::array()}));
  EXPECT_TRUE(extracted.empty());

  // The failed scan must look like a result with an error on every file, so two files give an
  // errorsCount of 2 and two entries.
  failNext("requestExtractDiscordChannelsAndCategories", "busy");
  community_->requestExtractDiscordChannelsAndCategories({"/a.json", "file:///b.json"});
  ASSERT_TRUE(waitFor([&] { return !extracted.empty(); }));
  ASSERT_EQ(extracted.size(), 1U);
  const auto& failedScan = *extracted[0];
  EXPECT_TRUE(failedScan.channels.empty());
  EXPECT_EQ(failedScan.errorsCount, 2);
  // The errors are keyed by the file names exactly as the caller gave them, with the scheme still
  // on.
  EXPECT_EQ(failedScan.errors.at("file:///b.json").code, 3);
  EXPECT_NE(failedScan.errors.at("/a.json").message.find("busy"), std::string::npos);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error extracting discord channels and categories"}), 1);

  // Only the tags vary: empty text for a good request and text that isn't JSON for one that fails
  // before the call.
  const auto import = [&](const std::string& tags) {
    community_->requestImportDiscordCommunity("D", "d", "i", "o", 1, "#123", tags,
                                              "file:///tmp/my%20image.png", 1, 2, 3, 4, true, false,
                                              {"/x.json"}, 1700000000);
  };
  cannedResult("requestImportDiscordCommunity", nullptr);
  import("");
  const auto calls = paramsOf("requestImportDiscordCommunity");
  ASSERT_EQ(calls.size(), 1U);
  // The keys follow those of a create up to the two settings, then have "from" and "filesToImport"
  // in place of the banner.
  EXPECT_EQ(
      keysOf(calls[0][0]),
      (std::vector<std::string>{"Membership", "name", "description", "introMessage", "outroMessage",
                                "ensOnly", "color", "tags", "image", "imageAx", "imageAy",
                                "imageBx", "imageBy", "historyArchiveSupportEnabled",
                                "pinMessageAllMembersEnabled", "from", "filesToImport"}));
  EXPECT_EQ(calls[0][0]["tags"], Json::array());
  EXPECT_EQ(calls[0][0]["image"], "/tmp/my image.png");
  EXPECT_EQ(calls[0][0]["from"], 1700000000);
  EXPECT_TRUE(progress.empty());

  import("not json");
  // Still the one call from before: the tags are read first, and unreadable ones stop the import
  // before anything is sent.
  EXPECT_EQ(paramsOf("requestImportDiscordCommunity").size(), 1U);
  // The failure arrives as a progress event that is already stopped, with one task holding one
  // error, so a listener that follows the progress learns of it without a separate event.
  ASSERT_EQ(progress.size(), 1U);
  const auto& stopped = *progress[0];
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.errorsCount, 1);
  ASSERT_EQ(stopped.tasks.size(), 1U);
  ASSERT_EQ(stopped.tasks[0].errors.size(), 1U);
  EXPECT_EQ(stopped.tasks[0].errors[0].code, 3);
  // A failed import logs the same words as a failed create.
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error creating community"}), 1);

  failNext("requestCancelDiscordCommunityImport", "no import");
  community_->requestCancelDiscordCommunityImport("0xnone");
  // Counts the lines of this topic that hold the backend's words, whatever their level.
  int cancelErrors = 0;
  for (const auto& line : logs.topicLines("community-service")) {
    if (line.line.find("no import") != std::string::npos) ++cancelErrors;
  }
  EXPECT_EQ(cancelErrors, 1);
  // The failed cancel is logged but raises no progress event; the one counted here is from the
  // stopped import.
  EXPECT_EQ(progress.size(), 1U);
}

}  // namespace
}  // namespace velkor::community::test
