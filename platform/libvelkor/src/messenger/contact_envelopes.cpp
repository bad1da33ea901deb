// What a peer's contact-request and verification envelopes change here. Each
// answers the "messages.new" event to emit once the envelope is stored.
#include "messenger/activity_notify.h"
#include "messenger/contact_notices.h"
#include "messenger/contact_store.h"
#include "messenger/messenger.h"

namespace velkor::standin::messenger {

namespace {

std::string idOf(const Json& body, const char* key) {
  // An id is the one field an envelope must carry: a missing key, a value that is not a string or
  // a wrong shape throws Refusal. The accepted shape is "0x" plus 64 more characters, 66 in all.
  const auto it = body.find(key);
  if (it == body.end() || !it->is_string())
    throw Refusal(std::string("envelope lacks \"") + key + "\"");
  const std::string id = it->get<std::string>();
  if (id.size() != 66 || !id.starts_with("0x"))
    throw Refusal("envelope has a malformed request id");
  return id;
}

// Optional text: a missing key or a value of another type reads as empty, so it does not refuse
// the envelope.
std::string textOf(const Json& body, const char* key) {
  const auto it = body.find(key);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t numberOf(const Json& body, const char* key) {
  const auto it = body.find(key);
  return it != body.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

}  // namespace

// Returns null when the request id is already stored, so a repeated envelope changes no row and
// yields no event. The refusals are thrown before any row is saved, so a refused envelope leaves
// contacts, requests and verifications as they were.
Json Messenger::applyContact(const relay::Envelope& e) {
  ContactStore contacts(store_.db(), profile_.keyUid);
  ContactFlags f = contacts.flags(e.from);
  Json event = Json::object();
  // Saves before building the record, because contactJson is given only the key and not the
  // changed flags in f.
  const auto withContact = [&] {
    contacts.save(f);
    event["contacts"] = Json::array({store_.contactJson(e.from)});
  };

  if (e.kind == "contactRequest") {
    const std::string id = idOf(e.body, "requestId");
    if (contacts.request(id)) return nullptr;
    f.hasAddedUs = true;
    f.removed = false;
    // If this profile had already added the peer, the two requests meet: the state becomes mutual,
    // the request is stored as accepted and its notice starts out read. Otherwise it waits as
    // received and pending.
    f.requestState = f.added ? kMutual : kReceived;
    // Must run before saveRequest, which takes the message's clock, and before requireChat below,
    // which throws unless the chat exists.
    const Message m =
        storeRequestMessage(store_, e.from, e.from, id, textOf(e.body, "text"), false);
    contacts.saveRequest(
        {id, e.from, false, id, f.added ? kRequestAccepted : kRequestPending, m.clock});
    withContact();
    event["chats"] = Json::array({store_.chatJson(store_.requireChat(e.from))});
    event["messages"] = Json::array({store_.messageJson(m)});
    notifyActivity(backend_, event, requestNotice(store_, m, f.added, false));
    return event;
  }
  if (e.kind == "contactAccept" || e.kind == "contactDecline") {
    auto r = contacts.request(idOf(e.body, "requestId"));
    // Only the peer to whom this profile sent the request may answer it.
    if (!r || !r->outgoing || r->peer != e.from) throw Refusal("envelope names an unknown request");
    const bool accepted = e.kind == "contactAccept";
    r->status = accepted ? kRequestAccepted : kRequestDeclined;
    contacts.saveRequest(*r);
    // A decline changes only the request's status; the contact's flags are saved as they stood.
    if (accepted) {
      f.hasAddedUs = true;
      f.requestState = kMutual;
    }
    withContact();
    return event;
  }
  if (e.kind == "contactRetract" || e.kind == "contactBlock") {
    f.hasAddedUs = false;
    // Takes away the peer's half of the relation and keeps ours: mutual with the peer added falls
    // back to sent, received without it to none. Other states stay.
    if (f.requestState == kReceived || f.requestState == kMutual)
      f.requestState = f.added ? kSent : kNone;
    // Each pass has to store a status that latestPending does not select, or the same row would
    // come back forever.
    while (auto r = contacts.latestPending(e.from, false)) {
      r->status = kRequestDeclined;
      contacts.saveRequest(*r);
    }
    withContact();
    if (e.kind == "contactRetract") notifyActivity(backend_, event, removedNotice(e.from));
    return event;
  }

  // Verification: the asker is always one side and this profile the other.
  if (e.kind == "verificationRequest") {
    VerificationRequestRow row;
    row.id = idOf(e.body, "id");
    if (contacts.verification(row.id)) return nullptr;
    row.from = e.from;
    row.to = profile_.chatKey;
    row.challenge = textOf(e.body, "challenge");
    row.requestedAt = clampedTime(numberOf(e.body, "requestedAt"));
    row.state = kVerifying;
    contacts.saveVerification(row);
    event["verificationRequests"] = Json::array({ContactStore::verificationJson(row)});
    notifyActivity(backend_, event, verificationNotice(row, e.from));
    return event;
  }
  auto row = contacts.verification(idOf(e.body, "id"));
  if (!row) throw Refusal("envelope names an unknown verification request");
  // Both ends must match, so a sender who is neither asker nor asked fails both tests and is
  // refused below.
  const bool mine = row->from == profile_.chatKey && row->to == e.from;
  const bool theirs = row->from == e.from && row->to == profile_.chatKey;
  if (e.kind == "verificationAnswer" || e.kind == "verificationDecline") {
    if (!mine) throw Refusal("the sender was not asked this");
    if (e.kind == "verificationAnswer") {
      row->response = textOf(e.body, "response");
      row->repliedAt = clampedTime(numberOf(e.body, "repliedAt"));
      row->state = kVerified;
    } else {
      row->state = kDeclined;
    }
    // Only the asker keeps the result in the contact's flags; withContact below writes it, for
    // `mine` alone.
    f.verification = row->state;
  } else if (e.kind == "verificationCancel" || e.kind == "verificationOutcome") {
    if (!theirs) throw Refusal("the sender did not ask this");
    if (e.kind == "verificationCancel") {
      row->state = kCanceled;
    } else {
      const auto it = e.body.find("trusted");
      // Only a boolean true counts as trusted; a missing or differently typed value gives
      // untrustworthy.
      row->state =
          it != e.body.end() && it->is_boolean() && it->get<bool>() ? kTrusted : kUntrustworthy;
    }
  } else {
    throw Refusal("envelope of an unknown kind");
  }
  contacts.saveVerification(*row);
  if (mine) withContact();
  event["verificationRequests"] = Json::array({ContactStore::verificationJson(*row)});
  notifyActivity(backend_, event, verificationNotice(*row, e.from));
  return event;
}

}  // namespace velkor::standin::messenger
