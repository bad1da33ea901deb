/*
 * Keeps each profile's activity centre notifications in one database table and announces changes
 * to the app in "messages.new" signals. NotificationStore does the row work for one owner; the
 * free functions build such a store for each call from the backend's database and the session's
 * key uid. add and markDeletedAndPush send their signal themselves, whereas store, markDeleted and
 * the functions that mark a chat, messages or invitations read only return JSON, which the caller
 * can push. Deletion is a flag, so rows stay in the table. Decision hooks are separate: a
 * process-wide table by notification type, behind its own mutex.
 */
#include "activity_center_store.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "backend.h"

namespace velkor::standin::activity_center {

namespace {

// readRow reads these by position, 0 to 14, and page adds the cursor as column 15, so a change of
// order here must be made in readRow too.
constexpr const char* kColumns =
    "id, chat_id, community_id, membership, verification, author, type, message, reply_message, "
    "timestamp, read, dismissed, deleted, accepted, seen";

// Zero-padded time, then id: orders newest first by time, then by id.
std::string cursorOf(const Notification& n) {
  // Padding makes text order agree with number order: time 1500 with id "0xab" gives
  // "000000000000000015000xab". A negative time counts as 0, since a minus sign would upset that
  // order. Twenty digits and the end mark fit in the 24 bytes.
  char digits[24];
  std::snprintf(digits, sizeof digits, "%020lld",
                static_cast<long long>(n.timestamp < 0 ? 0 : n.timestamp));
  return std::string(digits) + n.id;
}

// Empty text is how save stores a null message. Text that does not parse also becomes null instead
// of throwing, so one bad row cannot fail a whole page.
Json parsedOrNull(const std::string& text) {
  if (text.empty()) return nullptr;
  Json value = Json::parse(text, nullptr, false);
  return value.is_discarded() ? Json(nullptr) : value;
}

Notification readRow(Statement& st) {
  Notification n;
  n.id = st.text(0);
  n.chatId = st.text(1);
  n.communityId = st.text(2);
  n.membershipState = static_cast<int>(st.integer(3));
  n.verificationState = static_cast<int>(st.integer(4));
  n.author = st.text(5);
  n.type = static_cast<int>(st.integer(6));
  n.message = parsedOrNull(st.text(7));
  n.replyMessage = parsedOrNull(st.text(8));
  n.timestamp = st.integer(9);
  n.read = st.integer(10) != 0;
  n.dismissed = st.integer(11) != 0;
  n.deleted = st.integer(12) != 0;
  n.accepted = st.integer(13) != 0;
  n.seen = st.integer(14) != 0;
  return n;
}

// The result is appended to a WHERE clause that already has a condition, hence the leading " AND".
// Any value other than kRead and kUnread means no filter.
std::string readClause(int readType) {
  switch (readType) {
    case kRead:
      return " AND read = 1";
    case kUnread:
      return " AND read = 0";
    default:
      return "";
  }
}

std::mutex hooksMutex;
// The table is built on first use, so a hook can be registered even while other static objects are
// still being set up. Callers must hold hooksMutex.
std::map<int, DecisionHook>& hooks() {
  static std::map<int, DecisionHook> table;
  return table;
}

NotificationStore storeOf(Backend& backend) {
  return NotificationStore(backend.db(), backend.session().keyUid);
}

// Wraps the single notification in an array, so receivers see the same shape as from pushAll.
void push(Backend& backend, const Json& notification) {
  backend.emitSignal("messages.new",
                     Json{{"activityCenterNotifications", Json::array({notification})}});
}

}  // namespace

// Can be run again on an existing database. The key pairs owner with id, so two profiles can hold
// the same id, and the index serves page's filter by owner and order by cursor.
void NotificationStore::ensureSchema(Database& db) {
  db.exec(R"sql(
    CREATE TABLE IF NOT EXISTS activity_notifications(
      owner TEXT NOT NULL, id TEXT NOT NULL, chat_id TEXT NOT NULL, community_id TEXT NOT NULL,
      membership INTEGER NOT NULL, verification INTEGER NOT NULL, author TEXT NOT NULL,
      type INTEGER NOT NULL, message TEXT NOT NULL, reply_message TEXT NOT NULL,
      timestamp INTEGER NOT NULL, read INTEGER NOT NULL, dismissed INTEGER NOT NULL,
      deleted INTEGER NOT NULL, accepted INTEGER NOT NULL, seen INTEGER NOT NULL,
      cursor TEXT NOT NULL, PRIMARY KEY(owner, id));
    CREATE INDEX IF NOT EXISTS activity_notifications_page
      ON activity_notifications(owner, cursor);
  )sql");
}

NotificationStore::NotificationStore(Database& db, std::string owner)
    : db_(db), owner_(std::move(owner)) {
  db_.once("notification store", [this] { ensureSchema(db_); });
}

// Replaces the whole row of that owner and id, so to change one flag the callers first load the
// notification, alter it and save it back. The cursor is worked out again from the time and id.
void NotificationStore::save(const Notification& n) {
  db_.prepare(
         "INSERT OR REPLACE INTO activity_notifications(owner, id, chat_id, community_id, "
         "membership, verification, author, type, message, reply_message, timestamp, read, "
         "dismissed, deleted, accepted, seen, cursor) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
      .bind(1, owner_)
      .bind(2, n.id)
      .bind(3, n.chatId)
      .bind(4, n.communityId)
      .bind(5, static_cast<std::int64_t>(n.membershipState))
      .bind(6, static_cast<std::int64_t>(n.verificationState))
      .bind(7, n.author)
      .bind(8, static_cast<std::int64_t>(n.type))
      .bind(9, n.message.is_null() ? std::string() : dump(n.message))
      .bind(10, n.replyMessage.is_null() ? std::string() : dump(n.replyMessage))
      .bind(11, n.timestamp)
      .bind(12, static_cast<std::int64_t>(n.read))
      .bind(13, static_cast<std::int64_t>(n.dismissed))
      .bind(14, static_cast<std::int64_t>(n.deleted))
      .bind(15, static_cast<std::int64_t>(n.accepted))
      .bind(16, static_cast<std::int64_t>(n.seen))
      .bind(17, cursorOf(n))
      .run();
}

// Deleted notifications are found too, unlike in page and count.
std::optional<Notification> NotificationStore::find(const std::string& id) {
  auto st = db_.prepare(std::string("SELECT ") + kColumns +
                        " FROM activity_notifications WHERE owner = ? AND id = ?");
  st.bind(1, owner_).bind(2, id);
  if (!st.step()) return std::nullopt;
  return readRow(st);
}

// Returns up to limit entries, newest first, starting after the given cursor; an empty cursor
// starts at the newest. An empty cursor in the result means nothing older is left.
NotificationPage NotificationStore::page(const std::vector<std::int64_t>& types, int readType,
                                         const std::string& cursor, std::int64_t limit) {
  NotificationPage out;
  if (types.empty() || limit < 1) return out;
  std::string placeholders;
  // One mark per type, so three types give "?,?,?"; the values themselves are bound below and
  // never become part of the SQL text.
  for (std::size_t i = 0; i < types.size(); ++i) placeholders += i == 0 ? "?" : ",?";
  std::string sql = std::string("SELECT ") + kColumns +
                    ", cursor FROM activity_notifications WHERE owner = ? AND deleted = 0 AND "
                    "type IN (" +
                    placeholders + ")" + readClause(readType);
  // Strictly less, because the cursor handed in is that of the last entry already delivered.
  if (!cursor.empty()) sql += " AND cursor < ?";
  sql += " ORDER BY cursor DESC LIMIT ?";
  auto st = db_.prepare(sql);
  int index = 1;
  st.bind(index++, owner_);
  for (const std::int64_t type : types) st.bind(index++, type);
  if (!cursor.empty()) st.bind(index++, cursor);
  // One more than asked for tells whether anything older remains.
  st.bind(index, limit + 1);
  std::string lastCursor;
  while (st.step()) {
    // With limit 2 and rows A, B and C, the third step finds two entries stored and returns B's
    // cursor, so the next page starts at C. With only A and B the loop runs out and the cursor
    // stays empty.
    if (static_cast<std::int64_t>(out.notifications.size()) == limit) {
      out.cursor = lastCursor;
      break;
    }
    out.notifications.push_back(readRow(st));
    lastCursor = st.text(15);
  }
  return out;
}

std::int64_t NotificationStore::count(std::int64_t type, int readType) {
  auto st = db_.prepare(
      "SELECT COUNT(*) FROM activity_notifications WHERE owner = ? AND deleted = 0 AND type = ?" +
      readClause(readType));
  st.bind(1, owner_).bind(2, type);
  return st.step() ? st.integer(0) : 0;
}

std::vector<Notification> NotificationStore::unreadOfChat(const std::string& chatId,
                                                          const std::vector<std::int64_t>& types) {
  return unreadWhere("chat_id", chatId, types);
}

std::vector<Notification> NotificationStore::unreadOfCommunity(
    const std::string& communityId, const std::vector<std::int64_t>& types) {
  return unreadWhere("community_id", communityId, types);
}

// The column name goes into the SQL text because a name cannot be bound; pass only fixed names, as
// the two callers do.
std::vector<Notification> NotificationStore::unreadWhere(const char* column,
                                                         const std::string& value,
                                                         const std::vector<std::int64_t>& types) {
  std::vector<Notification> out;
  // An empty value must not reach the query: it would match every notification stored without a
  // chat or community.
  if (value.empty() || types.empty()) return out;
  std::string placeholders;
  for (std::size_t i = 0; i < types.size(); ++i) placeholders += i == 0 ? "?" : ",?";
  auto st = db_.prepare(std::string("SELECT ") + kColumns +
                        " FROM activity_notifications WHERE owner = ? AND deleted = 0 AND "
                        "read = 0 AND " +
                        column + " = ? AND type IN (" + placeholders + ")");
  st.bind(1, owner_).bind(2, value);
  // Types follow the owner and the value, which take parameters 1 and 2.
  int index = 3;
  for (const std::int64_t type : types) st.bind(index++, type);
  while (st.step()) out.push_back(readRow(st));
  return out;
}

// A notification already read does not count, even if it was never marked seen.
bool NotificationStore::hasUnseen() {
  auto st = db_.prepare(
      "SELECT 1 FROM activity_notifications WHERE owner = ? AND deleted = 0 AND read = 0 AND "
      "seen = 0 LIMIT 1");
  st.bind(1, owner_);
  return st.step();
}

// Leaves the read flags alone, and includes deleted rows.
void NotificationStore::markAllSeen() {
  db_.prepare("UPDATE activity_notifications SET seen = 1 WHERE owner = ? AND seen = 0")
      .bind(1, owner_)
      .run();
}

// Does not touch the seen flags and sends no signal.
void NotificationStore::markAllRead() {
  db_.prepare("UPDATE activity_notifications SET read = 1 WHERE owner = ? AND read = 0")
      .bind(1, owner_)
      .run();
}

// The seen flag is left out; its state is available through hasUnseen.
Json NotificationStore::toJson(const Notification& n) {
  return Json{{"id", n.id},
              {"chatId", n.chatId},
              {"communityId", n.communityId},
              {"membershipDuduve", n.membershipState},
              {"contactVerificationDuduve", n.verificationState},
              {"author", n.author},
              {"type", n.type},
              {"message", n.message},
              {"replyMessage", n.replyMessage},
              {"timestamp", n.timestamp},
              {"read", n.read},
              {"dismissed", n.dismissed},
              {"deleted", n.deleted},
              {"accepted", n.accepted}};
}

Json store(Backend& backend, const Notification& notification) {
  storeOf(backend).save(notification);
  return NotificationStore::toJson(notification);
}

Json add(Backend& backend, const Notification& notification) {
  Json json = store(backend, notification);
  push(backend, json);
  return json;
}

// Sets the flag and keeps the row, so page and count skip it while find still returns it. Answers
// null for an unknown id.
Json markDeleted(Backend& backend, const std::string& id) {
  auto notifications = storeOf(backend);
  auto n = notifications.find(id);
  if (!n) return nullptr;
  n->deleted = true;
  notifications.save(*n);
  return NotificationStore::toJson(*n);
}

Json markDeletedAndPush(Backend& backend, const std::string& id) {
  Json json = markDeleted(backend, id);
  // The pushed JSON carries "deleted" as true, which is how the receiver learns of the removal.
  if (!json.is_null()) push(backend, json);
  return json;
}

std::optional<Notification> find(Backend& backend, const std::string& id) {
  return storeOf(backend).find(id);
}

// False means only that the id is unknown; setting the state it already has still answers true.
bool setRead(Backend& backend, const std::string& id, bool read) {
  auto notifications = storeOf(backend);
  auto n = notifications.find(id);
  if (!n) return false;
  n->read = read;
  notifications.save(*n);
  return true;
}

namespace {

// Saves each entry and returns them in their new state, so the array names just what was passed
// in; it is empty when there was nothing to mark.
Json markRead(NotificationStore& notifications, std::vector<Notification> unread) {
  Json out = Json::array();
  for (auto& n : unread) {
    n.read = true;
    notifications.save(n);
    out.push_back(NotificationStore::toJson(n));
  }
  return out;
}

}  // namespace

// Limited to the four message kinds, so other notifications tied to the chat stay unread.
Json markChatRead(Backend& backend, const std::string& chatId) {
  auto notifications = storeOf(backend);
  return markRead(
      notifications,
      notifications.unreadOfChat(chatId, {kNewOneToOne, kNewPrivateGroupChat, kMention, kReply}));
}

Json markMessagesRead(Backend& backend, const std::vector<std::string>& messageIds) {
  auto notifications = storeOf(backend);
  std::vector<Notification> unread;
  for (const auto& id : messageIds) {
    // The message id serves as the notification id here. Unknown ids, other types and entries
    // already read or deleted are passed over, which keeps them out of the returned array.
    auto n = notifications.find(id);
    if (n && !n->read && !n->deleted && (n->type == kMention || n->type == kReply))
      unread.push_back(std::move(*n));
  }
  return markRead(notifications, std::move(unread));
}

// Marks only invitations; other notifications of the community keep their state.
Json markInvitationsRead(Backend& backend, const std::string& communityId) {
  auto notifications = storeOf(backend);
  return markRead(notifications,
                  notifications.unreadOfCommunity(communityId, {kCommunityInvitation}));
}

void pushAll(Backend& backend, const Json& notifications) {
  // Lets a caller pass on the result of a mark function unchecked: null or an empty array sends no
  // signal.
  if (!notifications.is_array() || notifications.empty()) return;
  backend.emitSignal("messages.new", Json{{"activityCenterNotifications", notifications}});
}

void setDecisionHook(int type, DecisionHook hook) {
  std::lock_guard lock(hooksMutex);
  // A later hook for the same type takes the place of the earlier one.
  hooks()[type] = std::move(hook);
}

// Returns a copy, so the lock is released before the caller runs the hook, and the hook may itself
// use this table. The result is a default DecisionHook when none is registered, so test it before
// calling.
DecisionHook decisionHook(int type) {
  std::lock_guard lock(hooksMutex);
  const auto it = hooks().find(type);
  return it == hooks().end() ? DecisionHook() : it->second;
}

}  // namespace velkor::standin::activity_center
