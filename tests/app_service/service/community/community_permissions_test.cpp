// Muting, token permissions and the permission checks: the calls as the
// backend receives them, the events, the stored record and the cached
// channel answers.
#include <gtest/gtest.h>

#include "app/core/support/log_capture.h"
#include "app_service/service/community/community_service_fixture.h"

namespace velkor::community::test {
namespace {

using logging::LogLevel;

// SetUp stores the community with this id before each test, so calls that name it find a record.
// The tests pass "0xother" for the opposite path, an id that is not stored here. Backend answers
// are set with cannedResult or failNext before a call; afterwards paramsOf shows what was sent,
// payloadsOf what was announced and getCommunityById what was kept.
constexpr const char* kId = "0xc";
// Comes to "0xc-chat1". The stored permission p1 and the permission that the tests send both list
// this chat, while p2 lists "x".
const std::string kChat = std::string(kId) + "-chat1";

// A permission in the backend's form, with its type as a number: in these tests 2 is BecomeMember,
// 3 is View and 4 is ViewAndPost. The criteria stay empty because the tests look at ids, types and
// chats of a reply, not at its criteria.
Json permissionJson(const std::string& id, int type, const std::vector<std::string>& chats) {
  return {{"id", id}, {"type", type}, {"token_criteria", Json::array()}, {"chat_ids", chats}};
}

// Wraps one change the way a reply carries it. For example, changes("tokenPermissionsRemoved",
// ["p1"]) gives {"communityChanges": [{"tokenPermissionsRemoved": ["p1"]}]}. The key decides which
// kind of change the service reads from the reply.
Json changes(const std::string& key, const Json& value) {
  return {{"communityChanges", Json::array({{{key, value}}})}};
}

// A channel answer: whether view-only and view-and-post are met.
Json channelAnswer(bool viewOnly, bool viewAndPost) {
  // Both permission maps stay empty, so the two satisfied flags are all that differs between one
  // answer and another.
  return {
      {"viewOnlyPermissions", {{"satisfied", viewOnly}, {"permissions", Json::object()}}},
      {"viewAndPostPermissions", {{"satisfied", viewAndPost}, {"permissions", Json::object()}}}};
}

// Builds the text a finished task hands to an onAsync...Done slot, which lets a test call the slot
// directly, without a task or a wait.
std::string slotAnswer(const Json& result, const Json& identity) {
  Json answer = {{"response", {{"jsonrpc", "2.0"}, {"id", 1}, {"result", result}}}};
  // The identity fields, such as communityId and chatId, go beside "response" and not into it,
  // because the backend's result does not say which community or chat it answers for.
  for (auto it = identity.begin(); it != identity.end(); ++it) answer[it.key()] = it.value();
  // An empty text marks success. It is set last, so an "error" among the identity fields would be
  // overwritten; a test that needs another value has to change the finished answer.
  answer["error"] = "";
  return answer.dump();
}

class PermissionsTest : public CommunityServiceTest {
 protected:
  void SetUp() override {
    CommunityServiceTest::SetUp();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
    // with a service that did not start.
    ASSERT_TRUE(start());
    // The two permissions differ in type as well as in chats, which is what the gating test needs.
    // The token's contract address is keyed by the chain id as text, "10", and is read back as the
    // number 10.
    storeCommunity(communityJson(
        kId,
        {{"memberRole", 1},
         {"joined", true},
         {"isMember", true},
         {"tokenPermissions",
          {{"p1", permissionJson("p1", 2, {kChat})}, {"p2", permissionJson("p2", 3, {"x"})}}},
         {"communityTokensMetadata", Json::array({{{"symbol", "GOLD"},
                                                   {"name", "Gold"},
                                                   {"description", "shiny"},
                                                   {"tokenType", 1},
                                                   {"contract_addresses", {{"10", "0xa10"}}}}})}}));
  }

  // The caller's side of a permission. The id picks the backend call: an empty one leads to a
  // create, any other to an edit. Two results for the same id compare equal, so a test can call
  // this again to get the expected value.
  CommunityTokenPermissionDto permission(const std::string& id) {
    CommunityTokenPermissionDto p;
    p.id = id;
    p.type = TokenPermissionType::ViewAndPost;
    p.chatIds = {kChat};
    p.isPrivate = true;
    TokenCriteriaDto criterion;
    criterion.symbol = "GOLD";
    // The amount is text and has to reach the backend as "1.5", without passing through a number.
    criterion.amount = "1.5";
    criterion.type = codecs::TokenType::ERC20;
    criterion.contractAddresses = {{10, "0xa10"}};
    p.tokenCriteria = {criterion};
    return p;
  }
};

TEST_F(PermissionsTest, MutingTellsTheBackendAndKeepsTheStoredRecordInStep) {
  // These are references to lists that grow as events arrive, so they are taken before the first
  // call and read again after each step.
  auto& muted = payloadsOf(kEventCommunityMuted);
  auto& categoryMuted = payloadsOf(kEventCategoryMuted);
  auto& categoryUnmuted = payloadsOf(kEventCategoryUnmuted);
  cannedResult("setCommunityMuted", Json::object());
  community_->setCommunityMuted(kId, true);
  ASSERT_EQ(muted.size(), 1U);
  EXPECT_TRUE(muted[0]->muted);
  EXPECT_TRUE(community_->getCommunityById(kId).muted);
  cannedResult("setCommunityMuted", Json::object());
  community_->setCommunityMuted(kId, false);
  ASSERT_EQ(muted.size(), 2U);
  EXPECT_FALSE(muted[1]->muted);
  EXPECT_FALSE(community_->getCommunityById(kId).muted);

  // Muting twice asks twice; the stored list holds the category once.
  for (int i = 0; i < 2; ++i) {
    cannedResult("muteCommunityCategory", Json::object());
    community_->muteCategory(kId, "cat1", 3);
  }
  // The event follows each successful call, even when the category was muted already. Listeners
  // must therefore cope with a repeat, while the stored list must not grow by one.
  ASSERT_EQ(categoryMuted.size(), 2U);
  EXPECT_EQ(categoryMuted[1]->categoryId, "cat1");
  const auto calls = paramsOf("muteCommunityCategory");
  ASSERT_EQ(calls.size(), 2U);
  // The first index picks the call, the second its parameter. Muting sends one object, and the 3
  // passed to muteCategory arrives in it as mutedType.
  EXPECT_EQ(calls[0][0]["mutedType"], 3);
  EXPECT_EQ(community_->getCommunityById(kId).settings.categoriesMuted,
            std::vector<std::string>{"cat1"});
  // A settings update from the backend does not bring the category back.
  community_->handleCommunitiesSettingsUpdates({CommunitySettingsDto{kId, true, {}}});
  // "cat1" came from muteCategory and not from the backend's settings, so an update with an empty
  // list has to leave it alone. If the update replaced the settings whole, the category would look
  // unmuted.
  EXPECT_EQ(community_->getCommunityById(kId).settings.categoriesMuted,
            std::vector<std::string>{"cat1"});

  cannedResult("unmuteCommunityCategory", Json::object());
  community_->unmuteCategory(kId, "cat1");
  ASSERT_EQ(categoryUnmuted.size(), 1U);
  EXPECT_TRUE(community_->getCommunityById(kId).settings.categoriesMuted.empty());
  // Unlike muting, this call takes two plain parameters in a fixed order: the community id, then
  // the category id.
  EXPECT_EQ(paramsOf("unmuteCommunityCategory").back(), Json::array({kId, "cat1"}));
}

TEST_F(PermissionsTest, MutingAnUnknownCommunityStillAnnouncesAndAFailureDoesNot) {
  velkor::test::LogCapture logs;
  auto& muted = payloadsOf(kEventCommunityMuted);
  auto& categoryMuted = payloadsOf(kEventCategoryMuted);
  auto& categoryUnmuted = payloadsOf(kEventCategoryUnmuted);
  cannedResult("setCommunityMuted", Json::object());
  // The event depends on the backend's success, not on the table: no record exists for "0xother",
  // yet listeners are told. The missing record must not make the call throw.
  community_->setCommunityMuted("0xother", true);
  ASSERT_EQ(muted.size(), 1U);
  EXPECT_EQ(muted[0]->communityId, "0xother");

  // Each failure is set up just before the call it is meant for. A failed call must leave both
  // sides untouched, with no event and no change to the stored record.
  failNext("setCommunityMuted", "nope");
  community_->setCommunityMuted(kId, true);
  failNext("muteCommunityCategory", "nope");
  community_->muteCategory(kId, "cat1", 1);
  failNext("unmuteCommunityCategory", "nope");
  community_->unmuteCategory(kId, "cat1");
  // The count is still the 1 from "0xother", so the failed call for kId added nothing.
  EXPECT_EQ(muted.size(), 1U);
  EXPECT_TRUE(categoryMuted.empty());
  EXPECT_TRUE(categoryUnmuted.empty());
  EXPECT_FALSE(community_->getCommunityById(kId).muted);
  // A line counts when it holds all the given texts, so this ties the backend's reason to the
  // right message. The three operations have messages of their own and must not share one.
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error setting community un/muted", "nope"}), 1);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error muting category", "nope"}), 1);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error unmuting category", "nope"}), 1);
}

TEST_F(PermissionsTest, ACreateStoresEveryAddedPermissionInReplyOrder) {
  auto& created = payloadsOf(kEventCommunityTokenPermissionCreated);
  Json added = Json::object();
  // "pb" goes in before "pa" on purpose. Sorting by key would turn the two round, so the test
  // depends on Json keeping the order of insertion and on the service walking the reply in that
  // order.
  added["pb"] = permissionJson("pb", 4, {kChat});
  added["pa"] = permissionJson("pa", 3, {kChat});
  cannedResult("createCommunityTokenPermission", changes("tokenPermissionsAdded", added));
  community_->createOrEditCommunityTokenPermission(kId, permission(""));

  ASSERT_EQ(created.size(), 2U);
  EXPECT_EQ(created[0]->tokenPermission.id, "pb");
  EXPECT_EQ(created[1]->tokenPermission.id, "pa");
  // The store takes the reply's permissions, not the one that was sent: the sent one had no id,
  // and two entries come back for it.
  const auto stored = community_->getCommunityById(kId).tokenPermissions;
  EXPECT_TRUE(stored.contains("pa"));
  EXPECT_EQ(stored.at("pb").type, TokenPermissionType::ViewAndPost);

  const auto calls = paramsOf("createCommunityTokenPermission");
  ASSERT_EQ(calls.size(), 1U);
  const Json& sent = calls[0][0];
  // A create must leave the key out altogether rather than send an empty id.
  EXPECT_FALSE(sent.contains("permissionId"));
  EXPECT_EQ(sent["communityId"], kId);
  // The enum travels as its number: ViewAndPost goes out as 4, and the 4 in the reply came back as
  // ViewAndPost above.
  EXPECT_EQ(sent["type"], 4);
  EXPECT_EQ(sent["isPrivate"], true);
  ASSERT_TRUE(sent["tokenCriteria"].is_array());
  EXPECT_EQ(sent["tokenCriteria"][0]["amount"], "1.5");
  EXPECT_EQ(sent["tokenCriteria"][0]["symbol"], "GOLD");
}

TEST_F(PermissionsTest, AnEditGoesToTheEditCallAndTheReplyDecides) {
  auto& updated = payloadsOf(kEventCommunityTokenPermissionUpdated);
  auto& updateFailed = payloadsOf(kEventCommunityTokenPermissionUpdateFailed);
  auto& created = payloadsOf(kEventCommunityTokenPermissionCreated);
  cannedResult("editCommunityTokenPermission",
               changes("tokenPermissionsModified", {{"p9", permissionJson("p9", 3, {"y"})}}));
  // "p9" is not among the stored permissions, yet the edit call is chosen because the id is not
  // empty. The service does not look the permission up first.
  community_->createOrEditCommunityTokenPermission(kId, permission("p9"));
  ASSERT_EQ(updated.size(), 1U);
  EXPECT_EQ(paramsOf("editCommunityTokenPermission")[0][0]["permissionId"], "p9");
  // The caller asked for kChat and the reply says "y". The reply wins, so the record shows what
  // the backend accepted.
  EXPECT_EQ(community_->getCommunityById(kId).tokenPermissions.at("p9").chatIds,
            std::vector<std::string>{"y"});

  // A null result hands the caller's permission back unchanged.
  cannedResult("editCommunityTokenPermission", nullptr);
  community_->createOrEditCommunityTokenPermission(kId, permission("p1"));
  ASSERT_EQ(updateFailed.size(), 1U);
  // Compares the whole permission, so a listener can restore the user's input from the event
  // without having kept a copy.
  EXPECT_EQ(updateFailed[0]->tokenPermission, permission("p1"));

  // An empty added object ends the create quietly.
  cannedResult("createCommunityTokenPermission", changes("tokenPermissionsAdded", Json::object()));
  community_->createOrEditCommunityTokenPermission(kId, permission(""));
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(updated.size(), 1U);
}

TEST_F(PermissionsTest, APermissionForAnUnknownCommunityIsNeverSent) {
  velkor::test::LogCapture logs;
  auto& creationFailed = payloadsOf(kEventCommunityTokenPermissionCreationFailed);
  auto& deletionFailed = payloadsOf(kEventCommunityTokenPermissionDeletionFailed);
  // The community is looked up before anything is sent. Without a record both calls end in a
  // failure event, and the empty paramsOf lists below prove that the backend was not asked.
  community_->createOrEditCommunityTokenPermission("0xother", permission(""));
  community_->deleteCommunityTokenPermission("0xother", "p1");
  EXPECT_TRUE(paramsOf("createCommunityTokenPermission").empty());
  EXPECT_TRUE(paramsOf("deleteCommunityTokenPermission").empty());
  ASSERT_EQ(creationFailed.size(), 1U);
  EXPECT_EQ(creationFailed[0]->communityId, "0xother");
  ASSERT_EQ(deletionFailed.size(), 1U);
  // The deletion was given nothing but an id, so the id is what a listener can rely on in this
  // event.
  EXPECT_EQ(deletionFailed[0]->tokenPermission.id, "p1");

  // A backend error or a malformed reply is only logged.
  failNext("createCommunityTokenPermission", "not allowed");
  community_->createOrEditCommunityTokenPermission(kId, permission(""));
  cannedResult("createCommunityTokenPermission", {{"communityChanges", Json::array()}});
  community_->createOrEditCommunityTokenPermission(kId, permission(""));
  // Still the one event from "0xother": an error or a malformed reply for a known community gives
  // no failure event, unlike the null result of an edit.
  EXPECT_EQ(creationFailed.size(), 1U);
  // The three lines come from the unknown community, the "not allowed" error and the reply whose
  // communityChanges is empty. Just the second of them carries the backend's words.
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error creating/editing community token permission"}), 3);
  EXPECT_EQ(logs.count(LogLevel::Error,
                       {"Error creating/editing community token permission", "not allowed"}),
            1);
}

TEST_F(PermissionsTest, ADeletionAnnouncesEveryIdOfTheReply) {
  auto& deleted = payloadsOf(kEventCommunityTokenPermissionDeleted);
  auto& deletionFailed = payloadsOf(kEventCommunityTokenPermissionDeletionFailed);
  // The reply names "p1", which is stored, and "gone", which is not. Both are announced, so
  // removing an id without an entry has to be harmless.
  cannedResult("deleteCommunityTokenPermission",
               changes("tokenPermissionsRemoved", Json::array({"p1", "gone"})));
  community_->deleteCommunityTokenPermission(kId, "p1");
  ASSERT_EQ(deleted.size(), 2U);
  EXPECT_EQ(deleted[1]->permissionId, "gone");
  EXPECT_FALSE(community_->getCommunityById(kId).tokenPermissions.contains("p1"));
  EXPECT_EQ(paramsOf("deleteCommunityTokenPermission")[0][0],
            (Json{{"communityId", kId}, {"permissionId", "p1"}}));

  // Neither an empty removed list nor a null result deletes anything, and the two together give a
  // single failure event. "p2" stays stored through both.
  cannedResult("deleteCommunityTokenPermission", changes("tokenPermissionsRemoved", Json::array()));
  community_->deleteCommunityTokenPermission(kId, "p2");
  cannedResult("deleteCommunityTokenPermission", nullptr);
  community_->deleteCommunityTokenPermission(kId, "p2");
  EXPECT_EQ(deleted.size(), 2U);
  ASSERT_EQ(deletionFailed.size(), 1U);
  EXPECT_EQ(deletionFailed[0]->tokenPermission.id, "p2");
  EXPECT_TRUE(community_->getCommunityById(kId).tokenPermissions.contains("p2"));
}

TEST_F(PermissionsTest, TheTokenOfASymbolAndTheGatedChannels) {
  const auto gold = community_->getCommunityTokenBySymbol(kId, "GOLD");
  EXPECT_EQ(gold.address, "0xa10");
  EXPECT_EQ(gold.chainId, 10);
  EXPECT_EQ(gold.name, "Gold");
  EXPECT_EQ(gold.description, "shiny");
  // The symbol is matched with its case, so "gold" finds nothing. A miss gives a default token
  // rather than an exception, and callers have to check for the empty address.
  EXPECT_EQ(community_->getCommunityTokenBySymbol(kId, "gold"),
            community_tokens::CommunityTokenDto{});
  EXPECT_EQ(community_->getCommunityTokenBySymbol("0xother", "GOLD").address, "");

  // p1 (BecomeMember) lists the chat but gates nothing; p2 (View) gates "x".
  EXPECT_FALSE(community_->checkChatHasPermissions(kId, kChat));
  EXPECT_TRUE(community_->checkChatHasPermissions(kId, "x"));
  // An unknown community counts as not gated; the query must not throw for it.
  EXPECT_FALSE(community_->checkChatHasPermissions("0xother", "x"));
}

TEST_F(PermissionsTest, ChannelAnswersFillTheCacheThatDecidesTheLock) {
  auto& channel = payloadsOf(kEventCheckChannelPermissionsResponse);
  auto& all = payloadsOf(kEventCheckAllChannelsPermissionsResponse);
  EXPECT_FALSE(community_->checkChatIsLocked(kId, "x"));  // gated, but no answer yet

  // One answer covers the whole community, keyed by chat id. kChat gets view-only met but not
  // view-and-post, "x" gets both.
  community_->onAsyncCheckAllChannelsPermissionsDone(slotAnswer(
      {{"channels", {{kChat, channelAnswer(true, false)}, {"x", channelAnswer(true, true)}}}},
      {{"communityId", kId}}));
  ASSERT_EQ(all.size(), 1U);
  // Being allowed to view is not enough: (true, false) locks the chat. No stored permission gates
  // kChat, so the lock follows from the cached answer alone and not from checkChatHasPermissions.
  EXPECT_TRUE(community_->checkChatIsLocked(kId, kChat));
  EXPECT_FALSE(community_->checkChatIsLocked(kId, "x"));

  // An answer for a single channel replaces that channel's entry and leaves the others: "x" turns
  // from open to locked, while kChat keeps its earlier answer.
  community_->onAsyncCheckChannelPermissionsDone(
      slotAnswer(channelAnswer(false, false), {{"communityId", kId}, {"chatId", "x"}}));
  ASSERT_EQ(channel.size(), 1U);
  EXPECT_EQ(channel[0]->chatId, "x");
  EXPECT_TRUE(community_->checkChatIsLocked(kId, "x"));
  EXPECT_TRUE(community_->checkChatIsLocked(kId, kChat));

  // A whole answer without a chat drops its entry.
  community_->onAsyncCheckAllChannelsPermissionsDone(
      slotAnswer({{"channels", {{"x", channelAnswer(true, true)}}}}, {{"communityId", kId}}));
  // kChat was locked a moment ago. Without an entry it falls back to unlocked, the same result as
  // before the first answer.
  EXPECT_FALSE(community_->checkChatIsLocked(kId, kChat));
  EXPECT_FALSE(community_->checkChatIsLocked("0xother", kChat));
}

TEST_F(PermissionsTest, FailedOrStrayAnswersAreLoggedAndDropped) {
  velkor::test::LogCapture logs;
  auto& channel = payloadsOf(kEventCheckChannelPermissionsResponse);
  auto& join = payloadsOf(kEventCheckPermissionsToJoinResponse);
  // This good answer locks "x" first. The stray ones that follow say (true, true), so if one of
  // them were taken, the chat would open and the check below would show it.
  community_->onAsyncCheckChannelPermissionsDone(
      slotAnswer(channelAnswer(false, false), {{"communityId", kId}, {"chatId", "x"}}));
  community_->onAsyncCheckChannelPermissionsDone(
      R"({"communityId":"0xc","chatId":"x","error":"node offline"})");
  community_->onAsyncCheckChannelPermissionsDone(
      slotAnswer(channelAnswer(true, true), {{"communityId", "0xother"}, {"chatId", "x"}}));
  community_->onAsyncCheckChannelPermissionsDone("not json");
  // An answer whose "error" is missing, null or no text is no success either.
  Json unmarked =
      Json::parse(slotAnswer(channelAnswer(true, true), {{"communityId", kId}, {"chatId", "x"}}));
  // Json() is null and Json(7) a number. Neither may pass for the empty text that means success.
  for (const Json& error : {Json(), Json(7)}) {
    unmarked["error"] = error;
    community_->onAsyncCheckChannelPermissionsDone(unmarked.dump());
  }
  unmarked.erase("error");
  community_->onAsyncCheckChannelPermissionsDone(unmarked.dump());
  EXPECT_EQ(channel.size(), 1U);
  EXPECT_TRUE(community_->checkChatIsLocked(kId, "x"));
  // Six answers were refused: the offline node, the unknown community, the text that is no JSON,
  // the null error, the 7 and the missing error. The next lines sort out their reasons.
  EXPECT_EQ(logs.count(LogLevel::Error, {"error checking all channel permissions: "}), 6);
  EXPECT_EQ(logs.count(LogLevel::Error, {"node offline"}), 1);
  EXPECT_EQ(logs.count(LogLevel::Error, {"is not a text: {"}), 2);
  EXPECT_EQ(logs.count(LogLevel::Error, {"doesn't contain"}), 1);

  // A join answer needs no stored community.
  community_->onAsyncCheckPermissionsToJoinDone(
      slotAnswer({{"satisfied", true}, {"permissions", Json::object()}}, {{"communityId", "0xz"}}));
  ASSERT_EQ(join.size(), 1U);
  EXPECT_TRUE(join[0]->checkPermissionsToJoinResponse.satisfied);
}

TEST_F(PermissionsTest, ChecksRunAsTasksAndAnswerThroughTheirSlots) {
  velkor::test::LogCapture logs;
  auto& join = payloadsOf(kEventCheckPermissionsToJoinResponse);
  auto& channel = payloadsOf(kEventCheckChannelPermissionsResponse);
  cannedResult("checkPermissionsToJoinCommunity",
               {{"satisfied", false}, {"permissions", Json::object()}});
  // The answer has to be set before this call, since the task may reach the backend as soon as it
  // starts.
  community_->asyncCheckPermissionsToJoin(kId);
  ASSERT_TRUE(waitFor([&] { return join.size() == 1U; }));
  EXPECT_FALSE(join[0]->checkPermissionsToJoinResponse.satisfied);

  cannedResult("checkCommunityChannelPermissions", channelAnswer(true, false));
  community_->asyncCheckChannelPermissions(kId, kChat);
  ASSERT_TRUE(waitFor([&] { return channel.size() == 1U; }));
  EXPECT_TRUE(community_->checkChatIsLocked(kId, kChat));

  failNext("checkAllCommunityChannelsPermissions", "wallet locked");
  community_->asyncCheckAllChannelsPermissions(kId);
  // A failure brings no event to wait for, so the test waits for the log line. This message says
  // "channels", while the slot for a single channel logs "channel"; the texts differ by that one
  // letter.
  ASSERT_TRUE(waitFor([&] {
    return logs.count(LogLevel::Error,
                      {"error checking all channels permissions: ", "wallet locked"}) == 1;
  }));
  // The lock from the single answer survives, so a failed check of all channels must not clear the
  // cache.
  EXPECT_TRUE(community_->checkChatIsLocked(kId, kChat));
}

}  // namespace
}  // namespace velkor::community::test
