#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "libvelkor_fixture.h"
#include "platform/libvelkor/peer_process.h"

namespace velkor::test {

// Profile A (this process) logged in with its messenger started, over a
// relay folder of its own.
class MessengerTest : public LibvelkorTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A built-in peer's act (VelkorTestPeerAct); fails the test on an error.
  Json peerAct(Json act);
  std::string peerKey(const std::string& name);
  // Sends a text to a chat and answers the reply's "result".
  Json sendText(const std::string& chatId, const std::string& text,
                const std::string& responseTo = "");
  // The newest message of a chat.
  Json newest(const std::string& chatId);
  // Signals of a type that arrived since the last clear.
  std::vector<Json> signalsOf(const std::string& type);

  std::unique_ptr<TempDir> relay;
  Created me;
};

// `unit` `times` over.
inline std::string repeated(const std::string& unit, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// Profile A as above and B, a standin_peer process, over the same relay.
class MessengerWithBobTest : public MessengerTest {
 protected:
  // How often `line` stands in B's standard error so far.
  std::size_t bobLogged(const std::string& line) {
    const std::string log = bob->standardError();
    std::size_t n = 0;
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
  }

  void SetUp() override {
    MessengerTest::SetUp();
    bob = std::make_unique<PeerProcess>(relay->path(), dir->path(), "Bob");
  }
  void TearDown() override {
    bob.reset();
    MessengerTest::TearDown();
  }

  std::unique_ptr<PeerProcess> bob;
};

}  // namespace velkor::test
