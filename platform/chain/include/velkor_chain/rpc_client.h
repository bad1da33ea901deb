#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// A JSON-RPC client for one local chain node, over HTTP on loopback only.
namespace velkor::chain {

using Json = nlohmann::ordered_json;

// The node could not be reached or gave no readable answer.
class TransportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The node answered with a JSON-RPC error: its code, message and data (a
// call's revert data, say), null when it gave none.
class NodeError : public std::runtime_error {
 public:
  NodeError(const std::string& message, std::int64_t code, Json data = nullptr)
      : std::runtime_error(message), code_(code), data_(std::move(data)) {}
  [[nodiscard]] std::int64_t code() const { return code_; }
  [[nodiscard]] const Json& data() const { return data_; }

 private:
  std::int64_t code_;
  Json data_;
};

// True for "http://" + a loopback host (127.0.0.0/8, localhost, [::1]) + a port.
[[nodiscard]] bool isLoopbackUrl(const std::string& url);

// A node's reply text to `method` read: its "result" member (null when it
// has none); throws TransportError for a text that is no reply object or
// nests too deep, NodeError for the node's error. Each member is read by its
// type.
[[nodiscard]] Json readNodeReply(const std::string& method, std::string_view replyText);

// Owned by the chain set; one connection, reused while the node keeps it open;
// calls from several threads take turns.
class RpcClient {
 public:
  // Throws std::invalid_argument for a URL that is not a loopback http URL.
  explicit RpcClient(const std::string& url,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));
  ~RpcClient();
  RpcClient(const RpcClient&) = delete;
  RpcClient& operator=(const RpcClient&) = delete;

  // The "result" member of the reply; throws TransportError or NodeError.
  Json call(const std::string& method, const Json& params = Json::array());
  [[nodiscard]] const std::string& url() const { return url_; }

 private:
  struct Connection;
  std::string url_;
  std::string host_;
  std::string port_;
  std::string target_;
  std::chrono::milliseconds timeout_;
  std::mutex mutex_;
  std::unique_ptr<Connection> connection_;
  std::int64_t nextId_ = 1;
};

}  // namespace velkor::chain
