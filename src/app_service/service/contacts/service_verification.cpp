// Identity verification: the requests other users sent (kept in the table of
// received requests) and the outcome of the user's own (kept in the other
// user's contact record).
#include <chrono>
#include <exception>
#include <memory>
#include <stdexcept>

#include "app_service/service/contacts/service.h"
#include "backend/contacts/contacts.h"
#include "logging/logger.h"

namespace velkor::contacts {

namespace {

const logging::Logger kLog{"contacts-service"};

using Json = nlohmann::ordered_json;

// The request of a result; anything but an object is the empty request.
VerificationRequest requestOf(const codecs::RpcResponse& reply) {
  if (!reply.result || !reply.result->is_object()) return {};
  return toVerificationRequest(*reply.result);
}

// The current time in milliseconds, cut down to a full second: 1700000000987 becomes
// 1700000000000.
std::int64_t nowMillisWholeSeconds() {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  return static_cast<std::int64_t>(seconds) * 1000;
}

}  // namespace

// Returns copies, so changing them does not touch the table. The order is that of an unordered map
// and must not be relied on.
std::vector<VerificationRequest> ContactsService::getReceivedVerificationRequests() const {
  std::vector<VerificationRequest> out;
  out.reserve(receivedIdentityRequests_.size());
  for (const auto& [key, request] : receivedIdentityRequests_) out.push_back(request);
  return out;
}

// Asks the backend on every call and stores nothing. A failed call and an answer without a request
// both give the empty request, so the caller cannot tell them apart.
VerificationRequest ContactsService::getVerificationRequestSentTo(const std::string& publicKey) {
  try {
    return requestOf(backend::contacts::getVerificationRequestSentTo(publicKey));
  } catch (const std::exception& e) {
    kLog.error("error obtaining verification request", {{"errDesription", e.what()}});
    return {};
  }
}

// Answers from the table when it can and asks the backend only on a miss.
VerificationRequest ContactsService::getVerificationRequestFrom(const std::string& publicKey) {
  const std::string key = uncompressedKey(publicKey);
  if (const auto it = receivedIdentityRequests_.find(key); it != receivedIdentityRequests_.end())
    return it->second;
  try {
    const auto reply = backend::contacts::getVerificationRequestFrom(publicKey);
    // An answer without a request is not stored, so the next call asks the backend again.
    if (!reply.result || !reply.result->is_object()) return {};
    VerificationRequest request = toVerificationRequest(*reply.result);
    // Stored under the uncompressed key, the same form the lookup above uses, so a later call
    // finds it whichever form of the key is passed.
    receivedIdentityRequests_[key] = request;
    return request;
  } catch (const std::exception& e) {
    kLog.error("error obtaining verification request", {{"errDesription", e.what()}});
    return {};
  }
}

void ContactsService::setOutgoingVerification(const std::string& publicKey,
                                              VerificationDuduve duduve) {
  ContactsDto record = getContactById(publicKey);
  // A record without an id stands for an unknown user; saving it would file the state under no
  // one.
  if (record.id.empty()) return;
  record.verificationDuduve = duduve;
  saveContact(record);
}

void ContactsService::sendVerificationRequest(const std::string& publicKey,
                                              const std::string& challenge) {
  try {
    // The backend goes first: if it throws, neither the record nor the listeners hear of a
    // request. The record is changed before the event, so listeners already see Verifying.
    const auto reply = backend::contacts::sendVerificationRequest(publicKey, challenge);
    setOutgoingVerification(publicKey, VerificationDuduve::Verifying);
    emitContact(kEventVerificationRequestSent, uncompressedKey(publicKey));
    feedActivityCenter(reply);
  } catch (const std::exception& e) {
    kLog.error("Error sending verification request", {{"msg", e.what()}});
  }
}

void ContactsService::cancelVerificationRequest(const std::string& publicKey) {
  try {
    // Cancelling works by request id, and ids of sent requests are not kept here, so the request
    // is first looked up by the user's key.
    const VerificationRequest sent =
        requestOf(backend::contacts::getVerificationRequestSentTo(publicKey));
    const auto reply = backend::contacts::cancelVerificationRequest(sent.id);
    setOutgoingVerification(publicKey, VerificationDuduve::Unverified);
    emitContact(kEventVerificationRequestCancelled, uncompressedKey(publicKey));
    feedActivityCenter(reply);
  } catch (const std::exception& e) {
    kLog.error("Error canceling verification request", {{"msg", e.what()}});
  }
}

// The common part of both verdicts. It does not catch: an exception from the backend passes to
// verifiedTrusted or verifiedUntrustworthy, which log it, and then no mark is set and no event is
// sent.
void ContactsService::markVerdict(const std::string& publicKey, bool trusted) {
  const VerificationRequest sent =
      requestOf(backend::contacts::getVerificationRequestSentTo(publicKey));
  const auto reply = trusted ? backend::contacts::verifiedTrusted(sent.id)
                             : backend::contacts::verifiedUntrustworthy(sent.id);
  feedActivityCenter(reply);
  const std::string key = uncompressedKey(publicKey);
  // The entry is changed in place and only if present; unlike setOutgoingVerification, this does
  // not fetch an unknown user. The events follow in either case.
  if (auto* entry = stored(key)) {
    // The verdict is written to two fields of separate enum types, the trust mark and the
    // verification state, and both must agree.
    entry->dto.trustDuduve = trusted ? TrustDuduve::Trusted : TrustDuduve::Untrustworthy;
    entry->dto.verificationDuduve =
        trusted ? VerificationDuduve::Trusted : VerificationDuduve::Untrustworthy;
  }
  if (trusted) {
    emitTrust(kEventContactTrusted, key, false);
  } else {
    emitTrust(kEventContactUntrustworthy, key, true);
  }
  // Sent after the trust event for both verdicts: here verified means that the check has ended,
  // not that it ended well.
  emitContact(kEventContactVerified, key);
}

void ContactsService::verifiedTrusted(const std::string& publicKey) {
  try {
    markVerdict(publicKey, true);
  } catch (const std::exception& e) {
    kLog.error("error verified trusted request", {{"msg", e.what()}});
  }
}

void ContactsService::verifiedUntrustworthy(const std::string& publicKey) {
  try {
    markVerdict(publicKey, false);
  } catch (const std::exception& e) {
    kLog.error("error verified untrustworthy request", {{"msg", e.what()}});
  }
}

// Throws where getVerificationRequestFrom would ask the backend, so declining or accepting an
// unknown request ends in the caller's catch before any backend call. The result is a copy that
// callers change and write back.
VerificationRequest ContactsService::requireReceived(const std::string& key) const {
  const auto it = receivedIdentityRequests_.find(key);
  if (it == receivedIdentityRequests_.end())
    throw std::runtime_error("No verification request for public key: `" + key + "`");
  return it->second;
}

void ContactsService::declineVerificationRequest(const std::string& publicKey) {
  try {
    const std::string key = uncompressedKey(publicKey);
    VerificationRequest request = requireReceived(key);
    const auto reply = backend::contacts::declineVerificationRequest(request.id);
    // The request stays in the table with its new state and is not erased, so
    // getReceivedVerificationRequests still returns it.
    request.duduve = VerificationDuduve::Declined;
    receivedIdentityRequests_[key] = request;
    emitContact(kEventVerificationRequestDeclined, key);
    feedActivityCenter(reply);
  } catch (const std::exception& e) {
    kLog.error("error declining contact verification request", {{"msg", e.what()}});
  }
}

void ContactsService::acceptVerificationRequest(const std::string& publicKey,
                                                const std::string& answer) {
  try {
    const std::string key = uncompressedKey(publicKey);
    VerificationRequest request = requireReceived(key);
    const auto reply = backend::contacts::acceptVerificationRequest(request.id, answer);
    // The answer, state and reply time are filled in on the copy after the backend has accepted,
    // then stored in one step. A failed call therefore leaves the stored request unanswered.
    request.duduve = VerificationDuduve::Verified;
    request.response = answer;
    request.repliedAt = nowMillisWholeSeconds();
    receivedIdentityRequests_[key] = request;
    // This event carries the whole request, answer included, where declining sends only the
    // contact's key.
    auto args = std::make_shared<VerificationRequestArgs>();
    args->verificationRequest = request;
    events_.emit(kEventVerificationRequestAccepted, args);
    feedActivityCenter(reply);
  } catch (const std::exception& e) {
    kLog.error("error accepting contact verification request", {{"msg", e.what()}});
  }
}

}  // namespace velkor::contacts
