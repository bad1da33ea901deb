#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace velkor::test {

// A JSON-RPC node of one chain on loopback that answers what a test tells it
// to: a few calls have quiet answers of an empty chain, and `answer` may
// give any reply (a "result" or an "error" member) for a method. For a reply
// a real node would not give.
class FakeNode {
 public:
  using Reply = nlohmann::json;  // the reply's members beside "jsonrpc" and "id"
  explicit FakeNode(std::int64_t chainId);
  ~FakeNode();
  FakeNode(const FakeNode&) = delete;
  FakeNode& operator=(const FakeNode&) = delete;

  [[nodiscard]] std::string url() const;
  // Writes a chains.json naming this node as the chain's, into `folder`.
  [[nodiscard]] std::filesystem::path writeManifest(const std::filesystem::path& folder) const;
  // From now on `method` is answered with `reply`.
  void answer(const std::string& method, Reply reply);
  // How often `method` was asked so far.
  [[nodiscard]] int asked(const std::string& method) const;

 private:
  void serve(int socket);
  [[nodiscard]] Reply replyTo(const std::string& method);

  std::int64_t chainId_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, Reply>> answers_;
  std::vector<std::string> asked_;
  LoopbackServer server_{[this](int socket) { serve(socket); }};
};

}  // namespace velkor::test
