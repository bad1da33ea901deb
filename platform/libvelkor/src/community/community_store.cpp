/*
 * Keeps what a profile knows about communities in three SQLite tables: the records with their
 * local flags and sealed key, the requests to join, and the accounts belonging to a request.
 * Queries are bound to the owner given at construction, so several profiles can share one
 * database. Records and requests are read and written whole, but the community key has its own
 * path: saveKey seals it into an existing record, loadKey opens and verifies it, and save leaves
 * it alone. A record must therefore be saved before its key.
 */
#include "community/community_store.h"

#include "identity.h"
#include "relay/relay_watcher.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin::community {

namespace {

// A missing member or one of another type reads as false.
bool flag(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_boolean() && it->get<bool>();
}

Record readRecord(Statement& st) {
  Record r;
  r.id = st.text(0);
  // With these arguments Json::parse does not throw on bad text but returns a discarded value,
  // which fails is_object. A damaged description thus becomes an empty object and the rest of the
  // record stays readable.
  r.description = Json::parse(st.text(1), nullptr, false);
  if (!r.description.is_object()) r.description = Json::object();
  const Json local = Json::parse(st.text(2), nullptr, false);
  if (local.is_object()) {
    r.joined = flag(local, "joined");
    r.spectated = flag(local, "spectated");
    r.left = flag(local, "left");
    r.muted = flag(local, "muted");
    r.historyArchiveSupportEnabled = flag(local, "historyArchiveSupportEnabled");
    r.requestedToJoinAt = intMember(local, "requestedToJoinAt");
    if (const auto it = local.find("mutedCategories"); it != local.end() && it->is_array())
      for (const auto& c : *it)
        if (c.is_string()) r.mutedCategories.push_back(c.get<std::string>());
  }
  // Derived from whether a sealed key is stored, not from the local flags; the key itself is not
  // opened here. Setting `controlNode` on a record and saving it changes nothing.
  r.controlNode = !st.isNull(3);
  return r;
}

Request readRequest(Statement& st) {
  Request r;
  r.id = st.text(0);
  r.communityId = st.text(1);
  r.publicKey = st.text(2);
  r.state = st.integer(3);
  r.clock = st.integer(4);
  r.ensName = st.text(5);
  r.mine = st.integer(6) != 0;
  return r;
}

// readRecord and readRequest fetch columns by position, so the order in these two lists and the
// indexes there must change together.
constexpr const char* kRecordColumns = "id, description, local, secret";
constexpr const char* kRequestColumns =
    "id, community_id, public_key, state, clock, ens_name, mine";

}  // namespace

// The id is the compressed public key as "0x" hex, so different spellings of one key lead to the
// same id. Gives nullopt when the text is no public key.
std::optional<std::string> communityIdOf(const std::string& keyText) {
  const auto key = identity::parsePublicKey(keyText);
  if (!key) return std::nullopt;
  return keys::toHex0x(keys::compressPublicKey(*key));
}

// Can run any number of times, since existing tables are left as they are; a column added here
// would not reach a table that already exists. `secret` may be null, which marks a community this
// profile does not control.
void CommunityStore::ensureSchema(Database& db) {
  db.exec(R"sql(
    CREATE TABLE IF NOT EXISTS community_records(
      owner TEXT NOT NULL, id TEXT NOT NULL, description TEXT NOT NULL, local TEXT NOT NULL,
      secret BLOB, PRIMARY KEY(owner, id));
    CREATE TABLE IF NOT EXISTS community_requests(
      owner TEXT NOT NULL, id TEXT NOT NULL, community_id TEXT NOT NULL, public_key TEXT NOT NULL,
      state INTEGER NOT NULL, clock INTEGER NOT NULL, ens_name TEXT NOT NULL,
      mine INTEGER NOT NULL, PRIMARY KEY(owner, id));
    CREATE TABLE IF NOT EXISTS community_request_accounts(
      owner TEXT NOT NULL, id TEXT NOT NULL, accounts TEXT NOT NULL, PRIMARY KEY(owner, id));
  )sql");
}

CommunityStore::CommunityStore(Database& db, std::string owner)
    : db_(db), owner_(std::move(owner)) {
  // Run for each new store, so the queries below find their tables.
  ensureSchema(db_);
}

std::optional<Record> CommunityStore::find(const std::string& id) {
  auto st = db_.prepare(std::string("SELECT ") + kRecordColumns +
                        " FROM community_records WHERE owner = ? AND id = ?");
  st.bind(1, owner_).bind(2, id);
  if (!st.step()) return std::nullopt;
  return readRecord(st);
}

// Hands out a copy: changes to it reach the database only through save.
Record CommunityStore::require(const std::string& id) {
  auto r = find(id);
  if (!r) throw ApiError("community not found: " + id);
  return *r;
}

std::vector<Record> CommunityStore::all() {
  // Ordering by rowid gives the order in which communities were first saved. It stays stable
  // because save updates a row in place.
  auto st = db_.prepare(std::string("SELECT ") + kRecordColumns +
                        " FROM community_records WHERE owner = ? ORDER BY rowid");
  st.bind(1, owner_);
  std::vector<Record> out;
  while (st.step()) out.push_back(readRecord(st));
  return out;
}

std::vector<std::string> CommunityStore::spectatedIds() {
  // Reads only the id and the flags, which spares parsing every description.
  auto st = db_.prepare("SELECT id, local FROM community_records WHERE owner = ? ORDER BY rowid");
  st.bind(1, owner_);
  std::vector<std::string> out;
  while (st.step()) {
    const Json local = Json::parse(st.text(1), nullptr, false);
    if (local.is_object() && flag(local, "spectated")) out.push_back(st.text(0));
  }
  return out;
}

void CommunityStore::save(const Record& r) {
  // The member names must match those readRecord looks up; a flag written under another name would
  // read back as false.
  const Json local = {{"joined", r.joined},
                      {"spectated", r.spectated},
                      {"left", r.left},
                      {"muted", r.muted},
                      {"historyArchiveSupportEnabled", r.historyArchiveSupportEnabled},
                      {"requestedToJoinAt", r.requestedToJoinAt},
                      {"mutedCategories", r.mutedCategories}};
  // The sealed key stays as it is: only saveKey writes it.
  db_.prepare(
         "INSERT INTO community_records(owner, id, description, local) VALUES(?,?,?,?) "
         "ON CONFLICT(owner, id) DO UPDATE SET description = excluded.description, "
         "local = excluded.local")
      .bind(1, owner_)
      .bind(2, r.id)
      .bind(3, dump(r.description))
      .bind(4, dump(local))
      .run();
}

void CommunityStore::remove(const std::string& id) {
  // The accounts table has no community column, so its rows are found through the requests. This
  // has to run before the requests are deleted, or the subquery would find nothing and the
  // accounts would stay behind.
  db_.prepare(
         "DELETE FROM community_request_accounts WHERE owner = ? AND id IN "
         "(SELECT id FROM community_requests WHERE owner = ? AND community_id = ?)")
      .bind(1, owner_)
      .bind(2, owner_)
      .bind(3, id)
      .run();
  db_.prepare("DELETE FROM community_requests WHERE owner = ? AND community_id = ?")
      .bind(1, owner_)
      .bind(2, id)
      .run();
  // The sealed key is a column of this row, so it goes with the record.
  db_.prepare("DELETE FROM community_records WHERE owner = ? AND id = ?")
      .bind(1, owner_)
      .bind(2, id)
      .run();
}

// saveKey and loadKey both take the text from here, so sealing and opening agree on it. It names
// the owner and the community, which makes it different for every row.
std::string CommunityStore::keyPlace(const std::string& id) const {
  return "community-key|" + owner_ + "|" + id;
}

void CommunityStore::saveKey(const std::string& id, const keys::Bytes& privateKey,
                             const secret_box::Key& dataKey) {
  const auto sealed = secret_box::seal(dataKey, privateKey, keyPlace(id));
  // An UPDATE, not an insert: without a record for this id no row changes and the key is not
  // stored.
  db_.prepare("UPDATE community_records SET secret = ? WHERE owner = ? AND id = ?")
      .bindBlob(1, sealed)
      .bind(2, owner_)
      .bind(3, id)
      .run();
  // The profile is the community's control node now: the relay thread
  // watches its mailbox from its next pass on.
  relay::requestPass();
}

// Returns the plain private key, so wiping it after use is up to the caller. Throws when there is
// no record or no key, when the key cannot be opened, and when it belongs to another community.
keys::Bytes CommunityStore::loadKey(const std::string& id, const secret_box::Key& dataKey) {
  auto st = db_.prepare("SELECT secret FROM community_records WHERE owner = ? AND id = ?");
  st.bind(1, owner_).bind(2, id);
  if (!st.step() || st.isNull(0))
    throw ApiError("this profile is not the community's control node");
  auto opened = secret_box::open(dataKey, st.blob(0), keyPlace(id));
  // The length is checked before the bytes are used as a key: a private key here is 32 bytes.
  if (!opened || opened->size() != 32) throw ApiError("the community key cannot be opened");
  keys::Bytes key(opened->begin(), opened->end());
  // The key has been copied into `key`, so the opened buffer is cleared at once rather than left
  // in freed memory.
  keys::wipe(*opened);
  // A key that is not the community's would sign what nobody accepts.
  if (communityIdOf(keys::publicKeyHex(key)) != id) {
    // Throwing skips the caller's own clean-up, so the rejected key is wiped first.
    keys::wipe(key);
    throw ApiError("the stored community key does not match the community");
  }
  return key;
}

// Looks the request up by id alone, whether this profile made it or received it.
std::optional<Request> CommunityStore::request(const std::string& id) {
  auto st = db_.prepare(std::string("SELECT ") + kRequestColumns +
                        " FROM community_requests WHERE owner = ? AND id = ?");
  st.bind(1, owner_).bind(2, id);
  if (!st.step()) return std::nullopt;
  return readRequest(st);
}

// `mine` selects the requests this profile made, or else those of others. Without a state all of
// them are returned, oldest clock first.
std::vector<Request> CommunityStore::requests(const std::string& communityId, bool mine,
                                              std::optional<std::int64_t> state) {
  // A missing state is bound as -1, which makes "? < 0" true and switches the filter off; with
  // state 2 the test becomes "2 < 0 OR state = 2". The value is bound twice because it stands in
  // two places, and a negative state cannot be searched for.
  auto st = db_.prepare(std::string("SELECT ") + kRequestColumns +
                        " FROM community_requests WHERE owner = ? AND community_id = ? AND "
                        "mine = ? AND (? < 0 OR state = ?) ORDER BY clock, rowid");
  st.bind(1, owner_)
      .bind(2, communityId)
      .bind(3, static_cast<std::int64_t>(mine))
      .bind(4, state.value_or(-1))
      .bind(5, state.value_or(-1));
  std::vector<Request> out;
  while (st.step()) out.push_back(readRequest(st));
  return out;
}

// Covers all communities at once, unlike requests, and needs a definite state.
std::vector<Request> CommunityStore::myRequests(std::int64_t state) {
  auto st = db_.prepare(std::string("SELECT ") + kRequestColumns +
                        " FROM community_requests WHERE owner = ? AND mine = 1 AND state = ? "
                        "ORDER BY clock, rowid");
  st.bind(1, owner_).bind(2, state);
  std::vector<Request> out;
  while (st.step()) out.push_back(readRequest(st));
  return out;
}

void CommunityStore::saveRequest(const Request& r) {
  // Replaces the whole row, so every field of `r` must be filled in. The replaced row gets a new
  // rowid, which moves it behind others with the same clock. Its accounts sit in a table of their
  // own and are not touched.
  db_.prepare(
         "INSERT OR REPLACE INTO community_requests(owner, id, community_id, public_key, state, "
         "clock, ens_name, mine) VALUES(?,?,?,?,?,?,?,?)")
      .bind(1, owner_)
      .bind(2, r.id)
      .bind(3, r.communityId)
      .bind(4, r.publicKey)
      .bind(5, r.state)
      .bind(6, r.clock)
      .bind(7, r.ensName)
      .bind(8, static_cast<std::int64_t>(r.mine))
      .run();
}

// Stores the list as one JSON text per request; a second call replaces the earlier list rather
// than adding to it.
void CommunityStore::saveRequestAccounts(const std::string& requestId,
                                         const std::vector<std::string>& accounts) {
  db_.prepare(
         "INSERT OR REPLACE INTO community_request_accounts(owner, id, accounts) VALUES(?,?,?)")
      .bind(1, owner_)
      .bind(2, requestId)
      .bind(3, dump(Json(accounts)))
      .run();
}

std::vector<std::string> CommunityStore::requestAccounts(const std::string& requestId) {
  auto st =
      db_.prepare("SELECT accounts FROM community_request_accounts WHERE owner = ? AND id = ?");
  st.bind(1, owner_).bind(2, requestId);
  std::vector<std::string> out;
  // No stored row and a stored empty list look the same to the caller.
  if (!st.step()) return out;
  // Unreadable text gives a discarded value, which is no array, so the answer is an empty list
  // instead of an exception.
  const Json list = Json::parse(st.text(0), nullptr, false);
  if (list.is_array())
    for (const auto& a : list)
      if (a.is_string()) out.push_back(a.get<std::string>());
  return out;
}

}  // namespace velkor::standin::community
