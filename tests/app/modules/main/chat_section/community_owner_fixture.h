#pragma once

// Before any Qt header: Qt's "signals" keyword would rename the peer's method.
#include "platform/libvelkor/new_community_params.h"
#include "platform/libvelkor/peer_process.h"
// Then the rest.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/boot/app_controller_fixture.h"
#include "app/global/user_profile.h"
#include "app/modules/main/module.h"
#include "app_service/service/community/service.h"
#include "entry/signal_target.h"
#include "support/reads_mailbox.h"
#include "support/wait_until.h"

#undef signals

namespace velkor::boot::test {

// The logged-in app in this process, with its shell and the library's signals
// reaching the bus as in the program, and the owner of the communities it
// meets in a standin_peer process over the same relay.
class CommunityOwnerShellTest : public AppControllerTest {
 protected:
  using Json = nlohmann::ordered_json;

  void SetUp() override {
    ::chmod(relay_.path().c_str(), 0700);
    ::setenv("VELKOR_RELAY_DIR", relay_.str().c_str(), 1);
    ::setenv("VELKOR_PRESENCE", "0", 1);
    AppControllerTest::SetUp();
    (void)startAndLogIn();
    ASSERT_TRUE(velkor::test::waitFor([&] { return shell().view().getSectionsLoaded(); }));
    // As the program: the library's signals reach the bus.
    entry::signalsManagerTarget().set(foundation_->signalsManager().vptr());
    entry::setupRemoteSignalsHandling();
    owner_ = std::make_unique<velkor::test::PeerProcess>(relay_.path(), work_.path(), "Owner");
  }
  void TearDown() override {
    owner_.reset();
    entry::signalsManagerTarget().clear();
    VelkorTestFlushSignals();
    velkor::test::drainEvents();
    AppControllerTest::TearDown();
    ::unsetenv("VELKOR_RELAY_DIR");
    ::unsetenv("VELKOR_PRESENCE");
  }

  main_module::Module& shell() {
    return dynamic_cast<main_module::Module&>(controller_->mainModule());
  }
  community::CommunityService& communities() {
    return shell().controller().sectionServices().communityService;
  }

  // The app reads its mailbox (and hands on what it caused) until the
  // condition holds.
  bool bReceives(const std::function<bool()>& condition) {
    return velkor::test::readsMailboxUntil(condition);
  }
  // The owner reads its mailbox until a request to join of the app's is
  // pending; answers its id, empty when none came.
  std::string ownerSeesRequest(const std::string& communityId) {
    std::string id;
    (void)velkor::test::waitUntil(
        [&] {
          (void)owner_->command({{"cmd", "flushRelay"}});
          const Json pending = owner_->rpcResult("zuvoext_pendingRequestsToJoinForCommunity",
                                                 Json::array({communityId}));
          if (!pending.is_array() || pending.empty()) return false;
          id = pending[0].value("id", "");
          return true;
        },
        std::chrono::seconds(20), std::chrono::milliseconds(50));
    return id;
  }
  // The owner's new community, its history archive off; answers its id.
  std::string ownerCreates(const std::string& name) {
    Json params = velkor::test::newCommunityParams(name);
    params[0]["historyArchiveSupportEnabled"] = false;
    const Json made = owner_->rpcResult("zuvoext_createCommunity", params);
    return made["communities"][0].value("id", "");
  }

  static std::string myKey() { return global::GlobalSingleton::userProfile().getPubKey(); }

  velkor::test::TempDir relay_{"shell-relay"};
  velkor::test::TempDir work_{"shell-peer"};
  std::unique_ptr<velkor::test::PeerProcess> owner_;
};

}  // namespace velkor::boot::test
