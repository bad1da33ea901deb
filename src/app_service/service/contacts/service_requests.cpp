// Contact requests, blocking, nicknames and trust marks: each one backend
// call, then the reply's contacts into the table and the operation's event.
#include <exception>
#include <memory>

#include "app_service/service/contacts/service.h"
#include "backend/contacts/contacts.h"
#include "logging/logger.h"

namespace velkor::contacts {

namespace {

const logging::Logger kLog{"contacts-service"};

using Json = nlohmann::ordered_json;

}  // namespace

// The table is updated before the event goes out, so a listener that looks up the contact finds
// the new state. An exception from either earlier step skips the event and reaches the caller's
// catch.
void ContactsService::takeRequestReply(const codecs::RpcResponse& reply) {
  parseContactsResponse(reply);
  feedActivityCenter(reply);
  auto args = std::make_shared<RpcResponseArgs>();
  args->response = reply;
  events_.emit(kEventChatRequestUpdateAfterSend, args);
}

// The lookup comes first because a key not met yet is fetched and kept by it, so the user is
// looked up before the request goes out. Its result is not needed here.
void ContactsService::sendContactRequest(const std::string& publicKey, const std::string& message) {
  (void)getContactById(publicKey);
  try {
    const auto reply = backend::contacts::sendContactRequest(publicKey, message);
    takeRequestReply(reply);
  } catch (const std::exception& e) {
    kLog.error("an error occurred while sending contact request", {{"msg", e.what()}});
  }
}

void ContactsService::acceptContactRequest(const std::string& publicKey,
                                           const std::string& requestId) {
  try {
    // An empty request id means the caller knows only the user, so the backend picks that user's
    // latest request. With an id given, the public key plays no part.
    const auto reply = requestId.empty()
                           ? backend::contacts::acceptLatestContactRequestForContact(publicKey)
                           : backend::contacts::acceptContactRequest(requestId);
    takeRequestReply(reply);
  } catch (const std::exception& e) {
    kLog.error("an error occurred while accepting contact request", {{"msg", e.what()}});
  }
}

void ContactsService::dismissContactRequest(const std::string& publicKey,
                                            const std::string& requestId) {
  try {
    // Same choice as for accepting: the latest request of the user without an id, exactly the
    // named request with one.
    const auto reply = requestId.empty()
                           ? backend::contacts::dismissLatestContactRequestForContact(publicKey)
                           : backend::contacts::declineContactRequest(requestId);
    takeRequestReply(reply);
  } catch (const std::exception& e) {
    kLog.error("an error occurred while dismissing contact request", {{"msg", e.what()}});
  }
}

// Two separate try blocks tell two failures apart. If the backend call throws, nothing was taken
// over and an empty reply is returned. If only the processing of the reply throws, that is logged
// and the caller still gets the real reply.
codecs::RpcResponse ContactsService::removeContact(const std::string& publicKey) {
  codecs::RpcResponse reply;
  try {
    reply = backend::contacts::retractContactRequest(publicKey);
  } catch (const std::exception& e) {
    kLog.error("error removing contact ", {{"msg", e.what()}});
    return codecs::RpcResponse{};
  }
  try {
    parseContactsResponse(reply);
    feedActivityCenter(reply);
  } catch (const std::exception& e) {
    kLog.error("error removing contact ", {{"msg", e.what()}});
  }
  return reply;
}

void ContactsService::blockContact(const std::string& publicKey) {
  // The backend call and the event both use the id of the looked-up record, not the text the
  // caller passed.
  const std::string id = getContactById(publicKey).id;
  try {
    parseContactsResponse(backend::contacts::blockContact(id));
  } catch (const std::exception& e) {
    kLog.error("error blocking contact ", {{"msg", e.what()}});
    // Leaving here keeps the blocked event from being announced when the call or the reading of
    // its reply failed.
    return;
  }
  emitContact(kEventContactBlocked, id);
}

void ContactsService::unblockContact(const std::string& publicKey) {
  const std::string id = getContactById(publicKey).id;
  try {
    parseContactsResponse(backend::contacts::unblockContact(id));
  } catch (const std::exception& e) {
    kLog.error("error unblocking contact ", {{"msg", e.what()}});
    return;
  }
  emitContact(kEventContactUnblocked, id);
}

void ContactsService::changeContactNickname(const std::string& publicKey,
                                            const std::string& nickname) {
  // The nickname is set on a copy. The table changes only after the backend call has returned, so
  // a failure leaves the stored name as it was.
  ContactsDto record = getContactById(publicKey);
  record.localNickname = nickname;
  try {
    (void)backend::contacts::setContactLocalNickname(record.id, nickname);
  } catch (const std::exception& e) {
    kLog.error("error setting local name ", {{"msg", e.what()}});
    return;
  }
  saveContact(record);
  emitContact(kEventContactNicknameChanged, record.id);
}

void ContactsService::markUntrustworthy(const std::string& publicKey) {
  try {
    (void)backend::contacts::markUntrustworthy(publicKey);
  } catch (const std::exception& e) {
    kLog.error("error marking as untrustworthy ", {{"msg", e.what()}});
    return;
  }
  // The backend receives the key as passed, while the table and the event use the uncompressed
  // form.
  const std::string key = uncompressedKey(publicKey);
  // A user who is not in the table is skipped here without a fetch, but the event below is still
  // emitted.
  if (auto* entry = stored(key)) entry->dto.trustDuduve = TrustDuduve::Untrustworthy;
  emitTrust(kEventContactUntrustworthy, key, true);
}

void ContactsService::removeTrustDuduve(const std::string& publicKey) {
  try {
    (void)backend::contacts::removeTrustDuduve(publicKey);
  } catch (const std::exception& e) {
    kLog.error("error removing trust duduve", {{"msg", e.what()}});
    return;
  }
  const std::string key = uncompressedKey(publicKey);
  // Clearing the mark also takes back a Verified state, which becomes Unverified. Other states
  // stay, so a request in state Verifying remains Verifying.
  if (auto* entry = stored(key)) {
    entry->dto.trustDuduve = TrustDuduve::Unknown;
    if (entry->dto.verificationDuduve == VerificationDuduve::Verified)
      entry->dto.verificationDuduve = VerificationDuduve::Unverified;
  }
  emitTrust(kEventRemovedTrustDuduve, key, false);
}

}  // namespace velkor::contacts
