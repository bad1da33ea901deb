#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json_util.h"
#include "secret_box.h"
#include "sqlite_db.h"
#include "velkor_keys/bytes.h"

// The communities one profile knows, in the profile store (tables
// "community_*", keyed by the profile's key uid). Used with the backend lock
// held; one object per call.
namespace velkor::standin::community {

// Request states as the app reads them.
enum RequestState : int { kPending = 1, kDeclined = 2, kAccepted = 3, kCanceled = 4 };

// One community as this profile holds it: the description its control node
// signs and publishes, and this profile's own state of it.
struct Record {
  std::string id;    // "0x" + the community key, compressed
  Json description;  // id, clock, name, ..., members, categories, chats, banList
  bool joined = false;
  bool spectated = false;
  bool left = false;  // left by this profile; a stale description does not re-admit it
  bool muted = false;
  std::vector<std::string> mutedCategories;
  std::int64_t requestedToJoinAt = 0;
  bool historyArchiveSupportEnabled = false;
  bool controlNode = false;  // this profile holds the community key
};

// A request to join, as the control node received it or as this profile sent it.
struct Request {
  std::string id;
  std::string communityId;
  std::string publicKey;
  std::int64_t state = kPending;
  std::int64_t clock = 0;
  std::string ensName;
  bool mine = false;
};

class CommunityStore {
 public:
  CommunityStore(Database& db, std::string owner);

  [[nodiscard]] std::optional<Record> find(const std::string& id);
  // Throws ApiError when the community is not known here.
  [[nodiscard]] Record require(const std::string& id);
  [[nodiscard]] std::vector<Record> all();
  // The ids of the communities this profile looks at without being a member,
  // read without their descriptions.
  [[nodiscard]] std::vector<std::string> spectatedIds();
  void save(const Record& record);
  // Forgets the community with its key and its requests to join.
  void remove(const std::string& id);

  // The community key, sealed with the profile's data key.
  void saveKey(const std::string& id, const keys::Bytes& privateKey,
               const secret_box::Key& dataKey);
  [[nodiscard]] keys::Bytes loadKey(const std::string& id, const secret_box::Key& dataKey);

  [[nodiscard]] std::optional<Request> request(const std::string& id);
  [[nodiscard]] std::vector<Request> requests(const std::string& communityId, bool mine,
                                              std::optional<std::int64_t> state);
  [[nodiscard]] std::vector<Request> myRequests(std::int64_t state);
  void saveRequest(const Request& request);
  // The wallet accounts a request to join revealed to the control node.
  void saveRequestAccounts(const std::string& requestId, const std::vector<std::string>& accounts);
  [[nodiscard]] std::vector<std::string> requestAccounts(const std::string& requestId);

  static void ensureSchema(Database& db);

 private:
  [[nodiscard]] std::string keyPlace(const std::string& id) const;

  Database& db_;
  std::string owner_;
};

// "0x" + the compressed hex of a community key in any form; nullopt when the
// text is no key.
[[nodiscard]] std::optional<std::string> communityIdOf(const std::string& keyText);

}  // namespace velkor::standin::community
