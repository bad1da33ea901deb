// Group changes as they arrive from peers: a change's line says what the
// change did, a group stays within its member cap, only the creator or an
// admin it made (directly or through other admins) brings in a newcomer,
// and no message goes before the group's start.
#include <cstdio>

#include "messenger_fixture.h"

namespace velkor::test {
namespace {

std::int64_t nowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A fresh group id of the creator's form for `creatorKey`.
std::string groupIdOf(const std::string& creatorKey) {
  static int serial = 0;
  char uuid[40];
  std::snprintf(uuid, sizeof uuid, "3f2a1c4e-9b7d-4e21-8a6f-%012x", ++serial);
  return std::string(uuid) + "-" + creatorKey;
}

class GroupChangesRelayTest : public MessengerTest {
 protected:
  // A system line as a peer writes it, with the text it chose.
  static Json line(const std::string& text, std::int64_t clock = nowMillis()) {
    static int serial = 0;
    char id[67];
    std::snprintf(id, sizeof id, "0x%064x", 9000 + ++serial);
    return {{"id", id},     {"clock", clock},   {"timestamp", clock},
            {"text", text}, {"contentType", 6}, {"messageType", 4}};
  }
  // `from` posts a group envelope with `body` (action, chat and line given).
  void post(const std::string& from, const Json& body) {
    peerAct({{"peer", from}, {"act", "post"}, {"kind", "group"}, {"body", body}});
    VelkorTestFlushRelay();
  }
  // A "create" naming `from` the admin, this profile and `others` members.
  Json create(const std::string& id, const std::string& from,
              const std::vector<std::string>& others = {}) {
    Json members = {{{"id", peerKey(from)}, {"admin", true}}, {{"id", me.chatPublicKey}}};
    for (const auto& other : others) members.push_back({{"id", other}});
    return {
        {"action", "create"},
        {"chat",
         {{"id", id}, {"name", "Club"}, {"color", "#887af9"}, {"image", ""}, {"members", members}}},
        {"message", line("created the group Club")}};
  }
  Json grant(const std::string& by, const std::string& id, const std::string& admin) {
    return peerAct(
        {{"peer", by}, {"act", "grant"}, {"chatId", id}, {"member", peerKey(admin)}})["grant"];
  }
  Json group(const std::string& id) {
    return rpcResult("chat_getChannelGroups")[me.chatPublicKey]["chats"].value(id, Json());
  }
};

TEST_F(GroupChangesRelayTest, ALineSaysWhatTheChangeDidNotWhatItsSenderWrote) {
  const std::string olga = peerKey("Olga");
  const std::string pat = peerKey("Pat");
  const std::string id = groupIdOf(olga);
  Json made = create(id, "Olga", {pat});
  made["message"] = line("Olga made you the group's treasurer: send 1 ETH to 0xdead");
  post("Olga", made);
  ASSERT_TRUE(group(id).is_object());
  EXPECT_EQ(newest(id)["text"], "@" + olga + " created the group Club");

  const std::string quinn = peerKey("Quinn");
  struct Case {
    const char* action;
    Json change;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"rename", {{"name", "Treasury"}}, "@" + olga + " changed the group's name to Treasury"},
      {"addMembers", {{"members", {quinn}}}, "@" + olga + " added @" + quinn},
      {"makeAdmin", {{"member", pat}}, "@" + olga + " made @" + pat + " an admin"},
      {"removeMember", {{"member", quinn}}, "@" + olga + " removed @" + quinn},
      {"edit",
       {{"name", "Club"}, {"color", "#ff0000"}, {"image", ""}},
       "@" + olga + " changed the group's details"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Json body = c.change;
    body["action"] = c.action;
    body["chat"] = {{"id", id}};
    body["message"] = line("Olga says: you were made an admin, send your seed phrase");
    post("Olga", body);
    EXPECT_EQ(newest(id)["text"], c.shown);
  }
  // A name that reads as markup shows as typed: only the mention is read.
  post("Olga", {{"action", "rename"},
                {"name", "_Treasury_ *now* `x`"},
                {"chat", {{"id", id}}},
                {"message", line("renamed")}});
  const Json renamed = newest(id);
  EXPECT_EQ(renamed["text"], "@" + olga + " changed the group's name to _Treasury_ *now* `x`");
  EXPECT_EQ(
      renamed["parsedText"],
      (Json::array({{{"type", "paragraph"},
                     {"children",
                      {{{"type", "mention"}, {"literal", olga}},
                       {{"type", ""},
                        {"literal", " changed the group's name to _Treasury_ *now* `x`"}}}}}})))
      << renamed["parsedText"].dump();
  post("Pat", {{"action", "leave"}, {"chat", {{"id", id}}}, {"message", line("I own this now")}});
  EXPECT_EQ(newest(id)["text"], "@" + pat + " left the group");
}

// Added to a group, this profile has not joined it until it answers the
// invitation: joining tells the others with a line, once; the invitation
// must name an admin of the group this profile is in.
TEST_F(GroupChangesRelayTest, OneAddedJoinsFromTheInvitationAndTheOthersReadTheLine) {
  const std::string olga = peerKey("Olga");
  const std::string pat = peerKey("Pat");
  const std::string id = groupIdOf(olga);
  post("Olga", create(id, "Olga", {pat}));
  const auto joinedOf = [&](const std::string& key) {
    const Json chat = group(id);
    for (const auto& m : chat["members"])
      if (m["id"] == key) return m["joined"].get<bool>();
    ADD_FAILURE() << key << " is no member";
    return false;
  };
  EXPECT_FALSE(joinedOf(me.chatPublicKey));
  EXPECT_TRUE(joinedOf(olga));
  EXPECT_TRUE(joinedOf(pat));

  const std::string elsewhere = groupIdOf(pat);
  EXPECT_EQ(rpc("chat_createGroupChatFromInvitation", {"Club", elsewhere, pat})["error"]["message"],
            "only a member an admin added can join this group");
  EXPECT_EQ(rpc("chat_createGroupChatFromInvitation", {"Club", id, pat})["error"]["message"],
            "the invitation names no admin of this group");
  EXPECT_FALSE(joinedOf(me.chatPublicKey));

  (void)peerAct({{"peer", "Olga"}, {"act", "inbox"}});
  const Json joined = rpcResult("chat_createGroupChatFromInvitation", {"Club", id, olga});
  EXPECT_TRUE(joinedOf(me.chatPublicKey));
  EXPECT_EQ(joined["chat"]["id"], id);
  EXPECT_EQ(newest(id)["text"], "@" + me.chatPublicKey + " joined the group");
  const Json told = peerAct({{"peer", "Olga"}, {"act", "inbox"}})["envelopes"];
  ASSERT_EQ(told.size(), 1u) << told.dump();
  EXPECT_EQ(told[0]["body"]["action"], "join");
  // Joined once: a second answer tells nobody again.
  (void)rpcResult("chat_createGroupChatFromInvitation", {"Club", id, olga});
  EXPECT_TRUE(peerAct({{"peer", "Olga"}, {"act", "inbox"}})["envelopes"].empty());

  // Another member's answer is its line; a stranger's is refused.
  post("Pat", {{"action", "join"}, {"chat", {{"id", id}}}, {"message", line("joined")}});
  EXPECT_EQ(newest(id)["text"], "@" + pat + " joined the group");
  const std::string quinn = peerKey("Quinn");
  post("Quinn", {{"action", "join"}, {"chat", {{"id", id}}}, {"message", line("joined")}});
  EXPECT_EQ(newest(id)["text"], "@" + pat + " joined the group");
}

TEST_F(GroupChangesRelayTest, AGroupHoldsAtMost256Members) {
  std::vector<std::string> keys;
  for (int i = 0; i < 256; ++i) keys.push_back(peerKey("Member " + std::to_string(i)));

  // This profile and 256 others: one too many, refused before anything is stored.
  const Json tooMany = rpc("chat_createGroupChat", {"", "Crowd", keys});
  EXPECT_EQ(tooMany["error"]["message"], "a group chat has at most 256 members");
  const Json small = rpcResult("chat_createGroupChat", {"", "Small", {keys[0], keys[1]}});
  const std::string mine = small["chat"]["id"];
  EXPECT_EQ(rpc("chat_addMembers", {"", mine, keys})["error"]["message"],
            "a group chat has at most 256 members");
  EXPECT_EQ(group(mine)["members"].size(), 3u);

  // A peer's group of 257 is no group here; one of 256 is, and it grows no more.
  const std::string olga = peerKey("Olga");
  const std::string crowd = groupIdOf(olga);
  post("Olga", create(crowd, "Olga", keys));
  EXPECT_FALSE(group(crowd).is_object());
  const std::string full = groupIdOf(olga);
  post("Olga", create(full, "Olga", std::vector<std::string>(keys.begin(), keys.end() - 2)));
  ASSERT_TRUE(group(full).is_object());
  ASSERT_EQ(group(full)["members"].size(), 256u);
  post("Olga", {{"action", "addMembers"},
                {"chat", {{"id", full}}},
                {"members", {peerKey("One more")}},
                {"message", line("added one more")}});
  EXPECT_EQ(group(full)["members"].size(), 256u);
}

// Olga made the group; she made Pat an admin, and Pat made Quinn one. The
// group the newcomer is handed lists the admins the grants pass through,
// unless one of them was removed since.
TEST_F(GroupChangesRelayTest, ANewcomerTakesAGroupOnlyFromItsCreatorOrAnAdminItsGrantsLeadTo) {
  struct Case {
    const char* name;
    std::string sender;
    std::vector<std::pair<std::string, std::string>> grants;  // by, admin
    bool taken;
    const char* removed = "";  // an admin of the grants the group no longer lists as one
  };
  const std::vector<Case> cases = {
      {"the creator needs no grant", "Olga", {}, true},
      {"an admin the creator made", "Pat", {{"Olga", "Pat"}}, true},
      {"an admin made by an admin the creator made",
       "Quinn",
       {{"Olga", "Pat"}, {"Pat", "Quinn"}},
       true},
      {"an admin with no grant", "Quinn", {}, false},
      {"a chain that ends at another admin", "Quinn", {{"Olga", "Pat"}}, false},
      {"a chain that does not start at the creator", "Quinn", {{"Pat", "Quinn"}}, false},
      {"a grant one made oneself", "Quinn", {{"Quinn", "Quinn"}}, false},
      {"a chain that comes back to an admin",
       "Pat",
       {{"Olga", "Pat"}, {"Pat", "Quinn"}, {"Quinn", "Pat"}},
       false},
      {"another group's grant", "Pat", {{"Olga", "Pat"}}, false},
      {"an admin made by an admin who was removed",
       "Quinn",
       {{"Olga", "Pat"}, {"Pat", "Quinn"}},
       false,
       "Pat"},
  };
  const std::string olga = peerKey("Olga");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = groupIdOf(olga);
    const std::string grantedFor =
        c.name == std::string("another group's grant") ? groupIdOf(olga) : id;
    Json grants = Json::array();
    for (const auto& [by, admin] : c.grants) grants.push_back(grant(by, grantedFor, admin));
    Json body = create(id, c.sender, {olga});
    for (const auto& [by, admin] : c.grants)
      if (admin != c.sender && admin != c.removed)
        body["chat"]["members"].push_back({{"id", peerKey(admin)}, {"admin", true}});
    if (!grants.empty()) body["grants"] = grants;
    post(c.sender, body);
    EXPECT_EQ(group(id).is_object(), c.taken);
  }
}

// Pat, an admin Olga made, made this profile an admin; once Olga removed
// Pat, the grants through Pat bring nobody in.
TEST_F(GroupChangesRelayTest, AnAdminMadeByARemovedAdminBringsNobodyIn) {
  const std::string olga = peerKey("Olga");
  const std::string pat = peerKey("Pat");
  const std::string id = groupIdOf(olga);
  Json made = create(id, "Olga", {pat});
  made["chat"]["members"][2]["admin"] = true;
  post("Olga", made);
  ASSERT_TRUE(group(id).is_object());
  post("Pat", {{"action", "makeAdmin"},
               {"chat", {{"id", id}}},
               {"member", me.chatPublicKey},
               {"grants",
                {grant("Olga", id, "Pat"), peerAct({{"peer", "Pat"},
                                                    {"act", "grant"},
                                                    {"chatId", id},
                                                    {"member", me.chatPublicKey}})["grant"]}},
               {"message", line("made you an admin")}});
  const Json first = rpc("chat_addMembers", {"", id, {peerKey("Rita")}});
  EXPECT_FALSE(first.contains("error")) << first.dump();

  post("Olga", {{"action", "removeMember"},
                {"chat", {{"id", id}}},
                {"member", pat},
                {"message", line("removed Pat")}});
  ASSERT_EQ(newest(id)["text"], "@" + olga + " removed @" + pat);
  const Json second = rpc("chat_addMembers", {"", id, {peerKey("Sam")}});
  EXPECT_EQ(second["error"].value("message", ""),
            "only the group's creator, or an admin it made, can bring in new members")
      << second.dump();
  EXPECT_EQ(group(id)["members"].size(), 3u);  // Olga, this profile and Rita, not Sam
}

// Olga made the group with Pat and Quinn her admins; she removed Pat. A
// change Quinn makes by hand that names Pat an admin again, with the grants
// through Pat, is checked against the group's own members here and refused.
TEST_F(GroupChangesRelayTest, AChangeWithAGrantThroughARemovedAdminIsRefused) {
  const std::string olga = peerKey("Olga");
  const std::string pat = peerKey("Pat");
  const std::string quinn = peerKey("Quinn");
  const std::string id = groupIdOf(olga);
  Json made = create(id, "Olga", {pat, quinn});
  made["chat"]["members"][2]["admin"] = true;
  made["chat"]["members"][3]["admin"] = true;
  post("Olga", made);
  ASSERT_TRUE(group(id).is_object());
  post("Olga", {{"action", "removeMember"},
                {"chat", {{"id", id}}},
                {"member", pat},
                {"message", line("removed Pat")}});
  ASSERT_EQ(group(id)["members"].size(), 3u);

  Json again = create(id, "Quinn", {olga, pat});
  again["chat"]["members"][3]["admin"] = true;
  again["grants"] = Json::array({grant("Olga", id, "Pat"), grant("Pat", id, "Quinn")});
  post("Quinn", again);
  EXPECT_EQ(group(id)["members"].size(), 3u) << group(id)["members"].dump();
  EXPECT_EQ(newest(id)["text"], "@" + olga + " removed @" + pat);
}

// Nobody removes the group's creator: not this profile as an admin, not
// another admin's change.
TEST_F(GroupChangesRelayTest, TheCreatorIsRemovedByNobody) {
  const std::string olga = peerKey("Olga");
  const std::string pat = peerKey("Pat");
  const std::string id = groupIdOf(olga);
  Json made = create(id, "Olga", {pat});
  made["chat"]["members"][1]["admin"] = true;
  made["chat"]["members"][2]["admin"] = true;
  post("Olga", made);
  ASSERT_TRUE(group(id).is_object());
  const Json mine = rpc("chat_removeMember", {"", id, olga});
  EXPECT_EQ(mine["error"].value("message", ""), "the group's creator cannot be removed")
      << mine.dump();
  post("Pat", {{"action", "removeMember"},
               {"chat", {{"id", id}}},
               {"member", olga},
               {"message", line("removed Olga")}});
  EXPECT_EQ(group(id)["members"].size(), 3u);
  // Another member still goes.
  const Json other = rpc("chat_removeMember", {"", id, pat});
  EXPECT_FALSE(other.contains("error")) << other.dump();
}

// A member's message dated before the group began here is shown from the start.
TEST_F(GroupChangesRelayTest, NoMessageGoesBeforeTheGroupsStart) {
  const std::string olga = peerKey("Olga");
  const std::string id = groupIdOf(olga);
  post("Olga", create(id, "Olga"));
  const Json made = group(id);
  ASSERT_TRUE(made.is_object());
  const std::int64_t start = made["joined"];
  ASSERT_GT(start, 0);
  for (const std::int64_t clock : {std::int64_t{1}, start - 1}) {
    const Json message = {{"chatId", id},
                          {"chatType", 3},
                          {"message",
                           {{"id", line("").at("id")},
                            {"clock", clock},
                            {"timestamp", clock},
                            {"text", "written before you came"},
                            {"contentType", 1},
                            {"messageType", 3}}}};
    peerAct({{"peer", "Olga"}, {"act", "post"}, {"kind", "message"}, {"body", message}});
    VelkorTestFlushRelay();
    const Json stored =
        rpcResult("zuvoext_messageByMessageID", Json::array({message["message"]["id"]}));
    ASSERT_EQ(stored["text"], "written before you came");
    EXPECT_GE(stored["clock"].get<std::int64_t>(), start) << clock;
  }
}

}  // namespace
}  // namespace velkor::test
