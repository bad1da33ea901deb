// A peer's name and message carry markup with an image address on loopback.
// While one profile's window is up, both arrive from the other profile (a
// standin_peer process) through the relay: every element that shows them
// shows them as written, and nothing fetches from the address.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "platform/libvelkor/peer_process.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

using Json = nlohmann::json;

// Listens on 127.0.0.1 and only counts who connects.
class CountingListener {
 public:
  CountingListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // A loopback address off the list of sites link previews may read, so
    // that only markup that loads would reach it.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
          const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
          if (client >= 0) {
            ++connections_;
            ::close(client);
          }
        }
      }
    });
  }
  ~CountingListener() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  CountingListener(const CountingListener&) = delete;
  CountingListener& operator=(const CountingListener&) = delete;

  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] int connections() const { return connections_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

TEST(PeerTextWalk, ANameAndAMessageWithMarkupArriveWhileTheWindowIsUpAndShowAsWritten) {
  TempDir relay("velkor-e2e-relay");
  ::chmod(relay.str().c_str(), 0700);
  CountingListener trap;
  const std::string address = "http://127.0.0.2:" + std::to_string(trap.port());
  const std::string name = "<img src=\"" + address + "/x.png\">Eve";
  const std::string text = "<img src=\"" + address + "/y.png\">hello from Eve";

  RelayProfile ann("E2E Ann", relay.path());
  const Json created = ann.run(ann.script("create"), "onboarding");
  ASSERT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  const std::string annKey = seen(created, "profile", "pubKey").get<std::string>();
  ASSERT_EQ(annKey.rfind("0x", 0), 0u) << created.dump(2);

  TempDir work("velkor-e2e-peer");
  PeerProcess eve(relay.path(), work.path(), "Eve");
  (void)eve.rpcResult("zuvoext_setDisplayName", nlohmann::ordered_json::array({name}));

  Json login = ann.script("login");
  login["peerText"] = {{"peer", eve.chatKey}, {"marker", "Eve"}, {"message", text}};
  login["screenshots"] = ann.work().string();
  auto program = ann.start(login, "peer-text");
  ASSERT_TRUE(program->waitForOutput("velkor-e2e: waiting for the peer", std::chrono::seconds(120)))
      << program->standardOutput();
  (void)eve.rpcResult("zuvoext_sendChatMessage",
                      nlohmann::ordered_json::array({{{"chatId", annKey},
                                                      {"text", text},
                                                      {"responseTo", ""},
                                                      {"ensName", ""},
                                                      {"sticker", {{"hash", ""}, {"pack", 0}}},
                                                      {"contentType", 1},
                                                      {"communityId", ""}}}));
  const Json result = ann.finish(*program, std::chrono::seconds(240));
  ASSERT_EQ(outcomeOf(result), "MAIN_STATE_REACHED") << result.dump(2);

  // Where each shows, the name as written; the message body is rich text
  // made from the message, with the markup in it escaped; all else is plain.
  const auto holdsName = [&](const Json& shown) {
    for (const Json& element : shown) {
      if (element["text"] == name) return true;
    }
    return false;
  };
  bool bodyShown = false;
  for (const char* where : {"toast", "chatList", "openChat"}) {
    const Json shown = seen(result, "peerText", where);
    SCOPED_TRACE(where);
    ASSERT_TRUE(shown.is_array()) << result.dump(2);
    EXPECT_TRUE(holdsName(shown)) << shown.dump(2);
    for (const Json& element : shown) {
      SCOPED_TRACE(element.dump());
      if (element["element"] == "velkorTextMessage") {
        EXPECT_NE(element["text"].get<std::string>().find("&lt;img"), std::string::npos);
        bodyShown = true;
      } else {
        EXPECT_EQ(element["plain"], true);
      }
    }
  }
  EXPECT_TRUE(bodyShown) << result.dump(2);
  EXPECT_EQ(trap.connections(), 0);
}

}  // namespace
}  // namespace velkor::test
