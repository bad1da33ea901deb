// A peer cannot take over a chat id: a group is only made under an id of the
// form its creator's side makes ("<uuid>-<creator's chat key>"), and a chat
// stored under one type is never reused under another.
#include <sqlite3.h>

#include "community_relay_fixture.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/public_key.h"

namespace velkor::test {
namespace {

constexpr const char* kUuid = "3f2a1c4e-9b7d-4e21-8a6f-0c5d2e7b9a13";

class ChatIdsRelayTest : public MessengerTest {
 protected:
  // `from` announces a group "create" under `id` that names it the admin and
  // this profile and `others` members.
  void plantGroup(const std::string& from, const std::string& id, const std::string& name,
                  const std::vector<std::string>& others = {}) {
    const std::string fromKey = peerKey(from);
    Json members = {{{"id", fromKey}, {"admin", true}}, {{"id", me.chatPublicKey}}};
    for (const auto& other : others) members.push_back({{"id", peerKey(other)}});
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    static int serial = 0;
    char messageId[67];
    std::snprintf(messageId, sizeof messageId, "0x%064x", ++serial);
    const Json body = {
        {"action", "create"},
        {"chat",
         {{"id", id}, {"name", name}, {"color", "#887af9"}, {"image", ""}, {"members", members}}},
        {"message",
         {{"id", messageId},
          {"clock", now},
          {"timestamp", now},
          {"text", "created the group " + name},
          {"contentType", 6},
          {"messageType", 4}}}};
    peerAct({{"peer", from}, {"act", "post"}, {"kind", "group"}, {"body", body}});
  }

  Json personalChats() { return rpcResult("chat_getChannelGroups")[me.chatPublicKey]["chats"]; }
};

TEST_F(ChatIdsRelayTest, AGroupKeyedLikeAContactIsRefusedAndTheContactsChatStaysHis) {
  const std::string bob = peerKey("Bob");
  const std::string eve = peerKey("Eve");
  const auto bobBytes = keys::fromHex(bob);
  ASSERT_TRUE(bobBytes);
  const std::string bobCompressed = keys::toHex0x(keys::compressPublicKey(*bobBytes));
  std::string upperUuid = kUuid;
  for (auto& c : upperUuid) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  // None of these is an id Eve's side would make for a group of hers.
  const std::string refused[] = {bob,
                                 bobCompressed,
                                 "Bob",
                                 std::string(kUuid) + "-" + "not-a-key",
                                 std::string(kUuid) + "-" + bobCompressed,
                                 upperUuid + "-" + eve,
                                 std::string(kUuid) + eve,
                                 std::string("x") + kUuid + "-" + eve};
  for (const auto& id : refused) plantGroup("Eve", id, "Bob");
  VelkorTestFlushRelay();
  EXPECT_TRUE(signalsOf("messages.new").empty());
  for (const auto& id : refused) EXPECT_FALSE(personalChats().contains(id)) << id;

  // A group of the form her side makes still arrives.
  const std::string hers = std::string(kUuid) + "-" + eve;
  plantGroup("Eve", hers, "Eve's friends");
  VelkorTestFlushRelay();
  ASSERT_TRUE(personalChats().contains(hers));
  EXPECT_EQ(personalChats()[hers]["chatType"], 3);

  // Bob's own chat: his messages arrive in it, it opens as a one-to-one chat
  // and what is written there reaches him only.
  const Json fromBob = peerAct({{"peer", "Bob"}, {"act", "message"}, {"text", "it's me, Bob"}});
  VelkorTestFlushRelay();
  const Json bobsChat = personalChats()[bob];
  EXPECT_EQ(bobsChat["chatType"], 1);
  EXPECT_EQ(newest(bob)["id"], fromBob["messageId"]);
  EXPECT_EQ(rpcResult("chat_createOneToOneChat", {"", bob})["chat"]["chatType"], 1);
  (void)peerAct({{"peer", "Bob"}, {"act", "inbox"}});
  (void)peerAct({{"peer", "Eve"}, {"act", "inbox"}});
  const Json sent = sendText(bob, "only for Bob")["messages"][0];
  const Json bobsInbox = peerAct({{"peer", "Bob"}, {"act", "inbox"}})["envelopes"];
  ASSERT_EQ(bobsInbox.size(), 1u);
  EXPECT_EQ(bobsInbox[0]["body"]["message"]["id"], sent["id"]);
  EXPECT_EQ(peerAct({{"peer", "Eve"}, {"act", "inbox"}})["envelopes"], Json::array());
}

// Mallory, a member of Alice's group, cannot take the group for Victor (this
// profile) before Alice adds him.
TEST_F(ChatIdsRelayTest, OnlyItsCreatorMakesAGroupThatIsNotKnownYet) {
  const std::string alice = peerKey("Alice");
  const std::string mallory = peerKey("Mallory");
  const std::string id = peerAct({{"peer", "Alice"},
                                  {"act", "groupCreate"},
                                  {"name", "Alice's"},
                                  {"members", Json::array({mallory})}})["chatId"];
  ASSERT_TRUE(id.ends_with("-" + alice));
  plantGroup("Mallory", id, "Mallory's now");
  VelkorTestFlushRelay();
  EXPECT_FALSE(personalChats().contains(id));

  plantGroup("Alice", id, "Alice's", {"Mallory"});
  VelkorTestFlushRelay();
  const Json group = personalChats()[id];
  ASSERT_TRUE(group.is_object());
  EXPECT_EQ(group["name"], "Alice's");
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  const std::string welcome = "0x" + std::string(63, '0') + "7";
  const Json body = {{"chatId", id},
                     {"chatType", 3},
                     {"message",
                      {{"id", welcome},
                       {"clock", now},
                       {"timestamp", now},
                       {"text", "welcome, Victor"},
                       {"contentType", 1},
                       {"messageType", 3}}}};
  peerAct({{"peer", "Alice"}, {"act", "post"}, {"kind", "message"}, {"body", body}});
  VelkorTestFlushRelay();
  EXPECT_EQ(newest(id)["id"], welcome);

  (void)peerAct({{"peer", "Alice"}, {"act", "inbox"}});
  (void)peerAct({{"peer", "Mallory"}, {"act", "inbox"}});
  const Json sent = sendText(id, "hello both")["messages"][0];
  for (const char* peer : {"Alice", "Mallory"}) {
    const Json inbox = peerAct({{"peer", peer}, {"act", "inbox"}})["envelopes"];
    ASSERT_EQ(inbox.size(), 1u) << peer;
    EXPECT_EQ(inbox[0]["body"]["message"]["id"], sent["id"]) << peer;
  }
}

// Joined from an invitation, a group is one its admin added this profile to:
// no group is made up here under a one-to-one chat's id, or at all.
TEST_F(ChatIdsRelayTest, AGroupFromAnInvitationNeedsTheFormAGroupIdHas) {
  const std::string bob = peerKey("Bob");
  EXPECT_EQ(rpc("chat_createGroupChatFromInvitation", {"Bob", bob, bob})["error"]["message"],
            "malformed group id");
  const std::string id = std::string(kUuid) + "-" + bob;
  EXPECT_EQ(rpc("chat_createGroupChatFromInvitation", {"Club", id, bob})["error"]["message"],
            "only a member an admin added can join this group");
  // Bob's one-to-one chat is still his to open.
  EXPECT_EQ(rpcResult("chat_createOneToOneChat", {"", bob})["chat"]["chatType"], 1);
}

// A chat row of another type left under a channel's id (planted before ids
// were checked) is not turned into the channel when the community syncs.
class ChannelIdsRelayTest : public CommunityRelayTest {};

void execute(const std::filesystem::path& store, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(ChannelIdsRelayTest, AStoredChatOfAnotherTypeIsNotReusedForAChannel) {
  const Json made = bob->rpcResult("zuvoext_createCommunity", newCommunityParams("Bob's Club"));
  const std::string id = made["communities"][0]["id"];
  const std::string general = generalOf(made["communities"][0]);
  ASSERT_FALSE(general.empty());
  execute(dir->path() / "velkor-backend.sqlite",
          "INSERT INTO chat_chats(owner, id, chat_type, name, description, color, emoji, image, "
          "active, muted, muted_type, timestamp, last_clock, deleted_at_clock, read_at_clock, "
          "joined) VALUES('" +
              me.keyUid + "', '" + general +
              "', 3, 'planted', '', '', '', '', 1, 0, 0, 1, 0, 0, 0, 1)");

  const Json asked =
      rpcResult("zuvoext_requestToJoinCommunity",
                Json::array({{{"communityId", id}, {"ensName", ""}, {"password", ""}}}));
  const std::string requestId = asked["requestsToJoinCommunity"][0]["id"];
  (void)bSees("messages.new", requestIn(1, requestId));
  (void)bob->rpcResult("zuvoext_acceptRequestToJoinCommunity", Json::array({{{"id", requestId}}}));
  (void)aSees("messages.new",
              communityWhere(id, [](const Json& c) { return c["joined"] == true; }));

  const Json groups = rpcResult("chat_getChannelGroups");
  const Json personal = groups[me.chatPublicKey]["chats"];
  ASSERT_TRUE(personal.contains(general));
  EXPECT_EQ(personal[general]["chatType"], 3);
  EXPECT_EQ(personal[general]["name"], "planted");
  ASSERT_TRUE(groups.contains(id));
  EXPECT_FALSE(groups[id]["chats"].contains(general));
}

}  // namespace
}  // namespace velkor::test
