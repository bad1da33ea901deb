#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace velkor::test {

// A web server on loopback that answers each path with the whole HTTP
// answer a test gave it (status line, headers and body as written), or
// never answers a held path. Counts what it was asked. For the pages of this
// computer that previews read, and for the answers no real server gives.
class FakeSite {
 public:
  FakeSite() = default;
  FakeSite(const FakeSite&) = delete;
  FakeSite& operator=(const FakeSite&) = delete;

  // "http://127.0.0.1:PORT"
  [[nodiscard]] std::string origin() const;
  // `path` (with its query) is answered with exactly `answer`.
  void serve(const std::string& path, std::string answer);
  // A 200 answer of this type and body, with its length.
  void page(const std::string& path, const std::string& contentType, const std::string& body);
  // `path` is read but never answered (until the site goes).
  void hold(const std::string& path);
  // How often `path` was asked for so far.
  [[nodiscard]] int asked(const std::string& path) const;

 private:
  void answerOne(int socket);

  mutable std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::map<std::string, bool> held_;
  std::vector<std::string> asked_;
  LoopbackServer server_{[this](int socket) { answerOne(socket); }};
};

}  // namespace velkor::test
