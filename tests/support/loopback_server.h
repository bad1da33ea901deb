#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velkor::test {

// A listener on 127.0.0.1 at a free port that hands each connection to
// `serve` on a thread of its own. Going, it stops accepting, shuts every
// connection down and waits for the threads. An owner keeps it as its last
// member, so that `serve` never runs on a half-gone owner.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::function<void(int socket)> serve);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  [[nodiscard]] std::uint16_t port() const { return port_; }
  // Sends all of `text`, or as much as the peer takes before it goes.
  static void sendAll(int socket, const std::string& text);
  // True once the server is going: a connection's loop ends then.
  [[nodiscard]] bool stopping() const { return stop_; }

 private:
  std::function<void(int)> serve_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<int> sockets_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

}  // namespace velkor::test
