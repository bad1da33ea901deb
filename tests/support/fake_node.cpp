/*
 * Answers JSON-RPC over HTTP with the replies a test has set or, failing those, with a few
 * built-in ones for a chain at block 0. On each connection `serve` takes one request at a time
 * from the byte stream, gets the reply's members from `replyTo` and adds the envelope. One mutex
 * guards the set answers and the record of asked methods, which the test's calls and the serving
 * side share.
 */
#include "support/fake_node.h"

#include <sys/socket.h>

#include <algorithm>
#include <fstream>

namespace velkor::test {

namespace {

// One HTTP request's body, or nothing when the peer closed.
bool readRequest(int socket, std::string& pending, std::string& body) {
  char chunk[4096];
  for (;;) {
    // Looks at the kept bytes before receiving: on a connection kept alive, the next request may
    // already be here, and `recv` would wait for more.
    const auto headerEnd = pending.find("\r\n\r\n");
    if (headerEnd != std::string::npos) {
      std::string head = pending.substr(0, headerEnd);
      std::transform(head.begin(), head.end(), head.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      const auto at = head.find("content-length:");
      // 15 is the length of "content-length:"; `stoul` skips the space after it. Without the
      // header the body is empty.
      const std::size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 15));
      // With the head ending at 100 and a length of 50, this waits for 154 bytes; whatever follows
      // them stays in `pending` for the next call.
      if (pending.size() >= headerEnd + 4 + length) {
        body = pending.substr(headerEnd + 4, length);
        pending.erase(0, headerEnd + 4 + length);
        return true;
      }
    }
    const ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    pending.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace

FakeNode::FakeNode(std::int64_t chainId) : chainId_(chainId) {}

FakeNode::~FakeNode() = default;

std::string FakeNode::url() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }

std::filesystem::path FakeNode::writeManifest(const std::filesystem::path& folder) const {
  const auto path = folder / "chains.json";
  std::ofstream(path)
      << nlohmann::json{{"chains", {{{"chainId", chainId_}, {"name", "Fake"}, {"url", url()}}}}}
             .dump();
  return path;
}

void FakeNode::answer(const std::string& method, Reply reply) {
  std::lock_guard lock(mutex_);
  answers_.emplace_back(method, std::move(reply));
}

int FakeNode::asked(const std::string& method) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count(asked_.begin(), asked_.end(), method));
}

FakeNode::Reply FakeNode::replyTo(const std::string& method) {
  std::lock_guard lock(mutex_);
  // Recorded before the lookup, so methods answered with an error count too.
  asked_.push_back(method);
  // Searched newest first, so a later answer for a method replaces an earlier one, and a set
  // answer goes before the built-in ones.
  for (auto it = answers_.rbegin(); it != answers_.rend(); ++it)
    if (it->first == method) return it->second;
  char chainId[24];
  std::snprintf(chainId, sizeof chainId, "0x%llx", static_cast<unsigned long long>(chainId_));
  if (method == "eth_chainId") return {{"result", chainId}};
  if (method == "eth_blockNumber" || method == "eth_getTransactionCount")
    return {{"result", "0x0"}};
  if (method == "eth_getBlockByNumber")
    return {{"result",
             {{"number", "0x0"},
              {"hash", "0x" + std::string(64, '1')},
              {"timestamp", "0x0"},
              {"transactions", nlohmann::json::array()}}}};
  if (method == "eth_getLogs") return {{"result", nlohmann::json::array()}};
  return {{"error", {{"code", -32601}, {"message", "the method " + method + " does not exist"}}}};
}

void FakeNode::serve(int socket) {
  std::string pending;
  std::string body;
  while (!server_.stopping() && readRequest(socket, pending, body)) {
    // With exceptions off, a body that is not JSON becomes a discarded value, not an object: its
    // method is empty and its id null, and it still gets a reply.
    const auto request = nlohmann::json::parse(body, nullptr, false);
    const std::string method =
        request.is_object() ? request.value("method", std::string()) : std::string();
    nlohmann::json reply = replyTo(method);
    reply["jsonrpc"] = "2.0";
    reply["id"] = request.is_object() && request.contains("id") ? request["id"] : nullptr;
    const std::string text = reply.dump();
    LoopbackServer::sendAll(
        socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                    std::to_string(text.size()) + "\r\nConnection: keep-alive\r\n\r\n" + text);
  }
}

}  // namespace velkor::test
