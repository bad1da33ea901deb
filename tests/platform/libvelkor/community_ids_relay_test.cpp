// A community description with a channel or category without an id, or two
// categories of one id, is refused wherever it comes in, with one warning:
// a channel with an empty key has the community's own id as its chat id,
// which no chat answers to, and the section would ask for it without end.
#include "peer_community.h"

namespace velkor::test {
namespace {

// One row serves both tests below: the mailbox test reads reason as the end of a dropped-envelope
// warning, the directory test as the end of an ignored-description warning, so its words must be
// those of the log.
struct Case {
  const char* what;
  Json patch;          // merged into the description
  const char* reason;  // nullptr: the description is taken
};

std::vector<Case> cases() {
  const Json channel = {{"name", "general"}, {"position", 0}, {"categoryID", ""}};
  // The category's own id is set apart from the key it is filed under, so a row can make the two
  // disagree, as k2 holding an entry with id k1 does.
  const auto category = [](const char* id) {
    return Json{{"category_id", id}, {"name", "Talk"}, {"position", 0}};
  };
  return {
      {"a channel with an empty key",
       {{"chats", {{"", channel}}}},
       "a community description has a channel without id"},
      {"a category with an empty id",
       {{"categories", {{"k1", category("")}}}},
       "a community description has a category without id"},
      {"a category with an empty key",
       {{"categories", {{"", Json{{"name", "Talk"}}}}}},
       "a community description has a category without id"},
      {"two categories of one id",
       {{"categories", {{"k1", category("k")}, {"k2", category("k")}}}},
       "a community description has two categories of one id"},
      {"a category whose id is another's key",
       {{"categories", {{"k1", category("k1")}, {"k2", category("k1")}}}},
       "a community description has two categories of one id"},
      {"categories of their own ids",
       {{"categories", {{"k1", category("k1")}, {"k2", category("k2")}}}},
       nullptr},
  };
}

using CommunityIdsRelayTest = PeerCommunityTest;

TEST_F(CommunityIdsRelayTest, ADescriptionWithAnEmptyOrRepeatedIdIsRefusedFromTheMailbox) {
  const std::string ownerKey = peerKey("Owner");
  const std::string id = communityIdOf(ownerKey);
  std::int64_t clock = 1;
  postToBob(description(id, clock, "Club"));
  (void)bob->rpcResult("zuvoext_spectateCommunity", {id});
  // The name Bob should list. It moves on only with a description that is taken, so the five
  // refused rows leave "Club" standing and the last row replaces it.
  std::string shown = "Club";
  for (const auto& c : cases()) {
    SCOPED_TRACE(c.what);
    // The clock rises for refused rows too, so no row is behind an earlier one in age.
    Json d = description(id, ++clock, c.what);
    d.merge_patch(c.patch);
    const std::string warning =
        std::string("WARN relay: dropped an envelope: ") + (c.reason ? c.reason : "") + "\n";
    // Rows share their reasons: the third row's warning is already logged once by the second, so
    // only the growth of the count tells.
    const std::size_t before = c.reason ? bobLogged(warning) : 0;
    postToBob(d);
    if (c.reason) {
      EXPECT_EQ(bobLogged(warning), before + 1) << bob->standardError().substr(0, 2000);
    } else {
      shown = c.what;
    }
    const Json communities = bob->rpcResult("zuvoext_communities", Json::array());
    ASSERT_EQ(communities.size(), 1u);
    EXPECT_EQ(communities[0]["name"], shown);
    for (const auto& [key, channel] : communities[0]["chats"].items()) EXPECT_NE(key, "");
  }
}

TEST_F(CommunityIdsRelayTest, ADirectoryCommunityWithAnEmptyOrRepeatedIdDoesNotOpen) {
  const auto all = cases();
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(all[i].what);
    // A peer of its own gives each row its own community id, so the warning below holds that id
    // and is counted from nought.
    const std::string peer = "Owner " + std::to_string(i);
    const std::string id = communityIdOf(peerKey(peer));
    Json d = description(id, 1, all[i].what);
    d.merge_patch(all[i].patch);
    (void)peerAct({{"peer", peer}, {"act", "publishDescription"}, {"body", {{"community", d}}}});
    const Json reply = bob->rpc("zuvoext_spectateCommunity", {id});
    // Without a reason there is no warning to build, and the null pointer must not reach the
    // string below.
    if (!all[i].reason) {
      EXPECT_FALSE(reply.contains("error")) << reply.dump().substr(0, 300);
      continue;
    }
    EXPECT_TRUE(reply.contains("error")) << reply.dump().substr(0, 300);
    EXPECT_EQ(
        bobLogged("ignored the published description of community " + id + ": " + all[i].reason),
        1u)
        << bob->standardError().substr(0, 2000);
  }
}

}  // namespace
}  // namespace velkor::test
