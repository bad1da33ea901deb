// Wallet accounts, keypairs and key imports of the logged-in profile.
#include <algorithm>
#include <cctype>
#include <chrono>

#include "backend.h"
#include "rpc_params.h"
#include "rpc_router.h"
#include "velkor_keys/address.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/key_uid.h"
#include "velkor_keys/mnemonic.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin {

namespace {

using rpc::boolParam;
using rpc::param;
using rpc::textParam;

// Whole seconds since the Unix epoch, the unit in which created_at is stored and returned as
// "createdAt".
std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Gives an address its one checksum spelling. Rows are written with it and looked up by exact
// text, so an address from a caller has to pass through here before it is compared or stored. The
// library's exception becomes an invalid-params error.
std::string checksum(const std::string& address) {
  try {
    return keys::toChecksumAddress(address);
  } catch (const std::exception&) {
    throw ApiError("invalid address: " + address, rpc::kInvalidParams);
  }
}

// Reads the columns by position, so the indexes must follow the order of kAccountColumns: operable
// is 10 and created_at is 11. The address was already stored in checksum spelling, which is why
// "mixedcase-address" repeats column 0.
Json accountRow(Statement& st) {
  return Json{{"address", st.text(0)},
              {"key-uid", st.text(1)},
              {"wallet", st.integer(2) != 0},
              {"chat", st.integer(3) != 0},
              {"type", st.text(4)},
              {"path", st.text(5)},
              {"public-key", st.text(6)},
              {"name", st.text(7)},
              {"emoji", st.text(8)},
              {"colorId", st.text(9)},
              {"mixedcase-address", st.text(0)},
              {"removed", false},
              {"operable", st.text(10)},
              {"createdAt", st.integer(11)}};
}

// Adding or moving a column here shifts the indexes that accountRow reads; append at the end and
// extend accountRow together with it.
constexpr const char* kAccountColumns =
    "address, key_uid, wallet, chat, type, path, public_key, name, emoji, color_id, operable, "
    "created_at";

// A null keyUid means all accounts of the owner; otherwise the list is narrowed to one keypair.
// The second placeholder exists only in that case, so its bind hangs on the same test. No match
// gives an empty array.
Json accountsOf(Database& db, const std::string& owner, const std::string* keyUid) {
  Json list = Json::array();
  std::string sql =
      std::string("SELECT ") + kAccountColumns + " FROM wallet_accounts WHERE owner = ?";
  if (keyUid) sql += " AND key_uid = ?";
  sql += " ORDER BY position";
  auto st = db.prepare(sql);
  st.bind(1, owner);
  if (keyUid) st.bind(2, *keyUid);
  while (st.step()) list.push_back(accountRow(st));
  return list;
}

// Expects st to stand on a row selected with kKeypairColumns. The accounts are fetched by a second
// query per keypair while st is still open, and st itself is not advanced here.
Json keypairRow(Database& db, const std::string& owner, Statement& st) {
  const std::string keyUid = st.text(0);
  return Json{{"key-uid", keyUid},
              {"name", st.text(1)},
              {"type", st.text(2)},
              {"derived-from", st.text(3)},
              {"last-used-derivation-index", st.integer(4)},
              {"synced-from", st.text(5)},
              {"accounts", accountsOf(db, owner, &keyUid)}};
}

constexpr const char* kKeypairColumns =
    "key_uid, name, type, derived_from, last_used_derivation_index, synced_from";

// An unknown key uid gives nullopt, so callers can use this both to fetch a keypair and to test
// whether one exists.
std::optional<Json> keypair(Database& db, const std::string& owner, const std::string& keyUid) {
  auto st = db.prepare(std::string("SELECT ") + kKeypairColumns +
                       " FROM keypairs WHERE owner = ? AND key_uid = ?");
  st.bind(1, owner).bind(2, keyUid);
  if (!st.step()) return std::nullopt;
  return keypairRow(db, owner, st);
}

// Matches the address as exact text, so it must already be in checksum spelling. The search spans
// all keypairs of the owner: an address can't be added again under a second keypair.
bool accountExists(Database& db, const std::string& owner, const std::string& address) {
  auto st = db.prepare("SELECT 1 FROM wallet_accounts WHERE owner = ? AND address = ?");
  st.bind(1, owner).bind(2, address);
  return st.step();
}

// Unlocks the logged-in profile and returns the data key that loadKey and storeKey need. The
// session's key uid serves here as the profile to unlock and elsewhere as the owner of the rows.
secret_box::Key requirePassword(Backend& b, const std::string& password) {
  auto key = b.unlockProfile(b.db(), b.session().keyUid, password);
  if (!key) throw ApiError("wrong password");
  return *key;
}

// The stored key of an address must exist for an account that claims to
// hold keys; for a derived account it is derived from the keypair's master.
void storeAccountKey(Backend& b, const Json& account, const std::string& keyUid,
                     const secret_box::Key& dataKey) {
  Database& db = b.db();
  const std::string owner = b.session().keyUid;
  const std::string address = checksum(requireText(account, "address"));
  // A key already stored for this address is enough, and no derivation takes place. Keys from
  // accounts_importPrivateKey depend on this: they are stored with an empty path, not as 'm', so
  // the master lookup below would not find them.
  if (b.loadKey(db, owner, address, dataKey)) return;
  auto st =
      db.prepare("SELECT address FROM keystore WHERE owner = ? AND key_uid = ? AND path = 'm'");
  st.bind(1, owner).bind(2, keyUid);
  if (!st.step()) throw ApiError("no stored key for keypair " + keyUid);
  auto master = b.loadKey(db, owner, st.text(0), dataKey);
  if (!master) throw ApiError("no stored key for keypair " + keyUid);
  const std::string path = textMember(account, "path");
  keys::ExtendedKey child;
  try {
    child = keys::derivePath(*master, path);
  } catch (const std::exception& e) {
    // The master is wiped on the failing path as well as after success, so that the private key
    // does not linger in memory once the error leaves this function.
    master->wipe();
    throw ApiError(e.what());
  }
  master->wipe();
  // The claimed address must be the one the path really yields. Without this check an account
  // could be listed under an address whose stored key signs for a different one.
  if (keys::addressFromPrivateKey(child.privateKey) != address) {
    child.wipe();
    throw ApiError("the address does not derive from the keypair at path " + path);
  }
  b.storeKey(db, owner, keyUid, path, child, false, dataKey);
  child.wipe();
}

// Appends the account as the owner's last one. It checks neither for duplicates nor for the
// keypair; callers do that first, inside or before their transaction.
void insertAccount(Database& db, const std::string& owner, const Json& a, const std::string& keyUid,
                   bool wallet, bool chat, const std::string& operable) {
  // Positions count per owner across all keypairs. With none stored, COALESCE turns NULL into 0
  // and the first account gets 1; with 1, 2 and 5 stored the next gets 6, so gaps left by
  // deletions are not refilled.
  auto pos =
      db.prepare("SELECT COALESCE(MAX(position), 0) + 1 FROM wallet_accounts WHERE owner = ?");
  pos.bind(1, owner);
  const std::int64_t position = pos.step() ? pos.integer(0) : 1;
  db.prepare(
        "INSERT INTO wallet_accounts(owner, address, key_uid, wallet, chat, type, path, "
        "public_key, name, emoji, "
        "color_id, operable, created_at, position) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
      .bind(1, owner)
      .bind(2, checksum(requireText(a, "address")))
      .bind(3, keyUid)
      .bind(4, static_cast<std::int64_t>(wallet))
      .bind(5, static_cast<std::int64_t>(chat))
      .bind(6, textMember(a, "type"))
      .bind(7, textMember(a, "path"))
      .bind(8, textMember(a, "public-key"))
      .bind(9, textMember(a, "name"))
      .bind(10, textMember(a, "emoji"))
      .bind(11, textMember(a, "colorId"))
      .bind(12, operable)
      .bind(13, nowSeconds())
      .bind(14, position)
      .run();
}

Json getKeypairs(Backend& b, const Json&) {
  Database& db = b.db();
  const std::string owner = b.session().keyUid;
  Json list = Json::array();
  auto st = db.prepare(std::string("SELECT ") + kKeypairColumns +
                       " FROM keypairs WHERE owner = ? ORDER BY position");
  st.bind(1, owner);
  while (st.step()) list.push_back(keypairRow(db, owner, st));
  return list;
}

Json getKeypairByKeyUid(Backend& b, const Json& params) {
  auto kp = keypair(b.db(), b.session().keyUid, textParam(params, 0));
  if (!kp) throw ApiError("keypair not found");
  return *kp;
}

Json getAccounts(Backend& b, const Json&) {
  return accountsOf(b.db(), b.session().keyUid, nullptr);
}

// Params are the password and the keypair object with its accounts. Unless the keys are on a card,
// they must have been imported beforehand, because storeAccountKey needs either the account's own
// key or the keypair's master in the keystore.
Json addKeypair(Backend& b, const Json& params) {
  const std::string password = textParam(params, 0);
  const Json& kp = param(params, 1);
  if (!kp.is_object()) throw ApiError("keypair must be an object", rpc::kInvalidParams);
  const std::string keyUid = requireText(kp, "key-uid");
  const std::string type = textMember(kp, "type");
  if (keyUid.empty()) throw ApiError("key uid is empty");
  if (type != "seed" && type != "key") throw ApiError("unsupported keypair type: " + type);
  Database& db = b.db();
  const std::string owner = b.session().keyUid;
  if (keypair(db, owner, keyUid)) throw ApiError("keypair already exists");
  // A missing "accounts" counts as an empty list, which adds a bare keypair. That case still needs
  // the password, since an empty list never qualifies as keys on a card: all_of alone would be
  // true for it.
  const Json accounts = kp.value("accounts", Json::array());
  if (!accounts.is_array()) throw ApiError("\"accounts\" must be an array");
  // A keypair whose keys live on a smart card comes without a password but
  // with each account's public key: no key is stored here, none is asked for.
  const bool keysOnCard = password.empty() && !accounts.empty() &&
                          std::all_of(accounts.begin(), accounts.end(), [](const Json& a) {
                            return a.is_object() && !textMember(a, "public-key").empty();
                          });
  // Left empty for a card keypair. The loop below uses its presence to decide whether keys are
  // stored, so the two cases can't be mixed within one call.
  std::optional<secret_box::Key> dataKey;
  if (!keysOnCard) dataKey = requirePassword(b, password);
  Transaction tx(db);
  auto pos = db.prepare("SELECT COALESCE(MAX(position), 0) + 1 FROM keypairs WHERE owner = ?");
  pos.bind(1, owner);
  const std::int64_t position = pos.step() ? pos.integer(0) : 1;
  // synced_from is a literal in the statement and takes no placeholder, so bind 7 is the position
  // although it is the eighth column.
  db.prepare(
        "INSERT INTO keypairs(owner, key_uid, name, type, derived_from, "
        "last_used_derivation_index, synced_from, "
        "position) VALUES(?,?,?,?,?,?,'',?)")
      .bind(1, owner)
      .bind(2, keyUid)
      .bind(3, textMember(kp, "name"))
      .bind(4, type)
      .bind(5, textMember(kp, "derived-from"))
      .bind(6, intMember(kp, "last-used-derivation-index"))
      .bind(7, position)
      .run();
  for (const auto& a : accounts) {
    if (!a.is_object()) throw ApiError("each account must be an object");
    const std::string address = checksum(requireText(a, "address"));
    // Rows inserted by earlier rounds of this loop are seen too, so an address listed twice in one
    // request fails at its second entry. The throw comes before commit.
    if (accountExists(db, owner, address)) throw ApiError("account already exists: " + address);
    if (dataKey) storeAccountKey(b, a, keyUid, *dataKey);
    insertAccount(db, owner, a, keyUid, false, false, "fully");
  }
  tx.commit();
  return nullptr;
}

// Exactly "0x" and 40 hex digits: whatever a person typed for a watched
// address must not reach the store in another shape.
std::string wellFormedAddress(const std::string& address) {
  // The length is tested first, which keeps begin() + 2 within the string. 42 is the two
  // characters of "0x" plus 40 digits; an upper-case "0X" is refused.
  const bool wellFormed = address.size() == 42 && address.starts_with("0x") &&
                          std::all_of(address.begin() + 2, address.end(), [](char c) {
                            // isxdigit is undefined for negative values, which a plain char may
                            // hold for non-ASCII input; hence the cast.
                            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                          });
  if (!wellFormed) {
    throw ApiError("invalid address \"" + address + "\": expected 0x followed by 40 hex digits",
                   rpc::kInvalidParams);
  }
  return checksum(address);
}

// Adds one account to a keypair that already exists, or a watched address that needs none. The
// position of the password in the params is fixed, so it is sent empty when there is none.
Json addAccount(Backend& b, const Json& params) {
  const std::string password = textParam(params, 0);
  const Json& a = param(params, 1);
  if (!a.is_object()) throw ApiError("account must be an object", rpc::kInvalidParams);
  Database& db = b.db();
  const std::string owner = b.session().keyUid;
  const std::string address = wellFormedAddress(requireText(a, "address"));
  if (accountExists(db, owner, address)) throw ApiError("account already exists");
  const std::string type = textMember(a, "type");
  const std::string keyUid = textMember(a, "key-uid");
  Transaction tx(db);
  // A watched address has no key: neither the password nor the keypair is checked, and the key uid
  // is stored as given, possibly empty. deleteAccount allows for that.
  if (type == "watch") {
    insertAccount(db, owner, a, keyUid, false, false, "fully");
  } else {
    if (!keypair(db, owner, keyUid)) throw ApiError("keypair not found: " + keyUid);
    std::string operable = "fully";
    if (!password.empty()) {
      storeAccountKey(b, a, keyUid, requirePassword(b, password));
    } else {
      // Without a password no key can be derived or stored, so the account is listed but marked
      // "partially" operable.
      operable = "partially";
    }
    insertAccount(db, owner, a, keyUid, false, false, operable);
  }
  tx.commit();
  return nullptr;
}

// Changes only name, emoji and colour. Other members of the object, such as path or type, are
// ignored, and the address serves just to find the row.
Json saveAccount(Backend& b, const Json& params) {
  const Json& a = param(params, 0);
  if (!a.is_object()) throw ApiError("account must be an object", rpc::kInvalidParams);
  Database& db = b.db();
  const std::string owner = b.session().keyUid;
  const std::string address = checksum(requireText(a, "address"));
  db.prepare(
        "UPDATE wallet_accounts SET name = ?, emoji = ?, color_id = ? WHERE owner = ? AND address "
        "= ?")
      .bind(1, textMember(a, "name"))
      .bind(2, textMember(a, "emoji"))
      .bind(3, textMember(a, "colorId"))
      .bind(4, owner)
      .bind(5, address)
      .run();
  // An update that matches no row is not an error in SQL, so the count of changed rows is what
  // reveals an unknown address.
  if (db.changes() == 0) throw ApiError("account not found: " + address);
  return nullptr;
}

Json deleteAccount(Backend& b, const Json& params) {
  Database& db = b.db();
  const std::string owner = b.session().keyUid;
  const std::string address = checksum(textParam(params, 0));
  // Copied out of the row because it is needed after the account has been deleted; the inner block
  // ends the lookup statement before the transaction starts.
  std::string keyUid;
  {
    auto st = db.prepare(
        "SELECT key_uid, chat, wallet FROM wallet_accounts WHERE owner = ? AND address = ?");
    st.bind(1, owner).bind(2, address);
    if (!st.step()) throw ApiError("account not found: " + address);
    if (st.integer(1) != 0 || st.integer(2) != 0)
      throw ApiError("the profile's own accounts cannot be deleted");
    keyUid = st.text(0);
  }
  Transaction tx(db);
  db.prepare("DELETE FROM wallet_accounts WHERE owner = ? AND address = ?")
      .bind(1, owner)
      .bind(2, address)
      .run();
  // Removes the account's own key but spares a master, from which the keypair's other accounts may
  // still have to be derived.
  db.prepare("DELETE FROM keystore WHERE owner = ? AND address = ? AND path != 'm'")
      .bind(1, owner)
      .bind(2, address)
      .run();
  // Runs after the account row is gone, so an empty list means it was the last. Of a keypair with
  // two accounts, deleting the first keeps the keypair and its master; deleting the second removes
  // both. The profile's own keypair stays even without accounts, and a watched address without a
  // key uid has none to remove.
  if (!keyUid.empty() && keyUid != owner && accountsOf(db, owner, &keyUid).empty()) {
    db.prepare("DELETE FROM keypairs WHERE owner = ? AND key_uid = ?")
        .bind(1, owner)
        .bind(2, keyUid)
        .run();
    db.prepare("DELETE FROM keystore WHERE owner = ? AND key_uid = ?")
        .bind(1, owner)
        .bind(2, keyUid)
        .run();
  }
  tx.commit();
  return nullptr;
}

// Stores the master under path "m", where storeAccountKey looks for it. No keypair row is made
// here; accounts_addKeypair does that afterwards with the same key uid.
Json importMnemonicRpc(Backend& b, const Json& params) {
  const std::string phrase = textParam(params, 0);
  const auto dataKey = requirePassword(b, textParam(params, 1));
  const auto set = b.keyManager().fromMnemonic(phrase, "");
  b.storeKey(b.db(), b.session().keyUid, set.keyUid, "m", *set.master, true, dataKey);
  return nullptr;
}

// Only the private key is filled in, as a single imported key has no derivation path. Its empty
// path keeps it apart from masters, and the local copy is wiped once stored.
Json importPrivateKeyRpc(Backend& b, const Json& params) {
  const auto dataKey = requirePassword(b, textParam(params, 1));
  const auto set = b.keyManager().fromPrivateKey(textParam(params, 0));
  keys::ExtendedKey key;
  std::copy(set.privateKey.begin(), set.privateKey.end(), key.privateKey.begin());
  b.storeKey(b.db(), b.session().keyUid, set.keyUid, "", key, false, dataKey);
  key.wipe();
  return nullptr;
}

// The phrase is only returned, not stored; to be used it has to come back through
// accounts_importMnemonic.
Json getRandomMnemonic(Backend&, const Json&) { return keys::generateMnemonic(12); }

// Answers false for a wrong password, where requirePassword would throw.
Json verifyPassword(Backend& b, const Json& params) {
  return b.unlockProfile(b.db(), b.session().keyUid, textParam(params, 0)).has_value();
}

Json ethAccounts(Backend& b, const Json&) {
  Json list = Json::array();
  // Leaves out chat accounts and puts those flagged wallet first, then follows position: a wallet
  // account at position 3 comes before a plain one at position 1.
  auto st = b.db().prepare(
      "SELECT address FROM wallet_accounts WHERE owner = ? AND chat = 0 ORDER BY wallet DESC, "
      "position");
  st.bind(1, b.session().keyUid);
  while (st.step()) list.push_back(st.text(0));
  return list;
}

// Previews the addresses at the given paths below a stored key, named by its address. Nothing is
// written; "alreadyCreated" tells which of them the profile already has, and "hasActivity" is a
// constant false.
Json getDerivedAddresses(Backend& b, const Json& params) {
  const auto dataKey = requirePassword(b, textParam(params, 0));
  const std::string derivedFrom = checksum(textParam(params, 1));
  const Json& paths = param(params, 2);
  if (!paths.is_array()) throw ApiError("paths must be an array", rpc::kInvalidParams);
  Database& db = b.db();
  const std::string owner = b.session().keyUid;
  auto master = b.loadKey(db, owner, derivedFrom, dataKey);
  if (!master) throw ApiError("no stored key for " + derivedFrom);
  Json out = Json::array();
  for (const auto& p : paths) {
    if (!p.is_string()) throw ApiError("paths must be texts", rpc::kInvalidParams);
    auto child = keys::derivePath(*master, p.get<std::string>());
    const auto pub = keys::publicKeyFromPrivate(child.privateKey, false);
    // The public key is all that the row needs, so the child's private key is wiped before
    // anything else is built from it.
    child.wipe();
    const std::string address = keys::addressFromPublicKey(pub);
    out.push_back({{"address", address},
                   {"publicKey", keys::toHex0x(pub)},
                   {"path", p.get<std::string>()},
                   {"hasActivity", false},
                   {"alreadyCreated", accountExists(db, owner, address)}});
  }
  master->wipe();
  return out;
}

Json addressExists(Backend& b, const Json& params) {
  return accountExists(b.db(), b.session().keyUid, checksum(textParam(params, 0)));
}

}  // namespace

// The one function here visible to other sources. The strings are the method names clients call,
// so renaming a handler is harmless while changing a string breaks callers. Handlers read their
// params by position.
void addAccountMethods(RpcTable& t) {
  t["accounts_getKeypairs"] = getKeypairs;
  t["accounts_getKeypairByKeyUID"] = getKeypairByKeyUid;
  t["accounts_getAccounts"] = getAccounts;
  t["accounts_addKeypair"] = addKeypair;
  t["accounts_addAccount"] = addAccount;
  t["accounts_saveAccount"] = saveAccount;
  t["accounts_deleteAccount"] = deleteAccount;
  t["accounts_importMnemonic"] = importMnemonicRpc;
  t["accounts_importPrivateKey"] = importPrivateKeyRpc;
  t["accounts_getRandomMnemonic"] = getRandomMnemonic;
  t["accounts_verifyPassword"] = verifyPassword;
  t["eth_accounts"] = ethAccounts;
  t["wallet_getDerivedAddresses"] = getDerivedAddresses;
  t["wallet_addressExists"] = addressExists;
}

}  // namespace velkor::standin
