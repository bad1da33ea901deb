// A community description with a field of the wrong type (a name that is
// no text, a channel position that is no integer, ...) is refused whole
// wherever it comes from, with one warning naming the field: from the board
// when the profile opens the community from the directory, and from its
// mailbox. The profile's chats, sections and settings stay loadable, also
// at the next login; a stored description that does not read costs only its
// own community. What no field names is dropped before it is stored.
#include <sqlite3.h>

#include <cstdint>
#include <limits>

#include "peer_community.h"
#include "velkor_keys/chat_key.h"

namespace velkor::test {
namespace {

// field is the path the warning quotes, with * for a map key or a list index: a wrong position in
// chats.general is reported as community.chats.*.position.
struct Case {
  const char* what;
  Json patch;         // merged into the description
  const char* field;  // named in the warning
};

// Integers the app's readers do not take: they read 64 bits with a sign.
constexpr std::uint64_t kPastSigned = std::uint64_t{1} << 63;
// Cast to a signed 64-bit integer this would read as -1, and 2^63 as the smallest value, so a
// reader that only casts would take a wrong position without notice.
constexpr std::uint64_t kLargestUnsigned = std::numeric_limits<std::uint64_t>::max();

// Each wrong type a description's fields can come in.
std::vector<Case> wrongTypes() {
  // Well formed, so that a row has one wrong field and the warning can name no other.
  const Json channel = {{"name", "general"}, {"position", 0}, {"categoryID", ""}};
  // Puts value under key in a copy of the good channel: ("position", "1") gives general with its
  // name kept and a text for a position.
  const auto inChannel = [&](const char* key, const Json& value) {
    Json c = channel;
    c[key] = value;
    return Json{{"chats", {{"general", c}}}};
  };
  // The rows are merge patches: objects are merged level by level and other values replaced, so a
  // row changes what it names and leaves the rest of the description as it was. Lists are replaced
  // whole.
  return {
      {"a name that is a number", {{"name", 123}}, "community.name"},
      {"a colour that is a number", {{"color", 7}}, "community.color"},
      {"a description that is an object",
       {{"description", {{"text", "x"}}}},
       "community.description"},
      {"an intro message that is a list",
       {{"introMessage", Json::array({"a"})}},
       "community.introMessage"},
      {"an outro message that is true", {{"outroMessage", true}}, "community.outroMessage"},
      {"an id that is a number", {{"id", 5}}, "community.id"},
      {"a clock that is a text", {{"clock", "9"}}, "community.clock"},
      {"a channel position that is a text", inChannel("position", "1"),
       "community.chats.*.position"},
      {"a channel position that is a fraction", inChannel("position", 1.5),
       "community.chats.*.position"},
      {"a channel position past 2^63-1", inChannel("position", kPastSigned),
       "community.chats.*.position"},
      {"a channel position of 2^64-1", inChannel("position", kLargestUnsigned),
       "community.chats.*.position"},
      {"a channel name that is a number", inChannel("name", 5), "community.chats.*.name"},
      {"a channel emoji that is a list", inChannel("emoji", Json::array()),
       "community.chats.*.emoji"},
      {"a channel that is a text", {{"chats", {{"general", "general"}}}}, "community.chats.*"},
      {"a category position that is a text",
       {{"categories", {{"k", {{"name", "Talk"}, {"position", "first"}}}}}},
       "community.categories.*.position"},
      {"a category position of 2^64-1",
       {{"categories", {{"k", {{"name", "Talk"}, {"position", kLargestUnsigned}}}}}},
       "community.categories.*.position"},
      {"a clock of 2^64-1", {{"clock", kLargestUnsigned}}, "community.clock"},
      {"a member's role of 2^64-1",
       {{"members", {{"k", {{"roles", Json::array({kLargestUnsigned})}}}}}},
       "community.members.*.roles.*"},
      {"a category name that is a number",
       {{"categories", {{"k", {{"name", 9}, {"position", 0}}}}}},
       "community.categories.*.name"},
      {"members that are a list", {{"members", Json::array()}}, "community.members"},
      {"a member's roles that are a text",
       {{"members", {{"k", {{"roles", "owner"}}}}}},
       "community.members.*.roles"},
      {"a member's role that is a text",
       {{"members", {{"k", {{"roles", Json::array({"1"})}}}}}},
       "community.members.*.roles.*"},
      {"tags that are a text", {{"tags", "Art"}}, "community.tags"},
      {"a tag that is a number", {{"tags", Json::array({5})}}, "community.tags.*"},
      {"an image address that is a number",
       {{"images", {{"thumbnail", {{"uri", 1}}}}}},
       "community.images.*.uri"},
      {"an access that is a text",
       {{"permissions", {{"access", "1"}}}},
       "community.permissions.access"},
      {"a pin setting that is a text",
       {{"adminSettings", {{"pinMessageAllMembersEnabled", "yes"}}}},
       "community.adminSettings.pinMessageAllMembersEnabled"},
      {"bans that are an object", {{"banList", {{"k", 1}}}}, "community.banList"},
      {"a permission type that is a text",
       {{"tokenPermissions", {{"p", {{"type", "1"}}}}}},
       "community.tokenPermissions.*.type"},
      {"a criterion amount that is a number",
       {{"tokenPermissions", {{"p", {{"token_criteria", Json::array({{{"amount", 1}}})}}}}}},
       "community.tokenPermissions.*.token_criteria.*.amount"},
      {"a token type that is a text",
       {{"communityTokensMetadata", Json::array({{{"tokenType", "1"}}})}},
       "community.communityTokensMetadata.*.tokenType"},
  };
}

// Adds two checks of a whole profile to the mailbox and directory helpers: that its start-up calls
// answer, and that they still do after a new login reads the stored data back.
class CommunityWrongTypesRelayTest : public PeerCommunityTest {
 protected:
  // The calls the app makes at every start succeed; answers the ids of
  // the community sections.
  std::vector<std::string> bobStartsWell() {
    std::vector<std::string> sections;
    const Json groups = bob->rpc("chat_getChannelGroups", Json::array());
    EXPECT_FALSE(groups.contains("error")) << groups.dump().substr(0, 300);
    // With no result in the reply, the empty object gives no sections, and the comparison with the
    // expected ids fails too. items() refers to its object, which is why found has a name that
    // outlives the loop.
    const Json found = groups.value("result", Json::object());
    for (const auto& [id, group] : found.items())
      if (group.value("channelGroupType", "") == "community") sections.push_back(id);
    // One broken community must not fail calls that list or describe others, so the settings and
    // requests are asked for as well.
    for (const char* method : {"zuvoext_communities", "zuvoext_getCommunitiesSettings",
                               "zuvoext_myPendingRequestsToJoin", "settings_getSettings"}) {
      const Json reply = bob->rpc(method, Json::array());
      EXPECT_FALSE(reply.contains("error")) << method << ": " << reply.dump().substr(0, 300);
    }
    return sections;
  }

  void bobLogsInAgain() {
    (void)bob->command({{"cmd", "logout"}});
    const Json login =
        bob->command({{"cmd", "login"}, {"keyUid", bob->keyUid}, {"password", "peer pw"}});
    // A reply without an error member counts as a failure through the "?". ASSERT leaves this
    // helper only, not the test that called it.
    ASSERT_EQ(login.value("error", "?"), "") << login.dump();
    (void)bob->rpcResult("zuvoext_startMessenger", Json::array());
  }
};

TEST_F(CommunityWrongTypesRelayTest, OpeningAHostileDirectoryCommunityLeavesTheChatsLoadable) {
  // One community of the directory that reads, and one per wrong type.
  const std::string fine = communityIdOf(peerKey("Fine"));
  (void)peerAct({{"peer", "Fine"},
                 {"act", "publishDescription"},
                 {"body", {{"community", description(fine, 1, "Fine")}}}});
  const auto cases = wrongTypes();
  std::vector<std::string> hostile;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string peer = "Hostile " + std::to_string(i);
    const std::string id = communityIdOf(peerKey(peer));
    Json d = description(id, 1, cases[i].what);
    d.merge_patch(cases[i].patch);
    (void)peerAct({{"peer", peer}, {"act", "publishDescription"}, {"body", {{"community", d}}}});
    // Kept in the order of the cases: hostile[i] is the community that carries cases[i].
    hostile.push_back(id);
  }

  // "Open" in the directory spectates.
  EXPECT_FALSE(bob->rpc("zuvoext_spectateCommunity", {fine}).contains("error"));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    // The community id makes the line unique to its row, so it is counted from nought though
    // several rows name the same field.
    const std::string warning = "ignored the published description of community " + hostile[i] +
                                ": \"" + cases[i].field + "\" is of another type";
    const Json reply = bob->rpc("zuvoext_spectateCommunity", {hostile[i]});
    EXPECT_TRUE(reply.contains("error")) << reply.dump().substr(0, 300);
    EXPECT_EQ(bobLogged(warning), 1u) << bob->standardError().substr(0, 2000);
  }

  // Only the community that reads has become a section; the refused ones left none behind.
  const std::vector<std::string> expected = {fine};
  EXPECT_EQ(bobStartsWell(), expected);
  const Json communities = bob->rpcResult("zuvoext_communities", Json::array());
  ASSERT_EQ(communities.size(), 1u);
  EXPECT_EQ(communities[0]["name"], "Fine");
  // The new login makes Bob read his communities from storage, which would bring out a refused
  // description that had been stored.
  bobLogsInAgain();
  EXPECT_EQ(bobStartsWell(), expected);
}

TEST_F(CommunityWrongTypesRelayTest, ADescriptionOfAWrongTypeInTheMailboxIsDroppedWithOneWarning) {
  const std::string ownerKey = peerKey("Owner");
  const std::string id = communityIdOf(ownerKey);
  // The warning names the sender by the compressed form of its key, not the long one.
  const std::string from = keys::compressChatKey(ownerKey);
  std::int64_t clock = 1;
  postToBob(description(id, clock, "Club"));
  (void)bob->rpcResult("zuvoext_spectateCommunity", {id});
  for (const auto& c : wrongTypes()) {
    SCOPED_TRACE(c.what);
    // A higher clock each time, so a row cannot be passed over as older than the one before.
    Json d = description(id, ++clock, c.what);
    d.merge_patch(c.patch);
    const std::string warning = std::string("WARN relay: dropped an envelope from ") + from +
                                ": \"" + c.field + "\" is of another type\n";
    // Four rows name community.chats.*.position and give the same text, so the count before the
    // post is what the one after is held against.
    const std::size_t before = bobLogged(warning);
    postToBob(d);
    EXPECT_EQ(bobLogged(warning), before + 1);
  }
  // A later description that reads is taken, without what no field names.
  Json later = description(id, ++clock, "Club again");
  // Unknown members go in at three levels, a channel, a member and the description itself, with
  // runs of j and b to search the app's answer for.
  later["chats"]["general"]["junk"] = repeated("j", 4096);
  later["members"][bob->chatKey] = {{"roles", Json::array()}, {"bio", repeated("b", 256)}};
  later["extra"] = repeated("x", 4096);
  // The bounds of what the app reads are taken.
  later["chats"]["general"]["position"] = std::numeric_limits<std::int64_t>::max();
  later["categories"]["k"] = {{"name", "Talk"},
                              {"position", std::numeric_limits<std::int64_t>::min()}};
  postToBob(later);
  const Json communities = bob->rpcResult("zuvoext_communities", Json::array());
  ASSERT_EQ(communities.size(), 1u);
  EXPECT_EQ(communities[0]["name"], "Club again");
  // Compared exactly: 2^63-1 has no exact double, so a position that passed through one would come
  // back as 2^63.
  EXPECT_EQ(communities[0]["chats"]["general"]["position"],
            std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(communities[0]["categories"]["k"]["position"],
            std::numeric_limits<std::int64_t>::min());
  const std::string shown = communities.dump();
  EXPECT_EQ(shown.find("jjjj"), std::string::npos) << "a channel's unnamed member reached the app";
  EXPECT_EQ(shown.find("bbbb"), std::string::npos) << "a member's unnamed member reached the app";
  EXPECT_EQ(bobStartsWell(), std::vector<std::string>{id});
}

// A profile that spectated communities whose stored descriptions do not
// read (stored before descriptions were checked: fields of another type, a
// position of 2^64-1) still starts: each community costs only its own
// section and is left out with a warning naming the field.
TEST_F(CommunityWrongTypesRelayTest, AStoredDescriptionThatDoesNotReadCostsOnlyItsCommunity) {
  struct Stored {
    const char* peer;
    Json patch;
    const char* field;
  };
  // Good stays as it was stored, so the loops over the others start at 1. Broken has several wrong
  // fields, and the warning looked for names community.name.
  const std::vector<Stored> stored = {
      {"Good", Json::object(), ""},
      {"Broken",
       {{"name", 123},
        {"color", Json::array()},
        {"chats", {{"general", {{"position", "first"}}}, {"other", "no channel"}}}},
       "community.name"},
      {"Far",
       {{"chats", {{"general", {{"position", kLargestUnsigned}}}}}},
       "community.chats.*.position"},
      {"Far category",
       {{"categories", {{"k", {{"name", "Talk"}, {"position", kLargestUnsigned}}}}}},
       "community.categories.*.position"},
  };
  std::vector<std::string> ids;
  // Each is first published and spectated in good form, because a wrong one would be refused at
  // this point and no row would exist to spoil.
  for (const auto& one : stored) {
    const std::string id = communityIdOf(peerKey(one.peer));
    (void)peerAct({{"peer", one.peer},
                   {"act", "publishDescription"},
                   {"body", {{"community", description(id, 1, one.peer)}}}});
    (void)rpcResult("zuvoext_spectateCommunity", {id});
    ids.push_back(id);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir->path() / "velkor-backend.sqlite").c_str(), &db), SQLITE_OK);
  for (std::size_t i = 1; i < stored.size(); ++i) {
    // The whole stored text is replaced by a patched description of the same id.
    Json broken = description(ids[i], 2, stored[i].peer);
    broken.merge_patch(stored[i].patch);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE community_records SET description = ? WHERE id = ?",
                                 -1, &st, nullptr),
              SQLITE_OK);
    const std::string text = broken.dump();
    // SQLITE_TRANSIENT has SQLite keep its own copy of the text, and -1 reads it up to the closing
    // zero.
    sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, ids[i].c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    // An UPDATE that matches no row also ends in SQLITE_DONE, so the count is what proves that the
    // record was there and changed.
    EXPECT_EQ(sqlite3_changes(db), 1);
  }
  sqlite3_close(db);

  // The messenger under test runs in this process, so its warnings go to this stderr. The capture
  // ends before the next ASSERT, which could otherwise return with it still open.
  testing::internal::CaptureStderr();
  const Json groups = rpc("chat_getChannelGroups");
  Json communities = rpc("zuvoext_communities");
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(groups.contains("error")) << groups.dump().substr(0, 300);
  ASSERT_FALSE(communities.contains("error")) << communities.dump().substr(0, 300);
  ASSERT_TRUE(groups["result"].contains(ids[0]));
  EXPECT_EQ(groups["result"][ids[0]]["name"], "Good");
  EXPECT_EQ(groups["result"][ids[0]]["chats"].size(), 1u);
  for (const auto& [id, group] : groups["result"].items())
    if (group.value("channelGroupType", "") == "community") {
      // No other community section may be there; groups of another type are passed over.
      EXPECT_EQ(id, ids[0]);
    }
  ASSERT_EQ(communities["result"].size(), 1u) << communities.dump().substr(0, 300);
  EXPECT_EQ(communities["result"][0]["name"], "Good");
  for (std::size_t i = 1; i < stored.size(); ++i) {
    SCOPED_TRACE(stored[i].peer);
    // The two calls warn in words of their own but end alike, with the field in quotes.
    const std::string why = std::string(": \"") + stored[i].field + "\" is of another type";
    EXPECT_NE(log.find("WARN relay: left out community " + ids[i] + why), std::string::npos) << log;
    EXPECT_NE(log.find("WARN relay: left out the channel group of community " + ids[i] + why),
              std::string::npos)
        << log;
  }
  for (const char* method : {"zuvoext_getCommunitiesSettings", "zuvoext_myPendingRequestsToJoin",
                             "settings_getSettings", "accounts_getAccounts"}) {
    const Json reply = rpc(method);
    EXPECT_FALSE(reply.contains("error")) << method << ": " << reply.dump().substr(0, 300);
  }
  // Asking for the good community by id has to work as well as listing it.
  EXPECT_FALSE(rpc("chat_getChannelGroupByID", {ids[0]}).contains("error"));
}

}  // namespace
}  // namespace velkor::test
