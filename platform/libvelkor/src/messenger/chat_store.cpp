#include "messenger/chat_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>

#include "community/community_view.h"
#include "identity.h"
#include "messenger/contact_store.h"
#include "messenger/parsed_text.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"

namespace velkor::standin::messenger {

namespace {

constexpr const char* kMessageColumns =
    "m.id, m.chat_id, m.sender, m.clock, m.timestamp, m.content_type, m.message_type, m.text, "
    "m.response_to, m.ens_name, m.sticker_hash, m.sticker_pack, m.image, m.album_id, "
    "m.album_count, m.command, m.seen, m.outgoing, m.edited_at, m.deleted, m.mentioned, "
    "m.replied, m.pinned_at, m.pinned_by, m.community_id";

constexpr const char* kPalette[] = {"#7140fd", "#51d0f0", "#fab41b", "#ff7d46",
                                    "#887af9", "#d37ef4", "#26a69a", "#ff5c72"};

std::string pinCursor(const Message& m) {
  return m.pinnedAt > 0 ? messageCursor(m.pinnedAt, m.id) : std::string();
}

std::string aliasOf(const std::string& key) {
  // The same few keys come back on every row of a page.
  thread_local std::map<std::string, std::string> cache;
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  const auto point = identity::parsePublicKey(key);
  std::string alias = point ? identity::alias(*point) : std::string();
  if (cache.size() > 4096) cache.clear();
  cache.emplace(key, alias);
  return alias;
}

// A system line's names are shown as typed, never as markup.
ParsedText parsedTextOf(const Message& m) {
  return m.contentType == kSystemMessageGroup ? parseSystemLine(m.text) : parseText(m.text);
}

}  // namespace

std::string messageCursor(std::int64_t clock, const std::string& id) {
  char digits[72];
  std::snprintf(digits, sizeof digits, "%064lld", static_cast<long long>(clock < 0 ? 0 : clock));
  return std::string(digits) + id;
}

namespace {

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

}  // namespace

std::int64_t clampedClock(std::int64_t clock) {
  return std::min(clock, saturatingAdd(nowMillis(), kClockSkewMillis));
}

std::int64_t clampedTime(std::int64_t time) { return clampedClock(time); }

std::int64_t nowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::optional<std::string> canonicalKey(const std::string& text) {
  const auto key = identity::parsePublicKey(text);
  if (!key) return std::nullopt;
  return keys::toHex0x(*key);
}

std::string canonicalChatId(const std::string& text) { return canonicalKey(text).value_or(text); }

bool isGroupChatId(std::string_view id) {
  constexpr std::size_t kUuidLength = 36;
  if (id.size() <= kUuidLength + 1 || id[kUuidLength] != '-') return false;
  for (std::size_t i = 0; i < kUuidLength; ++i) {
    const char c = id[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  const std::string creator(id.substr(kUuidLength + 1));
  return canonicalKey(creator) == creator;
}

void ChatStore::ensureSchema(Database& db) {
  db.exec(R"sql(
    CREATE TABLE IF NOT EXISTS chat_chats(
      owner TEXT NOT NULL, id TEXT NOT NULL, chat_type INTEGER NOT NULL, name TEXT NOT NULL,
      description TEXT NOT NULL, color TEXT NOT NULL, emoji TEXT NOT NULL, image TEXT NOT NULL,
      active INTEGER NOT NULL, muted INTEGER NOT NULL, muted_type INTEGER NOT NULL,
      timestamp INTEGER NOT NULL, last_clock INTEGER NOT NULL, deleted_at_clock INTEGER NOT NULL,
      read_at_clock INTEGER NOT NULL, joined INTEGER NOT NULL, PRIMARY KEY(owner, id));
    CREATE TABLE IF NOT EXISTS chat_members(
      owner TEXT NOT NULL, chat_id TEXT NOT NULL, member TEXT NOT NULL, admin INTEGER NOT NULL,
      position INTEGER NOT NULL, PRIMARY KEY(owner, chat_id, member));
    CREATE TABLE IF NOT EXISTS chat_messages(
      owner TEXT NOT NULL, id TEXT NOT NULL, chat_id TEXT NOT NULL, cursor TEXT NOT NULL,
      sender TEXT NOT NULL, clock INTEGER NOT NULL, timestamp INTEGER NOT NULL,
      content_type INTEGER NOT NULL, message_type INTEGER NOT NULL, text TEXT NOT NULL,
      response_to TEXT NOT NULL, ens_name TEXT NOT NULL, sticker_hash TEXT NOT NULL,
      sticker_pack INTEGER NOT NULL, image TEXT NOT NULL, album_id TEXT NOT NULL,
      album_count INTEGER NOT NULL, command TEXT NOT NULL, seen INTEGER NOT NULL,
      outgoing TEXT NOT NULL, edited_at INTEGER NOT NULL, deleted INTEGER NOT NULL,
      mentioned INTEGER NOT NULL, replied INTEGER NOT NULL, pinned_at INTEGER NOT NULL,
      pinned_by TEXT NOT NULL, pin_cursor TEXT NOT NULL,
      community_id TEXT NOT NULL DEFAULT '', PRIMARY KEY(owner, id));
    CREATE INDEX IF NOT EXISTS chat_messages_page ON chat_messages(owner, chat_id, cursor);
    CREATE INDEX IF NOT EXISTS chat_messages_unseen ON chat_messages(owner, chat_id) WHERE seen = 0;
    CREATE INDEX IF NOT EXISTS chat_messages_pinned ON chat_messages(owner, chat_id, pin_cursor)
      WHERE pinned_at > 0;
    CREATE TABLE IF NOT EXISTS chat_reactions(
      owner TEXT NOT NULL, id TEXT NOT NULL, chat_id TEXT NOT NULL, message_id TEXT NOT NULL,
      sender TEXT NOT NULL, emoji_id INTEGER NOT NULL, clock INTEGER NOT NULL,
      PRIMARY KEY(owner, id));
    CREATE INDEX IF NOT EXISTS chat_reactions_message ON chat_reactions(owner, message_id);
    CREATE TABLE IF NOT EXISTS chat_discord_messages(
      owner TEXT NOT NULL, message_id TEXT NOT NULL, chat_id TEXT NOT NULL, record TEXT NOT NULL,
      PRIMARY KEY(owner, message_id));
    CREATE TABLE IF NOT EXISTS chat_peers(
      owner TEXT NOT NULL, key TEXT NOT NULL, display_name TEXT NOT NULL, updated INTEGER NOT NULL,
      PRIMARY KEY(owner, key));
    CREATE TABLE IF NOT EXISTS relay_outbox(
      owner TEXT NOT NULL, envelope_id TEXT NOT NULL, recipient TEXT NOT NULL, file TEXT NOT NULL,
      chat_id TEXT NOT NULL, message_id TEXT NOT NULL, sent_at INTEGER NOT NULL,
      state TEXT NOT NULL, PRIMARY KEY(owner, envelope_id));
    CREATE INDEX IF NOT EXISTS relay_outbox_message ON relay_outbox(owner, message_id);
    CREATE INDEX IF NOT EXISTS relay_outbox_pending ON relay_outbox(owner, state, sent_at);
    CREATE TABLE IF NOT EXISTS relay_applied(
      owner TEXT NOT NULL, envelope_id TEXT NOT NULL, PRIMARY KEY(owner, envelope_id));
    CREATE TABLE IF NOT EXISTS chat_group_grants(
      owner TEXT NOT NULL, chat_id TEXT NOT NULL, grants TEXT NOT NULL,
      PRIMARY KEY(owner, chat_id));
  )sql");
  // Stores made before invitations carried their community gain the column.
  bool hasCommunityId = false;
  for (auto st = db.prepare("PRAGMA table_info(chat_messages)"); st.step();)
    hasCommunityId = hasCommunityId || st.text(1) == "community_id";
  if (!hasCommunityId)
    db.exec("ALTER TABLE chat_messages ADD COLUMN community_id TEXT NOT NULL DEFAULT ''");
  // Members stored before invitations were answered count as joined.
  bool hasJoined = false;
  for (auto st = db.prepare("PRAGMA table_info(chat_members)"); st.step();)
    hasJoined = hasJoined || st.text(1) == "joined";
  if (!hasJoined) db.exec("ALTER TABLE chat_members ADD COLUMN joined INTEGER NOT NULL DEFAULT 1");
}

ChatStore::ChatStore(Database& db, std::string owner, std::string me)
    : db_(db), owner_(std::move(owner)), me_(std::move(me)) {
  db_.once("chat store", [this] { ensureSchema(db_); });
}

std::optional<Chat> ChatStore::chat(const std::string& id) {
  auto st = db_.prepare(
      "SELECT id, chat_type, name, description, color, emoji, image, active, muted, muted_type, "
      "timestamp, last_clock, deleted_at_clock, read_at_clock, joined FROM chat_chats "
      "WHERE owner = ? AND id = ?");
  st.bind(1, owner_).bind(2, id);
  if (!st.step()) return std::nullopt;
  Chat c;
  c.id = st.text(0);
  c.type = static_cast<int>(st.integer(1));
  c.name = st.text(2);
  c.description = st.text(3);
  c.color = st.text(4);
  c.emoji = st.text(5);
  c.image = st.text(6);
  c.active = st.integer(7) != 0;
  c.muted = st.integer(8) != 0;
  c.mutedType = st.integer(9);
  c.timestamp = st.integer(10);
  c.lastClock = st.integer(11);
  c.deletedAtClock = st.integer(12);
  c.readAtClock = st.integer(13);
  c.joined = st.integer(14);
  c.members = members(c.id);
  return c;
}

Chat ChatStore::requireChat(const std::string& id) {
  auto c = chat(id);
  if (!c) throw ApiError("chat not found");
  return *c;
}

std::vector<Member> ChatStore::members(const std::string& chatId) {
  std::vector<Member> out;
  auto st = db_.prepare(
      "SELECT member, admin, joined FROM chat_members WHERE owner = ? AND chat_id = ? "
      "ORDER BY position");
  st.bind(1, owner_).bind(2, chatId);
  while (st.step()) out.push_back({st.text(0), st.integer(1) != 0, st.integer(2) != 0});
  return out;
}

std::vector<Chat> ChatStore::chats() {
  std::vector<std::string> ids;
  auto st = db_.prepare("SELECT id FROM chat_chats WHERE owner = ? ORDER BY timestamp DESC, id");
  st.bind(1, owner_);
  while (st.step()) ids.push_back(st.text(0));
  std::vector<Chat> out;
  for (const auto& id : ids) out.push_back(*chat(id));
  return out;
}

std::vector<Chat> ChatStore::chatsOtherThan(int type) {
  std::vector<std::string> ids;
  auto st = db_.prepare(
      "SELECT id FROM chat_chats WHERE owner = ? AND chat_type != ? ORDER BY timestamp DESC, id");
  st.bind(1, owner_).bind(2, static_cast<std::int64_t>(type));
  while (st.step()) ids.push_back(st.text(0));
  std::vector<Chat> out;
  for (const auto& id : ids) out.push_back(*chat(id));
  return out;
}

std::vector<std::string> ChatStore::chatIds(int type) {
  std::vector<std::string> ids;
  auto st = db_.prepare("SELECT id FROM chat_chats WHERE owner = ? AND chat_type = ? ORDER BY id");
  st.bind(1, owner_).bind(2, static_cast<std::int64_t>(type));
  while (st.step()) ids.push_back(st.text(0));
  return ids;
}

void ChatStore::saveChat(const Chat& c) {
  auto stored = db_.prepare("SELECT chat_type FROM chat_chats WHERE owner = ? AND id = ?");
  stored.bind(1, owner_).bind(2, c.id);
  if (stored.step() && stored.integer(0) != c.type)
    throw ApiError("a chat of another type has this id");
  db_.prepare(
         "INSERT OR REPLACE INTO chat_chats(owner, id, chat_type, name, description, color, emoji, "
         "image, active, muted, muted_type, timestamp, last_clock, deleted_at_clock, "
         "read_at_clock, joined) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
      .bind(1, owner_)
      .bind(2, c.id)
      .bind(3, static_cast<std::int64_t>(c.type))
      .bind(4, c.name)
      .bind(5, c.description)
      .bind(6, c.color)
      .bind(7, c.emoji)
      .bind(8, c.image)
      .bind(9, static_cast<std::int64_t>(c.active))
      .bind(10, static_cast<std::int64_t>(c.muted))
      .bind(11, c.mutedType)
      .bind(12, c.timestamp)
      .bind(13, c.lastClock)
      .bind(14, c.deletedAtClock)
      .bind(15, c.readAtClock)
      .bind(16, c.joined)
      .run();
  db_.prepare("DELETE FROM chat_members WHERE owner = ? AND chat_id = ?")
      .bind(1, owner_)
      .bind(2, c.id)
      .run();
  std::int64_t position = 0;
  for (const auto& m : c.members) {
    db_.prepare(
           "INSERT OR REPLACE INTO chat_members(owner, chat_id, member, admin, position, joined) "
           "VALUES(?,?,?,?,?,?)")
        .bind(1, owner_)
        .bind(2, c.id)
        .bind(3, m.id)
        .bind(4, static_cast<std::int64_t>(m.admin))
        .bind(5, position++)
        .bind(6, static_cast<std::int64_t>(m.joined))
        .run();
  }
}

Chat ChatStore::openOneToOne(const std::string& partner) {
  if (auto existing = chat(partner)) {
    if (existing->type != kOneToOne) throw ApiError("chat is not a one-to-one chat");
    if (!existing->active) {
      existing->active = true;
      saveChat(*existing);
    }
    return *existing;
  }
  Chat c;
  c.id = partner;
  c.type = kOneToOne;
  const auto digest = keys::keccak256(partner);
  c.color = kPalette[digest[0] % std::size(kPalette)];
  c.timestamp = nowMillis();
  c.joined = c.timestamp;
  saveChat(c);
  return c;
}

void ChatStore::deleteMessagesOf(const std::string& chatId) {
  db_.prepare("DELETE FROM chat_discord_messages WHERE owner = ? AND chat_id = ?")
      .bind(1, owner_)
      .bind(2, chatId)
      .run();
  db_.prepare("DELETE FROM chat_reactions WHERE owner = ? AND chat_id = ?")
      .bind(1, owner_)
      .bind(2, chatId)
      .run();
  db_.prepare("DELETE FROM chat_messages WHERE owner = ? AND chat_id = ?")
      .bind(1, owner_)
      .bind(2, chatId)
      .run();
}

std::int64_t ChatStore::nextClock(const Chat& c) const {
  return std::max(saturatingAdd(c.lastClock, 1), nowMillis());
}

void ChatStore::noteMessage(Chat& c, const Message& m) {
  c.lastClock = std::max(c.lastClock, m.clock);
  c.timestamp = std::max(c.timestamp, m.timestamp);
}

bool ChatStore::isMember(const Chat& c, const std::string& key) const {
  if (c.type == kOneToOne) return key == c.id || key == me_;
  for (const auto& m : c.members)
    if (m.id == key) return true;
  return false;
}

bool ChatStore::isAdmin(const Chat& c, const std::string& key) const {
  for (const auto& m : c.members)
    if (m.id == key) return m.admin;
  return false;
}

void ChatStore::insertMessage(const Message& m) {
  if (!insertMessage_) {
    insertMessage_ = std::make_unique<Prepared>(
        db_, std::string_view(
                 "INSERT OR IGNORE INTO chat_messages(owner, id, chat_id, cursor, sender, clock, "
                 "timestamp, content_type, message_type, text, response_to, ens_name, "
                 "sticker_hash, sticker_pack, image, album_id, album_count, command, seen, "
                 "outgoing, edited_at, deleted, mentioned, replied, pinned_at, pinned_by, "
                 "pin_cursor, community_id) "
                 "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
  }
  insertMessage_->statement.reset()
      .bind(1, owner_)
      .bind(2, m.id)
      .bind(3, m.chatId)
      .bind(4, messageCursor(m.clock, m.id))
      .bind(5, m.from)
      .bind(6, m.clock)
      .bind(7, m.timestamp)
      .bind(8, m.contentType)
      .bind(9, m.messageType)
      .bind(10, m.text)
      .bind(11, m.responseTo)
      .bind(12, m.ensName)
      .bind(13, m.stickerHash)
      .bind(14, m.stickerPack)
      .bind(15, m.image)
      .bind(16, m.albumId)
      .bind(17, m.albumImagesCount)
      .bind(18, m.command.is_null() ? std::string() : dump(m.command))
      .bind(19, static_cast<std::int64_t>(m.seen))
      .bind(20, m.outgoing)
      .bind(21, m.editedAt)
      .bind(22, static_cast<std::int64_t>(m.deleted))
      .bind(23, static_cast<std::int64_t>(m.mentioned))
      .bind(24, static_cast<std::int64_t>(m.replied))
      .bind(25, m.pinnedAt)
      .bind(26, m.pinnedBy)
      .bind(27, pinCursor(m))
      .bind(28, m.communityId)
      .run();
}

void ChatStore::updateMessage(const Message& m) {
  db_.prepare(
         "UPDATE chat_messages SET text = ?, seen = ?, outgoing = ?, edited_at = ?, deleted = ?, "
         "mentioned = ?, pinned_at = ?, pinned_by = ?, pin_cursor = ?, command = ? "
         "WHERE owner = ? AND id = ?")
      .bind(1, m.text)
      .bind(2, static_cast<std::int64_t>(m.seen))
      .bind(3, m.outgoing)
      .bind(4, m.editedAt)
      .bind(5, static_cast<std::int64_t>(m.deleted))
      .bind(6, static_cast<std::int64_t>(m.mentioned))
      .bind(7, m.pinnedAt)
      .bind(8, m.pinnedBy)
      .bind(9, pinCursor(m))
      .bind(10, m.command.is_null() ? std::string() : dump(m.command))
      .bind(11, owner_)
      .bind(12, m.id)
      .run();
}

Message ChatStore::readMessage(Statement& st, int k) const {
  Message m;
  m.id = st.text(k + 0);
  m.chatId = st.text(k + 1);
  m.from = st.text(k + 2);
  m.clock = st.integer(k + 3);
  m.timestamp = st.integer(k + 4);
  m.contentType = st.integer(k + 5);
  m.messageType = st.integer(k + 6);
  m.text = st.text(k + 7);
  m.responseTo = st.text(k + 8);
  m.ensName = st.text(k + 9);
  m.stickerHash = st.text(k + 10);
  m.stickerPack = st.integer(k + 11);
  m.image = st.text(k + 12);
  m.albumId = st.text(k + 13);
  m.albumImagesCount = st.integer(k + 14);
  const std::string command = st.text(k + 15);
  m.command = command.empty() ? Json() : Json::parse(command, nullptr, false);
  if (m.command.is_discarded()) m.command = Json();
  m.seen = st.integer(k + 16) != 0;
  m.outgoing = st.text(k + 17);
  m.editedAt = st.integer(k + 18);
  m.deleted = st.integer(k + 19) != 0;
  m.mentioned = st.integer(k + 20) != 0;
  m.replied = st.integer(k + 21) != 0;
  m.pinnedAt = st.integer(k + 22);
  m.pinnedBy = st.text(k + 23);
  m.communityId = st.text(k + 24);
  return m;
}

std::optional<Message> ChatStore::message(const std::string& id) {
  auto st = db_.prepare(std::string("SELECT ") + kMessageColumns +
                        " FROM chat_messages m WHERE m.owner = ? AND m.id = ?");
  st.bind(1, owner_).bind(2, id);
  if (!st.step()) return std::nullopt;
  return readMessage(st, 0);
}

void ChatStore::removeMessage(const std::string& id) {
  db_.prepare("DELETE FROM chat_discord_messages WHERE owner = ? AND message_id = ?")
      .bind(1, owner_)
      .bind(2, id)
      .run();
  db_.prepare("DELETE FROM chat_reactions WHERE owner = ? AND message_id = ?")
      .bind(1, owner_)
      .bind(2, id)
      .run();
  db_.prepare("DELETE FROM chat_messages WHERE owner = ? AND id = ?")
      .bind(1, owner_)
      .bind(2, id)
      .run();
}

Page ChatStore::runPage(Statement& st, std::int64_t limit) {
  Page p;
  while (st.step()) p.messages.push_back(readMessage(st, 0));
  if (static_cast<std::int64_t>(p.messages.size()) > limit) {
    p.messages.pop_back();
    p.cursor = "more";  // replaced by the caller with the kind of cursor it pages by
  }
  return p;
}

Page ChatStore::page(const std::string& chatId, const std::string& cursor, std::int64_t limit) {
  const std::string sql = std::string("SELECT ") + kMessageColumns +
                          " FROM chat_messages m WHERE m.owner = ?1 AND m.chat_id = ?2 AND "
                          "m.deleted = 0" +
                          (cursor.empty() ? "" : " AND m.cursor < ?4") +
                          " ORDER BY m.cursor DESC LIMIT ?3";
  auto st = db_.prepare(sql);
  st.bind(1, owner_).bind(2, chatId).bind(3, limit + 1);
  if (!cursor.empty()) st.bind(4, cursor);
  Page p = runPage(st, limit);
  if (!p.cursor.empty()) p.cursor = messageCursor(p.messages.back().clock, p.messages.back().id);
  return p;
}

Page ChatStore::pinnedPage(const std::string& chatId, const std::string& cursor,
                           std::int64_t limit) {
  const std::string sql = std::string("SELECT ") + kMessageColumns +
                          " FROM chat_messages m WHERE m.owner = ?1 AND m.chat_id = ?2 AND "
                          "m.pinned_at > 0 AND m.deleted = 0" +
                          (cursor.empty() ? "" : " AND m.pin_cursor < ?4") +
                          " ORDER BY m.pin_cursor DESC LIMIT ?3";
  auto st = db_.prepare(sql);
  st.bind(1, owner_).bind(2, chatId).bind(3, limit + 1);
  if (!cursor.empty()) st.bind(4, cursor);
  Page p = runPage(st, limit);
  if (!p.cursor.empty()) p.cursor = pinCursor(p.messages.back());
  return p;
}

std::vector<Reaction> ChatStore::reactionsOfPage(const std::string& chatId,
                                                 const std::string& cursor, std::int64_t limit) {
  const std::string sql =
      std::string(
          "SELECT r.id, r.chat_id, r.message_id, r.sender, r.emoji_id, r.clock FROM chat_reactions "
          "r "
          "WHERE r.owner = ?1 AND r.message_id IN (SELECT m.id FROM chat_messages m WHERE "
          "m.owner = ?1 AND m.chat_id = ?2 AND m.deleted = 0") +
      (cursor.empty() ? "" : " AND m.cursor < ?4") +
      " ORDER BY m.cursor DESC LIMIT ?3) ORDER BY r.clock, r.id";
  auto st = db_.prepare(sql);
  st.bind(1, owner_).bind(2, chatId).bind(3, limit);
  if (!cursor.empty()) st.bind(4, cursor);
  std::vector<Reaction> out;
  while (st.step())
    out.push_back({st.text(0), st.text(1), st.text(2), st.text(3), st.integer(4), st.integer(5)});
  return out;
}

void ChatStore::setOutgoing(const std::string& id, const std::string& state) {
  // Delivered is where a send ends: a resend of it changes nothing.
  db_.prepare(
         "UPDATE chat_messages SET outgoing = ? WHERE owner = ? AND id = ? AND "
         "outgoing <> 'delivered'")
      .bind(1, state)
      .bind(2, owner_)
      .bind(3, id)
      .run();
}

std::optional<Reaction> ChatStore::reaction(const std::string& id) {
  auto st = db_.prepare(
      "SELECT id, chat_id, message_id, sender, emoji_id, clock FROM chat_reactions "
      "WHERE owner = ? AND id = ?");
  st.bind(1, owner_).bind(2, id);
  if (!st.step()) return std::nullopt;
  return Reaction{st.text(0), st.text(1), st.text(2), st.text(3), st.integer(4), st.integer(5)};
}

void ChatStore::insertReaction(const Reaction& r) {
  db_.prepare(
         "INSERT OR REPLACE INTO chat_reactions(owner, id, chat_id, message_id, sender, emoji_id, "
         "clock) VALUES(?,?,?,?,?,?,?)")
      .bind(1, owner_)
      .bind(2, r.id)
      .bind(3, r.chatId)
      .bind(4, r.messageId)
      .bind(5, r.from)
      .bind(6, r.emojiId)
      .bind(7, r.clock)
      .run();
}

void ChatStore::removeReaction(const std::string& id) {
  db_.prepare("DELETE FROM chat_reactions WHERE owner = ? AND id = ?")
      .bind(1, owner_)
      .bind(2, id)
      .run();
}

void ChatStore::removeReactionsOf(const std::string& messageId) {
  db_.prepare("DELETE FROM chat_reactions WHERE owner = ? AND message_id = ?")
      .bind(1, owner_)
      .bind(2, messageId)
      .run();
}

void ChatStore::notePeer(const std::string& key, const std::string& displayName, bool* changed) {
  const auto known = peerName(key);
  const bool differs = !known || *known != displayName;
  if (changed != nullptr) *changed = differs;
  if (!differs) return;
  db_.prepare(
         "INSERT OR REPLACE INTO chat_peers(owner, key, display_name, updated) VALUES(?,?,?,?)")
      .bind(1, owner_)
      .bind(2, key)
      .bind(3, displayName)
      .bind(4, nowMillis())
      .run();
}

std::optional<std::string> ChatStore::peerName(const std::string& key) {
  auto st = db_.prepare("SELECT display_name FROM chat_peers WHERE owner = ? AND key = ?");
  st.bind(1, owner_).bind(2, key);
  if (!st.step()) return std::nullopt;
  return st.text(0);
}

std::vector<std::string> ChatStore::peers() {
  std::vector<std::string> out;
  auto st = db_.prepare("SELECT key FROM chat_peers WHERE owner = ? ORDER BY updated, key");
  st.bind(1, owner_);
  while (st.step()) out.push_back(st.text(0));
  return out;
}

std::vector<std::string> ChatStore::chatPartners() {
  std::vector<std::string> out;
  auto st = db_.prepare(
      "SELECT id FROM chat_chats WHERE owner = ? AND chat_type = ? AND active = 1 "
      "UNION SELECT m.member FROM chat_members m JOIN chat_chats c "
      "ON c.owner = m.owner AND c.id = m.chat_id "
      "WHERE m.owner = ? AND c.chat_type = ? AND c.active = 1 ORDER BY 1");
  st.bind(1, owner_).bind(2, static_cast<std::int64_t>(kOneToOne));
  st.bind(3, owner_).bind(4, static_cast<std::int64_t>(kPrivateGroupChat));
  while (st.step()) out.push_back(st.text(0));
  return out;
}

std::pair<std::int64_t, std::int64_t> ChatStore::unread(const std::string& chatId) {
  auto st = db_.prepare(
      "SELECT COUNT(*), COALESCE(SUM(mentioned), 0) FROM chat_messages "
      "WHERE owner = ? AND chat_id = ? AND seen = 0");
  st.bind(1, owner_).bind(2, chatId);
  if (!st.step()) return {0, 0};
  return {st.integer(0), st.integer(1)};
}

Json ChatStore::chatJson(const Chat& c) {
  Json j = chatJsonWithoutCommunity(c);
  if (c.type == kCommunityChat) community::fillChannelFields(db_, owner_, me_, c.id, j);
  return j;
}

Json ChatStore::chatJsonWithoutCommunity(const Chat& c) {
  const auto [unviewed, mentions] = unread(c.id);
  std::string name = c.name;
  std::string alias;
  if (c.type == kOneToOne) {
    alias = aliasOf(c.id);
    name = peerName(c.id).value_or(alias);
    if (name.empty()) name = alias;
  }
  Json j = {{"id", c.id},
            {"name", name},
            {"description", c.description},
            {"color", c.color},
            {"emoji", c.emoji},
            {"active", c.active},
            {"chatType", c.type},
            {"timestamp", c.timestamp},
            {"lastClockValue", c.lastClock},
            {"deletedAtClockValue", c.deletedAtClock},
            {"readMessagesAtClockValue", c.readAtClock},
            {"unviewedMessagesCount", unviewed},
            {"unviewedMentionsCount", mentions},
            {"canPost", isMember(c, me_)},
            {"alias", alias},
            {"muted", c.muted},
            {"mutedType", c.mutedType},
            {"categoryId", ""},
            {"position", 0},
            {"communityId", ""},
            {"profile", ""},
            {"joined", c.joined},
            {"syncedTo", 0},
            {"syncedFrom", 0},
            {"firstMessageTimestamp", 0},
            {"highlight", false}};
  if (c.type == kPrivateGroupChat) {
    Json members = Json::array();
    for (const auto& m : c.members)
      members.push_back({{"id", m.id}, {"admin", m.admin}, {"joined", m.joined}});
    j["members"] = std::move(members);
    j["image"] = c.image;
  }
  // The newest message that is still there, as the chat list shows it.
  const Page newest = page(c.id, "", 1);
  j["lastMessage"] = newest.messages.empty() ? Json() : messageJson(newest.messages.front());
  return j;
}

void ChatStore::saveDiscordRecord(const Message& m, const Json& record) {
  db_.prepare(
         "INSERT OR REPLACE INTO chat_discord_messages(owner, message_id, chat_id, record) "
         "VALUES(?, ?, ?, ?)")
      .bind(1, owner_)
      .bind(2, m.id)
      .bind(3, m.chatId)
      .bind(4, dump(record))
      .run();
}

Json ChatStore::discordRecord(const std::string& messageId) {
  auto st =
      db_.prepare("SELECT record FROM chat_discord_messages WHERE owner = ? AND message_id = ?");
  st.bind(1, owner_).bind(2, messageId);
  if (!st.step()) return nullptr;
  Json record = Json::parse(st.text(0), nullptr, false);
  return record.is_discarded() ? Json(nullptr) : record;
}

Json ChatStore::messageJson(const Message& m) {
  const ParsedText parsed = parsedTextOf(m);
  Json quoted = nullptr;
  if (!m.responseTo.empty()) {
    if (const auto q = message(m.responseTo)) {
      quoted = {
          {"from", q->from},
          {"text", q->deleted ? std::string() : q->text},
          {"parsedText", q->deleted ? Json::array() : parsedTextOf(*q).nodes},
          {"contentType", q->contentType},
          {"deleted", q->deleted},
          {"discordMessage", q->contentType == kDiscordMessage ? discordRecord(q->id) : Json()}};
    }
  }
  Json sticker = nullptr;
  if (m.contentType == kSticker)
    sticker = {{"hash", m.stickerHash}, {"url", ""}, {"pack", m.stickerPack}};
  return Json{{"id", m.id},
              {"communityId", m.communityId},
              {"from", m.from},
              {"alias", aliasOf(m.from)},
              {"seen", m.seen},
              {"outgoingDuduve", m.outgoing},
              {"quotedMessage", quoted},
              {"rtl", false},
              {"parsedText", parsed.nodes},
              {"lineCount", parsed.lineCount},
              {"text", m.text},
              {"chatId", m.chatId},
              {"localChatId", m.chatId},
              {"clock", m.clock},
              {"replace", ""},
              {"responseTo", m.responseTo},
              {"ensName", m.ensName},
              {"sticker", sticker},
              {"image", m.image},
              {"albumId", m.albumId},
              {"albumImagesCount", m.albumImagesCount},
              {"gapParameters", nullptr},
              {"timestamp", m.timestamp},
              {"contentType", m.contentType},
              {"messageType", m.messageType},
              {"contactRequestState", 0},
              {"links", parsed.links},
              {"editedAt", m.editedAt},
              {"deleted", m.deleted},
              {"deletedForMe", false},
              {"commandParameters", m.command},
              {"mentioned", m.mentioned},
              {"replied", m.replied},
              {"discordMessage", m.contentType == kDiscordMessage ? discordRecord(m.id) : Json()}};
}

Json ChatStore::reactionJson(const Reaction& r, bool retracted) {
  return Json{{"id", r.id},           {"clock", r.clock},
              {"chatId", r.chatId},   {"localChatId", r.chatId},
              {"from", r.from},       {"messageId", r.messageId},
              {"emojiId", r.emojiId}, {"retracted", retracted}};
}

Json ChatStore::pinnedJson(const Message& m) {
  return Json{{"message", messageJson(m)}, {"pinnedAt", m.pinnedAt}, {"pinnedBy", m.pinnedBy}};
}

Json ChatStore::contactJson(const std::string& key, bool evenUnknown) {
  const auto name = peerName(key);
  ContactStore contacts(db_, owner_);
  if (!evenUnknown && !name && !contacts.known(key)) return nullptr;
  std::int64_t updated = 0;
  {
    auto st = db_.prepare("SELECT updated FROM chat_peers WHERE owner = ? AND key = ?");
    st.bind(1, owner_).bind(2, key);
    if (st.step()) updated = st.integer(0);
  }
  const ContactFlags f = contacts.flags(key);
  return Json{{"id", key},
              {"name", ""},
              {"ensVerified", false},
              {"displayName", name.value_or(std::string())},
              {"alias", aliasOf(key)},
              {"lastUpdated", updated},
              {"lastUpdatedLocally", f.updated},
              {"localNickname", f.nickname},
              {"bio", f.bio},
              {"socialLinks", f.socialLinks},
              {"images", f.images},
              {"added", f.added},
              {"blocked", f.blocked},
              {"hasAddedUs", f.hasAddedUs},
              {"IsSyncing", false},
              {"Removed", f.removed},
              {"trustDuduve", f.trust},
              {"contactRequestState", f.requestState},
              {"verificationDuduve", f.verification}};
}

bool ChatStore::markApplied(const std::string& envelopeId) {
  db_.prepare("INSERT OR IGNORE INTO relay_applied(owner, envelope_id) VALUES(?,?)")
      .bind(1, owner_)
      .bind(2, envelopeId)
      .run();
  return db_.changes() > 0;
}

}  // namespace velkor::standin::messenger
