// Requests to join, from both sides, and member moderation: the calls as
// the backend receives them, the events and the request lists.
#include <gtest/gtest.h>

#include "app/core/signals/message_signal.h"
#include "app/core/support/log_capture.h"
#include "app_service/service/community/community_service_fixture.h"
#include "backend/call_forms.h"

namespace velkor::community::test {
namespace {

using logging::LogLevel;

// The community in which the user is both requester and moderator here: SetUp stores it as joined,
// and the tests then send join requests for it or answer those of others.
constexpr const char* kId = "0xc";

// The public key is derived from the id, so "r2" belongs to "0xpkr2" and a test can tell whose
// request an event speaks of. State 1 keeps a request pending; a test passes 4 to take it off that
// list.
CommunityMembershipRequestDto request(const std::string& id, std::int64_t state = 1) {
  CommunityMembershipRequestDto r;
  r.id = id;
  r.communityId = kId;
  r.publicKey = "0xpk" + id;
  r.state = state;
  return r;
}

class RequestsTest : public CommunityServiceTest {
 protected:
  void SetUp() override {
    CommunityServiceTest::SetUp();
    ASSERT_TRUE(start());
    storeCommunity(communityJson(kId, {{"memberRole", 1}, {"joined", true}, {"isMember", true}}));
  }

  // A request that is sent and answered with these own requests.
  void join(const std::string& password, const Json& requests) {
    cannedResult("requestToJoinCommunity", {{"requestsToJoinCommunity", requests}});
    // Taken before the call, because the answer could otherwise be counted already and the wait
    // would look for growth that has happened.
    const std::size_t before = community_->myCommunityRequests().size();
    community_->asyncRequestToJoinCommunity(kId, "me.eth", password);
    // The result is ignored on purpose: with an empty list of requests nothing grows and the wait
    // runs out. A test that joins this way has to wait for something else.
    waitFor([&] { return community_->myCommunityRequests().size() > before; });
  }

  // The reply to an accept holds the whole community with its new members. They are keyed by
  // public key and have no roles.
  static Json acceptReply(const std::vector<std::string>& members) {
    Json keyedMembers = Json::object();
    for (const auto& member : members) keyedMembers[member] = Json::object();
    return {{"communities", Json::array({communityJson(kId, {{"members", keyedMembers}})})}};
  }
};

TEST_F(RequestsTest, AJoinSendsTheHashedPasswordAndAddsTheOwnRequests) {
  velkor::test::LogCapture logs;
  auto& names = recordCommunityEvents();
  join("secret words",
       Json::array({{{"id", "r1"}, {"communityId", kId}}, {{"id", "r2"}, {"communityId", kId}}}));
  EXPECT_EQ(names,
            (std::vector<std::string>{"communityMyRequestAdded", "communityMyRequestAdded"}));
  const auto calls = paramsOf("requestToJoinCommunity");
  ASSERT_EQ(calls.size(), 1U);
  // The password must leave the service as a hash. The expected value comes from the backend's own
  // hashPassword, so both sides use the same form.
  EXPECT_EQ(calls[0], Json::array({{{"communityId", kId},
                                    {"ensName", "me.eth"},
                                    {"password", backend::hashPassword("secret words")}}}));
  // The plain password must not show up in a log line either, not even in one that records the
  // call.
  EXPECT_FALSE(logs.contains("secret words"));
  EXPECT_TRUE(community_->isCommunityRequestPending(kId));

  // Forgets the first join, so index 0 below means the second one.
  clearCalls();
  join("", Json::array());
  ASSERT_TRUE(waitFor([&] { return paramsOf("requestToJoinCommunity").size() == 1U; }));
  // An empty password stays empty. Hashing it would give a text that looks like a real password to
  // the backend.
  EXPECT_EQ(paramsOf("requestToJoinCommunity")[0][0]["password"], "");
}

TEST_F(RequestsTest, AJoinAnswerWithoutRequestsOrAFailedJoinAddsNothing) {
  velkor::test::LogCapture logs;
  auto& names = recordCommunityEvents();
  // A successful answer without the expected key is treated as an error, not as an empty list. The
  // log line names the missing key and the slot that missed it.
  cannedResult("requestToJoinCommunity", {{"other", 1}});
  community_->asyncRequestToJoinCommunity(kId, "", "");
  ASSERT_TRUE(waitFor([&] { return logs.count(LogLevel::Error, {"error: "}) == 1; }));
  EXPECT_EQ(logs.count(LogLevel::Error, {"no 'requestsToJoinCommunity' key in response",
                                         "onAsyncRequestToJoinCommunityDone"}),
            1);
  failNext("requestToJoinCommunity", "banned");
  community_->asyncRequestToJoinCommunity(kId, "", "");
  // Failures send no event here, so the log line is the sign that the answer was handled. Checking
  // the names before it would pass too early.
  ASSERT_TRUE(waitFor([&] {
    return logs.count(LogLevel::Error, {"Error requesting to join the community"}) == 1;
  }));
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error requesting to join the community", "banned"}), 1);
  EXPECT_TRUE(names.empty());
  EXPECT_TRUE(community_->myCommunityRequests().empty());
}

TEST_F(RequestsTest, CancellingTakesBackOnlyTheFirstOwnRequest) {
  join("",
       Json::array({{{"id", "r1"}, {"communityId", kId}}, {{"id", "r2"}, {"communityId", kId}}}));
  ASSERT_EQ(community_->myCommunityRequests().size(), 2U);
  auto& names = recordCommunityEvents();
  cannedResult("cancelRequestToJoinCommunity", Json::object());
  // The call takes a community, but the backend wants a request id, so the service picks the first
  // own request for that community: "r1" of the two.
  community_->cancelRequestToJoinCommunity(kId);
  EXPECT_EQ(names, std::vector<std::string>{"requestToJoinCommunityCanceled"});
  EXPECT_EQ(paramsOf("cancelRequestToJoinCommunity"),
            std::vector<Json>{Json::array({{{"id", "r1"}}})});
  ASSERT_EQ(community_->myCommunityRequests().size(), 1U);
  EXPECT_EQ(community_->myCommunityRequests()[0].id, "r2");
  // "r2" is still there, so the community goes on counting as pending. Another cancel would be
  // needed to take it back.
  EXPECT_TRUE(community_->isCommunityRequestPending(kId));

  clearCalls();
  // Without an own request there is no id to send, so the call ends before the backend and without
  // an event.
  community_->cancelRequestToJoinCommunity("0xother");
  EXPECT_TRUE(paramsOf("cancelRequestToJoinCommunity").empty());
  EXPECT_EQ(names.size(), 1U);
}

TEST_F(RequestsTest, AnAcceptApprovesTheRequesterAndTakesTheMembersOfTheReply) {
  // Three requests, with the accepted one in the middle, show that it is taken out by its id and
  // that its neighbours keep their order.
  publishRequests({request("r1"), request("r2"), request("r3")});
  auto& names = recordCommunityEvents();
  auto& approved = payloadsOf(kEventCommunityMemberApproved);
  auto& loading = payloadsOf(kEventAcceptRequestToJoinLoading);
  cannedResult("acceptRequestToJoinCommunity", acceptReply({"0xowner", "0xpkr2"}));
  community_->asyncAcceptRequestToJoinCommunity(kId, "r2");
  // The approval is the last of the three events, so the names are complete once it is there.
  ASSERT_TRUE(waitFor([&] { return !approved.empty(); }));

  EXPECT_EQ(names, (std::vector<std::string>{"acceptRequestToJoinLoading", "communityEdited",
                                             "communityMemberApproved"}));
  EXPECT_EQ(loading[0]->pubKey, "0xpkr2");
  // The loading event identifies the requester by public key and leaves the request id empty,
  // while the approval carries both. Listeners that match the two must use the key.
  EXPECT_EQ(loading[0]->requestId, "");
  const auto& member = *approved[0];
  EXPECT_EQ(member.communityId, kId);
  EXPECT_EQ(member.pubKey, "0xpkr2");
  EXPECT_EQ(member.requestId, "r2");
  EXPECT_EQ(paramsOf("acceptRequestToJoinCommunity"),
            std::vector<Json>{Json::array({{{"id", "r2"}}})});
  const CommunityDto stored = community_->getCommunityById(kId);
  ASSERT_EQ(stored.pendingRequestsToJoin.size(), 2U);
  EXPECT_EQ(stored.pendingRequestsToJoin[0].id, "r1");
  EXPECT_EQ(stored.pendingRequestsToJoin[1].id, "r3");
  ASSERT_EQ(stored.members.size(), 2U);
  // The members come from the reply, in its order: "0xowner" first, then the new one.
  EXPECT_EQ(stored.members[1].id, "0xpkr2");
}

TEST_F(RequestsTest, AnAcceptWhoseRequestLeftThePendingListStillApproves) {
  publishRequests({request("r1")});
  auto& names = recordCommunityEvents();
  auto& approved = payloadsOf(kEventCommunityMemberApproved);
  cannedResult("acceptRequestToJoinCommunity", acceptReply({"0xpkr1"}));
  community_->asyncAcceptRequestToJoinCommunity(kId, "r1");
  // The request leaves the list before the answer is handled.
  publishRequests({request("r1", 4)});
  ASSERT_TRUE(waitFor([&] { return !approved.empty(); }));
  // The first communityEdited belongs to the published request with state 4, the second to the
  // accept. The answer must not depend on finding the request among the pending ones.
  EXPECT_EQ(names, (std::vector<std::string>{"acceptRequestToJoinLoading", "communityEdited",
                                             "communityEdited", "communityMemberApproved"}));
  // The key is still known although the request has left the pending list.
  EXPECT_EQ(approved[0]->pubKey, "0xpkr1");
  EXPECT_EQ(community_->getCommunityById(kId).members.size(), 1U);
}

TEST_F(RequestsTest, AFailedAcceptTellsWhyAndChangesNothing) {
  publishRequests({request("r1"), request("r2")});
  auto& names = recordCommunityEvents();
  failNext("acceptRequestToJoinCommunity", "user has no permission to join");
  community_->asyncAcceptRequestToJoinCommunity(kId, "r1");
  // An attempt gives two events, loading and then failed, so the count goes to 2 and then to 4.
  // Waiting in between keeps the second failure from being used by the first call.
  ASSERT_TRUE(waitFor([&] { return names.size() == 2U; }));
  failNext("acceptRequestToJoinCommunity", "offline");
  community_->asyncAcceptRequestToJoinCommunity(kId, "r2");
  ASSERT_TRUE(waitFor([&] { return names.size() == 4U; }));
  // The backend's text decides which event follows: "user has no permission to join" has one of
  // its own, and "offline" leads to the general one.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "acceptRequestToJoinLoading", "acceptRequestToJoinFailedNoPermission",
                       "acceptRequestToJoinLoading", "acceptRequestToJoinFailed"}));
  // Both requests stay pending after the failures, so the user can try again.
  EXPECT_EQ(community_->getCommunityById(kId).pendingRequestsToJoin.size(), 2U);

  velkor::test::LogCapture logs;
  // "r9" is not known, so no key could be given in a loading event. The call logs the problem and
  // the names stay at 4.
  community_->asyncAcceptRequestToJoinCommunity(kId, "r9");
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error accepting request to join community",
                                         "Community request not found: r9"}),
            1);
  EXPECT_EQ(names.size(), 4U);
}

TEST_F(RequestsTest, AnAcceptAnswerForAnUnknownRequestFails) {
  auto& failed = payloadsOf(kEventAcceptRequestToJoinFailed);
  velkor::test::LogCapture logs;
  // Calls the slot directly with an answer that has no error but a null result, for a request that
  // was not published before. It must end in a failed event, not in silence or an exception.
  community_->onAsyncAcceptRequestToJoinCommunityDone(
      R"({"communityId":"0xc","requestId":"rz","response":{"result":null},"error":""})");
  ASSERT_EQ(failed.size(), 1U);
  EXPECT_EQ(failed[0]->requestId, "rz");
  // The request id is copied from the answer; the key would have to come from the request, and
  // without one it stays empty.
  EXPECT_EQ(failed[0]->pubKey, "");
  EXPECT_EQ(logs.count(LogLevel::Error, {"error accepting request to join: "}), 1);
}

TEST_F(RequestsTest, DecliningMovesTheRequestToTheEndOfTheDeclined) {
  publishRequests({request("r1"), request("r2")});
  auto& names = recordCommunityEvents();
  cannedResult("declineRequestToJoinCommunity", Json::object());
  // A decline works at once, without a task, so the lists can be checked right after the call.
  community_->declineRequestToJoinCommunity(kId, "r1");
  EXPECT_EQ(names, std::vector<std::string>{"communityEdited"});
  EXPECT_EQ(paramsOf("declineRequestToJoinCommunity"),
            std::vector<Json>{Json::array({{{"id", "r1"}}})});
  // This is a copy of the record, so a later change needs a new query.
  CommunityDto stored = community_->getCommunityById(kId);
  ASSERT_EQ(stored.declinedRequestsToJoin.size(), 1U);
  EXPECT_EQ(stored.declinedRequestsToJoin[0].id, "r1");
  ASSERT_EQ(stored.pendingRequestsToJoin.size(), 1U);

  velkor::test::LogCapture logs;
  cannedResult("declineRequestToJoinCommunity", Json::object());
  community_->declineRequestToJoinCommunity(kId, "r7");
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error declining request to join community",
                                         "Community request not found: r7"}),
            1);
  EXPECT_EQ(names.size(), 1U);
  // With "r1" gone, "r2" has moved up to index 0. Indexes are valid just until the list changes.
  EXPECT_EQ(community_->getPendingRequestIndex(kId, "r2"), 0);
  // A request missing from a known community gives -1, but an unknown community throws
  // std::out_of_range in the last check. Callers have to handle both.
  EXPECT_EQ(community_->getDeclinedRequestIndex(kId, "r2"), -1);
  EXPECT_THROW((void)community_->getPendingRequestIndex("0xnone", "r2"), std::out_of_range);
}

TEST_F(RequestsTest, RequestListsReadNullAsEmptyAndLogFailures) {
  velkor::test::LogCapture logs;
  cannedResult("pendingRequestsToJoinForCommunity", nullptr);
  EXPECT_TRUE(community_->pendingRequestsToJoinForCommunity(kId).empty());
  // A null result is an ordinary answer for "no requests" and must not leave a line in the log.
  EXPECT_TRUE(logs.topicLines("community-service").empty());
  cannedResult("declinedRequestsToJoinForCommunity", Json::array({{{"id", "d1"}}}));
  EXPECT_EQ(community_->declinedRequestsToJoinForCommunity(kId).size(), 1U);
  failNext("canceledRequestsToJoinForCommunity", "gone");
  // A failure gives the same empty list as null does, so the log line is what tells them apart.
  EXPECT_TRUE(community_->canceledRequestsToJoinForCommunity(kId).empty());
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error fetching community requests", "gone"}), 1);
  EXPECT_EQ(paramsOf("pendingRequestsToJoinForCommunity").back(), Json::array({kId}));
}

TEST_F(RequestsTest, ModerationCallsTheBackendAndOnlyRemovalIsAnnounced) {
  velkor::test::LogCapture logs;
  auto& removed = payloadsOf(kEventCommunityMemberRemoved);
  auto& names = recordCommunityEvents();
  cannedResult("removeUserFromCommunity", Json::object());
  // Answers are kept by method name, so all three can be set before the first call.
  cannedResult("banUserFromCommunity", Json::object());
  cannedResult("unbanUserFromCommunity", Json::object());
  community_->removeUserFromCommunity(kId, "0xm");
  community_->banUserFromCommunity(kId, "0xm");
  community_->unbanUserFromCommunity(kId, "0xm");
  EXPECT_EQ(names, std::vector<std::string>{"communityMemberRemoved"});
  // A removal is not tied to a request, so the event leaves that field empty.
  EXPECT_EQ(removed[0]->requestId, "");
  EXPECT_EQ(paramsOf("removeUserFromCommunity")[0], Json::array({kId, "0xm"}));
  // Banning and unbanning send one object, whereas removal sends two plain parameters. The forms
  // are not interchangeable.
  const Json object = Json::array({{{"communityId", kId}, {"user", "0xm"}}});
  EXPECT_EQ(paramsOf("banUserFromCommunity")[0], object);
  EXPECT_EQ(paramsOf("unbanUserFromCommunity")[0], object);

  failNext("removeUserFromCommunity", "not allowed");
  failNext("banUserFromCommunity", "not allowed");
  failNext("unbanUserFromCommunity", "not allowed");
  community_->removeUserFromCommunity(kId, "0xm");
  community_->banUserFromCommunity(kId, "0xm");
  community_->unbanUserFromCommunity(kId, "0xm");
  // Still the one event from before the failures: a removal that the backend refused must not be
  // announced.
  EXPECT_EQ(names.size(), 1U);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error removing user from community", "not allowed"}), 1);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error banning user from community", "not allowed"}), 1);
  // The unban's line has no words of its own: only the failure, in msg.
  std::vector<std::string> unbanLines;
  for (const auto& line : logs.topicLines("community-service")) {
    // Picks out the unban's line by the method name in its msg property. value_or covers lines
    // without that property, which are passed over.
    if (line.property("msg").value_or("").find("unbanUserFromCommunity") == std::string::npos)
      continue;
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_EQ(line.line.find("Error "), std::string::npos) << line.line;
    unbanLines.push_back(line.line);
  }
  // Without this check the loop would pass even if no line matched and its expectations had not
  // run.
  EXPECT_EQ(unbanLines.size(), 1U);
}

TEST_F(RequestsTest, ArchiveImportPaceIsOneCallEachTime) {
  velkor::test::LogCapture logs;
  community_->slowdownArchivesImport();
  community_->slowdownArchivesImport();
  community_->speedupArchivesImport();
  // Two slowdowns in a row give two calls, both without parameters. The service must not merge
  // them or remember the current pace.
  EXPECT_EQ(paramsOf("slowdownArchivesImport"), (std::vector<Json>{Json::array(), Json::array()}));
  EXPECT_EQ(paramsOf("speedupArchivesImport"), std::vector<Json>{Json::array()});
  failNext("slowdownArchivesImport", "busy");
  failNext("speedupArchivesImport", "busy");
  community_->slowdownArchivesImport();
  community_->speedupArchivesImport();
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error slowing down archives import: ", "busy"}), 1);
  EXPECT_EQ(logs.count(LogLevel::Error, {"Error speeding up archives import: ", "busy"}), 1);
}

}  // namespace
}  // namespace velkor::community::test
