// Contacts of the profile: the records of the relay peers with what the
// profile decided about each, contact requests and identity verification
// both ways over the relay, and the local ENS name table.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

#include "activity_center_store.h"
#include "backend.h"
#include "messenger/activity_notify.h"
#include "messenger/contact_notices.h"
#include "messenger/contact_store.h"
#include "messenger/messenger.h"
#include "relay/envelope.h"
#include "relay/presence.h"
#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

using messenger::ContactFlags;
using messenger::ContactRequest;
using messenger::ContactStore;
using messenger::Messenger;
using messenger::VerificationRequestRow;
using rpc::intParam;
using rpc::textParam;

namespace {

using namespace messenger;  // the state numbers

// Unlike memberParam, which reports a malformed parameter as invalid, this gives a general error
// that repeats the rejected text.
std::string keyParam(const std::string& text) {
  const auto key = canonicalKey(text);
  if (!key) throw ApiError("not a chat key: " + text);
  return *key;
}

// The "id" (and optional other member) of the object in params[0].
std::string memberParam(const Json& params, const char* member) {
  // Tests the shape step by step, since reading params[0] needs a non-empty array and the lookup
  // an object. An empty text passes.
  if (!params.is_array() || params.empty() || !params[0].is_object())
    throw ApiError("parameter 1 must be an object", rpc::kInvalidParams);
  const auto it = params[0].find(member);
  if (it == params[0].end() || !it->is_string())
    throw ApiError(std::string("parameter 1 lacks \"") + member + "\"", rpc::kInvalidParams);
  return it->get<std::string>();
}

// Gives an empty id its own error, apart from the one for an id that is not found.
std::string requestIdParam(const std::string& id) {
  if (id.empty()) throw ApiError("the request id is empty");
  return id;
}

// The reply of the contact-request methods.
Json requestReply(Messenger& m, const std::string& peer) {
  // Reads contact and chat back from the store, so callers use it after their commit. A chat with
  // the peer is found under the peer's key; if there is none, "chats" stays an empty list.
  Json reply = {{"contacts", Json::array({m.store().contactJson(peer)})},
                {"chats", Json::array()},
                {"messages", Json::array()},
                {"activityCenterNotifications", Json::array()}};
  if (const auto chat = m.store().chat(peer)) reply["chats"].push_back(m.store().chatJson(*chat));
  return reply;
}

Json contactsReply(Messenger& m, const std::string& peer) {
  return Json{{"contacts", Json::array({m.store().contactJson(peer)})}};
}

// Checks first, then stores, then posts. The own key, a missing signing key and a blocked contact
// are refused before anything changes; the post follows the commit, and its result does not alter
// what was stored.
Json sendRequest(Messenger& m, const std::string& peer, const std::string& text) {
  if (peer == m.profile().chatKey) throw ApiError("a profile cannot add itself");
  (void)m.signingKey();
  ContactStore contacts(m.store().db(), m.profile().keyUid);
  ContactFlags f = contacts.flags(peer);
  if (f.blocked) throw ApiError("the contact is blocked");
  f.added = true;
  f.removed = false;
  // If the peer has added this profile already, the request makes the contact mutual at once;
  // otherwise it stays at sent.
  f.requestState = f.hasAddedUs ? kMutual : kSent;
  // One id serves both as the request id and as the id of the chat message that shows it.
  // answerRequest later finds that message through the request's messageId.
  const std::string id = relay::newId();
  Message message;
  {
    Transaction tx(m.store().db());
    // Comes first in the transaction, because the request record below takes over the clock that
    // the message was given.
    message = storeRequestMessage(m.store(), peer, m.profile().chatKey, id, text, true);
    contacts.saveRequest({id, peer, true, id, kRequestPending, message.clock});
    // An answer to the peer's own pending request accepts it.
    if (auto incoming = contacts.latestPending(peer, false)) {
      incoming->status = kRequestAccepted;
      contacts.saveRequest(*incoming);
    }
    contacts.save(f);
    tx.commit();
  }
  (void)m.postTo(peer, "contactRequest", {{"requestId", id}, {"text", text}});
  Json reply = requestReply(m, peer);
  reply["messages"].push_back(m.store().messageJson(message));
  return reply;
}

// `notify`: the request's notification is updated here too (not when the
// activity centre's own decision on it is the caller).
Json answerRequest(Messenger& m, ContactRequest r, bool accept, bool notify = true) {
  ContactStore contacts(m.store().db(), m.profile().keyUid);
  // Only an incoming request that is still pending can be answered, so a second answer to the same
  // request fails here and posts nothing.
  if (r.outgoing || r.status != kRequestPending)
    throw ApiError("the request is not waiting for an answer");
  ContactFlags f = contacts.flags(r.peer);
  r.status = accept ? kRequestAccepted : kRequestDeclined;
  if (accept) {
    f.added = true;
    f.removed = false;
    f.requestState = kMutual;
  } else {
    // Declining changes just the request state; `added` and `removed` keep what they held before.
    f.requestState = kDismissed;
  }
  {
    // The request and the contact's flags are saved together, so an accepted request is not stored
    // beside a contact that still counts as not added.
    Transaction tx(m.store().db());
    contacts.saveRequest(r);
    contacts.save(f);
    tx.commit();
  }
  (void)m.postTo(r.peer, accept ? "contactAccept" : "contactDecline", {{"requestId", r.id}});
  Json reply = requestReply(m, r.peer);
  // If the message of the request is gone, only the notification is skipped; the answer has been
  // stored and posted by then. Exactly one of the last two arguments is true.
  if (const auto message = m.store().message(r.messageId); message && notify)
    notifyActivity(m.backend(), reply, requestNotice(m.store(), *message, accept, !accept));
  return reply;
}

ContactRequest knownRequest(Messenger& m, const std::string& id) {
  auto r = ContactStore(m.store().db(), m.profile().keyUid).request(requestIdParam(id));
  if (!r) throw ApiError("no contact request with this id");
  return *r;
}

// The false asks for incoming requests; retract passes true for its own. Since just pending ones
// are found, a contact whose requests are all answered gives the error.
ContactRequest latestFrom(Messenger& m, const std::string& peer) {
  auto r = ContactStore(m.store().db(), m.profile().keyUid).latestPending(peer, false);
  if (!r) throw ApiError("no contact request from this contact");
  return *r;
}

// Takes back the profile's side of the relation. Whether the peer has added this profile is left
// as it was.
Json retract(Messenger& m, const std::string& peer) {
  ContactStore contacts(m.store().db(), m.profile().keyUid);
  ContactFlags f = contacts.flags(peer);
  f.added = false;
  f.removed = true;
  f.requestState = kNone;
  {
    Transaction tx(m.store().db());
    // Saving each request as retracted is what ends the loop: the next lookup no longer finds it
    // as pending. Several open requests to one peer are thus all closed.
    while (auto r = contacts.latestPending(peer, true)) {
      r->status = kRequestRetracted;
      contacts.saveRequest(*r);
    }
    contacts.save(f);
    tx.commit();
  }
  (void)m.postTo(peer, "contactRetract", Json::object());
  return requestReply(m, peer);
}

// Changes the blocked flag alone, so the request state and the trust decision are still there
// after unblocking.
Json setBlocked(Messenger& m, const std::string& peer, bool blocked) {
  ContactStore contacts(m.store().db(), m.profile().keyUid);
  ContactFlags f = contacts.flags(peer);
  f.blocked = blocked;
  contacts.save(f);
  // The peer is told of blocking but not of unblocking.
  if (blocked) (void)m.postTo(peer, "contactBlock", Json::object());
  Json reply = contactsReply(m, peer);
  if (const auto chat = m.store().chat(peer))
    reply["chats"] = Json::array({m.store().chatJson(*chat)});
  return reply;
}

// Loads the whole record, lets `f` change its fields and saves it, so fields that `f` does not
// touch keep their values. Nothing is posted to the peer: nickname and trust marks stay local.
Json updateFlags(Messenger& m, const std::string& peer,
                 const std::function<void(ContactFlags&)>& f) {
  ContactStore contacts(m.store().db(), m.profile().keyUid);
  ContactFlags flags = contacts.flags(peer);
  f(flags);
  contacts.save(flags);
  return contactsReply(m, peer);
}

// Verification.

Json verificationReply(Messenger& m, const VerificationRequestRow& row, const std::string& peer) {
  Json reply = {{"verificationRequests", Json::array({ContactStore::verificationJson(row)})},
                {"activityCenterNotifications", Json::array()}};
  // A notification belongs just to a request made to this profile. For its own requests the list
  // stays empty.
  if (row.to == m.profile().chatKey)
    notifyActivity(m.backend(), reply, verificationNotice(row, peer));
  return reply;
}

VerificationRequestRow knownVerification(Messenger& m, const std::string& id) {
  auto row = ContactStore(m.store().db(), m.profile().keyUid).verification(requestIdParam(id));
  if (!row) throw ApiError("no verification request with this id");
  return *row;
}

// The new request starts in kVerifying, on the row and on the contact's flags alike.
// answerVerification accepts a row in that state and no other.
Json sendVerification(Messenger& m, const std::string& peer, const std::string& challenge) {
  if (peer == m.profile().chatKey) throw ApiError("a profile cannot verify itself");
  if (challenge.empty()) throw ApiError("the challenge is empty");
  (void)m.signingKey();
  ContactStore contacts(m.store().db(), m.profile().keyUid);
  VerificationRequestRow row;
  row.id = relay::newId();
  row.from = m.profile().chatKey;
  row.to = peer;
  row.challenge = challenge;
  row.requestedAt = nowMillis();
  row.state = kVerifying;
  ContactFlags f = contacts.flags(peer);
  f.verification = kVerifying;
  {
    // Row and flags are committed together and before the post, so a request that the peer gets is
    // already known here.
    Transaction tx(m.store().db());
    contacts.saveVerification(row);
    contacts.save(f);
    tx.commit();
  }
  (void)m.postTo(peer, "verificationRequest",
                 {{"id", row.id}, {"challenge", challenge}, {"requestedAt", row.requestedAt}});
  return verificationReply(m, row, peer);
}

// The profile's own request to a peer, moved by `change`, told to the peer as `kind`.
Json ownVerification(Messenger& m, const std::string& id, const std::string& kind,
                     const std::function<void(VerificationRequestRow&, ContactFlags&)>& change) {
  // Common path for cancelling and judging. `change` edits the local copies before the transaction
  // starts; if it throws, as the verdict does for an unanswered request, nothing has been stored
  // or posted.
  VerificationRequestRow row = knownVerification(m, id);
  // Only the side that asked may cancel or judge, so the contact whose flags change is the
  // receiver of the request.
  if (row.from != m.profile().chatKey) throw ApiError("the request was not sent by this profile");
  ContactStore contacts(m.store().db(), m.profile().keyUid);
  ContactFlags f = contacts.flags(row.to);
  change(row, f);
  {
    Transaction tx(m.store().db());
    contacts.saveVerification(row);
    contacts.save(f);
    tx.commit();
  }
  Json body = {{"id", row.id}};
  // Just the outcome tells the peer a verdict; a cancellation carries the id alone.
  if (kind == "verificationOutcome") body["trusted"] = row.state == kTrusted;
  (void)m.postTo(row.to, kind, body);
  Json reply = verificationReply(m, row, row.to);
  reply["contacts"] = Json::array({m.store().contactJson(row.to)});
  return reply;
}

Json verdict(Messenger& m, const std::string& id, bool trusted) {
  return ownVerification(m, id, "verificationOutcome",
                         [trusted](VerificationRequestRow& row, ContactFlags& f) {
                           // Here kVerified means that an answer has come, not that it was
                           // believed. The verdict moves the row on to kTrusted or kUntrustworthy,
                           // so a second verdict on the same request is refused.
                           if (row.state != kVerified)
                             throw ApiError("the request has not been answered");
                           row.state = trusted ? kTrusted : kUntrustworthy;
                           f.verification = row.state;
                           // The verdict is kept twice on the contact: as the state of the
                           // verification, and as the trust mark that can also be set without any
                           // verification.
                           f.trust = trusted ? kTrustTrusted : kTrustUntrustworthy;
                         });
}

// A request sent to this profile, answered or declined.
Json answerVerification(Messenger& m, const std::string& id, const std::string* response) {
  // A null `response` means declined. The pointer keeps that apart from an empty text, which
  // counts as an answer.
  VerificationRequestRow row = knownVerification(m, id);
  if (row.to != m.profile().chatKey) throw ApiError("the request was not sent to this profile");
  if (row.state != kVerifying) throw ApiError("the request is not waiting for an answer");
  if (response != nullptr) {
    row.response = *response;
    row.repliedAt = nowMillis();
    row.state = kVerified;
  } else {
    row.state = kDeclined;
  }
  // The row is the one thing to save; the contact's flags are left alone, because answering a
  // challenge says nothing about trust in the peer who asked.
  ContactStore(m.store().db(), m.profile().keyUid).saveVerification(row);
  Json body = {{"id", row.id}};
  if (response != nullptr) {
    body["response"] = row.response;
    body["repliedAt"] = row.repliedAt;
  }
  (void)m.postTo(row.from, response != nullptr ? "verificationAnswer" : "verificationDecline",
                 body);
  return verificationReply(m, row, row.from);
}

Json verificationOrNull(const std::optional<VerificationRequestRow>& row) {
  return row ? ContactStore::verificationJson(*row) : Json(nullptr);
}

// The local ENS table: {"<chainId>": {"<name>": {"publicKey", "address"}}}
// in a file beside the profiles.
std::mutex& ensMutex() {
  static std::mutex m;
  return m;
}

std::filesystem::path ensTableFile(Backend& b) { return b.dataDir() / "ens-names.json"; }

// Callers hold ensMutex. A missing file counts as an empty table, and so does one that does not
// parse: with exceptions switched off the parser returns a discarded value, which is no object.
Json readEnsTable(Backend& b) {
  std::ifstream in(ensTableFile(b));
  if (!in) return Json::object();
  Json table = Json::parse(in, nullptr, false);
  return table.is_object() ? table : Json::object();
}

}  // namespace

// Looks up one member of one entry, such as "address". A chain, name or member that is not there,
// or has the wrong type, gives an empty text instead of an error.
Json testEnsEntry(Backend& b, const Json& params, const char* member) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string name = textParam(params, 1);
  std::lock_guard lock(ensMutex());
  const Json table = readEnsTable(b);
  // JSON object keys are texts, so chain 1 is found under "1".
  const auto chain = table.find(std::to_string(chainId));
  if (chain == table.end() || !chain->is_object()) return "";
  const auto entry = chain->find(name);
  if (entry == chain->end() || !entry->is_object()) return "";
  const auto value = entry->find(member);
  return value != entry->end() && value->is_string() ? *value : Json("");
}

// The lock spans reading, changing and writing, so two calls within the process cannot overwrite
// each other's entry.
void setEnsName(Backend& b, std::int64_t chainId, const std::string& name,
                const std::string& publicKey, const std::string& address) {
  std::lock_guard lock(ensMutex());
  Json table = readEnsTable(b);
  // Creates the chain's object if it is missing and replaces a name that is already there. Chain 5
  // with the name "a.eth" ends up as {"5": {"a.eth": {...}}}.
  table[std::to_string(chainId)][name] = {{"publicKey", publicKey}, {"address", address}};
  std::ofstream out(ensTableFile(b), std::ios::trunc);
  out << table.dump(2);
  if (!out) throw ApiError("cannot write the ENS table");
}

void addContactMethods(RpcTable& t) {
  t["zuvoext_contacts"] = [](Backend& b, const Json&) -> Json {
    Messenger m(b);
    Json out = Json::array();
    // Joins two sources: the peers the messenger store knows, then the keys for which ContactStore
    // holds a record. The search keeps a key found in both from being listed twice.
    std::vector<std::string> keys = m.store().peers();
    for (const auto& key : ContactStore(m.store().db(), m.profile().keyUid).keys())
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    for (const auto& key : keys) out.push_back(m.store().contactJson(key));
    return out;
  };
  t["zuvoext_getContactByID"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    // A text that is no key gives null here, where the methods built on keyParam throw.
    const auto key = canonicalKey(textParam(params, 0));
    return key ? m.store().contactJson(*key) : Json(nullptr);
  };
  t["zuvoext_getTrustDuduve"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    const std::string key = keyParam(textParam(params, 0));
    return ContactStore(m.store().db(), m.profile().keyUid).flags(key).trust;
  };
  // The stand-in serves no images over HTTP: contact images are file URLs.
  t["zuvoext_imageServerURL"] = [](Backend&, const Json&) -> Json { return ""; };

  // The "id" in the parameter object is the contact's chat key here; for accepting or declining a
  // given request it is the request's id.
  t["zuvoext_sendContactRequest"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    const std::string key = keyParam(memberParam(params, "id"));
    return sendRequest(m, key, memberParam(params, "message"));
  };
  t["zuvoext_acceptContactRequest"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return answerRequest(m, knownRequest(m, memberParam(params, "id")), true);
  };
  // Here the "id" is the contact's key again, and the newest pending request from that contact is
  // looked up for the caller.
  t["zuvoext_acceptLatestContactRequestForContact"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return answerRequest(m, latestFrom(m, keyParam(memberParam(params, "id"))), true);
  };
  t["zuvoext_declineContactRequest"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return answerRequest(m, knownRequest(m, memberParam(params, "id")), false);
  };
  // Dismissing is the same as declining: the peer gets a "contactDecline" too.
  t["zuvoext_dismissLatestContactRequestForContact"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return answerRequest(m, latestFrom(m, keyParam(memberParam(params, "id"))), false);
  };
  t["zuvoext_retractContactRequest"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return retract(m, keyParam(memberParam(params, "id")));
  };
  t["zuvoext_blockContactDesktop"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return setBlocked(m, keyParam(textParam(params, 0)), true);
  };
  t["zuvoext_unblockContact"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return setBlocked(m, keyParam(textParam(params, 0)), false);
  };
  t["zuvoext_setContactLocalNickname"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    const std::string nickname = memberParam(params, "nickname");
    // The lambda may hold the nickname by reference, because updateFlags calls it before it
    // returns.
    return updateFlags(m, keyParam(memberParam(params, "id")),
                       [&nickname](ContactFlags& f) { f.nickname = nickname; });
  };
  t["zuvoext_markAsUntrustworthy"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return updateFlags(m, keyParam(textParam(params, 0)),
                       [](ContactFlags& f) { f.trust = kTrustUntrustworthy; });
  };
  t["zuvoext_removeTrustDuduve"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return updateFlags(m, keyParam(textParam(params, 0)), [](ContactFlags& f) {
      f.trust = kTrustUnknown;
      if (f.verification == kVerified) f.verification = kUnverified;
    });
  };

  // The arguments of latestVerification are sender, then receiver. This method and the next differ
  // just in that order; both give null when there is no such request.
  t["zuvoext_getVerificationRequestSentTo"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    const std::string key = keyParam(textParam(params, 0));
    return verificationOrNull(ContactStore(m.store().db(), m.profile().keyUid)
                                  .latestVerification(m.profile().chatKey, key));
  };
  t["zuvoext_getLatestVerificationRequestFrom"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    const std::string key = keyParam(textParam(params, 0));
    return verificationOrNull(ContactStore(m.store().db(), m.profile().keyUid)
                                  .latestVerification(key, m.profile().chatKey));
  };
  t["zuvoext_getReceivedVerificationRequests"] = [](Backend& b, const Json&) -> Json {
    Messenger m(b);
    Json out = Json::array();
    for (const auto& row : ContactStore(m.store().db(), m.profile().keyUid)
                               .receivedVerifications(m.profile().chatKey))
      out.push_back(ContactStore::verificationJson(row));
    return out;
  };
  t["zuvoext_sendContactVerificationRequest"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return sendVerification(m, keyParam(textParam(params, 0)), textParam(params, 1));
  };
  t["zuvoext_cancelVerificationRequest"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return ownVerification(m, textParam(params, 0), "verificationCancel",
                           [](VerificationRequestRow& row, ContactFlags& f) {
                             row.state = kCanceled;
                             f.verification = kUnverified;
                           });
  };
  t["zuvoext_verifiedTrusted"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return verdict(m, memberParam(params, "id"), true);
  };
  t["zuvoext_verifiedUntrustworthy"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return verdict(m, memberParam(params, "id"), false);
  };
  t["zuvoext_acceptContactVerificationRequest"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    const std::string response = textParam(params, 1);
    // The address of the local text is never null, so this counts as an answer even when the text
    // is empty.
    return answerVerification(m, textParam(params, 0), &response);
  };
  t["zuvoext_declineContactVerificationRequest"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    return answerVerification(m, textParam(params, 0), nullptr);
  };

  // What a peer published of itself on the relay's board, with what this
  // profile decided about it; else what envelopes of the peer told here.
  t["zuvoext_requestContactInfoFromMailserver"] = [](Backend& b, const Json& params) -> Json {
    Messenger m(b);
    const std::string key = keyParam(textParam(params, 0));
    // The published profile overwrites these four members on top of the stored contact. The rest
    // of the record, with the local decisions, stays as the store gives it.
    if (const auto published = presence::read(key)) {
      Json contact = m.store().contactJson(key, true);
      contact["displayName"] = published->displayName;
      contact["bio"] = published->bio;
      contact["socialLinks"] = published->socialLinks;
      contact["lastUpdated"] = published->publishedAt;
      return contact;
    }
    Json contact = m.store().contactJson(key);
    // Reached when the peer has published nothing. A null contact means that the store knows
    // nothing of it either, and that is reported as an error.
    if (contact.is_null()) throw ApiError("no profile of this contact was found");
    return contact;
  };

  // Accepting or dismissing a contact request's notification answers the
  // request, when it still waits for one.
  activity_center::setDecisionHook(
      activity_center::kContactRequest,
      [](Backend& b, const activity_center::Notification& n, bool accepted) -> Json {
        Messenger m(b);
        // The notification carries the same id as its request, so it can be looked up directly.
        const auto r = ContactStore(m.store().db(), m.profile().keyUid).request(n.id);
        // A decision on a request that is gone or already answered returns null quietly; without
        // this test answerRequest would throw for it.
        if (!r || r->outgoing || r->status != kRequestPending) return nullptr;
        Json reply = answerRequest(m, *r, accepted, false);
        // The app reads no reply of a decision: the contact and chat it
        // changed reach it as news.
        b.emitSignal("messages.new", reply);
        return reply;
      });
}

}  // namespace velkor::standin
