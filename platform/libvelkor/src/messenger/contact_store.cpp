/*
 * Keeps one profile's contact flags, contact requests and verification requests in three SQLite
 * tables. Every row carries the owner, and every query binds it, so profiles sharing a database do
 * not see each other's rows. Writes replace whole rows, so callers read a record, change it and
 * save it back. Reads return a default or an empty optional when nothing is stored, and the
 * "latest" lookups choose among several rows by clock or request time.
 */
#include "messenger/contact_store.h"

#include <utility>

#include "messenger/chat_store.h"

namespace velkor::standin::messenger {

namespace {

std::int64_t flag(bool b) { return b ? 1 : 0; }

// Parsing is told not to throw, so broken stored text gives the fallback instead of failing the
// whole read. Text that does parse is returned whatever its JSON type.
Json parsedOr(const std::string& text, Json fallback) {
  Json j = Json::parse(text, nullptr, false);
  return j.is_discarded() ? fallback : j;
}

}  // namespace

void ContactStore::ensureSchema(Database& db) {
  // IF NOT EXISTS lets this run on a database that already has the tables, but it also means a
  // column added here does not reach a table created earlier. Every column is NOT NULL, so the
  // saves have to bind a value for each.
  db.exec(R"sql(
    CREATE TABLE IF NOT EXISTS contact_records(
      owner TEXT NOT NULL, key TEXT NOT NULL, added INTEGER NOT NULL,
      has_added_us INTEGER NOT NULL, blocked INTEGER NOT NULL, removed INTEGER NOT NULL,
      nickname TEXT NOT NULL, trust INTEGER NOT NULL, verification INTEGER NOT NULL,
      request_state INTEGER NOT NULL, bio TEXT NOT NULL, links TEXT NOT NULL,
      images TEXT NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY(owner, key));
    CREATE TABLE IF NOT EXISTS contact_requests(
      owner TEXT NOT NULL, id TEXT NOT NULL, peer TEXT NOT NULL, outgoing INTEGER NOT NULL,
      message_id TEXT NOT NULL, status INTEGER NOT NULL, clock INTEGER NOT NULL,
      PRIMARY KEY(owner, id));
    CREATE TABLE IF NOT EXISTS contact_verifications(
      owner TEXT NOT NULL, id TEXT NOT NULL, from_key TEXT NOT NULL, to_key TEXT NOT NULL,
      challenge TEXT NOT NULL, requested_at INTEGER NOT NULL, response TEXT NOT NULL,
      replied_at INTEGER NOT NULL, state INTEGER NOT NULL, PRIMARY KEY(owner, id));
  )sql");
}

ContactStore::ContactStore(Database& db, std::string owner) : db_(db), owner_(std::move(owner)) {
  db_.once("contact store", [this] { ensureSchema(db_); });
}

// Never fails for a key without a row: it returns default flags with just the key filled in, ready
// to be changed and passed to save(). Use known() to tell such a key from a stored contact.
ContactFlags ContactStore::flags(const std::string& key) {
  ContactFlags f;
  f.key = key;
  auto st = db_.prepare(
      "SELECT added, has_added_us, blocked, removed, nickname, trust, verification, "
      "request_state, bio, links, images, updated FROM contact_records WHERE owner = ? AND key = "
      "?");
  st.bind(1, owner_).bind(2, key);
  // The column numbers below follow the order of the SELECT list, so a column added in the middle
  // shifts all those after it.
  if (!st.step()) return f;
  f.added = st.integer(0) != 0;
  f.hasAddedUs = st.integer(1) != 0;
  f.blocked = st.integer(2) != 0;
  f.removed = st.integer(3) != 0;
  f.nickname = st.text(4);
  f.trust = static_cast<int>(st.integer(5));
  f.verification = static_cast<int>(st.integer(6));
  f.requestState = static_cast<int>(st.integer(7));
  f.bio = st.text(8);
  f.socialLinks = parsedOr(st.text(9), Json::array());
  f.images = parsedOr(st.text(10), Json::object());
  f.updated = st.integer(11);
  return f;
}

bool ContactStore::known(const std::string& key) {
  auto st = db_.prepare("SELECT 1 FROM contact_records WHERE owner = ? AND key = ?");
  st.bind(1, owner_).bind(2, key);
  return st.step();
}

// Takes a copy, so the new `updated` value reaches the row but not the caller's object. The row is
// replaced whole: flags built from scratch rather than read through flags() would reset the
// nickname, bio, images and everything else to defaults.
void ContactStore::save(ContactFlags f) {
  f.updated = nowMillis();
  db_.prepare(
         "INSERT OR REPLACE INTO contact_records(owner, key, added, has_added_us, blocked, "
         "removed, nickname, trust, verification, request_state, bio, links, images, updated) "
         "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
      .bind(1, owner_)
      .bind(2, f.key)
      .bind(3, flag(f.added))
      .bind(4, flag(f.hasAddedUs))
      .bind(5, flag(f.blocked))
      .bind(6, flag(f.removed))
      .bind(7, f.nickname)
      .bind(8, std::int64_t{f.trust})
      .bind(9, std::int64_t{f.verification})
      .bind(10, std::int64_t{f.requestState})
      .bind(11, f.bio)
      .bind(12, f.socialLinks.dump())
      .bind(13, f.images.dump())
      .bind(14, f.updated)
      .run();
}

std::vector<std::string> ContactStore::keys() {
  std::vector<std::string> out;
  // Least recently saved first, since save() stamps `updated` each time; saving a contact again
  // moves it to the end. The key settles ties within one millisecond.
  auto st = db_.prepare("SELECT key FROM contact_records WHERE owner = ? ORDER BY updated, key");
  st.bind(1, owner_);
  while (st.step()) out.push_back(st.text(0));
  return out;
}

// A key without a row is not blocked, and its flags are not read.
bool ContactStore::isBlocked(const std::string& key) { return known(key) && flags(key).blocked; }

// Keyed by owner and id, so saving a request again under its id, for example with a new status,
// overwrites it rather than adding a second.
void ContactStore::saveRequest(const ContactRequest& r) {
  db_.prepare(
         "INSERT OR REPLACE INTO contact_requests(owner, id, peer, outgoing, message_id, status, "
         "clock) VALUES(?,?,?,?,?,?,?)")
      .bind(1, owner_)
      .bind(2, r.id)
      .bind(3, r.peer)
      .bind(4, flag(r.outgoing))
      .bind(5, r.messageId)
      .bind(6, std::int64_t{r.status})
      .bind(7, r.clock)
      .run();
}

namespace {

// Reads by position in the order of kRequestColumns; the two must change together. The statement
// must already stand on a row.
ContactRequest readRequest(Statement& st) {
  ContactRequest r;
  r.id = st.text(0);
  r.peer = st.text(1);
  r.outgoing = st.integer(2) != 0;
  r.messageId = st.text(3);
  r.status = static_cast<int>(st.integer(4));
  r.clock = st.integer(5);
  return r;
}

VerificationRequestRow readVerification(Statement& st) {
  VerificationRequestRow v;
  v.id = st.text(0);
  v.from = st.text(1);
  v.to = st.text(2);
  v.challenge = st.text(3);
  v.requestedAt = st.integer(4);
  v.response = st.text(5);
  v.repliedAt = st.integer(6);
  v.state = static_cast<int>(st.integer(7));
  return v;
}

// Shared by every query whose row goes to readRequest or readVerification, so that the column
// order is fixed in one place.
constexpr const char* kRequestColumns = "id, peer, outgoing, message_id, status, clock";
constexpr const char* kVerificationColumns =
    "id, from_key, to_key, challenge, requested_at, response, replied_at, state";

}  // namespace

std::optional<ContactRequest> ContactStore::request(const std::string& id) {
  auto st = db_.prepare(std::string("SELECT ") + kRequestColumns +
                        " FROM contact_requests WHERE owner = ? AND id = ?");
  st.bind(1, owner_).bind(2, id);
  if (!st.step()) return std::nullopt;
  return readRequest(st);
}

// Looks in one direction only: requests sent by this profile or those received from the peer. With
// pending clocks 5 and 9 it returns the one at 9, and equal clocks fall to the greater id. A row
// saved with another status drops out, which lets a caller work through all pending requests by
// calling this again.
std::optional<ContactRequest> ContactStore::latestPending(const std::string& peer, bool outgoing) {
  auto st = db_.prepare(std::string("SELECT ") + kRequestColumns +
                        " FROM contact_requests WHERE owner = ? AND peer = ? AND outgoing = ? "
                        "AND status = 1 ORDER BY clock DESC, id DESC LIMIT 1");
  st.bind(1, owner_).bind(2, peer).bind(3, flag(outgoing));
  if (!st.step()) return std::nullopt;
  return readRequest(st);
}

void ContactStore::saveVerification(const VerificationRequestRow& v) {
  db_.prepare(
         "INSERT OR REPLACE INTO contact_verifications(owner, id, from_key, to_key, challenge, "
         "requested_at, response, replied_at, state) VALUES(?,?,?,?,?,?,?,?,?)")
      .bind(1, owner_)
      .bind(2, v.id)
      .bind(3, v.from)
      .bind(4, v.to)
      .bind(5, v.challenge)
      .bind(6, v.requestedAt)
      .bind(7, v.response)
      .bind(8, v.repliedAt)
      .bind(9, std::int64_t{v.state})
      .run();
}

std::optional<VerificationRequestRow> ContactStore::verification(const std::string& id) {
  auto st = db_.prepare(std::string("SELECT ") + kVerificationColumns +
                        " FROM contact_verifications WHERE owner = ? AND id = ?");
  st.bind(1, owner_).bind(2, id);
  if (!st.step()) return std::nullopt;
  return readVerification(st);
}

// Direction matters: a request from A to B is not found when asking for B to A. The newest request
// time wins, whatever the state, and the greater id breaks a tie.
std::optional<VerificationRequestRow> ContactStore::latestVerification(const std::string& from,
                                                                       const std::string& to) {
  auto st = db_.prepare(std::string("SELECT ") + kVerificationColumns +
                        " FROM contact_verifications WHERE owner = ? AND from_key = ? AND "
                        "to_key = ? ORDER BY requested_at DESC, id DESC LIMIT 1");
  st.bind(1, owner_).bind(2, from).bind(3, to);
  if (!st.step()) return std::nullopt;
  return readVerification(st);
}

// Gives one row per sender, the latest. If A asked at 100 and 200 and B at 150, the result is A's
// row of 200 and then B's of 150: the order is by sender key, not by time.
std::vector<VerificationRequestRow> ContactStore::receivedVerifications(const std::string& me) {
  std::vector<VerificationRequestRow> out;
  auto st = db_.prepare(std::string("SELECT DISTINCT from_key FROM contact_verifications ") +
                        "WHERE owner = ? AND to_key = ? ORDER BY from_key");
  st.bind(1, owner_).bind(2, me);
  // The senders are gathered first, and each is then looked up with a query of its own.
  std::vector<std::string> senders;
  while (st.step()) senders.push_back(st.text(0));
  for (const auto& from : senders)
    if (auto v = latestVerification(from, me)) out.push_back(*v);
  return out;
}

// Needs no database, only the row, so a caller can describe a request it has just built or
// changed.
Json ContactStore::verificationJson(const VerificationRequestRow& v) {
  return Json{{"id", v.id},
              {"from", v.from},
              {"to", v.to},
              {"challenge", v.challenge},
              {"requested_at", v.requestedAt},
              {"response", v.response},
              {"replied_at", v.repliedAt},
              {"verification_duduve", v.state}};
}

}  // namespace velkor::standin::messenger
