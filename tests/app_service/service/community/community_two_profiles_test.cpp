// Two profiles on one machine: A (this process, through the community
// service) owns a community; B (a standin_peer process) asks to join, is
// declined, asks again, is accepted and is removed, all through the relay.
#include "community_two_profiles_fixture.h"
#include "platform/libvelkor/new_community_params.h"

#undef signals

namespace velkor::community::test {
namespace {

// The steps share one community and one set of recordings, so each works on the state the previous
// one left and their order matters.
TEST_F(CommunityTwoProfilesTest, RequestDeclineRequestAcceptAndKickThroughTheRelay) {
  const Json made =
      backendResult("zuvoext_createCommunity", velkor::test::newCommunityParams("Velkor Club"));
  const std::string id = made["communities"][0].value("id", "");
  ASSERT_FALSE(id.empty()) << made.dump();
  // The community is made through the backend before the service starts, so it has to come in with
  // what the service loads. The name check below shows that it did.
  ASSERT_TRUE(start());
  ASSERT_EQ(community_->getCommunityById(id).name, "Velkor Club");
  const std::string bob = bob_->chatKey;
  // Both are references to lists that keep growing, so they are taken before B asks. names is
  // cleared between steps and compared whole, which also catches an extra event; requests is not
  // cleared, so the second request is awaited as a size of 2.
  auto& names = recordCommunityEvents();
  auto& requests = payloadsOf(kEventNewRequestToJoinCommunity);

  // First request: A's service hears it and declines.
  const std::string first = bobAsks(id);
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(aReceives([&] { return !requests.empty(); }));
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments; a
  // list of one name does without them.
  EXPECT_EQ(names, (Names{"communityEdited", "newRequestToJoinCommunity"}));
  const auto& heard = *requests[0];
  EXPECT_EQ(heard.communityRequest.id, first);
  EXPECT_EQ(heard.communityRequest.publicKey, bob);
  EXPECT_EQ(ids(community_->getCommunityById(id).pendingRequestsToJoin), Names{first});
  EXPECT_EQ(community_->getUserPubKeyFromPendingRequest(id, first), bob);

  names.clear();
  // Nothing waits here: the event and the move from pending to declined must both be done when the
  // call returns.
  community_->declineRequestToJoinCommunity(id, first);
  EXPECT_EQ(names, Names{"communityEdited"});
  EXPECT_TRUE(community_->getCommunityById(id).pendingRequestsToJoin.empty());
  EXPECT_EQ(ids(community_->getCommunityById(id).declinedRequestsToJoin), Names{first});
  (void)bSees(bobsRequestIn(2, first));
  EXPECT_FALSE(isMember(id, bob));

  // Second request: accepted, B becomes a member.
  names.clear();
  bob_->clearSignals();
  const std::string second = bobAsks(id);
  ASSERT_FALSE(second.empty());
  ASSERT_TRUE(aReceives([&] { return requests.size() == 2; }));
  EXPECT_EQ(names, (Names{"communityEdited", "newRequestToJoinCommunity"}));
  EXPECT_EQ(ids(community_->getCommunityById(id).pendingRequestsToJoin), Names{second});

  names.clear();
  auto& approved = payloadsOf(kEventCommunityMemberApproved);
  community_->asyncAcceptRequestToJoinCommunity(id, second);
  // Acceptance finishes later, so the test waits for the approval. It is the last of the three
  // expected events, and waiting for an earlier one could compare an incomplete list.
  ASSERT_TRUE(waitFor([&] { return !approved.empty(); }));
  EXPECT_EQ(names,
            (Names{"acceptRequestToJoinLoading", "communityEdited", "communityMemberApproved"}));
  const auto& member = *approved[0];
  EXPECT_EQ(member.communityId, id);
  EXPECT_EQ(member.pubKey, bob);
  EXPECT_EQ(member.requestId, second);
  EXPECT_TRUE(community_->getCommunityById(id).pendingRequestsToJoin.empty());
  EXPECT_TRUE(isMember(id, bob));
  const Json joined = bSees(bobsCommunity(id, true));
  EXPECT_EQ(joined["communities"][0]["isMember"], true);

  // A removes B: announced once, and B learns it.
  names.clear();
  auto& removed = payloadsOf(kEventCommunityMemberRemoved);
  community_->removeUserFromCommunity(id, bob);
  EXPECT_EQ(names, Names{"communityMemberRemoved"});
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0]->pubKey, bob);
  (void)bSees(bobsCommunity(id, false));
  // A's backend is asked directly, so the check does not rest on the service's own copy. Members
  // are keyed by public key, hence the lookup by bob.
  const Json after = backendResult("zuvoext_communities");
  for (const auto& c : after) {
    if (c.value("id", "") == id) {
      EXPECT_FALSE(c["members"].contains(bob)) << c["members"].dump();
    }
  }
}

}  // namespace
}  // namespace velkor::community::test
