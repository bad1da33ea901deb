#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "json_util.h"
#include "secret_box.h"

namespace velkor::standin {

class Backend;
class Database;

// Connection string of a pairing: "vp1:" + base58 of version byte, IPv4
// address, port and a 32-byte one-time secret. The secret never travels:
// the receiver proves it knows it, and the profile is sent sealed with a key
// derived from it.
struct ConnectionString {
  std::uint32_t ipv4 = 0;  // host order
  std::uint16_t port = 0;
  secret_box::Key secret{};
};
[[nodiscard]] std::string formatConnectionString(const ConnectionString& cs);
// Empty text when valid, else the reason.
[[nodiscard]] std::string validateConnectionString(const std::string& text);
[[nodiscard]] std::optional<ConnectionString> parseConnectionString(const std::string& text);

// Sender side: serves one profile snapshot to one receiver on loopback.
class PairingServer : public std::enable_shared_from_this<PairingServer> {
 public:
  // `snapshot` holds the profile (secrets included); `ownerKeyUid` names the
  // profile that receives the receiver's installation.
  static std::shared_ptr<PairingServer> start(Json snapshot, std::string ownerKeyUid,
                                              int timeoutMs);
  ~PairingServer();

  [[nodiscard]] std::string connectionString() const { return connectionString_; }
  void stop();

 private:
  PairingServer() = default;
  void serve();
  bool serveOne(int fd);

  int listenFd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  Json snapshot_;
  std::string ownerKeyUid_;
  std::string dataDir_;
  int timeoutMs_ = 0;
  ConnectionString cs_;
  std::string connectionString_;
};

// Receiver side, blocking: fetches the profile and stores it under the data
// folder the configuration names. Returns the reply text.
[[nodiscard]] std::string receiveProfile(const std::string& connectionString, const Json& config);

// One stored installation of `owner`, in the shape the installation list
// answers; throws ApiError when there is none.
[[nodiscard]] Json installationOf(Database& db, const std::string& owner, const std::string& id);

// The snapshot a sender serves for the logged-in profile (lock held).
[[nodiscard]] Json profileSnapshot(Backend& backend, const std::string& password);

}  // namespace velkor::standin
