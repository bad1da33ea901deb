#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json_util.h"
#include "sqlite_db.h"

// The chats, messages, reactions, relay peers and relay bookkeeping of one
// profile, in the profile store (tables "chat_*" and "relay_*", keyed by the
// profile's key uid), and the JSON records the app reads from them. Used
// with the backend lock held; one object per call.
namespace velkor::standin::messenger {

enum ChatType : int { kOneToOne = 1, kPrivateGroupChat = 3, kCommunityChat = 6 };

// Content types the stand-in writes.
enum ContentType : int {
  kText = 1,
  kSticker = 2,
  kTransactionCommand = 5,
  kSystemMessageGroup = 6,
  kImage = 7,
  kCommunity = 9,
  kContactRequest = 11,
  kDiscordMessage = 12,
};

struct Member {
  std::string id;
  bool admin = false;
  // This profile's own entry only: added by an admin, it joins from the
  // invitation or declines it. Every other member counts as joined.
  bool joined = true;
};

struct Chat {
  std::string id;
  int type = kOneToOne;
  std::string name;
  std::string description;
  std::string color;
  std::string emoji;
  std::string image;
  bool active = true;
  bool muted = false;
  std::int64_t mutedType = 0;
  std::int64_t timestamp = 0;
  std::int64_t lastClock = 0;
  std::int64_t deletedAtClock = 0;
  std::int64_t readAtClock = 0;
  std::int64_t joined = 0;
  std::vector<Member> members;
};

struct Message {
  std::string id;
  std::string chatId;
  std::string from;
  std::int64_t clock = 0;
  std::int64_t timestamp = 0;
  std::int64_t contentType = kText;
  std::int64_t messageType = 1;
  std::string text;
  std::string responseTo;
  std::string ensName;
  std::string stickerHash;
  std::int64_t stickerPack = 0;
  std::string image;  // a file:// URL of a stored image
  std::string albumId;
  std::int64_t albumImagesCount = 0;
  Json command;  // commandParameters, null when none
  bool seen = false;
  std::string outgoing;  // own messages: "sending", "sent", "delivered", "expired"
  std::int64_t editedAt = 0;
  bool deleted = false;
  bool mentioned = false;
  bool replied = false;
  std::int64_t pinnedAt = 0;  // clock of the pin; 0 when not pinned
  std::string pinnedBy;
  std::string communityId;  // the community a kCommunity message invites to
};

struct Reaction {
  std::string id;
  std::string chatId;
  std::string messageId;
  std::string from;
  std::int64_t emojiId = 0;
  std::int64_t clock = 0;
};

struct Page {
  std::vector<Message> messages;
  std::string cursor;  // "" when nothing older remains
};

// How far a peer's clock or time may run ahead of ours.
inline constexpr std::int64_t kClockSkewMillis = 60 * 1000;
// A peer's clock: at most now + the skew, whatever the chat holds, so that
// messages at the largest clock do not push the bound on and stay newest.
// Only one's own next message goes past the chat's newest (nextClock).
[[nodiscard]] std::int64_t clampedClock(std::int64_t clock);
// A peer's time: at most now + the skew.
[[nodiscard]] std::int64_t clampedTime(std::int64_t time);

// "clock, zero-padded to 64 digits" + id: orders by clock, then id.
[[nodiscard]] std::string messageCursor(std::int64_t clock, const std::string& id);
[[nodiscard]] std::int64_t nowMillis();
// A chat key in any form as "0x04…", or nullopt.
[[nodiscard]] std::optional<std::string> canonicalKey(const std::string& text);
// A one-to-one chat's id is the partner's key; group ids stay as they are.
[[nodiscard]] std::string canonicalChatId(const std::string& text);
// The id a group's creator makes: a lower-case UUID, "-" and the creator's
// chat key ("0x04…"). No other text names a group, so a group can never take
// the id of a one-to-one chat or a channel.
[[nodiscard]] bool isGroupChatId(std::string_view id);

class ChatStore {
 public:
  // `me` is the profile's chat key ("0x04…").
  ChatStore(Database& db, std::string owner, std::string me);

  [[nodiscard]] Database& db() { return db_; }
  [[nodiscard]] const std::string& me() const { return me_; }

  // Chats.
  [[nodiscard]] std::optional<Chat> chat(const std::string& id);
  [[nodiscard]] Chat requireChat(const std::string& id);
  [[nodiscard]] std::vector<Chat> chats();
  // The chats of every type but one, in the order of chats().
  [[nodiscard]] std::vector<Chat> chatsOtherThan(int type);
  // The ids of the chats of one type, unread.
  [[nodiscard]] std::vector<std::string> chatIds(int type);
  // Stores the chat; throws ApiError when its id is stored under another type.
  void saveChat(const Chat& chat);
  // The one-to-one chat with `partner`, made (active) when missing and
  // activated when it was left.
  Chat openOneToOne(const std::string& partner);
  void deleteMessagesOf(const std::string& chatId);
  // A clock for a new message in the chat: past every clock seen there (or
  // the largest clock, once a chat has reached it).
  [[nodiscard]] std::int64_t nextClock(const Chat& chat) const;
  // Raises the chat's last clock and time for a stored message.
  void noteMessage(Chat& chat, const Message& message);
  [[nodiscard]] bool isMember(const Chat& chat, const std::string& key) const;
  [[nodiscard]] bool isAdmin(const Chat& chat, const std::string& key) const;

  // Messages.
  void insertMessage(const Message& message);  // ignores an id already stored
  void updateMessage(const Message& message);
  [[nodiscard]] std::optional<Message> message(const std::string& id);
  void removeMessage(const std::string& id);
  [[nodiscard]] Page page(const std::string& chatId, const std::string& cursor, std::int64_t limit);
  [[nodiscard]] Page pinnedPage(const std::string& chatId, const std::string& cursor,
                                std::int64_t limit);
  [[nodiscard]] std::vector<Reaction> reactionsOfPage(const std::string& chatId,
                                                      const std::string& cursor,
                                                      std::int64_t limit);
  void setOutgoing(const std::string& id, const std::string& state);
  // What an imported Discord message was there ("discordMessage").
  void saveDiscordRecord(const Message& message, const Json& record);
  [[nodiscard]] Json discordRecord(const std::string& messageId);

  // Reactions.
  [[nodiscard]] std::optional<Reaction> reaction(const std::string& id);
  void insertReaction(const Reaction& reaction);
  void removeReaction(const std::string& id);
  void removeReactionsOf(const std::string& messageId);

  // Relay peers: the display name each sent last.
  void notePeer(const std::string& key, const std::string& displayName, bool* changed = nullptr);
  [[nodiscard]] std::optional<std::string> peerName(const std::string& key);
  [[nodiscard]] std::vector<std::string> peers();
  // The peers of the open one-to-one chats and the members of the open
  // groups, whether or not they wrote yet (one's own key among them).
  [[nodiscard]] std::vector<std::string> chatPartners();

  // Unread counts of a chat: messages and mentions not seen.
  [[nodiscard]] std::pair<std::int64_t, std::int64_t> unread(const std::string& chatId);

  // JSON records.
  [[nodiscard]] Json chatJson(const Chat& chat);
  // The same without a channel's community fields (community, category,
  // position, posting right), for a caller that holds the community.
  [[nodiscard]] Json chatJsonWithoutCommunity(const Chat& chat);
  [[nodiscard]] Json messageJson(const Message& message);
  [[nodiscard]] static Json reactionJson(const Reaction& reaction, bool retracted = false);
  [[nodiscard]] Json pinnedJson(const Message& message);
  // The contact record of a key; null for a key this profile never heard of,
  // unless `evenUnknown` (then a record with nothing decided about it).
  [[nodiscard]] Json contactJson(const std::string& key, bool evenUnknown = false);

  // Envelopes already applied (a file read twice is applied once).
  [[nodiscard]] bool markApplied(const std::string& envelopeId);

  static void ensureSchema(Database& db);

 private:
  [[nodiscard]] Message readMessage(Statement& st, int first) const;
  [[nodiscard]] std::vector<Member> members(const std::string& chatId);
  [[nodiscard]] Page runPage(Statement& st, std::int64_t limit);

  Database& db_;
  std::string owner_;
  std::string me_;
  // Prepared once per store object: a generated history inserts many rows.
  struct Prepared {
    Prepared(Database& db, std::string_view sql) : statement(db.prepare(sql)) {}
    Statement statement;
  };
  std::unique_ptr<Prepared> insertMessage_;
};

}  // namespace velkor::standin::messenger
