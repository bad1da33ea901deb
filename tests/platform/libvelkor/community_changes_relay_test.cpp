// What a community's members and owners do beyond joining: edit, spectate,
// mute, leave; token permissions gating joining and posting against a
// holdings table; the key handed on by export and import; invitations; the
// directory of the relay.
#include <fstream>

#include "community_relay_fixture.h"
#include "libvelkor_testing.h"

namespace velkor::test {
namespace {

// Runs communities between two profiles: the test's own, which creates and owns them, and bob, who
// looks in, joins, leaves or imports the key. A change made on one side is awaited on the other
// with aSees or bSees before a later step relies on it. Token permissions are judged against a
// holdings table that bobHolds sets, so a gate opens or closes by changing that table between two
// otherwise equal calls. Refusals are compared by their message through errorOf.
constexpr const char* kToken = "0x00000000000000000000000000000000000000aa";
constexpr const char* kBadge = "0x00000000000000000000000000000000000000bb";
// B's wallet account in the holdings table.
constexpr const char* kBobsAccount = "0x00000000000000000000000000000000000000b0";

// Adds the pieces the permission tests share: the holdings of B, two kinds of token criteria, the
// call that adds a permission, and the reading of errors.
class CommunityChangesTest : public CommunityRelayTest {
 protected:
  // The reply has an "error" field that is empty on success. Rows still needed are listed again in
  // a later table, as the VLK row is when the badge is added.
  Json bobHolds(const Json& table) {
    return bob->command({{"cmd", "setHoldings"}, {"table", table}});
  }
  // The amount is a decimal string in whole tokens, not in the smallest unit: against "10",
  // holdings of "9.5" fail and "10" pass, whatever the 18 decimals.
  static Json erc20(const std::string& amount) {
    return {{"type", 1},
            {"symbol", "VLK"},
            {"amount", amount},
            {"decimals", 18},
            {"contract_addresses", {{"1", kToken}}}};
  }
  // The empty tokenIds list asks for no particular token: B later meets this criterion with token
  // 7.
  static Json badge() {
    return {{"type", 2},
            {"symbol", "CLUB"},
            {"amount", "1"},
            {"decimals", 0},
            {"contract_addresses", {{"1", kBadge}}},
            {"tokenIds", Json::array()}};
  }
  // Type 2 gates joining and goes with an empty chats list. Type 4 gates viewing and posting, and
  // needs the channels it applies to.
  Json addPermission(const std::string& id, int type, const Json& criteria, const Json& chats) {
    return rpcResult("zuvoext_createCommunityTokenPermission",
                     Json::array({{{"communityId", id},
                                   {"type", type},
                                   {"tokenCriteria", criteria},
                                   {"chat_ids", chats},
                                   {"isPrivate", false}}}));
  }
  // Gives "" for a reply without an error, so a search for the expected words fails when a call
  // succeeds that should have been refused.
  static std::string errorOf(const Json& reply) {
    return reply.contains("error") ? reply["error"].value("message", "") : std::string();
  }
};

// Takes B through the stages in order: spectator, member, and gone again. The rights checked
// depend on the stage, so the steps cannot be swapped freely.
TEST_F(CommunityChangesTest, EditSpectateMuteAndLeave) {
  const Json created = create("Before")["communities"][0];
  const std::string id = created["id"];
  const std::string general = generalOf(created);

  const Json edited =
      rpcResult("zuvoext_editCommunity", Json::array({{{"CommunityID", id},
                                                       {"membership", 1},
                                                       {"name", "After"},
                                                       {"description", "new"},
                                                       {"introMessage", "hi"},
                                                       {"outroMessage", "bye"},
                                                       {"ensOnly", false},
                                                       {"color", "#000000"},
                                                       {"tags", Json::array({"Music", "Art"})},
                                                       {"image", ""},
                                                       {"imageAx", 0},
                                                       {"imageAy", 0},
                                                       {"imageBx", 0},
                                                       {"imageBy", 0},
                                                       {"banner", nullptr},
                                                       {"historyArchiveSupportEnabled", false},
                                                       {"pinMessageAllMembersEnabled", true}}}));
  EXPECT_EQ(edited["communities"][0]["name"], "After");
  EXPECT_EQ(edited["communities"][0]["tags"], Json::array({"Music", "Art"}));
  EXPECT_EQ(edited["communities"][0]["adminSettings"]["pinMessageAllMembersEnabled"], true);
  // The archive switch comes back in the separate settings list, while the pin switch sits in the
  // community's adminSettings.
  EXPECT_EQ(edited["communitiesSettings"][0]["historyArchiveSupportEnabled"], false);

  // B looks in without joining: it sees the channels and writes to none.
  const Json spectated = bob->rpcResult("zuvoext_spectateCommunity", Json::array({id}));
  EXPECT_EQ(spectated["communities"][0]["spectated"], true);
  EXPECT_EQ(spectated["communities"][0]["name"], "After");
  // The one channel is the general one made with the community. A spectator receives it although
  // writing there is refused.
  ASSERT_EQ(spectated["chats"].size(), 1u);
  EXPECT_TRUE(bob->rpcResult("chat_getChannelGroupByID", Json::array({id})).contains(id));
  // Only that there is an error is checked, not its wording.
  EXPECT_FALSE(errorOf(bob->rpc("zuvoext_sendChatMessage",
                                Json::array({{{"chatId", general},
                                              {"text", "sneaky"},
                                              {"responseTo", ""},
                                              {"ensName", ""},
                                              {"sticker", {{"hash", ""}, {"pack", 0}}},
                                              {"contentType", 1},
                                              {"communityId", ""}}})))
                   .empty());
  EXPECT_NE(errorOf(bob->rpc("zuvoext_editCommunity",
                             Json::array({{{"CommunityID", id}, {"name", "Mine"}}})))
                .find("only the owner or an admin"),
            std::string::npos);

  // The edit made it open to all: asking is joining.
  (void)bobAsks(id);
  (void)bSees("messages.new",
              communityWhere(id, [](const Json& c) { return c["joined"] == true; }));
  // The same refusal as before joining: being a member gives no right to edit, only the role does.
  EXPECT_NE(errorOf(bob->rpc("zuvoext_editCommunity",
                             Json::array({{{"CommunityID", id}, {"name", "Mine"}}})))
                .find("only the owner or an admin"),
            std::string::npos);
  // Asked of the owner's side, not of B: the community would be left without its owner.
  EXPECT_NE(errorOf(rpc("zuvoext_leaveCommunity", Json::array({id}))).find("owner cannot leave"),
            std::string::npos);

  // Muting is B's own: the community and one category.
  const Json talk = rpcResult(
      "zuvoext_createCommunityCategory",
      Json::array({{{"communityId", id}, {"categoryName", "Talk"}, {"chatIds", Json::array()}}}));
  // The category's id is made by the call, so it can be learned only from the key of the single
  // entry in categoriesAdded.
  const std::string categoryId = talk["communityChanges"][0]["categoriesAdded"].begin().key();
  (void)bSees("messages.new", communityWhere(id, [&](const Json& c) {
                // B has to know the category before it can mute it. Without this wait the mute
                // below could meet "category not found".
                return c.value("categories", Json::object()).contains(categoryId);
              }));
  EXPECT_EQ(bob->rpcResult("zuvoext_setCommunityMuted",
                           Json::array({id, true}))["communities"][0]["muted"],
            true);
  (void)bob->rpcResult(
      "zuvoext_muteCommunityCategory",
      Json::array({{{"communityId", id}, {"categoryId", categoryId}, {"mutedType", 2}}}));
  // Asks again at each call and returns a copy, so the checks before and after the unmute see the
  // state of that moment.
  const auto settings = [&] {
    return bob->rpcResult("zuvoext_getCommunitiesSettings", Json::array())[0];
  };
  // The category's mute is kept in B's settings as a list of ids, apart from the community's own
  // muted flag.
  EXPECT_EQ(settings()["categoriesMuted"], Json::array({categoryId}));
  EXPECT_NE(
      errorOf(
          bob->rpc("zuvoext_muteCommunityCategory",
                   Json::array({{{"communityId", id}, {"categoryId", "nope"}, {"mutedType", 2}}})))
          .find("category not found"),
      std::string::npos);
  (void)bob->rpcResult("zuvoext_unmuteCommunityCategory", Json::array({id, categoryId}));
  EXPECT_TRUE(settings()["categoriesMuted"].empty());
  // Unmuting the category leaves the community muted: the two are independent.
  EXPECT_EQ(bob->rpcResult("zuvoext_communities", Json::array())[0]["muted"], true);

  // Leaving: B's channels go at once, the control node drops B.
  const Json left = bob->rpcResult("zuvoext_leaveCommunity", Json::array({id}));
  // The reply already shows B as gone. It does not wait for the control node, whose word arrives
  // with the signals below.
  EXPECT_EQ(left["communities"][0]["joined"], false);
  EXPECT_EQ(left["removedChats"], Json::array({general}));
  (void)aSees("messages.new", communityWhere(id, [&](const Json& c) {
                // Members are keyed by chat key, so the owner's copy must no longer have B's.
                return !c["members"].contains(bob->chatKey);
              }));
  (void)bSees("messages.new",
              communityWhere(id, [](const Json& c) { return c["isMember"] == false; }));
  const Json mine = bob->rpcResult("zuvoext_communities", Json::array());
  // The community itself stays in B's list with joined false. Only its channel group disappears.
  EXPECT_EQ(mine[0]["joined"], false);
  EXPECT_FALSE(bob->rpcResult("chat_getChannelGroups", Json::array()).contains(id));
}

// Two gates in turn: a member permission that asks for 10 VLK, then a badge permission on the
// general channel. Each is tried while the holdings fall short and again once they suffice.
TEST_F(CommunityChangesTest, PermissionsGateJoiningAndPostingByHoldings) {
  const Json created = create("Gated")["communities"][0];
  const std::string id = created["id"];
  const std::string general = generalOf(created);
  const Json added = addPermission(id, 2, Json::array({erc20("10")}), Json::array());
  const Json& addedMap = added["communityChanges"][0]["tokenPermissionsAdded"];
  // Fatal, because begin().key() on an empty map would be invalid. The permission's id is made by
  // the call and is known only from this key.
  ASSERT_EQ(addedMap.size(), 1u);
  const std::string memberPermission = addedMap.begin().key();
  EXPECT_EQ(addedMap[memberPermission]["type"], 2);
  // Requests spell the field tokenCriteria, while the stored record spells it token_criteria.
  EXPECT_EQ(addedMap[memberPermission]["token_criteria"][0]["symbol"], "VLK");

  // Nothing held: the check says no and B's side does not ask.
  const Json no = bob->rpcResult("zuvoext_checkPermissionsToJoinCommunity",
                                 Json::array({{{"communityId", id}}}));
  EXPECT_EQ(no["satisfied"], false);
  // One boolean for each criterion of the permission, so a single criterion that is not met gives
  // [false].
  EXPECT_EQ(no["permissions"][memberPermission]["criteria"], Json::array({false}));
  EXPECT_NE(
      errorOf(bob->rpc("zuvoext_requestToJoinCommunity",
                       Json::array({{{"communityId", id}, {"ensName", ""}, {"password", ""}}})))
          .find("has no permission to join"),
      std::string::npos);
  // A request sent anyway is declined by the control node.
  const std::string forcedId = "0x" + std::string(63, '0') + "f";
  (void)peerAct({{"peer", "carol"},
                 {"act", "post"},
                 {"to", id},
                 {"kind", "communityRequest"},
                 {"body", {{"communityId", id}, {"requestId", forcedId}, {"ensName", ""}}}});
  (void)aSees("messages.new", requestIn(2, forcedId));
  // The declined request has been seen above, so an empty list means that it is not pending, not
  // that it has yet to arrive.
  EXPECT_TRUE(rpcResult("zuvoext_pendingRequestsToJoinForCommunity", Json::array({id})).empty());

  // Too little, then enough.
  EXPECT_EQ(bobHolds({{"tokens", Json::array({{{"symbol", "VLK"},
                                               {"address", kBobsAccount},
                                               {"amount", "9.5"}}})}})["error"],
            "");
  // 9.5 is below the 10 asked for. The amounts are compared with their fractions, not cut to whole
  // numbers.
  EXPECT_EQ(bob->rpcResult("zuvoext_checkPermissionsToJoinCommunity",
                           Json::array({{{"communityId", id}}}))["satisfied"],
            false);
  (void)bobHolds(
      {{"tokens",
        Json::array({{{"symbol", "VLK"}, {"address", kBobsAccount}, {"amount", "10"}}})}});
  const Json yes = bob->rpcResult("zuvoext_checkPermissionsToJoinCommunity",
                                  Json::array({{{"communityId", id}}}));
  // Exactly 10 against "10" is enough: the bound is inclusive.
  EXPECT_EQ(yes["satisfied"], true);
  // One account meets the one permission, so there is one way to satisfy it.
  ASSERT_EQ(yes["validCombinations"].size(), 1u);
  // The request reveals Bob's accounts: only the password that unlocks them
  // lets it go.
  for (const auto& [password, why] :
       {std::pair{"", "revealing the accounts needs the password"},
        std::pair{"not bob's", "could not decrypt key with given password"}}) {
    // The holdings suffice by now, so what stops these requests is the password. A missing one and
    // a wrong one give different messages.
    EXPECT_EQ(errorOf(bob->rpc(
                  "zuvoext_requestToJoinCommunity",
                  Json::array({{{"communityId", id}, {"ensName", ""}, {"password", password}}}))),
              why);
  }
  (void)bobJoins(id);

  // A channel for badge holders only.
  const Json gate = addPermission(id, 4, Json::array({badge()}), Json::array({general}));
  const std::string postPermission =
      gate["communityChanges"][0]["tokenPermissionsAdded"].begin().key();
  (void)bSees("messages.new", communityWhere(id, [&](const Json& c) {
                // B judges the channel by its own copy of the community, so the permission must
                // have reached it before bobsChannel is asked.
                return c.value("tokenPermissions", Json::object()).contains(postPermission);
              }));
  // Called once without and once with the badge. The holdings change in between, so the answer
  // must not be kept.
  const auto bobsChannel = [&] {
    return bob->rpcResult("zuvoext_checkCommunityChannelPermissions",
                          Json::array({{{"communityId", id}, {"chatId", general}}}));
  };
  const Json locked = bobsChannel();
  EXPECT_EQ(locked["viewAndPostPermissions"]["satisfied"], false);
  EXPECT_EQ(locked["viewAndPostPermissions"]["permissions"][postPermission]["criteria"],
            Json::array({false}));
  const Json all = bob->rpcResult("zuvoext_checkAllCommunityChannelsPermissions",
                                  Json::array({{{"communityId", id}}}));
  // The call for the whole community gives the same verdict as the one for a single channel, under
  // that channel's id.
  EXPECT_EQ(all["channels"][general]["viewAndPostPermissions"]["satisfied"], false);
  // The gate holds for sending as well, not just in the answer to the check.
  EXPECT_NE(errorOf(bob->rpc("zuvoext_sendChatMessage",
                             Json::array({{{"chatId", general},
                                           {"text", "let me in"},
                                           {"responseTo", ""},
                                           {"ensName", ""},
                                           {"sticker", {{"hash", ""}, {"pack", 0}}},
                                           {"contentType", 1},
                                           {"communityId", ""}}})))
                .find("no permission to post"),
            std::string::npos);
  // The owner runs every channel.
  EXPECT_EQ(rpcResult("zuvoext_checkCommunityChannelPermissions",
                      Json::array({{{"communityId", id},
                                    {"chatId", general}}}))["viewAndPostPermissions"]["satisfied"],
            true);

  (void)bobHolds(
      {{"tokens",
        Json::array({{{"symbol", "VLK"}, {"address", kBobsAccount}, {"amount", "10"}},
                     {{"symbol", "CLUB"}, {"address", kBobsAccount}, {"tokenIds", {"7"}}}})}});
  // Token 7 satisfies the badge. The table lists the 10 VLK again, so the member permission stays
  // met too.
  EXPECT_EQ(bobsChannel()["viewAndPostPermissions"]["satisfied"], true);
  (void)sendTo(general, "holder here", bob.get());
  (void)aSees("messages.new", messageWith("holder here"));

  // Edit and delete answer their changes; a member can do neither.
  const Json edited = rpcResult("zuvoext_editCommunityTokenPermission",
                                Json::array({{{"communityId", id},
                                              {"permissionId", postPermission},
                                              {"type", 3},
                                              {"tokenCriteria", Json::array({badge()})},
                                              {"chat_ids", Json::array({general})},
                                              {"isPrivate", true}}}));
  // An edit keeps the permission's id and is reported as modified, not as one removed and one
  // added.
  EXPECT_EQ(edited["communityChanges"][0]["tokenPermissionsModified"][postPermission]["type"], 3);
  // Sent as isPrivate, returned as is_private.
  EXPECT_EQ(edited["communityChanges"][0]["tokenPermissionsModified"][postPermission]["is_private"],
            true);
  // B meets the permission and may post, but that gives no right to manage it.
  EXPECT_NE(
      errorOf(bob->rpc("zuvoext_deleteCommunityTokenPermission",
                       Json::array({{{"communityId", id}, {"permissionId", postPermission}}})))
          .find("only the owner or an admin"),
      std::string::npos);
  const Json removed =
      rpcResult("zuvoext_deleteCommunityTokenPermission",
                Json::array({{{"communityId", id}, {"permissionId", postPermission}}}));
  // Removed permissions are listed by id alone, while added and modified ones come as maps with
  // their records.
  EXPECT_EQ(removed["communityChanges"][0]["tokenPermissionsRemoved"],
            Json::array({postPermission}));
  // A second delete is refused, so a caller can tell it from one that removed something.
  EXPECT_NE(errorOf(rpc("zuvoext_deleteCommunityTokenPermission",
                        Json::array({{{"communityId", id}, {"permissionId", postPermission}}})))
                .find("not found"),
            std::string::npos);
}

// Each row is wrong in one respect. The final check makes sure that none of them left a permission
// behind.
TEST_F(CommunityChangesTest, MalformedPermissionsAreRefused) {
  const Json created = create("Strict")["communities"][0];
  const std::string id = created["id"];
  // The arguments of addPermission that vary, with a label for the failure message.
  struct Case {
    const char* what;
    int type;
    Json criteria;
    Json chats;
  };
  // The "0x02nope" row does name a channel, so it tests whether the id belongs to this community,
  // which the empty list above it does not.
  const std::vector<Case> cases = {
      {.what = "no criteria", .type = 2, .criteria = Json::array(), .chats = Json::array()},
      {.what = "unknown type",
       .type = 9,
       .criteria = Json::array({erc20("1")}),
       .chats = Json::array()},
      {.what = "unknown kind of token",
       .type = 2,
       .criteria = Json::array({{{"type", 7}, {"symbol", "X"}}}),
       .chats = Json::array()},
      {.what = "channel permission without channels",
       .type = 4,
       .criteria = Json::array({erc20("1")}),
       .chats = Json::array()},
      {.what = "a channel of another community",
       .type = 4,
       .criteria = Json::array({erc20("1")}),
       .chats = Json::array({"0x02nope"})},
      {.what = "ENS without a pattern",
       .type = 2,
       .criteria = Json::array({{{"type", 3}}}),
       .chats = Json::array()},
  };
  for (const auto& c : cases) {
    const Json reply =
        rpc("zuvoext_createCommunityTokenPermission", Json::array({{{"communityId", id},
                                                                    {"type", c.type},
                                                                    {"tokenCriteria", c.criteria},
                                                                    {"chat_ids", c.chats},
                                                                    {"isPrivate", false}}}));
    // Goes through rpc instead of addPermission, because the error is the expected outcome.
    EXPECT_TRUE(reply.contains("error")) << c.what << ": " << reply.dump();
  }
  EXPECT_TRUE(rpcResult("zuvoext_communities")[0]["tokenPermissions"].empty());
}

// Handing on the key makes B a second owner without a request to join. The second community,
// Other, then serves for the invitation, the directory and the asking.
TEST_F(CommunityChangesTest, ExportImportInviteAndTheDirectory) {
  const Json created = create("Keyed")["communities"][0];
  const std::string id = created["id"];
  const std::string key = rpcResult("zuvoext_exportCommunity", Json::array({id}));
  // "0x" and 64 hex digits, a private key of 32 bytes.
  ASSERT_EQ(key.size(), 66u);
  // B becomes an owner and the control node of its copy.
  const Json imported = bob->rpcResult("zuvoext_importCommunity", Json::array({key}));
  EXPECT_EQ(imported["communities"][0]["id"], id);
  // Role 1 is the owner's. The key alone brings it: B had neither asked nor been let in.
  EXPECT_EQ(imported["communities"][0]["memberRole"], 1);
  EXPECT_EQ(imported["communities"][0]["joined"], true);
  EXPECT_FALSE(imported["chats"].empty());
  // The key that B holds is the one it was given, so B could pass it on in turn.
  EXPECT_EQ(bob->rpcResult("zuvoext_exportCommunity", Json::array({id})), key);
  // B edits by itself and names only the two fields it needs.
  EXPECT_EQ(
      bob->rpcResult(
          "zuvoext_editCommunity",
          Json::array({{{"CommunityID", id}, {"name", "Keyed by B"}}}))["communities"][0]["name"],
      "Keyed by B");

  // The key text is never quoted back.
  const std::string notAKey = "0x" + std::string(64, 'f');
  // Three ways to be no key: the right length but a number beyond the curve's order, plain words,
  // and nothing.
  for (const std::string& text : {notAKey, std::string("secret words"), std::string()}) {
    const Json reply = bob->rpc("zuvoext_importCommunity", Json::array({text}));
    ASSERT_TRUE(reply.contains("error")) << reply.dump();
    // An empty string is found at position 0 of any text, so the search would report it as quoted
    // back.
    if (!text.empty()) {
      EXPECT_EQ(reply.dump().find(text), std::string::npos) << reply.dump();
    }
  }
  const std::string unknownKey = "0x" + std::string(63, '0') + "7";
  // This is a valid key, and the error says so: it is the community belonging to it that cannot be
  // found.
  EXPECT_NE(errorOf(bob->rpc("zuvoext_importCommunity", Json::array({unknownKey})))
                .find("community not found"),
            std::string::npos);
  const Json other = create("Other")["communities"][0];
  // B has no key for this community, so there is nothing it could export.
  EXPECT_NE(
      errorOf(bob->rpc("zuvoext_exportCommunity", Json::array({other["id"]}))).find("not found"),
      std::string::npos);

  // An invitation: a message in the one-to-one chat and a notification.
  const Json shared =
      rpcResult("zuvoext_shareCommunity", Json::array({{{"communityId", other["id"]},
                                                        {"users", Json::array({bob->chatKey})},
                                                        {"inviteMessage", "come over"}}}));
  ASSERT_EQ(shared["messages"].size(), 1u);
  EXPECT_EQ(shared["messages"][0]["text"], "come over");
  // A community message the chat draws as a card of that community.
  EXPECT_EQ(shared["messages"][0]["contentType"], 9);
  // The message names the community it is about, although it is sent in the one-to-one chat with
  // B.
  EXPECT_EQ(shared["messages"][0]["communityId"], other["id"]);
  EXPECT_EQ(shared["chats"][0]["id"], bob->chatKey);
  // Type 6 marks the invitation. value() with a fallback lets signals without notifications pass
  // by unmatched, where operator[] would fail on the missing key.
  const Json invited = bSees("messages.new", [](const Json& e) {
    for (const auto& n : e.value("activityCenterNotifications", Json::array()))
      if (n.value("type", 0) == 6) return true;
    return false;
  });
  EXPECT_EQ(invited["activityCenterNotifications"][0]["communityId"], other["id"]);
  const Json card = bSees("messages.new", messageWith("come over"));
  // The signal may hold other messages as well, so only the invitation's text is looked at.
  // messageWith has already made sure that it is there.
  for (const auto& m : card["messages"]) {
    if (m.value("text", "") != "come over") continue;
    EXPECT_EQ(m["contentType"], 9);
    EXPECT_EQ(m["communityId"], other["id"]);
  }
  // A user given by something that is not a chat key makes the call fail.
  EXPECT_NE(errorOf(rpc("zuvoext_shareCommunity", Json::array({{{"communityId", other["id"]},
                                                                {"users", Json::array({"nobody"})},
                                                                {"inviteMessage", ""}}}))),
            "");

  // The directory: every community on the relay, the file's featured ones
  // and a listed one nobody published.
  // A valid community id (the curve's generator) that nobody published.
  const std::string missing =
      "0x0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798";
  {
    // The inner block closes the stream, so the file is complete before the directory is asked
    // for.
    std::ofstream out(relay->path() / "directory.json");
    out << Json{{"featured", Json::array({id})},
                {"listed", Json::array({missing, other["id"], "junk"})}}
               .dump();
  }
  const Json directory = rpcResult("zuvoext_curatedCommunities");
  EXPECT_TRUE(directory["communities"].contains(id));
  EXPECT_TRUE(directory["communities"].contains(other["id"].get<std::string>()));
  // Of the three listed entries just one is unknown: `other` is published on the relay and appears
  // above, and "junk" is no community id and is dropped.
  EXPECT_EQ(directory["unknownCommunities"], Json::array({missing}));
  EXPECT_EQ(directory["contractFeaturedCommunities"], Json::array({id}));

  // Asking to join answers the invitation: the reply carries it, read, and
  // asking again reads nothing more.
  const Json join =
      Json::array({{{"communityId", other["id"]}, {"ensName", ""}, {"password", ""}}});
  const Json asked = bob->rpcResult("zuvoext_requestToJoinCommunity", join);
  // Fatal, since the notification is read by index below.
  ASSERT_EQ(asked["activityCenterNotifications"].size(), 1u) << asked.dump();
  // The same id as in the signal: the invitation is updated, and no second notification is made
  // for the request.
  EXPECT_EQ(asked["activityCenterNotifications"][0]["id"],
            invited["activityCenterNotifications"][0]["id"]);
  EXPECT_EQ(asked["activityCenterNotifications"][0]["read"], true);
  // The counts are keyed by the type written as a string. With the invitation read, nothing of
  // type 6 is left to count.
  EXPECT_EQ(bob->rpcResult("zuvoext_activityCenterNotificationsCount",
                           {{{"activityTypes", {6}}, {"readType", 2}}})["6"],
            0);
  // Asking twice is no error. The reply keeps the field as an empty array when nothing was newly
  // read.
  EXPECT_EQ(bob->rpcResult("zuvoext_requestToJoinCommunity", join)["activityCenterNotifications"],
            Json::array());
}

}  // namespace
}  // namespace velkor::test
