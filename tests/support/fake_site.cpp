/*
 * Serves prepared HTTP responses by request path, and an empty 404 for paths without one. Each
 * connection carries one request: `answerOne` reads its head, records the path, then sends the
 * answer and ends its sending side, unless the path is held. The mutex guards the answers, held
 * paths and record that the test's calls share with it.
 */
#include "support/fake_site.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>

namespace velkor::test {

namespace {}  // namespace

std::string FakeSite::origin() const {
  return "http://127.0.0.1:" + std::to_string(server_.port());
}

void FakeSite::serve(const std::string& path, std::string answer) {
  std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
}

void FakeSite::page(const std::string& path, const std::string& contentType,
                    const std::string& body) {
  serve(path, "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: " +
                  std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

void FakeSite::hold(const std::string& path) {
  std::lock_guard lock(mutex_);
  held_[path] = true;
}

int FakeSite::asked(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count(asked_.begin(), asked_.end(), path));
}

// One request per connection: its path decides the answer.
void FakeSite::answerOne(int socket) {
  std::string head;
  char chunk[4096];
  while (!server_.stopping() && head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    // Waits at most 50 ms at a time, so that a silent peer does not keep the loop from noticing
    // that the server is stopping.
    pollfd ready{socket, POLLIN, 0};
    if (::poll(&ready, 1, 50) <= 0) continue;
    const ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
    if (n <= 0) return;
    head.append(chunk, static_cast<std::size_t>(n));
  }
  const std::size_t start = head.find(' ');
  // "GET /a?b=1 HTTP/1.1" gives "/a?b=1": the query is part of the key.
  const std::size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
  if (end == std::string::npos) return;
  const std::string path = head.substr(start + 1, end - start - 1);
  std::string answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  bool held = false;
  {
    std::lock_guard lock(mutex_);
    // Recorded even for a held path, so a test can see that the request arrived.
    asked_.push_back(path);
    held = held_.count(path) != 0;
    if (const auto it = answers_.find(path); it != answers_.end()) answer = it->second;
  }
  if (held) return;  // the socket stays open until the site goes
  LoopbackServer::sendAll(socket, answer);
  ::shutdown(socket, SHUT_WR);
}

}  // namespace velkor::test
