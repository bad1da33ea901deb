#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json_util.h"
#include "sqlite_db.h"

// The contact table of one profile (tables "contact_*", keyed by the
// profile's key uid): what the profile decided about each peer and what the
// peer told it, the contact requests both ways and the identity-verification
// requests both ways. Used with the backend lock held; one object per call.
namespace velkor::standin::messenger {

// contactRequestState numbers.
enum RequestState : int { kNone = 0, kMutual = 1, kSent = 2, kReceived = 3, kDismissed = 4 };
// verification_duduve numbers.
enum Verification : int {
  kUnverified = 0,
  kVerifying = 1,
  kVerified = 2,
  kDeclined = 3,
  kCanceled = 4,
  kTrusted = 5,
  kUntrustworthy = 6,
};
// Trust mark numbers.
enum Trust : int { kTrustUnknown = 0, kTrustTrusted = 1, kTrustUntrustworthy = 2 };

struct ContactFlags {
  std::string key;
  bool added = false;
  bool hasAddedUs = false;
  bool blocked = false;
  bool removed = false;
  std::string nickname;
  int trust = kTrustUnknown;
  int verification = kUnverified;
  int requestState = kNone;
  std::string bio;
  Json socialLinks = Json::array();
  Json images = Json::object();  // {"thumbnail": file URL, "large": file URL}
  std::int64_t updated = 0;
};

// State of a contact request.
enum ContactRequestStatus : int {
  kRequestPending = 1,
  kRequestAccepted = 2,
  kRequestDeclined = 3,
  kRequestRetracted = 4,
};

struct ContactRequest {
  std::string id;
  std::string peer;
  bool outgoing = false;
  std::string messageId;
  int status = kRequestPending;
  std::int64_t clock = 0;
};

struct VerificationRequestRow {
  std::string id;
  std::string from;
  std::string to;
  std::string challenge;
  std::int64_t requestedAt = 0;
  std::string response;
  std::int64_t repliedAt = 0;
  int state = kVerifying;
};

class ContactStore {
 public:
  ContactStore(Database& db, std::string owner);

  // The row of a key, or a fresh one (not stored) when there is none.
  [[nodiscard]] ContactFlags flags(const std::string& key);
  [[nodiscard]] bool known(const std::string& key);
  void save(ContactFlags flags);
  [[nodiscard]] std::vector<std::string> keys();
  [[nodiscard]] bool isBlocked(const std::string& key);

  void saveRequest(const ContactRequest& request);
  [[nodiscard]] std::optional<ContactRequest> request(const std::string& id);
  // The newest request with the peer in one direction that is still pending.
  [[nodiscard]] std::optional<ContactRequest> latestPending(const std::string& peer, bool outgoing);

  void saveVerification(const VerificationRequestRow& row);
  [[nodiscard]] std::optional<VerificationRequestRow> verification(const std::string& id);
  // The newest request from `from` to `to`.
  [[nodiscard]] std::optional<VerificationRequestRow> latestVerification(const std::string& from,
                                                                         const std::string& to);
  // The newest request from each peer to `me`.
  [[nodiscard]] std::vector<VerificationRequestRow> receivedVerifications(const std::string& me);

  [[nodiscard]] static Json verificationJson(const VerificationRequestRow& row);

  static void ensureSchema(Database& db);

 private:
  Database& db_;
  std::string owner_;
};

}  // namespace velkor::standin::messenger
