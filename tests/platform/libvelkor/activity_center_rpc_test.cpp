// The activity centre of the backend stand-in: the store behind the page,
// count and mark methods, and the notifications received messages make.
#include <set>

#include "messenger_fixture.h"

namespace velkor::test {
namespace {

// Stores notifications through the test hook and returns their ids in the order they were added.
// An error fails the test without stopping it, and an answer without "ids" gives an empty array.
Json addNotifications(const Json& options) {
  const Json out = takeJson(VelkorTestAddNotifications(options.dump().c_str()));
  EXPECT_FALSE(out.contains("error")) << out.dump();
  return out.value("ids", Json::array());
}

// The parameters are an array that holds one object. An empty cursor asks for the newest page. As
// the filter test below shows, readType 1 selects read entries, 2 unread ones and 3 both.
Json pageRequest(const std::string& cursor, int limit, const Json& types, int readType) {
  return Json::array(
      {{{"cursor", cursor}, {"limit", limit}, {"activityTypes", types}, {"readType", readType}}});
}

std::vector<std::string> idsOf(const Json& page) {
  std::vector<std::string> ids;
  for (const auto& n : page["notifications"]) ids.push_back(n["id"]);
  return ids;
}

const Json kAllTypes = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

class ActivityCenterRpcTest : public LibvelkorTest {
 protected:
  void SetUp() override {
    LibvelkorTest::SetUp();
    alice = createProfile("Alice", "alice pw");
  }
  Created alice;
};

TEST_F(ActivityCenterRpcTest, PagesNewestFirstUntilTheCursorRunsOut) {
  const Json ids = addNotifications({{"count", 5}, {"types", {3, 4}}});
  std::vector<std::string> seen;
  std::string cursor;
  std::vector<std::size_t> sizes;
  // The cursor of one answer is the input of the next request, and an empty one means there is no
  // more. The limit of ten rounds keeps a cursor that never runs out from hanging the test.
  do {
    const Json page =
        rpcResult("zuvoext_activityCenterNotifications", pageRequest(cursor, 2, kAllTypes, 3));
    for (const auto& id : idsOf(page)) seen.push_back(id);
    sizes.push_back(page["notifications"].size());
    cursor = page["cursor"];
  } while (!cursor.empty() && sizes.size() < 10);
  // Five entries at two a page give 2, 2 and 1. The cursor must be empty together with the last
  // short page, or a fourth size of 0 would show up here.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 2, 1}));
  const std::vector<std::string> added = ids;
  // The ids were returned oldest first, so the pages joined together must equal them reversed.
  EXPECT_EQ(seen, std::vector<std::string>(added.rbegin(), added.rend()));
  const Json first = rpcResult("zuvoext_activityCenterNotifications",
                               pageRequest("", 1, kAllTypes, 3))["notifications"][0];
  // The keys must be present even where a notification has nothing to put in them, so the check is
  // for presence and not for values.
  for (const char* key : {"id", "chatId", "communityId", "membershipDuduve",
                          "contactVerificationDuduve", "author", "type", "message", "replyMessage",
                          "timestamp", "read", "dismissed", "deleted", "accepted"}) {
    EXPECT_TRUE(first.contains(key)) << key;
  }
}

TEST_F(ActivityCenterRpcTest, TypesAndReadTypeFilterPagesAndCounts) {
  addNotifications({{"count", 3}, {"types", {3}}});
  addNotifications({{"count", 2}, {"types", {4}}, {"read", true}});
  addNotifications({{"count", 1}, {"types", {8}}});
  struct Case {
    Json types;
    int readType;
    std::size_t found;
  };
  // Six entries are stored: three unread of type 3, two read of type 4 and one unread of type 8.
  // So readType 2 finds 3 + 1 = 4, readType 1 finds the 2 of type 4, and types 4 and 8 together
  // give 2 + 1 = 3. An empty type list matches nothing; it does not mean every type.
  const Case cases[] = {{kAllTypes, 3, 6}, {kAllTypes, 2, 4}, {kAllTypes, 1, 2},
                        {{3}, 1, 0},       {{4, 8}, 3, 3},    {Json::array(), 3, 0}};
  for (const auto& c : cases) {
    const Json page =
        rpcResult("zuvoext_activityCenterNotifications", pageRequest("", 20, c.types, c.readType));
    EXPECT_EQ(page["notifications"].size(), c.found) << c.types.dump() << " " << c.readType;
    EXPECT_EQ(page["cursor"], "");
  }
  // The answer has an entry for each type asked about, with 0 where nothing matches: type 4 has
  // read entries only and type 5 has none at all.
  EXPECT_EQ(rpcResult("zuvoext_activityCenterNotificationsCount",
                      {{{"activityTypes", {3, 4, 8, 5}}, {"readType", 2}}}),
            (Json{{"3", 3}, {"4", 0}, {"8", 1}, {"5", 0}}));
  // A readType of 0, types that are not an array and a parameter that is not an object must each
  // be refused as invalid parameters, which is JSON-RPC code -32602.
  for (const Json& bad : {Json{{"activityTypes", {3}}, {"readType", 0}},
                          Json{{"activityTypes", "3"}, {"readType", 3}}, Json("x")}) {
    const Json reply = rpc("zuvoext_activityCenterNotificationsCount", Json::array({bad}));
    EXPECT_EQ(reply["error"]["code"], -32602) << bad.dump();
  }
}

TEST_F(ActivityCenterRpcTest, MarksChangeWhatIsStoredAndItOutlivesALogout) {
  const Json ids = addNotifications({{"count", 3}, {"types", {3}}});
  // Seen and read are separate states. Marking as seen clears this flag but leaves the three
  // entries unread, which the count of 1 after two are marked read depends on.
  EXPECT_EQ(rpcResult("zuvoext_hasUnseenActivityCenterNotifications"), true);
  (void)rpcResult("zuvoext_markAsSeenActivityCenterNotifications");
  EXPECT_EQ(rpcResult("zuvoext_hasUnseenActivityCenterNotifications"), false);
  // Asks the backend anew on each call, so the steps below compare stored state and not the
  // answers of the mark methods.
  const auto unread = [&] {
    return rpcResult("zuvoext_activityCenterNotificationsCount",
                     {{{"activityTypes", {3}}, {"readType", 2}}})["3"];
  };
  (void)rpcResult("zuvoext_markActivityCenterNotificationsRead",
                  Json::array({Json::array({ids[0], ids[1]})}));
  EXPECT_EQ(unread(), 1);
  (void)rpcResult("zuvoext_markActivityCenterNotificationsUnread",
                  Json::array({Json::array({ids[0]})}));
  EXPECT_EQ(unread(), 2);
  // The unknown id is passed over without failing the call, so one notification comes back.
  // Accepting also marks it read.
  const Json accepted = rpcResult("zuvoext_acceptActivityCenterNotifications",
                                  Json::array({Json::array({ids[2], "0xnone"})}));
  ASSERT_EQ(accepted["activityCenterNotifications"].size(), 1u);
  EXPECT_EQ(accepted["activityCenterNotifications"][0]["accepted"], true);
  EXPECT_EQ(accepted["activityCenterNotifications"][0]["read"], true);
  const Json dismissed =
      rpcResult("zuvoext_dismissActivityCenterNotifications", Json::array({Json::array({ids[0]})}));
  EXPECT_EQ(dismissed["activityCenterNotifications"][0]["dismissed"], true);
  (void)rpcResult("zuvoext_markAllActivityCenterNotificationsRead");
  EXPECT_EQ(unread(), 0);

  // Another profile has none of them; the owner finds them again after logging back in.
  Free(Logout());
  (void)createProfile("Bob", "bob pw");
  // Notifications belong to a profile, so the new one starts with an empty list although both use
  // the same backend.
  EXPECT_EQ(rpcResult("zuvoext_activityCenterNotifications",
                      pageRequest("", 20, kAllTypes, 3))["notifications"]
                .size(),
            0u);
  Free(Logout());
  const std::string account = Json{{"key-uid", alice.keyUid}}.dump();
  const std::string config = Json::object().dump();
  const Json login = takeJson(LoginWithConfig(const_cast<char*>(account.c_str()),
                                              const_cast<char*>(alice.hashedPassword.c_str()),
                                              const_cast<char*>(config.c_str())));
  ASSERT_EQ(login.value("error", "?"), "") << login.dump();
  const Json page =
      rpcResult("zuvoext_activityCenterNotifications", pageRequest("", 20, kAllTypes, 3));
  ASSERT_EQ(page["notifications"].size(), 3u);
  // ids[2] was added last, so it leads the page, and its accepted mark must have survived the
  // logout.
  EXPECT_EQ(page["notifications"][0]["accepted"], true);  // the newest
}

// A is a standin_peer process, B (this process) receives.
class ActivityCenterRelayTest : public MessengerTest {
 protected:
  // The peer process is given the relay and directory paths of the base fixture, so the base is
  // set up first. Teardown goes the other way round, which ends the peer before the base fixture
  // is taken down.
  void SetUp() override {
    MessengerTest::SetUp();
    peer = std::make_unique<PeerProcess>(relay->path(), dir->path(), "Ann");
  }
  void TearDown() override {
    peer.reset();
    MessengerTest::TearDown();
  }
  // Has the peer process send a message and returns the message as the peer stored it, so a test
  // can compare its id and text with what arrives here. A responseTo id makes it a reply.
  Json peerSends(const std::string& chatId, const std::string& text,
                 const std::string& responseTo = "") {
    return peer->rpcResult("zuvoext_sendChatMessage", {{{"chatId", chatId},
                                                        {"text", text},
                                                        {"responseTo", responseTo},
                                                        {"ensName", ""},
                                                        {"sticker", {{"hash", ""}, {"pack", 0}}},
                                                        {"contentType", 1},
                                                        {"communityId", ""}}})["messages"][0];
  }
  // The notifications of the `count`-th "messages.new" this profile saw.
  Json pushed(std::size_t count) {
    // The flush comes first so that relayed messages are handled before the wait. The count runs
    // over the whole test: pushed(2) is the second signal since the start, so a new step that
    // raises "messages.new" shifts the numbers after it. Too few signals fail the test and give an
    // empty array.
    VelkorTestFlushRelay();
    const auto news = SignalRecorder::instance().waitFor("messages.new", count);
    EXPECT_GE(news.size(), count);
    return news.size() >= count
               ? news[count - 1].json["event"].value("activityCenterNotifications", Json::array())
               : Json::array();
  }

  std::unique_ptr<PeerProcess> peer;
};

TEST_F(ActivityCenterRelayTest, MentionsRepliesAndInvitationsBecomeNotifications) {
  // A mention is "@" followed by the chat key of this profile inside the text.
  const Json mention = peerSends(me.chatPublicKey, "look @" + me.chatPublicKey);
  Json n = pushed(1);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]["id"], mention["id"]);
  EXPECT_EQ(n[0]["type"], 3);
  EXPECT_EQ(n[0]["author"], peer->chatKey);
  EXPECT_EQ(n[0]["chatId"], peer->chatKey);
  EXPECT_EQ(n[0]["message"]["text"], mention["text"]);
  EXPECT_EQ(n[0]["read"], false);

  const Json mine = sendText(peer->chatKey, "question")["messages"][0];
  ASSERT_EQ(peer->signalsOf("messages.new", 1).size(), 1u);  // A has it before answering
  (void)peerSends(me.chatPublicKey, "answer", mine["id"]);
  n = pushed(2);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]["type"], 4);
  // The reply carries the message it answers, which ties the notification to this profile's own
  // question.
  EXPECT_EQ(n[0]["replyMessage"]["id"], mine["id"]);

  (void)peerSends(me.chatPublicKey, "@0x00001 everyone");
  // This text does not hold the profile's key, yet it counts as a mention and gives type 3.
  EXPECT_EQ(pushed(3)[0]["type"], 3);
  (void)peerSends(me.chatPublicKey, "plain");
  // An ordinary message still raises "messages.new", but the signal brings no notifications.
  EXPECT_TRUE(pushed(4).empty());

  const Json group = peer->rpcResult("chat_createGroupChat", {"", "Plans", {me.chatPublicKey}});
  n = pushed(5);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]["type"], 2);
  EXPECT_EQ(n[0]["chatId"], group["chat"]["id"]);

  // The author deletes the mention: pushed again as deleted, no longer listed.
  (void)peer->rpcResult("zuvoext_deleteMessageAndSend", Json::array({mention["id"]}));
  n = pushed(6);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]["id"], mention["id"]);
  EXPECT_EQ(n[0]["deleted"], true);
  const Json page =
      rpcResult("zuvoext_activityCenterNotifications", pageRequest("", 20, kAllTypes, 3));
  std::set<std::string> types;
  for (const auto& x : page["notifications"]) types.insert(x["type"].dump());
  // Four notifications were made: two mentions, a reply and the group. Without the deleted mention
  // three remain, and type 3 is still among them through the "@0x00001" message.
  EXPECT_EQ(page["notifications"].size(), 3u);
  EXPECT_EQ(types, (std::set<std::string>{"2", "3", "4"}));
}

// What the person saw for themselves is no longer news: a message seen, a
// chat read. Each change is pushed once, read, and stays so.
TEST_F(ActivityCenterRelayTest, SeeingTheMessageOrReadingTheChatMarksItsNotificationsRead) {
  const Json first = peerSends(me.chatPublicKey, "look @" + me.chatPublicKey);
  ASSERT_EQ(pushed(1).size(), 1u);
  const Json second = peerSends(me.chatPublicKey, "and here @" + me.chatPublicKey);
  ASSERT_EQ(pushed(2).size(), 1u);
  const std::string chat = peer->chatKey;
  const auto unread = [&] {
    return rpcResult("zuvoext_activityCenterNotificationsCount",
                     {{{"activityTypes", {2, 3}}, {"readType", 2}}});
  };
  // Both mentions start out unread. Type 2 is counted as well so that the group further down can
  // be told apart from them.
  EXPECT_EQ(unread(), (Json{{"2", 0}, {"3", 2}}));

  (void)rpcResult("zuvoext_markMessagesSeen", Json::array({chat, Json::array({second["id"]})}));
  // Seeing the second message must push that notification alone and leave the first one unread.
  Json n = pushed(3);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]["id"], second["id"]);
  EXPECT_EQ(n[0]["read"], true);
  (void)rpcResult("zuvoext_markAllRead", Json::array({chat}));
  // Reading the whole chat pushes the first mention only, since the second is already read and did
  // not change.
  n = pushed(4);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]["id"], first["id"]);
  EXPECT_EQ(n[0]["read"], true);
  EXPECT_EQ(unread(), (Json{{"2", 0}, {"3", 0}}));

  // A group one is added to is read with the group's chat.
  const Json group = peer->rpcResult("chat_createGroupChat", {"", "Plans", {me.chatPublicKey}});
  ASSERT_EQ(pushed(5).size(), 1u);
  // The group notification adds to type 2 while both mentions stay read. It is cleared through the
  // id of the group's chat, not the peer's.
  EXPECT_EQ(unread()["2"], 1);
  (void)rpcResult("zuvoext_markAllRead", Json::array({group["chat"]["id"]}));
  n = pushed(6);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]["type"], 2);
  EXPECT_EQ(n[0]["read"], true);
  EXPECT_EQ(unread(), (Json{{"2", 0}, {"3", 0}}));
}

}  // namespace
}  // namespace velkor::test
