#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_util.h"
#include "messenger/chat_store.h"
#include "relay/envelope.h"
#include "velkor_keys/bytes.h"

namespace velkor::standin {
class Backend;
}

// The messenger of the logged-in profile: it stores what the profile sends,
// posts it to the peers through the relay, applies what arrives in the
// profile's mailbox and reports delivery and expiry. Made per call, with the
// backend lock held by the caller.
namespace velkor::standin::messenger {

// An envelope that may not act (bad shape, not addressed here, a sender
// without the right): dropped with one WARN line naming the reason.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line on standard error; never a text or envelope, and a key only where
// the line must name a sender (then as the chat key a person sees).
void warn(const std::string& line);
// The same line once per `key` for the life of the process.
void warnOnce(const std::string& key, const std::string& line);

// An envelope read from a mailbox and checked without the backend lock: its
// signature, its addressee and the length of its texts.
struct Arrived {
  std::filesystem::path file;
  relay::Envelope envelope;
};
// Reads one waiting file of the mailbox of `mailboxKey` ("0x04…"); nullopt
// when it is gone or was dropped (the file is removed and `dropped` tells
// why, for the caller's WARN; a folder is left and warned about once).
// `ownMailbox`: the profile's own, where nothing may come from the profile
// itself.
[[nodiscard]] std::optional<Arrived> readArrived(const std::filesystem::path& file,
                                                 const std::string& mailboxKey, bool ownMailbox,
                                                 std::string& dropped);

struct Profile {
  std::string keyUid;
  std::string chatKey;  // "0x04…"
  std::string displayName;
  keys::Bytes privateKey;  // loaded when first signing; wiped by the destructor
  ~Profile();
};

// An envelope unread this long is withdrawn and its messages expire.
inline constexpr std::int64_t kEnvelopeLifetimeMillis = 60LL * 60 * 1000;

class Messenger {
 public:
  // The logged-in profile's messenger; throws ApiError when nobody is logged in.
  explicit Messenger(Backend& backend);

  [[nodiscard]] ChatStore& store() { return store_; }
  [[nodiscard]] Backend& backend() { return backend_; }
  [[nodiscard]] const Profile& profile() const { return profile_; }
  [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }
  // The chat key to sign with; throws ApiError when the profile has none here.
  const keys::Bytes& signingKey();

  // Stores drafts (id, clock, time, sender filled here) as the chat's newest
  // messages, posts each to the chat's other members and answers
  // {"messages", "chats"}. `replaced` are command messages this one answers.
  Json send(Chat& chat, std::vector<Message> drafts, const std::vector<std::string>& replaced = {});
  // Posts a stored message again.
  void resend(const std::string& messageId);

  // Posts one untracked envelope of `kind` to every other member of a chat.
  void postToChat(const Chat& chat, const std::string& kind, const Json& body,
                  const std::vector<std::string>& extraRecipients = {});
  // The body of a chat-bound envelope: "chatId" as the recipient sees it is
  // filled per recipient when the chat is one-to-one.
  [[nodiscard]] static Json chatBody(const Chat& chat);

  // A system message of a group change from this profile (stored, not posted).
  Message systemMessage(Chat& chat, const std::string& text);
  // The message part of a "message" or "group" body.
  [[nodiscard]] Json messageBody(const Message& message) const;

  // Posts one untracked envelope to one peer; nullopt when it could not go.
  std::optional<std::string> postTo(const std::string& to, const std::string& kind, Json body) {
    return postEnvelope(to, kind, std::move(body));
  }

  // Applies one envelope of this profile's mailbox and removes its file.
  void applyArrived(const Arrived& arrived);
  // Withdraws envelopes unread past their lifetime (or all unread when
  // `now`) and reports the messages that expired.
  void expire(bool now);

 private:
  void deliver(const Chat& chat, std::vector<Message>& messages,
               const std::vector<std::string>& replaced = {});
  [[nodiscard]] std::vector<std::string> othersOf(const Chat& chat) const;
  [[nodiscard]] std::optional<std::string> postEnvelope(const std::string& to,
                                                        const std::string& kind, Json body,
                                                        std::string* envelopeId = nullptr);

  struct Signal {
    std::string type;
    Json event;
  };
  // Applies one checked envelope inside the caller's transaction; returns the
  // signals to emit once it is stored. Throws Refusal.
  std::vector<Signal> apply(const relay::Envelope& e, bool* receipt);
  Chat chatOf(const relay::Envelope& e, bool create);
  Json applyMessage(const relay::Envelope& e, bool* receipt);
  Json applyReaction(const relay::Envelope& e);
  Json applyEdit(const relay::Envelope& e);
  Json applyDelete(const relay::Envelope& e);
  Json applyPin(const relay::Envelope& e);
  // The author of a message, an admin, or in a channel anyone when the
  // community lets every member pin.
  [[nodiscard]] bool mayPin(const Chat& chat, const Message& message, const std::string& from);
  Json applyGroup(const relay::Envelope& e);
  // The activity-centre notification a received message makes (a mention,
  // else a reply to this profile), stored; null when it makes none.
  Json notifyAbout(const Message& message);
  // Contact requests and identity verification (contact_envelopes.cpp).
  Json applyContact(const relay::Envelope& e);
  std::vector<Signal> applyReceipt(const relay::Envelope& e);
  Message readIncoming(const Json& body, const Chat& chat, const std::string& from,
                       bool systemMessage);
  [[nodiscard]] Message requireMessageIn(const Chat& chat, const std::string& id);
  void emit(const std::vector<Signal>& signals);

  Backend& backend_;
  Profile profile_;
  std::filesystem::path dataDir_;
  ChatStore store_;
};

// The reaction id every side derives for (sender, message, emoji).
[[nodiscard]] std::string reactionId(const std::string& from, const std::string& messageId,
                                     std::int64_t emojiId);
// The pin notice of "messages.new".
[[nodiscard]] Json pinNotice(const std::string& chatId, const std::string& messageId,
                             const std::string& from, bool pinned, std::int64_t clock);

// The profile's chat identity read from the store (no password needed).
[[nodiscard]] std::string storedChatKey(Database& db, const std::string& keyUid);

}  // namespace velkor::standin::messenger
