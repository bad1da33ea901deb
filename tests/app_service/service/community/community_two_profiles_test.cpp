// Two profiles on one machine: A (this process, through the community
// service) owns a community; B (a standin_peer process) asks to join, is
// declined, asks again, is accepted and is removed, all through the relay.
// Before any Qt header: Qt's "signals" keyword would rename the peer's method.
#include "platform/libvelkor/peer_process.h"
// Then the rest.
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <thread>

#include "app/core/signals/signals_manager.h"
#include "app/core/support/event_loop.h"
#include "app_service/service/community/community_service_fixture.h"
#include "entry/signal_target.h"

#undef signals

namespace velkor::community::test {
namespace {

using Names = std::vector<std::string>;

class CommunityTwoProfilesTest : public CommunityServiceTest {
 protected:
  void SetUp() override {
    relay_ = std::make_unique<velkor::test::TempDir>("community-relay");
    ::chmod(relay_->path().c_str(), 0700);
    ::setenv("VELKOR_RELAY_DIR", relay_->str().c_str(), 1);
    ::setenv("VELKOR_PRESENCE", "0", 1);
    CommunityServiceTest::SetUp();
    (void)backendResult("zuvoext_startMessenger");
    manager_ = qml::makeBridged<core::SignalsManager>(events_);
    entry::signalsManagerTarget().set(manager_->vptr());
    entry::setupRemoteSignalsHandling();
    bob_ = std::make_unique<velkor::test::PeerProcess>(relay_->path(), work_.path(), "Bob");
  }
  void TearDown() override {
    bob_.reset();
    entry::signalsManagerTarget().clear();
    VelkorTestFlushSignals();
    velkor::test::processEventsFor(20);
    manager_.reset();
    CommunityServiceTest::TearDown();
    ::unsetenv("VELKOR_RELAY_DIR");
    ::unsetenv("VELKOR_PRESENCE");
  }

  // A reads its mailboxes until the condition holds.
  bool aReceives(const std::function<bool()>& condition) {
    return waitFor(
        [&] {
          VelkorTestFlushRelay();
          VelkorTestFlushSignals();
          velkor::test::processEventsFor(20);
          return condition();
        },
        20000);
  }
  // B reads its mailbox until a "messages.new" matches.
  Json bSees(const std::function<bool(const Json&)>& match) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      (void)bob_->command({{"cmd", "flushRelay"}});
      for (const auto& s : bob_->signals("messages.new", 1, std::chrono::milliseconds(0)))
        if (match(s["event"])) return s["event"];
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "B saw no matching messages.new";
    return Json();
  }
  std::string bobAsks(const std::string& id) {
    const Json asked =
        bob_->rpcResult("zuvoext_requestToJoinCommunity",
                        Json::array({{{"communityId", id}, {"ensName", ""}, {"password", ""}}}));
    return asked["requestsToJoinCommunity"][0].value("id", "");
  }
  static std::function<bool(const Json&)> bobsRequestIn(int state, const std::string& id) {
    return [=](const Json& e) {
      for (const auto& r : e.value("requestsToJoinCommunity", Json::array()))
        if (r.value("id", "") == id && r.value("state", 0) == state) return true;
      return false;
    };
  }
  static std::function<bool(const Json&)> bobsCommunity(const std::string& id, bool joined) {
    return [=](const Json& e) {
      for (const auto& c : e.value("communities", Json::array()))
        if (c.value("id", "") == id && c.value("joined", !joined) == joined) return true;
      return false;
    };
  }
  static std::vector<std::string> ids(const std::vector<CommunityMembershipRequestDto>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r.id);
    return out;
  }
  bool isMember(const std::string& id, const std::string& key) const {
    const auto members = community_->getCommunityById(id).members;
    return std::any_of(members.begin(), members.end(), [&](const auto& m) { return m.id == key; });
  }

  std::unique_ptr<velkor::test::TempDir> relay_;
  velkor::test::TempDir work_{"community-peer"};
  std::shared_ptr<core::SignalsManager> manager_;
  std::unique_ptr<velkor::test::PeerProcess> bob_;
};

TEST_F(CommunityTwoProfilesTest, RequestDeclineRequestAcceptAndKickThroughTheRelay) {
  const Json made =
      backendResult("zuvoext_createCommunity", Json::array({{{"Membership", 3},
                                                             {"name", "Velkor Club"},
                                                             {"description", "A place to talk"},
                                                             {"introMessage", "Welcome"},
                                                             {"outroMessage", "Bye"},
                                                             {"ensOnly", false},
                                                             {"color", "#4360df"},
                                                             {"tags", Json::array({"Art"})},
                                                             {"image", ""},
                                                             {"imageAx", 0},
                                                             {"imageAy", 0},
                                                             {"imageBx", 0},
                                                             {"imageBy", 0},
                                                             {"historyArchiveSupportEnabled", true},
                                                             {"pinMessageAllMembersEnabled", false},
                                                             {"banner", nullptr}}}));
  const std::string id = made["communities"][0].value("id", "");
  ASSERT_FALSE(id.empty()) << made.dump();
  ASSERT_TRUE(start());
  ASSERT_EQ(community_->getCommunityById(id).name, "Velkor Club");
  const std::string bob = bob_->chatKey;
  auto& names = recordCommunityEvents();
  auto& requests = payloadsOf(kEventNewRequestToJoinCommunity);

  // First request: A's service hears it and declines.
  const std::string first = bobAsks(id);
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(aReceives([&] { return !requests.empty(); }));
  EXPECT_EQ(names, (Names{"communityEdited", "newRequestToJoinCommunity"}));
  const auto& heard = *core::args_cast<CommunityRequestArgs>(requests[0]);
  EXPECT_EQ(heard.communityRequest.id, first);
  EXPECT_EQ(heard.communityRequest.publicKey, bob);
  EXPECT_EQ(ids(community_->getCommunityById(id).pendingRequestsToJoin), Names{first});
  EXPECT_EQ(community_->getUserPubKeyFromPendingRequest(id, first), bob);

  names.clear();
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
  ASSERT_TRUE(waitFor([&] { return !approved.empty(); }));
  EXPECT_EQ(names,
            (Names{"acceptRequestToJoinLoading", "communityEdited", "communityMemberApproved"}));
  const auto& member = *core::args_cast<CommunityMemberArgs>(approved[0]);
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
  EXPECT_EQ(core::args_cast<CommunityMemberArgs>(removed[0])->pubKey, bob);
  (void)bSees(bobsCommunity(id, false));
  const Json after = backendResult("zuvoext_communities");
  for (const auto& c : after) {
    if (c.value("id", "") == id) {
      EXPECT_FALSE(c["members"].contains(bob)) << c["members"].dump();
    }
  }
}

}  // namespace
}  // namespace velkor::community::test
