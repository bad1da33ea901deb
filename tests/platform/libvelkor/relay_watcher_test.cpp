// The logged-in profile's relay thread wakes for work, not on a clock: an
// envelope is applied as it arrives, a change of the profile's own record
// goes out at once, and between its deadlines the thread sleeps.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "messenger_fixture.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/public_key.h"

namespace velkor::test {
namespace {

using namespace std::chrono_literals;

// True once `done` holds, checked every 20 ms for at most `limit`.
bool within(std::chrono::milliseconds limit, const std::function<bool()>& done) {
  return waitUntil(done, limit, 20ms);
}

class RelayWatcherTest : public MessengerTest {
 protected:
  // The profile's own record on the relay's board, as filed.
  [[nodiscard]] std::string ownRecord() const {
    const auto name = keys::toHex(keys::compressPublicKey(*keys::fromHex(me.chatPublicKey)));
    std::ifstream file(relay->path() / "profiles" / (name + ".env"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(RelayWatcherTest, AnEnvelopeIsAppliedAsItArrives) {
  const Json sent = peerAct({{"peer", "Carol"}, {"act", "message"}, {"text", "no flush needed"}});
  EXPECT_TRUE(within(5s, [&] {
    const Json found = rpc("zuvoext_messageByMessageID", Json::array({sent["messageId"]}));
    return found.contains("result") && found["result"].value("text", "") == "no flush needed";
  }));
}

// Presence off: nothing is due for half a minute (the next expiry), so the
// thread makes no pass at all; with presence on, only its republication
// (a third of the 30 s timeout) would be.
TEST_F(RelayWatcherTest, AtRestTheThreadMakesNoPassBetweenItsDeadlines) {
  std::this_thread::sleep_for(500ms);
  const long long before = VelkorTestRelayThreadPasses();
  std::this_thread::sleep_for(5s);
  EXPECT_EQ(VelkorTestRelayThreadPasses(), before);
}

class PresenceWatcherTest : public RelayWatcherTest {
 protected:
  void SetUp() override {
    RelayWatcherTest::SetUp();
    ::setenv("VELKOR_PRESENCE", "1", 1);
    // A pass with presence on publishes the record.
    VelkorTestFlushRelay();
  }
};

TEST_F(PresenceWatcherTest, TheOwnRecordGoesOutAsItChangesAndOtherwiseOnlyWhenDue) {
  ASSERT_FALSE(ownRecord().empty());
  const std::string before = ownRecord();
  (void)rpcResult("zuvoext_setUserDuduve", Json::array({3, "on a call"}));
  EXPECT_TRUE(within(2s, [&] { return ownRecord() != before; }));

  // Its own record's publication does not wake the thread again, and the
  // next republication is ten seconds away.
  std::this_thread::sleep_for(500ms);
  const long long passes = VelkorTestRelayThreadPasses();
  std::this_thread::sleep_for(4s);
  EXPECT_EQ(VelkorTestRelayThreadPasses(), passes);
}

}  // namespace
}  // namespace velkor::test
