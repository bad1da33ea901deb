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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/relay_profile.h"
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
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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

std::vector<std::string> linesStarting(const std::string& result, const std::string& prefix) {
  std::vector<std::string> out;
  std::istringstream in(result);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

std::string lineAfter(const std::string& result, const std::string& prefix) {
  const auto lines = linesStarting(result, prefix);
  return lines.empty() ? std::string() : lines.front().substr(prefix.size());
}

TEST(PeerTextWalk, ANameAndAMessageWithMarkupArriveWhileTheWindowIsUpAndShowAsWritten) {
  TempDir relay("velkor-e2e-relay");
  ::chmod(relay.str().c_str(), 0700);
  CountingListener trap;
  const std::string address = "http://127.0.0.1:" + std::to_string(trap.port());
  const std::string name = "<img src=\"" + address + "/x.png\">Eve";
  const std::string text = "<img src=\"" + address + "/y.png\">hello from Eve";

  RelayProfile ann("E2E Ann", relay.path());
  Json create = ann.script("create");
  create["reportKey"] = true;
  const std::string created = ann.run(create, "onboarding");
  const std::string annKey = lineAfter(created, "chat key: ");
  ASSERT_EQ(annKey.rfind("0x", 0), 0u) << created;

  TempDir work("velkor-e2e-peer");
  PeerProcess eve(relay.path(), work.path(), "Eve");
  (void)eve.rpcResult("zuvoext_setDisplayName", Json::array({name}));

  Json login = ann.script("login");
  login["peerText"] = {{"peer", eve.chatKey},
                       {"marker", "Eve"},
                       {"message", text},
                       {"screenshot", (ann.work() / "peer-text.png").string()}};
  auto program = ann.start(login, "peer-text");
  ASSERT_TRUE(program->waitForOutput("velkor-e2e: waiting for the peer", std::chrono::seconds(120)))
      << program->standardOutput();
  (void)eve.rpcResult("zuvoext_sendChatMessage",
                      Json::array({{{"chatId", annKey},
                                    {"text", text},
                                    {"responseTo", ""},
                                    {"ensName", ""},
                                    {"sticker", {{"hash", ""}, {"pack", 0}}},
                                    {"contentType", 1},
                                    {"communityId", ""}}}));
  const std::string result = ann.finish(*program, std::chrono::seconds(240));

  const auto shown = linesStarting(result, "peer text: ");
  ASSERT_FALSE(shown.empty()) << result;
  bool nameInList = false;
  bool nameInChat = false;
  bool textShown = false;
  for (const auto& line : shown) {
    SCOPED_TRACE(line);
    if (line == "peer text: no toast" || line == "peer text: screenshot saved") continue;
    // The message body is rich text made from the message (the markup in
    // it is escaped); everything else is plain.
    if (line.find(" velkorTextMessage formatted ") == std::string::npos) {
      EXPECT_NE(line.find(" plain "), std::string::npos);
      EXPECT_EQ(line.find(" formatted "), std::string::npos);
    } else {
      EXPECT_NE(line.find("&lt;img"), std::string::npos);
      textShown = true;
    }
    nameInList |=
        line.rfind("peer text: chat list ", 0) == 0 && line.find(name) != std::string::npos;
    nameInChat |=
        line.rfind("peer text: open chat ", 0) == 0 && line.find(name) != std::string::npos;
  }
  EXPECT_TRUE(nameInList) << result;
  EXPECT_TRUE(nameInChat) << result;
  EXPECT_TRUE(textShown) << result;
  EXPECT_EQ(trap.connections(), 0);
}

}  // namespace
}  // namespace velkor::test
