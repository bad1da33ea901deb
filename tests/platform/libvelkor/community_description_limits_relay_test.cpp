// What a community's control node may put in its description: a field over
// its cap or of another form (a colour that is no "#rrggbb", an image that is
// no data:image URI of a PNG or JPEG within the pixel cap, told by its bytes)
// drops the whole description with one warning naming the community and the
// field, and an image that is no PNG or JPEG (an SVG) as such, not as too
// large; fields at their caps arrive. The owner's own
// change over a cap is refused where it is made, so no member drops it.
#include "community_relay_fixture.h"
#include "peer_community.h"
#include "support/hostile_pictures.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/chat_key.h"
#include "velkor_keys/public_key.h"

namespace velkor::test {
namespace {

// `n` entries keyed "k0", "k1", ... holding `entry`.
Json keyed(std::size_t n, const Json& entry) {
  // Starts as an object, so that n = 0 gives {} and not null. The keys are not padded but all
  // differ, so keyed(1001, entry) holds exactly 1,001 entries, "k0" to "k1000", one over the cap
  // on members.
  Json out = Json::object();
  for (std::size_t i = 0; i < n; ++i) out["k" + std::to_string(i)] = entry;
  return out;
}

// The parentheses pick the vector constructor that takes a count: list(33, "Art") is 33 equal
// strings, where braces would make a list of the two arguments. A cap passed this way counts
// entries, repeated ones too.
Json list(std::size_t n, const Json& entry) { return Json::array_t(n, entry); }

// The "PNG named JPEG" case cuts the first 14 characters, "data:image/png", off this text and puts
// "data:image/jpeg" in their place. The prefix must therefore keep that length, or the case builds
// a malformed URI and no longer tests a wrong type.
constexpr const char* kPng =
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAE"
    "hQGAhKmMIQAAAABJRU5ErkJggg==";

using CommunityDescriptionLimitsRelayTest = PeerCommunityTest;

// Each case merges one patch into a description that is otherwise within the caps, posts it to Bob
// and then asks two things: did his log gain exactly the expected warning, and which description
// does he show now. A dropped description must leave the one before it in place.
TEST_F(CommunityDescriptionLimitsRelayTest, AFieldOverItsCapDropsTheDescriptionWithOneWarning) {
  // The peer "Owner" signs as the community: its key is the community key.
  const std::string ownerKey = peerKey("Owner");
  const auto bytes = keys::fromHex(ownerKey);
  ASSERT_TRUE(bytes);
  // The community's id is its own compressed public key. The warning names the same key in its
  // other spelling, the chat key built from ownerKey below, so both must come from the one peer.
  const std::string id = keys::toHex0x(keys::compressPublicKey(*bytes));
  const Json channel = {{"name", "general"}, {"emoji", ""}, {"color", "#4360df"}};
  const std::string svg = svgNaming("/proc/self/fd/0");
  // A JPEG's start: its frame of 2 x 1 pixels.
  const std::string jpeg = dataUri(
      "image/jpeg",
      std::string("\xff\xd8\xff\xe0\x00\x04JF\xff\xc0\x00\x0b\x08\x00\x01\x00\x02\x01\x01\x11\x00",
                  21));
  struct Case {
    const char* what;
    Json patch;         // merged into the description
    const char* field;  // nullptr: the description arrives
    // A case that gives no fourth value takes this text, so the rows for counts and lengths stay
    // short and the rows about a picture's form name their own reason.
    const char* why = "is too large";
  };
  constexpr const char* kNoPicture = "is not a PNG or JPEG";
  // The order matters. "plain" comes first so that Bob holds a community before the first drop,
  // and "last" shows that he still takes descriptions after the drops. Caps are tried on both
  // sides: 16 emoji pass and 17 do not, though 16 already take 64 bytes, so that cap counts
  // characters and not bytes.
  const Case cases[] = {
      {"plain", Json::object(), nullptr},
      {"emoji of 16 characters",
       {{"chats", {{"c", {{"name", "c"}, {"emoji", repeated("😀", 16)}}}}}},
       nullptr},
      {"emoji of 17 characters",
       {{"chats", {{"c", {{"name", "c"}, {"emoji", repeated("😀", 17)}}}}}},
       "community.chats.*.emoji"},
      {"emoji of 2.8 MB",
       {{"chats", {{"c", {{"name", "c"}, {"emoji", repeated("😀", 700 * 1024)}}}}}},
       "community.chats.*.emoji"},
      {"32 tags of 32 characters", {{"tags", list(32, repeated("t", 32))}}, nullptr},
      {"33 tags", {{"tags", list(33, "Art")}}, "community.tags"},
      {"a tag of 33 characters", {{"tags", {repeated("t", 33)}}}, "community.tags.*"},
      {"colour", {{"color", "#A1b2C3"}}, nullptr},
      {"colour by name", {{"color", "red"}}, "community.color"},
      {"colour with alpha", {{"color", "#ff4360df"}}, "community.color"},
      {"channel colour",
       {{"chats", {{"c", {{"name", "c"}, {"color", "#12345g"}}}}}},
       "community.chats.*.color"},
      {"data image", {{"images", {{"thumbnail", {{"uri", kPng}}}}}}, nullptr},
      {"JPEG image", {{"images", {{"thumbnail", {{"uri", jpeg}}}}}}, nullptr},
      {"SVG image",
       {{"images", {{"thumbnail", {{"uri", dataUri("image/svg+xml", svg)}}}}}},
       "community.images.*.uri",
       kNoPicture},
      {"SVG named PNG",
       {{"images", {{"banner", {{"uri", dataUri("image/png", svg)}}}}}},
       "community.images.*.uri",
       kNoPicture},
      {"PNG named JPEG",
       {{"images", {{"large", {{"uri", "data:image/jpeg" + std::string(kPng).substr(14)}}}}}},
       "community.images.*.uri",
       kNoPicture},
      {"PNG of 20,000 x 20,000 pixels",
       {{"images", {{"large", {{"uri", dataUri("image/png", pngHeader(20000, 20000))}}}}}},
       "community.images.*.uri"},
      {"GIF image",
       {{"images", {{"large", {{"uri", dataUri("image/gif", "GIF89a")}}}}}},
       "community.images.*.uri",
       kNoPicture},
      {"SVG token image",
       {{"communityTokensMetadata", {{{"name", "T"}, {"image", dataUri("image/svg+xml", svg)}}}}},
       "community.communityTokensMetadata.*.image",
       kNoPicture},
      {"file image",
       {{"images", {{"thumbnail", {{"uri", "file:///tmp/fifo.png"}}}}}},
       "community.images.*.uri",
       kNoPicture},
      {"ftp image",
       {{"images", {{"banner", {{"uri", "ftp://127.0.0.1:2121/x.png"}}}}}},
       "community.images.*.uri",
       kNoPicture},
      {"image over 2 MiB",
       {{"images", {{"large", {{"uri", "data:image/png;base64," + std::string(2 << 20, 'A')}}}}}},
       "community.images.*.uri"},
      {"token image from a file",
       {{"communityTokensMetadata", {{{"name", "T"}, {"image", "/tmp/token.png"}}}}},
       "community.communityTokensMetadata.*.image",
       kNoPicture},
      {"1,001 members",
       {{"members", keyed(1001, {{"roles", Json::array()}})}},
       "community.members"},
      {"a member key of 257 characters",
       {{"members", {{repeated("k", 257), {{"roles", Json::array()}}}}}},
       "community.members"},
      {"a member's 65 accounts",
       {{"members", {{"k", {{"accounts", list(65, "0x00")}}}}}},
       "community.members.*.accounts"},
      {"a banned key of 257 characters", {{"banList", {repeated("b", 257)}}}, "community.banList"},
      {"501 channels", {{"chats", keyed(501, channel)}}, "community.chats"},
      {"101 categories", {{"categories", keyed(101, {{"name", "c"}})}}, "community.categories"},
      {"101 token permissions",
       {{"tokenPermissions", keyed(101, {{"type", 1}})}},
       "community.tokenPermissions"},
      {"a permission's 65 criteria",
       {{"tokenPermissions", {{"p", {{"token_criteria", list(65, Json::object())}}}}}},
       "community.tokenPermissions.*.token_criteria"},
      {"a criterion's long symbol",
       {{"tokenPermissions", {{"p", {{"token_criteria", {{{"symbol", repeated("S", 257)}}}}}}}}},
       "community.tokenPermissions"},
      {"a long permission text",
       {{"permissions", {{"access", 1}, {"note", repeated("p", 257)}}}},
       "community.permissions"},
      {"last", Json::object(), nullptr},
  };
  // Raised for each description, dropped ones included: "plain" carries 1, the next case 2. No
  // case repeats the clock of an earlier one.
  std::int64_t clock = 0;
  // The name of the last description that arrived. A case that expects a drop leaves it alone, so
  // after "33 tags" Bob must still show "32 tags of 32 characters".
  std::string shown;
  const std::string from = keys::compressChatKey(ownerKey);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Json d = {{"id", id},
              {"clock", ++clock},
              {"name", c.what},
              {"members", Json::object()},
              {"chats", {{"general", channel}}},
              {"categories", Json::object()}};
    // A JSON merge patch goes down into objects and replaces other values. A patch of "chats"
    // therefore adds its channels beside "general", while "tags" or "color" is simply set. Members
    // and categories start empty, so there the patch alone makes the count.
    d.merge_patch(c.patch);
    // The whole log line with its line break, so a warning that says more than this does not
    // match. The empty string stands in for a null field because a std::string may not be built
    // from a null pointer.
    const std::string warning = std::string("WARN relay: dropped an envelope from ") + from +
                                ": \"" + (c.field ? c.field : "") + "\" " + c.why + "\n";
    // Counted before posting because cases share a warning: "colour by name" and "colour with
    // alpha" log the same line. The difference, not the total, shows that this case logged it
    // once.
    const std::size_t before = c.field ? bobLogged(warning) : 0;
    postToBob(d);
    if (c.field) {
      EXPECT_EQ(bobLogged(warning), before + 1);
    } else {
      shown = c.what;
    }
    const Json communities = bob->rpcResult("zuvoext_communities", Json::array());
    ASSERT_EQ(communities.size(), 1u);
    EXPECT_EQ(communities[0]["name"], shown);
  }
  // Nothing of what was dropped reached the log.
  EXPECT_EQ(bob->standardError().find("😀😀"), std::string::npos);
  // "tttt" can only come from the long tags, as no case name holds it. Finding it would mean that
  // the log quotes the refused value.
  EXPECT_EQ(bob->standardError().find("tttt"), std::string::npos);
}

using OwnCommunityLimitsRelayTest = CommunityRelayTest;

// The refused changes are tried first and the accepted one last. The final checks then read the
// owner's state and Bob's log once, for all cases together.
TEST_F(OwnCommunityLimitsRelayTest, AChangeOverACapIsRefusedAtTheOwnerAndNothingGoesOut) {
  const Json made = create("Club")["communities"][0];
  const std::string id = made["id"];
  (void)bobJoins(id);
  // An edit sends all its fields each time; membership stays at 3, so a refusal can come only from
  // the tags or the colour a case passes.
  const auto edit = [&](const std::string& name, const Json& tags, const std::string& colour) {
    return Json::array({{{"CommunityID", id},
                         {"membership", 3},
                         {"name", name},
                         {"color", colour},
                         {"tags", tags}}});
  };
  const auto channel = [&](const std::string& emoji, const std::string& colour) {
    return Json::array(
        {id,
         {{"permissions", {{"access", 1}}},
          {"identity",
           {{"display_name", "extra"}, {"description", ""}, {"emoji", emoji}, {"color", colour}}},
          {"category_id", ""}}});
  };
  Json newCommunity = newCommunityParams("Too many tags");
  // Only the tags differ from the usual parameters for a new community, so they alone can be the
  // cause of the refusal.
  newCommunity[0]["tags"] = list(33, "Art");
  struct Case {
    const char* what;
    const char* method;
    Json params;
    const char* error;  // nullptr: taken
  };
  // The refused edits are named "Over" and the accepted one "At the caps", so a refused edit that
  // was applied after all would show in the name or in Bob's log.
  const Case cases[] = {
      {"33 tags", "zuvoext_editCommunity", edit("Over", list(33, "Art"), "#4360df"),
       "\"tags\" may hold at most 32 entries"},
      {"a tag of 33 characters", "zuvoext_editCommunity",
       edit("Over", {repeated("t", 33)}, "#4360df"), "\"tags.*\" may hold at most 32 characters"},
      {"a colour by name", "zuvoext_editCommunity", edit("Over", {"Art"}, "red"),
       "\"color\" must be a colour written #rrggbb"},
      {"a channel's emoji of 17 characters", "zuvoext_createCommunityChat",
       channel(repeated("😀", 17), "#4360df"), "\"chats.*.emoji\" may hold at most 16 characters"},
      {"a channel's colour", "zuvoext_createCommunityChat", channel("", "#12345g"),
       "\"chats.*.color\" must be a colour written #rrggbb"},
      {"a new community of 33 tags", "zuvoext_createCommunity", newCommunity,
       "\"tags\" may hold at most 32 entries"},
      {"32 tags of 32 characters", "zuvoext_editCommunity",
       edit("At the caps", list(32, repeated("t", 32)), "#A1b2C3"), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes the whole reply, not just its result, because the error text is what most cases check.
    const Json reply = rpc(c.method, c.params);
    if (c.error == nullptr) {
      EXPECT_FALSE(reply.contains("error")) << reply.dump();
      continue;
    }
    ASSERT_TRUE(reply.contains("error")) << reply.dump().substr(0, 300);
    const std::string message = reply["error"].value("message", "");
    EXPECT_NE(message.find(std::string("the community cannot take this change: ") + c.error),
              std::string::npos)
        << message;
  }
  // Only the change within the caps went out, and B took it.
  const Json mine = rpcResult("zuvoext_communities", Json::array());
  // Still one community: the refused request for a new one made none.
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0]["name"], "At the caps");
  EXPECT_EQ(mine[0]["chats"].size(), 1u) << "no channel was made";
  (void)bSees("messages.new",
              communityWhere(id, [](const Json& c) { return c["name"] == "At the caps"; }));
  EXPECT_EQ(bobLogged("dropped an envelope"), 0u);
  EXPECT_EQ(bobLogged("ignored the published description"), 0u);
}

}  // namespace
}  // namespace velkor::test
