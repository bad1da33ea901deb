// Per-profile wallet records: saved addresses, the smart-card records and
// their accounts, what a chain knows about an address, and ENS names (none
// until names exist on the local chains).
#include <algorithm>
#include <chrono>

#include "rpc_params.h"
#include "velkor_chain/abi.h"
#include "velkor_chain/indexer.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin::wallet {

namespace {

using rpc::boolParam;
using rpc::intParam;
using rpc::param;
using rpc::textParam;

// Wall-clock seconds since the epoch, the unit in which created_at is stored.
std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// ---- saved addresses ---------------------------------------------------------

Json getSavedAddresses(Backend& b, const Json&) {
  return withStore(b, [](Database& db, Backend::Session& s) {
    Json list = Json::array();
    // The address breaks ties between records created in the same second, so the order does not
    // vary between calls.
    auto st = db.prepare(
        "SELECT name, address, ens, favourite, chain_short_names, is_test, created_at FROM "
        "wallet_saved_addresses WHERE owner = ? ORDER BY created_at, address");
    st.bind(1, s.keyUid);
    while (st.step()) {
      // Result columns count from 0 in the order of the SELECT, while bound parameters count from
      // 1. A change to the column list has to be carried through these indices.
      list.push_back(Json{{"name", st.text(0)},
                          {"address", st.text(1)},
                          {"ens", st.text(2)},
                          {"favourite", st.integer(3) != 0},
                          {"chainShortNames", st.text(4)},
                          {"isTest", st.integer(5) != 0},
                          {"createdAt", st.integer(6)}});
    }
    return list;
  });
}

// Adds a saved address or overwrites the one with the same owner, address, ENS name and test flag.
// Saving an address under another ENS name or test flag is therefore a separate record.
Json upsertSavedAddress(Backend& b, const Json& params) {
  const Json& a = param(params, 0);
  if (!a.is_object()) throw ApiError("the saved address must be an object", rpc::kInvalidParams);
  const std::string address = textMember(a, "address");
  if (!chain::abi::parseAddress(address))
    throw ApiError("invalid address: " + address, rpc::kInvalidParams);
  withStore(b, [&](Database& db, Backend::Session& s) {
    const bool isTest = a.value("isTest", false);
    const std::string ens = textMember(a, "ens");
    // Stands for a new record; the lookup below replaces it with the stored time when the record
    // exists.
    std::int64_t created = nowSeconds();
    {
      auto st = db.prepare(
          "SELECT created_at FROM wallet_saved_addresses WHERE owner = ? AND address = ? AND ens = "
          "? AND "
          "is_test = ?");
      st.bind(1, s.keyUid).bind(2, address).bind(3, ens).bind(4, static_cast<std::int64_t>(isTest));
      if (st.step()) created = st.integer(0);
    }
    // The whole row is written anew, so the creation time must be passed along: a record made at
    // 1000 and edited at 2000 keeps 1000, and with it its place in the list. A "favourite" left
    // out of the request is stored as false, even if it was set before.
    db.prepare(
          "INSERT OR REPLACE INTO wallet_saved_addresses(owner, address, ens, is_test, name, "
          "favourite, "
          "chain_short_names, created_at) VALUES(?,?,?,?,?,?,?,?)")
        .bind(1, s.keyUid)
        .bind(2, address)
        .bind(3, ens)
        .bind(4, static_cast<std::int64_t>(isTest))
        .bind(5, textMember(a, "name"))
        .bind(6, static_cast<std::int64_t>(a.value("favourite", false)))
        .bind(7, textMember(a, "chainShortNames"))
        .bind(8, created)
        .run();
    return 0;
  });
  return nullptr;
}

// All three parameters together name the record, the same parts by which a save finds an existing
// one.
Json deleteSavedAddress(Backend& b, const Json& params) {
  const std::string address = textParam(params, 0);
  const std::string ens = textParam(params, 1);
  const bool isTest = boolParam(params, 2);
  withStore(b, [&](Database& db, Backend::Session& s) {
    db.prepare(
          "DELETE FROM wallet_saved_addresses WHERE owner = ? AND address = ? AND ens = ? AND "
          "is_test = ?")
        .bind(1, s.keyUid)
        .bind(2, address)
        .bind(3, ens)
        .bind(4, static_cast<std::int64_t>(isTest))
        .run();
    // Counts the rows of the delete just run, so no other statement may come between them. The
    // error tells the caller that nothing matched.
    if (db.changes() == 0) throw ApiError("no saved address " + address);
    return 0;
  });
  return nullptr;
}

// ---- smart-card records ------------------------------------------------------

Json cardRow(Database& db, const std::string& owner, Statement& st) {
  // Expects st to stand on a row with the columns uid, name, locked and key_uid, as cards()
  // selects them. The addresses come from a second statement, so the caller's loop over st goes on
  // undisturbed.
  const std::string uid = st.text(0);
  Json addresses = Json::array();
  auto a = db.prepare(
      "SELECT address FROM wallet_mondrel_accounts WHERE owner = ? AND uid = ? ORDER BY position");
  a.bind(1, owner).bind(2, uid);
  while (a.step()) addresses.push_back(a.text(0));
  return Json{{"mondrel-uid", uid},
              {"mondrel-name", st.text(1)},
              {"mondrel-locked", st.integer(2) != 0},
              {"accounts-addresses", addresses},
              {"key-uid", st.text(3)}};
}

// Lists the owner's cards in the order they were added; a null keyUid means all of them, otherwise
// only those of that keypair.
Json cards(Database& db, const std::string& owner, const std::string* keyUid) {
  Json list = Json::array();
  std::string sql = "SELECT uid, name, locked, key_uid FROM wallet_mondrels WHERE owner = ?";
  // The placeholder and its bind further down hang on the same condition and must change together,
  // or the statement and its parameters no longer agree.
  if (keyUid) sql += " AND key_uid = ?";
  sql += " ORDER BY position";
  auto st = db.prepare(sql);
  st.bind(1, owner);
  if (keyUid) st.bind(2, *keyUid);
  while (st.step()) list.push_back(cardRow(db, owner, st));
  return list;
}

// An UPDATE that matches no row succeeds silently, so the changing methods call this first to turn
// an unknown uid into an error.
void requireCard(Database& db, const std::string& owner, const std::string& uid) {
  auto st = db.prepare("SELECT 1 FROM wallet_mondrels WHERE owner = ? AND uid = ?");
  st.bind(1, owner).bind(2, uid);
  if (!st.step()) throw ApiError("no smart card with uid " + uid);
}

Json getCardsByKeyUid(Backend& b, const Json& params) {
  const std::string keyUid = textParam(params, 0);
  return withStore(b,
                   [&](Database& db, Backend::Session& s) { return cards(db, s.keyUid, &keyUid); });
}

Json getAllCards(Backend& b, const Json&) {
  return withStore(b,
                   [&](Database& db, Backend::Session& s) { return cards(db, s.keyUid, nullptr); });
}

// One record per key uid: the first card's uid, name and lock, every card's accounts.
Json getCardsGrouped(Backend& b, const Json&) {
  return withStore(b, [&](Database& db, Backend::Session& s) {
    Json grouped = Json::array();
    // The cards arrive by position, which is why the first one met for a key uid is the one added
    // earliest.
    for (const auto& c : cards(db, s.keyUid, nullptr)) {
      auto it = std::find_if(grouped.begin(), grouped.end(),
                             [&](const Json& g) { return g["key-uid"] == c["key-uid"]; });
      if (it == grouped.end()) {
        grouped.push_back(c);
        continue;
      }
      for (const auto& a : c["accounts-addresses"]) {
        // Adds only addresses the group lacks. Cards holding x, y and y, z for one key uid become
        // one record with x, y, z.
        if (std::find((*it)["accounts-addresses"].begin(), (*it)["accounts-addresses"].end(), a) ==
            (*it)["accounts-addresses"].end())
          (*it)["accounts-addresses"].push_back(a);
      }
    }
    return grouped;
  });
}

// Changes the name only; cards are found by uid, so two may carry the same name.
Json setCardName(Backend& b, const Json& params) {
  const std::string uid = textParam(params, 0);
  const std::string name = textParam(params, 1);
  withStore(b, [&](Database& db, Backend::Session& s) {
    requireCard(db, s.keyUid, uid);
    db.prepare("UPDATE wallet_mondrels SET name = ? WHERE owner = ? AND uid = ?")
        .bind(1, name)
        .bind(2, s.keyUid)
        .bind(3, uid)
        .run();
    return 0;
  });
  return nullptr;
}

// Builds the handler for both the lock and the unlock method. The flag is captured by value
// because the handler lives on in the table after this function returns.
RpcHandler setCardLocked(bool locked) {
  return [locked](Backend& b, const Json& params) -> Json {
    const std::string uid = textParam(params, 0);
    withStore(b, [&](Database& db, Backend::Session& s) {
      requireCard(db, s.keyUid, uid);
      db.prepare("UPDATE wallet_mondrels SET locked = ? WHERE owner = ? AND uid = ?")
          .bind(1, static_cast<std::int64_t>(locked))
          .bind(2, s.keyUid)
          .bind(3, uid)
          .run();
      return 0;
    });
    return nullptr;
  };
}

Json updateCardUid(Backend& b, const Json& params) {
  const std::string oldUid = textParam(params, 0);
  const std::string newUid = textParam(params, 1);
  if (newUid.empty()) throw ApiError("the new uid is empty", rpc::kInvalidParams);
  withStore(b, [&](Database& db, Backend::Session& s) {
    requireCard(db, s.keyUid, oldUid);
    // Looks for the new uid among this owner's cards only. Passing the current uid as the new one
    // also ends here, since the card then finds itself.
    auto clash = db.prepare("SELECT 1 FROM wallet_mondrels WHERE owner = ? AND uid = ?");
    clash.bind(1, s.keyUid).bind(2, newUid);
    if (clash.step()) throw ApiError("a smart card with uid " + newUid + " is known already");
    // The accounts refer to their card by uid, so both tables must change together. If only the
    // first update took effect, the card would lose its accounts.
    Transaction tx(db);
    db.prepare("UPDATE wallet_mondrels SET uid = ? WHERE owner = ? AND uid = ?")
        .bind(1, newUid)
        .bind(2, s.keyUid)
        .bind(3, oldUid)
        .run();
    db.prepare("UPDATE wallet_mondrel_accounts SET uid = ? WHERE owner = ? AND uid = ?")
        .bind(1, newUid)
        .bind(2, s.keyUid)
        .bind(3, oldUid)
        .run();
    tx.commit();
    return 0;
  });
  return nullptr;
}

// Creates the card if its uid is unknown, then adds the accounts in either case. For a known card
// the given name is not used and the stored one stays.
Json addCardOrAccounts(Backend& b, const Json& params) {
  const std::string uid = textParam(params, 0);
  const std::string name = textParam(params, 1);
  const std::string keyUid = textParam(params, 2);
  const Json& addresses = param(params, 3);
  (void)boolParam(params, 4);
  if (uid.empty() || keyUid.empty())
    throw ApiError("a smart card needs its uid and key uid", rpc::kInvalidParams);
  if (!addresses.is_array()) throw ApiError("addresses must be an array", rpc::kInvalidParams);
  withStore(b, [&](Database& db, Backend::Session& s) {
    // Card and accounts are committed as one: an invalid address late in the list throws before
    // the commit, after earlier rows have already been written.
    Transaction tx(db);
    auto st = db.prepare("SELECT key_uid FROM wallet_mondrels WHERE owner = ? AND uid = ?");
    st.bind(1, s.keyUid).bind(2, uid);
    if (st.step()) {
      // A uid stays tied to the keypair it was first stored with, so accounts of another keypair
      // cannot be added to it.
      if (st.text(0) != keyUid) throw ApiError("smart card " + uid + " holds another keypair");
    } else {
      // New cards go to the end of the owner's list: positions 1, 2 and 4 give 5, and COALESCE
      // turns the missing maximum of an empty list into 1.
      auto pos =
          db.prepare("SELECT COALESCE(MAX(position), 0) + 1 FROM wallet_mondrels WHERE owner = ?");
      pos.bind(1, s.keyUid);
      const std::int64_t position = pos.step() ? pos.integer(0) : 1;
      // A new card starts out unlocked, the literal 0 in the values.
      db.prepare(
            "INSERT INTO wallet_mondrels(owner, uid, name, locked, key_uid, position) "
            "VALUES(?,?,?,0,?,?)")
          .bind(1, s.keyUid)
          .bind(2, uid)
          .bind(3, name)
          .bind(4, keyUid)
          .bind(5, position)
          .run();
    }
    for (const auto& a : addresses) {
      if (!a.is_string() || !chain::abi::parseAddress(a.get<std::string>()))
        throw ApiError("invalid address in the card's accounts", rpc::kInvalidParams);
      // Account positions count per card, not per owner. The query runs again for each address
      // because the insert before it may have raised the maximum.
      auto pos = db.prepare(
          "SELECT COALESCE(MAX(position), 0) + 1 FROM wallet_mondrel_accounts WHERE owner = ? AND "
          "uid = ?");
      pos.bind(1, s.keyUid).bind(2, uid);
      const std::int64_t position = pos.step() ? pos.integer(0) : 1;
      // An address that would break a uniqueness rule of the table is skipped without an error, so
      // the row already there keeps its position.
      db.prepare(
            "INSERT OR IGNORE INTO wallet_mondrel_accounts(owner, uid, address, position) "
            "VALUES(?,?,?,?)")
          .bind(1, s.keyUid)
          .bind(2, uid)
          .bind(3, a.get<std::string>())
          .bind(4, position)
          .run();
    }
    tx.commit();
    return 0;
  });
  return nullptr;
}

// Takes accounts off a card. The card's own record stays, even when its last account goes.
Json removeMigratedAccounts(Backend& b, const Json& params) {
  const std::string uid = textParam(params, 0);
  const Json& addresses = param(params, 1);
  if (!addresses.is_array()) throw ApiError("addresses must be an array", rpc::kInvalidParams);
  withStore(b, [&](Database& db, Backend::Session& s) {
    requireCard(db, s.keyUid, uid);
    Transaction tx(db);
    // Entries that are not texts, and addresses the card does not hold, are passed over without an
    // error.
    for (const auto& a : addresses) {
      if (!a.is_string()) continue;
      db.prepare("DELETE FROM wallet_mondrel_accounts WHERE owner = ? AND uid = ? AND address = ?")
          .bind(1, s.keyUid)
          .bind(2, uid)
          .bind(3, a.get<std::string>())
          .run();
    }
    tx.commit();
    return 0;
  });
  return nullptr;
}

// ---- chain facts about an address --------------------------------------------

Json addressDetails(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string address = textParam(params, 1);
  if (!chain::abi::parseAddress(address))
    throw ApiError("invalid address: " + address, rpc::kInvalidParams);
  // Whether the profile already has this address as an account. Both sides are lowercased because
  // the same address may be written with or without checksum casing.
  const bool created = withStore(b, [&](Database& db, Backend::Session& s) {
    auto st =
        db.prepare("SELECT 1 FROM wallet_accounts WHERE owner = ? AND lower(address) = lower(?)");
    st.bind(1, s.keyUid).bind(2, address);
    return st.step();
  });
  auto& rt = Runtime::instance();
  // The count covers only transactions the address has sent, so 0 does not yet mean that it was
  // never used.
  const auto nonce = chain::quantityToInt(
      rt.call(chainId, "eth_getTransactionCount", Json::array({address, "latest"})));
  // The checks run from cheap to costly: the balance is asked for only when the nonce is 0, and
  // the index is synced only when both show nothing.
  bool active = nonce > 0 || balanceAt(chainId, "", address) != 0;
  if (!active) {
    (void)rt.syncIndex(chainId);
    // Finds what nonce and balance miss, such as an address that only ever received tokens. It has
    // to follow the sync, or recent transfers would not be seen.
    active = rt.index()->hasActivity(chainId, address);
  }
  return Json{{"address", address},
              {"public-key", ""},
              {"path", ""},
              {"hasActivity", active},
              {"alreadyCreated", created}};
}

}  // namespace

void addProfileMethods(RpcTable& t) {
  t["wallet_getSavedAddresses"] = getSavedAddresses;
  t["zuvoext_upsertSavedAddress"] = upsertSavedAddress;
  t["zuvoext_deleteSavedAddress"] = deleteSavedAddress;
  t["accounts_getMondrelByKeyUID"] = getCardsByKeyUid;
  t["accounts_getAllKnownMondrelsGroupedByKeyUID"] = getCardsGrouped;
  t["accounts_getAllKnownMondrels"] = getAllCards;
  t["accounts_setMondrelName"] = setCardName;
  // Lock and unlock share one builder and differ only in the flag written to the card.
  t["accounts_mondrelLocked"] = setCardLocked(true);
  t["accounts_mondrelUnlocked"] = setCardLocked(false);
  t["accounts_updateMondrelUID"] = updateCardUid;
  t["accounts_addMondrelOrAddAccountsIfMondrelIsAdded"] = addCardOrAccounts;
  t["accounts_removeMigratedAccountsForMondrel"] = removeMigratedAccounts;
  t["wallet_getAddressDetails"] = addressDetails;
}

}  // namespace velkor::standin::wallet
