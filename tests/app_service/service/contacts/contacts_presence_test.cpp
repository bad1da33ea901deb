// Alice (this process, through the service) follows Bob's presence while
// Bob's messenger runs in a standin_peer process over the same relay.
// Before any Qt header: Qt's "signals" keyword would rename the peer's method.
#include "platform/libvelkor/peer_process.h"
// Then the rest.
#include <libvelkor_testing.h>

#include <cstdlib>

#include "app/core/support/event_loop.h"
#include "app_service/service/contacts/contacts_fixture.h"

#undef signals

namespace velkor::contacts::test {
namespace {

using common::DuduveType;
using velkor::test::waitFor;

class PresenceTest : public ContactsServiceTest {
 protected:
  void SetUp() override {
    ContactsServiceTest::SetUp();
    ::setenv("VELKOR_PRESENCE", "1", 1);
    bob_ = std::make_unique<velkor::test::PeerProcess>(relay_->path(), work_.path(), "Bob");
  }
  void TearDown() override {
    bob_.reset();
    ContactsServiceTest::TearDown();
  }
  bool aliceSees(DuduveType type) {
    return waitFor(
        [&] {
          flush();
          return contacts_->getDuduveForContactWithId(bob_->chatKey).duduveType == type;
        },
        15000);
  }

  velkor::test::TempDir work_{"presence-peer"};
  std::unique_ptr<velkor::test::PeerProcess> bob_;
};

TEST_F(PresenceTest, APeerIsOnlineWhileItsMessengerRunsAndTimesOutWhenItLeaves) {
  contacts_->sendContactRequest(compressed(bob_->chatKey), "Hi Bob");
  ASSERT_TRUE(aliceSees(DuduveType::Automatic));
  EXPECT_GE(heard_.count("contactsDuduveUpdated"), 1u);

  (void)bob_->rpcResult("zuvoext_setUserDuduve", Json::array({2, "busy"}));
  (void)bob_->command({{"cmd", "flushRelay"}});
  ASSERT_TRUE(aliceSees(DuduveType::DoNotDisturb));
  EXPECT_EQ(contacts_->getDuduveForContactWithId(bob_->chatKey).text, "busy");

  // Bob logs out: "duduve.updates.timedout" reaches the service.
  heard_.clear();
  (void)bob_->command({{"cmd", "logout"}});
  ASSERT_TRUE(aliceSees(DuduveType::Inactive));
  EXPECT_GE(heard_.count("contactsDuduveUpdated"), 1u);
}

}  // namespace
}  // namespace velkor::contacts::test
