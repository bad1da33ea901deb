/*
 * Accepts connections on one thread and runs the handler for each on another, recording sockets
 * and threads under a mutex. The destructor relies on a strict order: end accepting, wake the
 * handlers, join them, then close. Sockets are closed only there, so a handler must not close its
 * own.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace velkor::test {

LoopbackServer::LoopbackServer(std::function<void(int socket)> serve) : serve_(std::move(serve)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still zero, so bind picks a free one and getsockname reads it back.
  socklen_t size = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("cannot listen on loopback");
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] {
    while (!stop_) {
      pollfd ready{listener_, POLLIN, 0};
      // The 50 ms limit lets the loop notice `stop_` when nobody connects.
      if (::poll(&ready, 1, 50) <= 0) continue;
      const int socket = ::accept(listener_, nullptr, nullptr);
      if (socket < 0) continue;
      std::lock_guard lock(mutex_);
      sockets_.push_back(socket);
      threads_.emplace_back([this, socket] { serve_(socket); });
    }
  });
}

LoopbackServer::~LoopbackServer() {
  stop_ = true;
  acceptor_.join();
  {
    // Shutdown ends a handler's blocked read, without which the joins below could wait for ever.
    std::lock_guard lock(mutex_);
    for (const int s : sockets_) ::shutdown(s, SHUT_RDWR);
  }
  for (auto& t : threads_) t.join();
  for (const int s : sockets_) ::close(s);
  ::close(listener_);
}

void LoopbackServer::sendAll(int socket, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would end
    // the process.
    const ssize_t n = ::send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace velkor::test
