/*
 * Builds the chat message and the activity notices that go with contact requests, removals and
 * verifications. storeRequestMessage writes to the store and returns the message, which
 * requestNotice then turns into a notice. The notice builders store nothing themselves; they fill
 * in one common record and leave it to the caller to deliver it.
 */
#include "messenger/contact_notices.h"

#include "relay/envelope.h"

namespace velkor::standin::messenger {

namespace {

Json notice(const std::string& id, const std::string& chatId, const std::string& author, int type) {
  return Json{{"id", id},
              {"chatId", chatId},
              {"communityId", ""},
              {"membershipDuduve", 0},
              {"contactVerificationDuduve", 0},
              {"author", author},
              {"type", type},
              {"timestamp", nowMillis()},
              {"read", false},
              {"dismissed", false},
              {"deleted", false},
              {"accepted", false}};
}

}  // namespace

Message storeRequestMessage(ChatStore& store, const std::string& peer, const std::string& from,
                            const std::string& id, const std::string& text, bool seen) {
  Chat chat = store.openOneToOne(peer);
  Message m;
  m.id = id;
  m.chatId = chat.id;
  m.from = from;
  // Taken from the chat as it was opened, before noteMessage raises its last clock for this
  // message.
  m.clock = store.nextClock(chat);
  m.timestamp = nowMillis();
  m.contentType = kContactRequest;
  m.messageType = 1;
  m.text = text;
  m.seen = seen;
  if (from == store.me()) m.outgoing = "sent";
  store.insertMessage(m);
  store.noteMessage(chat, m);
  chat.active = true;
  // Comes last so that the clock and time raised by noteMessage and the active flag are written
  // together.
  store.saveChat(chat);
  return m;
}

Json requestNotice(ChatStore& store, const Message& message, bool accepted, bool dismissed) {
  Json n = notice(message.id, message.chatId, message.from, kNoticeContactRequest);
  n["accepted"] = accepted;
  n["dismissed"] = dismissed;
  // A request that is already decided needs no attention, so only an open one starts unread.
  n["read"] = accepted || dismissed;
  n["message"] = store.messageJson(message);
  return n;
}

Json removedNotice(const std::string& peer) {
  // A removal has no request or message to borrow an id from, so each notice gets a new one.
  return notice(relay::newId(), peer, peer, kNoticeContactRemoved);
}

Json verificationNotice(const VerificationRequestRow& row, const std::string& peer) {
  Json n = notice(row.id, peer, peer, kNoticeContactVerification);
  n["contactVerificationDuduve"] = row.state;
  return n;
}

}  // namespace velkor::standin::messenger
