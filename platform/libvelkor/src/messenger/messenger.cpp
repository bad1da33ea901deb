/*
 * Sends a profile's chat messages as signed envelopes to its peers' mailboxes and applies the
 * envelopes that arrive for it. Drafts are stored first, then posted with one outbox row per
 * recipient, which a receipt or the expiry later moves on. An arriving envelope is checked on
 * reading and applied in one transaction that branches on its kind; a Refusal on the way leaves
 * that transaction before its commit. The signals that applying returns go out after the commit,
 * so listeners find the stored state.
 */
#include "messenger/messenger.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <set>

#include "activity_center_store.h"
#include "backend.h"
#include "community/community_relay.h"
#include "identity.h"
#include "messenger/contact_store.h"
#include "messenger/group_changes.h"
#include "messenger/message_images.h"
#include "messenger/parsed_text.h"
#include "relay/mailbox_intake.h"
#include "relay/relay_folder.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin::messenger {

namespace {

constexpr const char* kChatKeyPath = "m/43'/60'/1581'/0'/0";

// A missing field and one of the wrong type are treated alike: the Refusal ends the whole
// envelope, so call this only for fields an envelope cannot do without.
std::string text(const Json& obj, const char* key) {
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_string())
    throw Refusal(std::string("envelope lacks \"") + key + "\"");
  return it->get<std::string>();
}
// A value of the wrong type reads as absent: a number under the key gives an empty string and no
// refusal.
std::string optionalText(const Json& obj, const char* key) {
  const auto it = obj.find(key);
  return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Only whole numbers pass: 5 is accepted, while 5.0 is a floating-point value to the JSON library
// and is refused.
std::int64_t integer(const Json& obj, const char* key) {
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_number_integer())
    throw Refusal(std::string("envelope lacks the number \"") + key + "\"");
  return it->get<std::int64_t>();
}
// The result is a reference into obj, so obj must outlive every use of it.
const Json& object(const Json& obj, const char* key) {
  const auto it = obj.find(key);
  if (it == obj.end() || !it->is_object())
    throw Refusal(std::string("envelope lacks \"") + key + "\"");
  return *it;
}
// The prefix and 64 hex digits make 66 characters, which is an id of 32 bytes.
bool isId(const std::string& id) {
  return id.size() == 66 && id.starts_with("0x") && keys::fromHex(id);
}
// Keys are compared as plain strings further on, so a key a peer wrote has to pass through here
// before it is compared with a member or the profile.
std::string key(const std::string& text) {
  auto k = canonicalKey(text);
  if (!k) throw Refusal("envelope names a key that is no chat key");
  return *k;
}

bool isPendingRequest(const Message& m) {
  if (m.contentType != kTransactionCommand || !m.command.is_object()) return false;
  // An address shared (3) waits for the payment as a request waits for its answer.
  const auto state = m.command.value("commandState", 0);
  return state == 1 || state == 3 || state == 4;
}

}  // namespace

void warn(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::fprintf(stderr, "WARN relay: %s\n", line.c_str());
  std::fflush(stderr);
}

// The set of keys lives as long as the process, so a lasting condition is reported once per run
// and not at each look into the mailbox. The lock on the set is released before warn takes its
// own.
void warnOnce(const std::string& key, const std::string& line) {
  static std::mutex mutex;
  static std::set<std::string> warned;
  {
    std::lock_guard lock(mutex);
    if (!warned.insert(key).second) return;
  }
  warn(line);
}

// Gives nothing for whatever cannot be applied. `dropped` is written only when a file is removed,
// so nullopt with an untouched `dropped` means a folder was left alone or the file had already
// gone.
std::optional<Arrived> readArrived(const std::filesystem::path& file, const std::string& mailboxKey,
                                   bool ownMailbox, std::string& dropped) {
  const auto text = relay::readEnvelopeFile(file);
  if (!text) {
    std::error_code ec;
    // symlink_status does not follow links, so a symbolic link is judged as itself: it falls into
    // the branch that removes it, and unlink takes the link, not its target.
    const auto kind = std::filesystem::symlink_status(file, ec).type();
    if (kind == std::filesystem::file_type::directory) {
      // Nothing to remove: a folder stays until its owner takes it away.
      warnOnce("folder " + file.string(), "a folder in the mailbox is left alone");
    } else if (kind != std::filesystem::file_type::not_found) {
      dropped = "dropped an envelope: not a regular file or too large";
      ::unlink(file.c_str());
    }
    return std::nullopt;
  }
  relay::Intake intake = relay::checkArrival(*text, mailboxKey, ownMailbox);
  if (!intake.envelope) {
    dropped = std::move(intake.refusal);
    ::unlink(file.c_str());
    return std::nullopt;
  }
  // The file is still in the mailbox here; applyArrived removes it once the envelope has been
  // applied or refused.
  return Arrived{file, std::move(*intake.envelope)};
}

// signingKey keeps the private key in the profile after its first use, so it is wiped when the
// profile goes.
Profile::~Profile() { keys::wipe(privateKey); }

// The setting is stored as JSON text, hence the parse. No row, a sealed value, broken JSON, a
// value that is no string and a string that is no chat key all give an empty result, which
// loadProfile turns into an error.
std::string storedChatKey(Database& db, const std::string& keyUid) {
  auto st = db.prepare(
      "SELECT value FROM settings WHERE owner = ? AND name = 'public-key' AND sealed IS NULL");
  st.bind(1, keyUid);
  if (!st.step()) return {};
  const Json v = Json::parse(st.text(0), nullptr, false);
  return v.is_string() ? canonicalKey(v.get<std::string>()).value_or(std::string()) : std::string();
}

// The id follows from the sender, the message and the emoji alone, so the same reaction sent twice
// has the same id. applyReaction depends on that to recognise a retraction; putting a clock or
// anything else that changes into the hash would break it.
std::string reactionId(const std::string& from, const std::string& messageId,
                       std::int64_t emojiId) {
  return keys::toHex0x(keys::keccak256(from + "|" + messageId + "|" + std::to_string(emojiId)));
}

// The id hashes only the chat and the message, so the pin and the later unpin of one message share
// it, whoever sends them.
Json pinNotice(const std::string& chatId, const std::string& messageId, const std::string& from,
               bool pinned, std::int64_t clock) {
  Json j = {{"id", keys::toHex0x(keys::keccak256(chatId + "|" + messageId))},
            {"chat_id", chatId},
            {"localChatId", chatId},
            {"message_id", messageId},
            {"from", from},
            {"identicon", ""},
            {"alias", ""},
            {"clock", clock},
            {"contentType", 14}};
  if (const auto point = identity::parsePublicKey(from)) j["alias"] = identity::alias(*point);
  // An unpin carries no "pinned" at all.
  if (pinned) j["pinned"] = true;
  return j;
}

namespace {

// Reads only what can be had without the private key; that one is loaded by signingKey when
// something has to be signed. A profile without a stored chat key cannot get a Messenger, as the
// constructor runs this.
Profile loadProfile(Backend& b) {
  auto& session = b.session();
  Database& db = b.db();
  Profile p;
  p.keyUid = session.keyUid;
  p.chatKey = storedChatKey(db, p.keyUid);
  if (p.chatKey.empty()) throw ApiError("the profile has no chat key");
  if (const auto name = b.setting(db, p.keyUid, "display-name", session.dataKey);
      name && name->is_string()) {
    p.displayName = name->get<std::string>();
  }
  return p;
}

}  // namespace

// Loads the key on first use and keeps it: the session's copy comes first, then the keystore entry
// at the chat path. It throws when neither yields the key whose public half is the profile's chat
// key. send and resend call it before they store anything, so that a missing key leaves no message
// stuck in "sending".
const keys::Bytes& Messenger::signingKey() {
  if (!profile_.privateKey.empty()) return profile_.privateKey;
  auto& session = backend_.session();
  Database& db = backend_.db();
  if (!session.chatKey.empty()) {
    profile_.privateKey = session.chatKey;
  } else {
    auto st =
        db.prepare("SELECT address FROM keystore WHERE owner = ? AND key_uid = ? AND path = ?");
    st.bind(1, profile_.keyUid).bind(2, profile_.keyUid).bind(3, kChatKeyPath);
    if (st.step()) {
      if (auto k = backend_.loadKey(db, profile_.keyUid, st.text(0), session.dataKey)) {
        profile_.privateKey.assign(k->privateKey.begin(), k->privateKey.end());
        // The bytes were copied into the profile, so the loaded key's own copy is wiped at once.
        k->wipe();
      }
    }
  }
  // A key that is not the profile's would sign envelopes nobody accepts.
  if (!profile_.privateKey.empty() && keys::publicKeyHex(profile_.privateKey) != profile_.chatKey)
    keys::wipe(profile_.privateKey);
  if (profile_.privateKey.empty()) throw ApiError("the profile's chat key is not available");
  return profile_.privateKey;
}

Messenger::Messenger(Backend& backend)
    : backend_(backend),
      profile_(loadProfile(backend)),
      dataDir_(backend.dataDir()),
      store_(backend.db(), profile_.keyUid, profile_.chatKey) {}

// A one-to-one chat has the peer's key as its id, so the id itself is the recipient. In a chat
// with oneself, or a group nobody else is left in, the list is empty, and deliver then has nobody
// to wait for.
std::vector<std::string> Messenger::othersOf(const Chat& chat) const {
  std::vector<std::string> out;
  if (chat.type == kOneToOne) {
    if (chat.id != profile_.chatKey) out.push_back(chat.id);
    return out;
  }
  for (const auto& m : chat.members)
    if (m.id != profile_.chatKey) out.push_back(m.id);
  return out;
}

// In a one-to-one chat this sends the local chat id, which is the recipient's own key. chatOf on
// the receiving side expects just that and looks the chat up under the sender's key instead.
Json Messenger::chatBody(const Chat& chat) {
  return Json{{"chatId", chat.id}, {"chatType", chat.type}};
}

// A failure to sign or post becomes a warning and nullopt, so that one recipient's failure does
// not keep callers from posting to the rest. The result locates the posted envelope for a later
// withdrawal. The envelope id is handed out before the attempt, so the caller can record a failed
// envelope as well.
std::optional<std::string> Messenger::postEnvelope(const std::string& to, const std::string& kind,
                                                   Json body, std::string* envelopeId) {
  relay::Envelope e;
  e.id = relay::newId();
  e.from = profile_.chatKey;
  e.to = to;
  e.sentAt = nowMillis();
  e.kind = kind;
  e.senderName = profile_.displayName;
  e.body = std::move(body);
  if (envelopeId != nullptr) *envelopeId = e.id;
  try {
    return relay::post(to, relay::seal(e, signingKey()));
  } catch (const std::exception& ex) {
    warn(std::string("an envelope could not be posted: ") + ex.what());
    return std::nullopt;
  }
}

// Posts to the chat's other members and to extra people, each once and never to this profile:
// members B and C with extras C and D reach B, C and D. No outbox rows are written here, so these
// envelopes take no part in expiry or in matching receipts.
void Messenger::postToChat(const Chat& chat, const std::string& kind, const Json& body,
                           const std::vector<std::string>& extraRecipients) {
  auto recipients = othersOf(chat);
  for (const auto& r : extraRecipients)
    if (r != profile_.chatKey &&
        std::find(recipients.begin(), recipients.end(), r) == recipients.end())
      recipients.push_back(r);
  for (const auto& to : recipients) (void)postEnvelope(to, kind, body);
}

// The author is not part of the body, as the receiver takes it from the envelope's sender. The
// fields must match what readIncoming asks for: a required one left out here makes the peer refuse
// the message.
Json Messenger::messageBody(const Message& m) const {
  Json j = {{"id", m.id},
            {"clock", m.clock},
            {"timestamp", m.timestamp},
            {"text", m.text},
            {"contentType", m.contentType},
            {"messageType", m.messageType},
            {"responseTo", m.responseTo},
            {"ensName", m.ensName},
            {"albumId", m.albumId},
            {"albumImagesCount", m.albumImagesCount}};
  if (m.contentType == kSticker) j["sticker"] = {{"hash", m.stickerHash}, {"pack", m.stickerPack}};
  if (m.contentType == kCommunity) j["communityId"] = m.communityId;
  if (m.command.is_object()) j["commandParameters"] = m.command;
  // The picture travels as its bytes, because the URL kept locally points into this profile's own
  // data folder.
  if (!m.image.empty()) j["image"] = {{"data", toBase64(imageBytes(m.image))}};
  return j;
}

// Works on the caller's chat by reference and neither opens a transaction nor calls saveChat, so
// both are up to the caller. The author is this profile, the line counts as seen from the start,
// and messageType 4 is what readIncoming gives a system line that arrives.
Message Messenger::systemMessage(Chat& chat, const std::string& body) {
  Message m;
  m.id = relay::newId();
  m.chatId = chat.id;
  m.from = profile_.chatKey;
  m.clock = store_.nextClock(chat);
  m.timestamp = nowMillis();
  m.contentType = kSystemMessageGroup;
  m.messageType = 4;
  m.text = body;
  m.seen = true;
  store_.insertMessage(m);
  store_.noteMessage(chat, m);
  return m;
}

// The drafts are committed as "sending" before the first envelope is posted, so a message exists
// locally whatever becomes of its delivery. The reply is built before deliver runs, so it still
// shows "sending"; the outcome reaches the caller through the signals.
Json Messenger::send(Chat& chat, std::vector<Message> drafts,
                     const std::vector<std::string>& replaced) {
  (void)signingKey();
  if (chat.type == kCommunityChat && !community::mayPost(*this, chat.id, profile_.chatKey))
    throw ApiError("no permission to post in this channel");
  {
    Transaction tx(store_.db());
    for (auto& m : drafts) {
      m.id = relay::newId();
      m.chatId = chat.id;
      m.from = profile_.chatKey;
      m.clock = store_.nextClock(chat);
      m.timestamp = nowMillis();
      m.messageType = chat.type == kOneToOne ? 1 : 3;
      m.seen = true;
      m.outgoing = "sending";
      store_.insertMessage(m);
      store_.noteMessage(chat, m);
    }
    // Removed in the same transaction that stores the drafts, so a request and the answer that
    // replaces it are not both left standing, nor both lost.
    for (const auto& id : replaced) store_.removeMessage(id);
    chat.active = true;
    store_.saveChat(chat);
    tx.commit();
  }
  Json reply = {{"messages", Json::array()}, {"chats", Json::array({store_.chatJson(chat)})}};
  for (const auto& m : drafts) reply["messages"].push_back(store_.messageJson(m));
  if (!replaced.empty()) {
    reply["removedMessages"] = Json::array();
    for (const auto& id : replaced)
      reply["removedMessages"].push_back({{"chatId", chat.id}, {"messageId", id}});
  }
  deliver(chat, drafts, replaced);
  return reply;
}

void Messenger::emit(const std::vector<Signal>& signals) {
  for (const auto& s : signals) backend_.emitSignal(s.type, s.event);
}

// Posts every message to every recipient and then settles the message's state from all the
// attempts together. One posted envelope is enough for "sent": with two recipients, of whom one
// cannot be reached, the rows read "sent" and "expired" and the message "sent". Only when every
// attempt fails does the message become "expired".
void Messenger::deliver(const Chat& chat, std::vector<Message>& messages,
                        const std::vector<std::string>& replaced) {
  Json sent = Json::array();
  Json expired = Json::array();
  std::vector<Signal> delivered;
  const auto recipients = othersOf(chat);
  for (auto& m : messages) {
    Json body = chatBody(chat);
    body["message"] = messageBody(m);
    if (!replaced.empty()) body["replaces"] = replaced;
    bool posted = false;
    for (const auto& to : recipients) {
      std::string envelopeId;
      const auto file = postEnvelope(to, "message", body, &envelopeId);
      posted = posted || file.has_value();
      // There is a row for each envelope, since applyReceipt looks for the envelope id together
      // with its recipient. A failed post is recorded too, as "expired" with an empty file, which
      // keeps expire from picking it up.
      store_.db()
          .prepare(
              "INSERT INTO relay_outbox(owner, envelope_id, recipient, file, chat_id, message_id, "
              "sent_at, state) VALUES(?,?,?,?,?,?,?,?)")
          .bind(1, profile_.keyUid)
          .bind(2, envelopeId)
          .bind(3, to)
          .bind(4, file.value_or(std::string()))
          .bind(5, chat.id)
          .bind(6, m.id)
          .bind(7, nowMillis())
          .bind(8, file ? "sent" : "expired")
          .run();
    }
    if (recipients.empty()) {
      // Nobody else is left in the chat: nothing to wait for.
      m.outgoing = "delivered";
      sent.push_back(m.id);
      delivered.push_back({"message.delivered", {{"chatID", chat.id}, {"messageID", m.id}}});
    } else if (posted) {
      m.outgoing = "sent";
      sent.push_back(m.id);
    } else {
      m.outgoing = "expired";
      expired.push_back(m.id);
    }
    store_.setOutgoing(m.id, m.outgoing);
  }
  // The order matters for a chat without recipients: its message is in both signals, and is
  // announced as sent before it is announced as delivered.
  if (!sent.empty()) backend_.emitSignal("envelope.sent", {{"ids", sent}});
  emit(delivered);
  if (!expired.empty()) backend_.emitSignal("envelope.expired", {{"ids", expired}});
}

// Only the profile's own messages that are neither deleted nor system lines can be sent again. The
// message keeps its id while each envelope gets a new one, so a peer that already has the message
// acknowledges it without storing it twice. deliver adds fresh outbox rows beside the earlier
// ones.
void Messenger::resend(const std::string& messageId) {
  (void)signingKey();
  const auto m = store_.message(messageId);
  if (!m || m->from != profile_.chatKey || m->deleted) throw ApiError("message not found");
  if (m->contentType == kSystemMessageGroup) throw ApiError("a system message is not resent");
  const Chat chat = store_.requireChat(m->chatId);
  store_.setOutgoing(m->id, "sending");
  std::vector<Message> one{*m};
  deliver(chat, one);
}

// Ends with the file removed in every case: a refused envelope is logged and not tried again, and
// an applied one must not be read twice.
void Messenger::applyArrived(const Arrived& arrived) {
  const relay::Envelope& e = arrived.envelope;
  const auto& file = arrived.file;
  std::vector<Signal> signals;
  bool receipt = false;
  try {
    Transaction tx(store_.db());
    // The mark and the effects are committed together. If the process stops after the commit but
    // before the file is removed, the next reading finds the mark, changes nothing, emits nothing
    // and only removes the file.
    if (store_.markApplied(e.id)) signals = apply(e, &receipt);
    tx.commit();
  } catch (const std::exception& ex) {
    warn(std::string("dropped an envelope: ") + ex.what());
    ::unlink(file.c_str());
    return;
  }
  ::unlink(file.c_str());
  emit(signals);
  // Posted after the commit, so the sender does not hear of a delivery that was never stored. If
  // the receipt cannot be posted, postEnvelope logs it and the applied message stays.
  if (receipt) (void)postEnvelope(e.from, "receipt", {{"envelopeId", e.id}});
}

// Sends each kind of envelope to its handler and wraps the handler's event in a "messages.new"
// signal. The block check comes before the peer is noted, so a blocked sender does not even change
// the name on record. `receipt` is set only by applyMessage, which makes messages the kind that is
// acknowledged.
std::vector<Messenger::Signal> Messenger::apply(const relay::Envelope& e, bool* receipt) {
  // Signed by a community, not by a profile: no peer, no contact.
  if (e.kind.starts_with("community")) {
    std::vector<Signal> out;
    for (auto& [type, event] : community::applyFromCommunity(*this, e))
      out.push_back({type, std::move(event)});
    return out;
  }
  // Before the chat records are built: a one-to-one chat shows the peer's name.
  if (ContactStore(store_.db(), profile_.keyUid).isBlocked(e.from))
    throw Refusal("the sender is blocked");
  bool newName = false;
  // Receipts are left out: applyReceipt's signals are returned directly below, past the place
  // where a changed contact is added to the event.
  if (e.kind != "receipt") store_.notePeer(e.from, e.senderName, &newName);
  Json event;
  if (e.kind == "message") {
    event = applyMessage(e, receipt);
  } else if (e.kind == "reaction") {
    event = applyReaction(e);
  } else if (e.kind == "edit") {
    event = applyEdit(e);
  } else if (e.kind == "delete") {
    event = applyDelete(e);
  } else if (e.kind == "pin") {
    event = applyPin(e);
  } else if (e.kind == "group") {
    event = applyGroup(e);
  } else if (e.kind.starts_with("contact") || e.kind.starts_with("verification")) {
    event = applyContact(e);
  } else if (e.kind == "invitation") {
    event = community::applyInvitation(*this, e);
  } else if (e.kind == "receipt") {
    return applyReceipt(e);
  } else {
    throw Refusal("envelope of an unknown kind");
  }
  // A null event means the envelope was accepted but has nothing to show, as with a message that
  // is already stored. The transaction still commits and the receipt still goes out.
  if (event.is_null()) return {};
  if (newName && !event.contains("contacts"))
    event["contacts"] = Json::array({store_.contactJson(e.from)});
  return {{"messages.new", std::move(event)}};
}

// Finds the local chat an envelope belongs to and refuses senders who have no place in it.
// `create` is true only for new messages: it lets a one-to-one chat be opened and asks for the
// right to post in a channel. Reactions, edits, deletions and pins pass false and need a chat that
// is already there.
Chat Messenger::chatOf(const relay::Envelope& e, bool create) {
  const std::int64_t type = integer(e.body, "chatType");
  if (type == kOneToOne) {
    if (key(text(e.body, "chatId")) != profile_.chatKey)
      throw Refusal("envelope's chat is not the one with this profile");
    if (create) return store_.openOneToOne(e.from);
    auto c = store_.chat(e.from);
    if (!c || c->type != kOneToOne) throw Refusal("envelope names an unknown chat");
    return *c;
  }
  if (type == kPrivateGroupChat) {
    auto c = store_.chat(text(e.body, "chatId"));
    if (!c || c->type != kPrivateGroupChat) throw Refusal("envelope names an unknown group");
    if (!store_.isMember(*c, e.from)) throw Refusal("the sender is not a member of this group");
    // A group stays stored after this profile was removed, only without it among the members.
    // Envelopes from the remaining members then end here, so the old chat does not go on growing.
    if (!store_.isMember(*c, profile_.chatKey))
      throw Refusal("this profile is no longer a member of this group");
    return *c;
  }
  if (type == kCommunityChat) {
    auto c = store_.chat(text(e.body, "chatId"));
    if (!c || c->type != kCommunityChat) throw Refusal("envelope names an unknown channel");
    if (!store_.isMember(*c, e.from)) throw Refusal("the sender is not a member of this community");
    if (!store_.isMember(*c, profile_.chatKey))
      throw Refusal("this profile is not a member of this community");
    if (create && !community::mayPost(*this, c->id, e.from))
      throw Refusal("the sender may not post in this channel");
    return *c;
  }
  throw Refusal("envelope names an unknown kind of chat");
}

// The chat has to match as well as the id; otherwise a member of one chat could change a message
// of another just by naming it. A deleted message counts as unknown, so a late edit or pin does
// not bring it back.
Message Messenger::requireMessageIn(const Chat& chat, const std::string& id) {
  auto m = store_.message(id);
  if (!m || m->chatId != chat.id || m->deleted) throw Refusal("envelope names an unknown message");
  return *m;
}

// Builds a message from a peer's JSON without storing a row; a picture, though, is already written
// to the data folder here. The author is the envelope's sender as passed in, and a name given in
// the body is not looked at. Callers have to check the chat and the sender's rights first.
Message Messenger::readIncoming(const Json& mb, const Chat& chat, const std::string& from,
                                bool systemMessage) {
  Message m;
  m.id = text(mb, "id");
  if (!isId(m.id)) throw Refusal("envelope has a malformed message id");
  m.chatId = chat.id;
  m.from = from;
  m.clock = integer(mb, "clock");
  m.timestamp = integer(mb, "timestamp");
  if (m.clock < 0) throw Refusal("envelope has a negative clock");
  if (m.timestamp < 0) throw Refusal("envelope has a time before 1970");
  // Negative values have refused the envelope by now. The others go through the clamps, so an odd
  // clock or time costs its value and not the message.
  m.clock = clampedClock(m.clock);
  m.timestamp = clampedTime(m.timestamp);
  // Nothing of a group goes before the time this profile came in: a member
  // would otherwise write above the line that added it, or above the start.
  if (chat.type == kPrivateGroupChat) m.clock = std::max(m.clock, chat.joined);
  m.text = text(mb, "text");
  m.contentType = integer(mb, "contentType");
  // A system line passes only when applyGroup asks for one, so a peer cannot send a plain message
  // that looks like a group event. In the other direction, a group change cannot carry an ordinary
  // message.
  const bool allowed = systemMessage
                           ? m.contentType == kSystemMessageGroup
                           : (m.contentType == kText || m.contentType == kSticker ||
                              m.contentType == kTransactionCommand || m.contentType == kImage ||
                              (m.contentType == kCommunity && chat.type == kOneToOne));
  if (!allowed) throw Refusal("envelope carries a message of a kind it may not");
  if (m.contentType == kCommunity) {
    // The card looks the community up by this id: it must be one.
    m.communityId = text(mb, "communityId");
    if (community::communityIdOf(m.communityId) != m.communityId)
      throw Refusal("an invitation names no community");
  }
  // Worked out from the local chat, as in send, and not read from the body, although messageBody
  // sends the field: 4 for a system line, 1 in a one-to-one chat and 3 elsewhere.
  m.messageType = systemMessage ? 4 : (chat.type == kOneToOne ? 1 : 3);
  m.responseTo = optionalText(mb, "responseTo");
  m.ensName = optionalText(mb, "ensName");
  m.albumId = optionalText(mb, "albumId");
  if (const auto it = mb.find("albumImagesCount"); it != mb.end() && it->is_number_integer())
    m.albumImagesCount = it->get<std::int64_t>();
  if (m.contentType == kSticker) {
    const Json& sticker = object(mb, "sticker");
    m.stickerHash = optionalText(sticker, "hash");
    if (const auto it = sticker.find("pack"); it != sticker.end() && it->is_number_integer())
      m.stickerPack = it->get<std::int64_t>();
  }
  if (m.contentType == kTransactionCommand) {
    const Json& c = object(mb, "commandParameters");
    // The fields are copied one by one, so whatever else a peer put into the object is not stored.
    // Texts left out become empty, but the state is required, because isPendingRequest later
    // decides by it whether the request can be answered.
    m.command = {{"id", optionalText(c, "id")},
                 {"from", optionalText(c, "from")},
                 {"address", optionalText(c, "address")},
                 {"contract", optionalText(c, "contract")},
                 {"value", optionalText(c, "value")},
                 {"transactionHash", optionalText(c, "transactionHash")},
                 {"commandState", integer(c, "commandState")},
                 {"signature", optionalText(c, "signature")}};
  }
  if (m.contentType == kImage) {
    std::string bytes;
    if (!fromBase64(text(object(mb, "image"), "data"), bytes))
      throw Refusal("envelope image is not base64");
    // keepImageBytes throws ApiError for a picture that is too large or does not decode; here that
    // becomes a Refusal like every other reason to drop the envelope.
    try {
      m.image = keepImageBytes(dataDir_, bytes);
    } catch (const ApiError& ex) {
      throw Refusal(std::string("envelope image refused: ") + ex.what());
    }
  }
  // These two flags decide in notifyAbout whether the message is worth a notice. A system line
  // mentions nobody, since applyGroup replaces the text it came with. A reply counts only when the
  // quoted message is stored here and is this profile's own.
  m.mentioned = !systemMessage && mentionsKey(parseText(m.text), profile_.chatKey);
  if (!m.responseTo.empty()) {
    const auto quoted = store_.message(m.responseTo);
    m.replied = quoted && quoted->from == profile_.chatKey;
  }
  m.seen = systemMessage;
  return m;
}

// Stores a new message, removes the requests it answers and builds the event for both. The chat is
// settled first, because it decides whether the sender may write at all.
Json Messenger::applyMessage(const relay::Envelope& e, bool* receipt) {
  Chat chat = chatOf(e, true);
  const Json& mb = object(e.body, "message");
  const std::string id = text(mb, "id");
  *receipt = true;
  // Looked up before readIncoming, which would otherwise write the picture of a repeated message
  // to disk a second time.
  if (store_.message(id)) {
    store_.saveChat(chat);
    return nullptr;  // a copy sent again: acknowledged, nothing new
  }
  Message m = readIncoming(mb, chat, e.from, false);
  Json removed = Json::array();
  if (const auto it = e.body.find("replaces"); it != e.body.end()) {
    if (!it->is_array()) throw Refusal("envelope's replaced messages are no list");
    // Requests are checked and removed one after the other. If the second of two is refused, the
    // exception leaves the transaction uncommitted, so the first removal does not stand either and
    // the answer is not stored.
    for (const auto& r : *it) {
      if (!r.is_string()) throw Refusal("envelope's replaced messages are no list");
      const auto original = store_.message(r.get<std::string>());
      // Only a pending request of this profile may be answered, by the other side.
      if (!original || original->chatId != chat.id || original->from != profile_.chatKey ||
          !isPendingRequest(*original)) {
        throw Refusal("envelope answers a request it may not");
      }
      store_.removeMessage(original->id);
      removed.push_back({{"chatId", chat.id}, {"messageId", original->id}});
    }
  }
  store_.insertMessage(m);
  store_.noteMessage(chat, m);
  chat.active = true;
  store_.saveChat(chat);
  Json ev = {{"messages", Json::array({store_.messageJson(m)})},
             {"chats", Json::array({store_.chatJson(chat)})}};
  if (!removed.empty()) ev["removedMessages"] = removed;
  if (Json notification = notifyAbout(m); !notification.is_null())
    ev["activityCenterNotifications"] = Json::array({std::move(notification)});
  return ev;
}

Json Messenger::applyReaction(const relay::Envelope& e) {
  const Chat chat = chatOf(e, false);
  const Message m = requireMessageIn(chat, text(e.body, "messageId"));
  const std::int64_t emojiId = integer(e.body, "emojiId");
  if (emojiId < 1 || emojiId > 6) throw Refusal("envelope names an unknown reaction");
  const std::int64_t clock = clampedClock(integer(e.body, "clock"));
  // The sender's key is part of the reaction's id, so a peer can add or take back only their own
  // reactions. B and C using the same emoji on one message make two separate reactions.
  const Reaction r{reactionId(e.from, m.id, emojiId), chat.id, m.id, e.from, emojiId, clock};
  // The same reaction again is its retraction.
  const bool retracted = store_.reaction(r.id).has_value();
  if (retracted) {
    store_.removeReaction(r.id);
  } else {
    store_.insertReaction(r);
  }
  return {{"emojiReactions", Json::array({ChatStore::reactionJson(r, retracted)})}};
}

Json Messenger::applyEdit(const relay::Envelope& e) {
  Chat chat = chatOf(e, false);
  Message m = requireMessageIn(chat, text(e.body, "messageId"));
  if (m.from != e.from) throw Refusal("only its author may edit a message");
  m.text = text(e.body, "text");
  m.editedAt = std::max<std::int64_t>(1, clampedTime(integer(e.body, "editedAt")));
  // Worked out afresh, as the new text may add or drop a mention of this profile. No notification
  // is raised for an edit, whatever the result.
  m.mentioned = mentionsKey(parseText(m.text), profile_.chatKey);
  store_.updateMessage(m);
  return {{"messages", Json::array({store_.messageJson(m)})},
          {"chats", Json::array({store_.chatJson(chat)})}};
}

Json Messenger::applyDelete(const relay::Envelope& e) {
  const Chat chat = chatOf(e, false);
  Message m = requireMessageIn(chat, text(e.body, "messageId"));
  if (m.from != e.from) throw Refusal("only its author may delete a message");
  // The row stays and is only marked. store_.message still finds it, so when the same message
  // arrives again applyMessage takes it for a known copy and does not show it anew. The pin goes
  // with it, as a deleted message can no longer be unpinned through requireMessageIn.
  m.deleted = true;
  m.seen = true;
  m.pinnedAt = 0;
  m.pinnedBy.clear();
  store_.updateMessage(m);
  store_.removeReactionsOf(m.id);
  // With the chat, whose newest message may now be another.
  Json ev = {{"removedMessages",
              Json::array({{{"chatId", chat.id}, {"messageId", m.id}, {"deletedBy", e.from}}})},
             {"chats", Json::array({store_.chatJson(chat)})}};
  // A mention or reply that is gone is no longer news.
  if (Json settled = activity_center::markDeleted(backend_, m.id); !settled.is_null())
    ev["activityCenterNotifications"] = Json::array({std::move(settled)});
  return ev;
}

Json Messenger::applyPin(const relay::Envelope& e) {
  const Chat chat = chatOf(e, false);
  Message m = requireMessageIn(chat, text(e.body, "messageId"));
  const auto pinned = e.body.find("pinned");
  if (pinned == e.body.end() || !pinned->is_boolean()) throw Refusal("envelope lacks \"pinned\"");
  if (!mayPin(chat, m, e.from)) throw Refusal("the sender may not pin in this chat");
  // A pinnedAt of 0 stands for "not pinned", so the clock of a pin is raised to at least 1; a
  // clock of 0 would otherwise store the pin as an unpin.
  const std::int64_t clock = std::max<std::int64_t>(1, clampedClock(integer(e.body, "clock")));
  m.pinnedAt = pinned->get<bool>() ? clock : 0;
  m.pinnedBy = pinned->get<bool>() ? e.from : std::string();
  store_.updateMessage(m);
  return {
      {"pinMessages", Json::array({pinNotice(chat.id, m.id, e.from, pinned->get<bool>(), clock)})}};
}

// The author is asked about first and may pin their own message in any type of chat. For everybody
// else the chat decides: the other person of a one-to-one chat, an admin of a group, or whoever
// the community allows in a channel.
bool Messenger::mayPin(const Chat& chat, const Message& message, const std::string& from) {
  if (message.from == from) return true;
  switch (chat.type) {
    case kOneToOne:
      // Two people and no admin: either of them.
      return store_.isMember(chat, from);
    case kPrivateGroupChat:
      return store_.isAdmin(chat, from);
    case kCommunityChat:
      return community::mayPin(*this, chat.id, from);
    default:
      return false;
  }
}

namespace {

// Refused before anything is read of a list: a list of thousands is no group.
void checkMemberCount(std::size_t count) {
  if (count > kMaxGroupMembers) throw Refusal("envelope makes a group larger than a group may be");
}

std::vector<Member> readMembers(const Json& state) {
  const auto it = state.find("members");
  if (it == state.end() || !it->is_array()) throw Refusal("envelope lacks the group's members");
  checkMemberCount(it->size());
  std::vector<Member> out;
  for (const auto& m : *it) {
    if (!m.is_object()) throw Refusal("envelope lacks the group's members");
    const std::string id = key(text(m, "id"));
    const auto admin = m.find("admin");
    // The first entry of a key wins: listed once plainly and once more as admin, it stays a plain
    // member. An "admin" that is missing or no boolean reads as false. Keys are compared in
    // canonical form, so two spellings of one key are one member.
    if (std::none_of(out.begin(), out.end(), [&](const Member& x) { return x.id == id; }))
      out.push_back({id, admin != m.end() && admin->is_boolean() && admin->get<bool>()});
  }
  return out;
}

// The keys of a change's "members" (whom it adds); none when it has none.
std::vector<std::string> listedMembers(const Json& body, bool required) {
  // Without a list, "addMembers" is refused while "create" goes on with nobody named. A list of
  // the wrong type is refused in both cases.
  const auto it = body.find("members");
  if (it == body.end() && !required) return {};
  if (it == body.end() || !it->is_array()) throw Refusal("envelope lacks the members added");
  checkMemberCount(it->size());
  std::vector<std::string> out;
  for (const auto& k : *it) {
    if (!k.is_string()) throw Refusal("envelope lacks the members added");
    const std::string added = key(k.get<std::string>());
    if (std::find(out.begin(), out.end(), added) == out.end()) out.push_back(added);
  }
  return out;
}

void checkImage(const std::string& dataUri) {
  try {
    checkGroupImage(dataUri);
  } catch (const ApiError& ex) {
    throw Refusal(ex.what());
  }
}

}  // namespace

// Checks the sender's right to the change, makes it on a copy of the chat, adds the system line
// and saves the result. "create" takes the member list from the envelope and also serves as the
// invitation into a group; every other action changes the stored list and needs a group known
// here. A refusal at any point leaves the stored chat as it was.
Json Messenger::applyGroup(const relay::Envelope& e) {
  const std::string action = text(e.body, "action");
  const Json& state = object(e.body, "chat");
  const std::string id = text(state, "id");
  if (!isGroupChatId(id)) throw Refusal("envelope names a malformed group");
  auto local = store_.chat(id);
  if (local && local->type != kPrivateGroupChat)
    throw Refusal("envelope names a chat that is no group");
  const auto isMe = [&](const Member& m) { return m.id == profile_.chatKey; };
  // Taken before the change. Compared with the membership afterwards, it tells whether this very
  // envelope brought the profile in and so calls for an invitation notice.
  const bool wasMember = local && store_.isMember(*local, profile_.chatKey);
  Chat chat;
  std::vector<std::string> named;  // the members the change's line names
  if (action == "create") {
    const auto members = readMembers(state);
    const bool byAdmin = std::any_of(members.begin(), members.end(),
                                     [&](const Member& m) { return m.id == e.from && m.admin; });
    if (local ? !store_.isAdmin(*local, e.from) : !byAdmin)
      throw Refusal("the sender may not change this group");
    // Only its creator, or an admin the creator's grants lead to, can make a
    // group unknown here: a member who knows the id would otherwise take the
    // group for somebody not yet added. A group known here is checked
    // against its own member list, not the one the sender writes: that one
    // could name an admin removed since, whose old grant would still lead.
    const auto grants = e.body.find("grants");
    const Json carried = grants != e.body.end() ? *grants : Json::array();
    if (!grantsLeadTo(id, carried, e.from, local ? local->members : members))
      throw Refusal("a group is made only by its creator or an admin it made");
    if (std::none_of(members.begin(), members.end(), isMe))
      throw Refusal("this profile is not a member of this group");
    // Decides how the line reads: without a list it says that the sender created the group, with
    // one that the sender added those members.
    named = listedMembers(e.body, false);
    if (local) {
      chat = *local;
    } else {
      chat.id = id;
      chat.type = kPrivateGroupChat;
      chat.timestamp = nowMillis();
    }
    chat.name = text(state, "name");
    chat.color = optionalText(state, "color");
    chat.image = optionalText(state, "image");
    checkImage(chat.image);
    chat.members = members;
    // Added here, this profile joins from the invitation or declines it;
    // whether it joined is its own to know.
    if (!wasMember) {
      for (auto& m : chat.members)
        if (m.id == profile_.chatKey) m.joined = false;
    } else {
      // For a member already known the joined mark comes from the stored list, so a repeated
      // "create" does not undo an invitation that was accepted.
      for (auto& m : chat.members)
        for (const auto& before : local->members)
          if (m.id == before.id) m.joined = before.joined;
    }
    chat.active = true;
  } else {
    if (!local) throw Refusal("envelope names an unknown group");
    chat = *local;
    // Leaving and joining act on the envelope's signer alone, so neither can be done in somebody
    // else's name, and neither needs an admin.
    if (action == "leave") {
      if (!store_.isMember(chat, e.from)) throw Refusal("the sender is not a member of this group");
      std::erase_if(chat.members, [&](const Member& m) { return m.id == e.from; });
    } else if (action == "join") {
      // Only a member answers their own invitation.
      auto it = std::find_if(chat.members.begin(), chat.members.end(),
                             [&](const Member& m) { return m.id == e.from; });
      if (it == chat.members.end()) throw Refusal("the sender is not a member of this group");
      it->joined = true;
    } else {
      if (!store_.isAdmin(chat, e.from)) throw Refusal("the sender may not change this group");
      if (action == "addMembers") {
        named = listedMembers(e.body, true);
        for (const auto& added : named)
          if (!store_.isMember(chat, added)) chat.members.push_back({added, false});
        // The list was already counted on its own; this counts the whole group after the
        // additions. 250 members and 10 new ones pass each by themselves, but make 260 and are
        // refused.
        checkMemberCount(chat.members.size());
      } else if (action == "removeMember") {
        const std::string removed = key(text(e.body, "member"));
        // The group id goes on naming the creator, and each chain of grants starts from that key.
        // The creator can still go by sending "leave", which has no such check.
        if (removed == groupCreator(id)) throw Refusal("nobody removes a group's creator");
        std::erase_if(chat.members, [&](const Member& m) { return m.id == removed; });
        named = {removed};
      } else if (action == "rename") {
        chat.name = text(e.body, "name");
      } else if (action == "makeAdmin") {
        const std::string member = key(text(e.body, "member"));
        auto it = std::find_if(chat.members.begin(), chat.members.end(),
                               [&](const Member& m) { return m.id == member; });
        if (it == chat.members.end()) throw Refusal("envelope names somebody outside the group");
        // Set before the chain is checked below, because grantsLeadTo wants every key the chain
        // names to be an admin in the list it is given, this one included.
        it->admin = true;
        named = {member};
        // The chain that lets this profile bring newcomers in from now on.
        const auto grants = e.body.find("grants");
        if (member == profile_.chatKey && grants != e.body.end() &&
            grantsLeadTo(id, *grants, member, chat.members)) {
          // The chain is kept only when it really leads to this profile. If it is absent or does
          // not hold, the promotion itself still stands, but no grants are stored with it.
          saveOwnGrants(store_.db(), profile_.keyUid, id, *grants);
        }
      } else if (action == "edit") {
        chat.name = text(e.body, "name");
        chat.color = optionalText(e.body, "color");
        chat.image = optionalText(e.body, "image");
        checkImage(chat.image);
      } else {
        throw Refusal("envelope carries an unknown group change");
      }
    }
  }
  Message sys = readIncoming(object(e.body, "message"), chat, e.from, true);
  // The id of the line guards against applying a change twice under another envelope. The refusal
  // also covers what was done earlier in the transaction, such as grants just saved.
  if (store_.message(sys.id)) throw Refusal("envelope repeats a group change");
  // The line says what the change did, whatever text came with it.
  sys.text = groupLine(action, e.from, chat, named);
  // A newcomer's chat starts with the line that brought it in.
  if (chat.joined == 0) chat.joined = std::max<std::int64_t>(1, sys.clock);
  store_.insertMessage(sys);
  store_.noteMessage(chat, sys);
  store_.saveChat(chat);
  Json ev = {{"chats", Json::array({store_.chatJson(chat)})},
             {"messages", Json::array({store_.messageJson(sys)})}};
  if (!wasMember && store_.isMember(chat, profile_.chatKey)) {
    activity_center::Notification invitation;
    // There is one invitation per group, so the chat's id serves as the notice's id; mentions and
    // replies use the message's id instead.
    invitation.id = chat.id;
    invitation.type = activity_center::kNewPrivateGroupChat;
    invitation.chatId = chat.id;
    invitation.author = e.from;
    invitation.message = store_.messageJson(sys);
    invitation.timestamp = nowMillis();
    ev["activityCenterNotifications"] = Json::array({activity_center::store(backend_, invitation)});
  }
  return ev;
}

// A message that both mentions this profile and answers it gives a single notice, the mention.
// Null means neither applies. The notice carries the message's id, and applyDelete passes that
// same id on to settle it when the message is deleted.
Json Messenger::notifyAbout(const Message& m) {
  activity_center::Notification n;
  if (m.mentioned) {
    n.type = activity_center::kMention;
  } else if (m.replied) {
    n.type = activity_center::kReply;
  } else {
    return nullptr;
  }
  n.id = m.id;
  n.chatId = m.chatId;
  // A channel's notice names its community, whose section opens the channel.
  if (const auto chat = store_.chat(m.chatId); chat && chat->type == kCommunityChat)
    n.communityId = store_.chatJson(*chat).value("communityId", "");
  n.author = m.from;
  n.message = store_.messageJson(m);
  if (!m.responseTo.empty()) {
    if (const auto quoted = store_.message(m.responseTo))
      n.replyMessage = store_.messageJson(*quoted);
  }
  n.timestamp = nowMillis();
  return activity_center::store(backend_, n);
}

// Moves one outbox row to "delivered" and, with the first such receipt, the message too. The
// envelope id alone is not enough for the lookup: the sender of the receipt must be the recipient
// on record.
std::vector<Messenger::Signal> Messenger::applyReceipt(const relay::Envelope& e) {
  const std::string envelopeId = text(e.body, "envelopeId");
  auto st = store_.db().prepare(
      "SELECT chat_id, message_id FROM relay_outbox WHERE owner = ? AND envelope_id = ? AND "
      "recipient = ?");
  st.bind(1, profile_.keyUid).bind(2, envelopeId).bind(3, e.from);
  // Only the recipient of an envelope may acknowledge it.
  if (!st.step()) throw Refusal("receipt for an envelope its sender was not sent");
  const std::string chatId = st.text(0);
  const std::string messageId = st.text(1);
  store_.db()
      .prepare("UPDATE relay_outbox SET state = 'delivered' WHERE owner = ? AND envelope_id = ?")
      .bind(1, profile_.keyUid)
      .bind(2, envelopeId)
      .run();
  const auto m = store_.message(messageId);
  // The first receipt settles the message: in a group with B and C, B's receipt raises the signal
  // and C's only updates its own row. A receipt that comes after the expiry still turns an
  // "expired" message into a delivered one.
  if (!m || m->outgoing == "delivered") return {};
  store_.setOutgoing(messageId, "delivered");
  return {{"message.delivered", {{"chatID", chatId}, {"messageID", messageId}}}};
}

// Gives up on envelopes that have waited too long, or on all that still wait when `now` is set.
// With a lifetime of 1000 and a clock at 5000 the cutoff is 4000: a row sent at 4000 expires, one
// sent at 4001 stays.
void Messenger::expire(bool now) {
  const std::int64_t cutoff =
      now ? std::numeric_limits<std::int64_t>::max() : nowMillis() - kEnvelopeLifetimeMillis;
  struct Pending {
    std::string envelopeId, recipient, file, messageId;
  };
  // The rows are collected first, so the query is finished before the loop below changes the state
  // it selects by.
  std::vector<Pending> pending;
  {
    auto st = store_.db().prepare(
        "SELECT envelope_id, recipient, file, message_id FROM relay_outbox "
        "WHERE owner = ? AND state = 'sent' AND sent_at <= ?");
    st.bind(1, profile_.keyUid).bind(2, cutoff);
    while (st.step()) pending.push_back({st.text(0), st.text(1), st.text(2), st.text(3)});
  }
  if (pending.empty()) return;
  Json expired = Json::array();
  {
    Transaction tx(store_.db());
    for (const auto& p : pending) {
      (void)relay::withdraw(p.recipient, p.file);
      store_.db()
          .prepare("UPDATE relay_outbox SET state = 'expired' WHERE owner = ? AND envelope_id = ?")
          .bind(1, profile_.keyUid)
          .bind(2, p.envelopeId)
          .run();
    }
    // Runs once all rows of the batch are updated, so the count below already leaves out every
    // envelope that expired just now.
    for (const auto& p : pending) {
      auto st = store_.db().prepare(
          "SELECT COUNT(*) FROM relay_outbox WHERE owner = ? AND message_id = ? AND "
          "state IN ('sent', 'delivered')");
      st.bind(1, profile_.keyUid).bind(2, p.messageId);
      // A message expires only when none of its envelopes is still under way or delivered. If B's
      // was delivered and C's has expired, the message keeps its state.
      if (!st.step() || st.integer(0) > 0) continue;
      const auto m = store_.message(p.messageId);
      // A message with two expired envelopes comes by twice; the second time it already reads
      // "expired", so its id is reported once.
      if (!m || m->outgoing == "expired" || m->outgoing == "delivered") continue;
      store_.setOutgoing(p.messageId, "expired");
      expired.push_back(p.messageId);
    }
    tx.commit();
  }
  // Emitted after the commit, like the signals of an applied envelope, and left out when rows
  // expired but no message changed its state.
  if (!expired.empty()) backend_.emitSignal("envelope.expired", {{"ids", expired}});
}

}  // namespace velkor::standin::messenger
