/*
 * Joins two profiles through one relay folder: A is the community service in this process, B is a
 * separate peer process driven by commands. SetUp prepares the folder and environment, starts A
 * and its signal handling, then launches B; TearDown undoes this with B going first. Tests make
 * one side act and then poll the other, with aReceives() for A and bSees() plus a matcher for B.
 */
#pragma once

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
#include "support/reads_mailbox.h"
#include "support/wait_until.h"

#undef signals

namespace velkor::community::test {

using Names = std::vector<std::string>;

// A (this process, through the community service) and B (a standin_peer
// process) over one relay folder.
class CommunityTwoProfilesTest : public CommunityServiceTest {
 protected:
  void SetUp() override {
    relay_ = std::make_unique<velkor::test::TempDir>("community-relay");
    ::chmod(relay_->path().c_str(), 0700);
    ::setenv("VELKOR_RELAY_DIR", relay_->str().c_str(), 1);
    ::setenv("VELKOR_PRESENCE", "0", 1);
    // The relay variables are set above, before the base fixture brings up the backend, so that
    // they are already in place when it starts.
    CommunityServiceTest::SetUp();
    (void)backendResult("zuvoext_startMessenger");
    manager_ = qml::makeBridged<core::SignalsManager>(events_);
    // The target holds the manager's address as a plain value, so it is set before signal handling
    // is switched on and must be cleared before the manager goes.
    entry::signalsManagerTarget().set(manager_->vptr());
    entry::setupRemoteSignalsHandling();
    bob_ = std::make_unique<velkor::test::PeerProcess>(relay_->path(), work_.path(), "Bob");
  }
  void TearDown() override {
    // B stops first so that it sends nothing more. The target is then cleared, and signals already
    // under way are flushed and drained while the manager still exists.
    bob_.reset();
    entry::signalsManagerTarget().clear();
    VelkorTestFlushSignals();
    velkor::test::drainEvents();
    manager_.reset();
    CommunityServiceTest::TearDown();
    ::unsetenv("VELKOR_RELAY_DIR");
    ::unsetenv("VELKOR_PRESENCE");
  }

  // A reads its mailboxes until the condition holds.
  bool aReceives(const std::function<bool()>& condition) {
    return velkor::test::readsMailboxUntil(condition);
  }
  // B reads its mailbox until a "messages.new" matches.
  Json bSees(const std::function<bool(const Json&)>& match) {
    // Each round asks B to flush its relay, then checks the signals it has without waiting,
    // leaving the pacing to waitUntil: every 50 ms for up to 20 seconds. A timeout records a
    // non-fatal failure and returns a null Json, so the test carries on.
    Json seen;
    const bool matched = velkor::test::waitUntil(
        [&] {
          (void)bob_->command({{"cmd", "flushRelay"}});
          for (const auto& s : bob_->signalsOf("messages.new", 1, std::chrono::milliseconds(0))) {
            if (match(s["event"])) {
              seen = s["event"];
              return true;
            }
          }
          return false;
        },
        std::chrono::seconds(20), std::chrono::milliseconds(50));
    if (!matched) ADD_FAILURE() << "B saw no matching messages.new";
    return seen;
  }
  // Sends B's join request and returns the id from the first entry of the reply, which must
  // therefore list at least one request.
  std::string bobAsks(const std::string& id) {
    const Json asked =
        bob_->rpcResult("zuvoext_requestToJoinCommunity",
                        Json::array({{{"communityId", id}, {"ensName", ""}, {"password", ""}}}));
    return asked["requestsToJoinCommunity"][0].value("id", "");
  }
  static std::function<bool(const Json&)> bobsRequestIn(int state, const std::string& id) {
    // Captures by value, since the matcher runs after this function has returned. An entry without
    // a state counts as state 0.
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
  // Declared last and so destroyed first, before the folders it was given.
  std::unique_ptr<velkor::test::PeerProcess> bob_;
};

}  // namespace velkor::community::test
