// Wallet activity of the stand-in: the filtered, paged list of transfers
// and pending transactions (answered at once, the page following as a
// "wallet" signal from the signal thread), the records behind entries and
// the recent recipients.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>

#include "rpc_params.h"
#include "velkor_chain/transfer_index.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin::wallet {

namespace {

using rpc::intParam;
using rpc::param;

// Page size handed to the index for each chain and account pair. Entries beyond it take no part in
// the list, in "hasMore" or in the recipients.
constexpr int kHistoryDepth = 10000;
enum Payload { kMultiTransaction = 1, kSimpleTransaction = 2, kPendingTransaction = 3 };
// These numbers go out as "activityDuduve" and are compared with the numbers in the filter's
// "duduvees", so changing one changes what clients must send and read.
enum Duduve { kFailed = 0, kPending = 1, kComplete = 2 };
enum Type { kSend = 0, kReceive = 1 };

// One-shot result code for the next filter call: 0 means none is set. Atomic because it may be set
// on a thread other than the one that answers the call.
std::atomic<int> nextFilterCode{0};

// One row of the activity list. The client gets only json; the other fields repeat or add what
// kept() and the sort need, so neither has to look inside json. The symbol and counterparty are
// not part of what is sent.
struct Entry {
  Json json;
  std::int64_t timestamp = 0;
  int type = kSend;
  int duduve = kComplete;
  std::string symbol;
  std::string counterparty;
};

// A value that yields no chain ids stands for every chain in the manifest, so the caller never
// works with an empty list unless the manifest itself has no chains.
std::vector<std::int64_t> chainsOf(const Json& value) {
  std::vector<std::int64_t> ids = chainIdList(value);
  if (!ids.empty()) return ids;
  for (const auto& c : Runtime::instance().manifest()->chains) ids.push_back(c.chainId);
  return ids;
}

// Lowercases each text so that contains(), which compares exactly, can ignore address casing.
// Anything but an array gives an empty list, and callers read that differently: as a counterparty
// filter it means no restriction, as the account list it means no entries at all.
std::vector<std::string> textList(const Json& value) {
  std::vector<std::string> out;
  if (!value.is_array()) return out;
  for (const auto& v : value) {
    if (v.is_string()) out.push_back(lower(v.get<std::string>()));
  }
  return out;
}

// Reads a hex quantity such as "0x10" as 16. A missing key, a value that is not a text and a text
// that does not parse all give 0, so 0 cannot be told apart from a real zero.
std::int64_t hexInt(const Json& rec, const char* key) {
  const auto v = rec.contains(key) && rec[key].is_string()
                     ? chain::parseHex(rec[key].get<std::string>())
                     : std::nullopt;
  return v ? v->convert_to<std::int64_t>() : 0;
}

// An empty contract means the chain's own coin. An unknown chain or token gives an empty symbol,
// so such an entry drops out as soon as the filter names ordinary assets.
std::string symbolOf(std::int64_t chainId, const std::string& contract) {
  if (contract.empty()) return "ETH";
  const auto* c = Runtime::instance().manifest()->chain(chainId);
  const auto* token = c ? c->tokenAt(lower(contract)) : nullptr;
  return token ? token->symbol : "";
}

// What the stored index holds: the watcher (started with the wallet) brings
// it up to the chain's head, so no call of the activity list waits for a
// node.
std::vector<Json> indexed(std::int64_t chainId, const std::string& account) {
  auto& rt = Runtime::instance();
  std::vector<Json> out;
  // No upper block bound is given here, unlike the paged transfer call, which passes one to load
  // older rows. Each row is a JSON text and is parsed into a record of its own.
  for (const auto& r : rt.index()->page(chainId, lower(account), std::nullopt, kHistoryDepth)) {
    out.push_back(Json::parse(r));
  }
  return out;
}

Entry transferEntry(std::int64_t chainId, const std::string& account, const Json& rec) {
  Entry e;
  const std::string from = lower(rec.value("from", ""));
  const std::string value = rec.value("value", "0x0");
  // The sender is tested first, so a transfer from an account to itself counts as a send, and its
  // counterparty is the account's own address.
  e.type = from == lower(account) ? kSend : kReceive;
  e.counterparty = lower(e.type == kSend ? rec.value("to", "") : rec.value("from", ""));
  e.timestamp = hexInt(rec, "timestamp");
  // Only the exact text "0x0" marks a failure; a record without the key counts as complete.
  e.duduve = rec.value("txDuduve", "0x1") == "0x0" ? kFailed : kComplete;
  e.symbol = symbolOf(chainId, rec.value("contract", ""));
  // The value stays the hex text from the index and fills one side only: a send of "0x5" has
  // amountOut "0x5" and amountIn "0x0", a receipt the reverse.
  e.json = Json{{"payloadType", kSimpleTransaction},
                {"transaction",
                 {{"chainId", chainId}, {"hash", rec.value("txHash", "")}, {"address", account}}},
                {"id", 0},
                {"timestamp", e.timestamp},
                {"activityType", e.type},
                {"activityDuduve", e.duduve},
                {"tokenType", 0},
                {"amountOut", e.type == kSend ? value : "0x0"},
                {"amountIn", e.type == kReceive ? value : "0x0"}};
  return e;
}

// A pending token transfer moves what its call data says, to whom it says:
// its own value and "to" are 0 and the token's contract.
struct TokenCall {
  // "0x" and 40 lowercase hex digits, the form the counterparty filter compares with.
  std::string recipient;
  // Empty when the second word is not valid hex; the pending entry then shows an amount of 0.
  std::optional<chain::U256> amount;
};
std::optional<TokenCall> tokenTransferCall(const std::string& data) {
  constexpr std::string_view kTransfer = "0xa9059cbb";
  // The call must be exactly the 10 characters of the prefixed selector plus two words of 64 hex
  // digits, 138 in all. The fixed cuts below depend on that length; longer or shorter data is
  // treated as some other call.
  if (data.size() != kTransfer.size() + 128 || lower(data.substr(0, kTransfer.size())) != kTransfer)
    return std::nullopt;
  const std::string words = data.substr(kTransfer.size());
  // The address is right-aligned in the first word, so 24 digits of padding are skipped and 40
  // taken. The amount starts at digit 64: a second word ending in 0a after zeros gives 10.
  return TokenCall{"0x" + lower(words.substr(24, 40)), chain::parseHex("0x" + words.substr(64))};
}

Entry pendingEntry(const Json& rec) {
  Entry e;
  const std::int64_t chainId = rec.value("network_id", std::int64_t{0});
  // The stored record holds its value as decimal text, whereas call data holds hex. Both end up as
  // a number and leave as a hex quantity, so "1000" is sent as "0x3e8".
  auto value = chain::parseDecimal(rec.value("value", "0"));
  e.type = kSend;
  e.duduve = kPending;
  e.counterparty = lower(rec.value("to", ""));
  // Must follow the plain value and "to", since it replaces both when the data is a token
  // transfer.
  if (const auto call = tokenTransferCall(rec.value("data", ""))) {
    value = call->amount;
    e.counterparty = call->recipient;
  }
  e.timestamp = rec.value("timestamp", std::int64_t{0});
  // A record without a time is given the current one, which puts it near the top of the list. The
  // time is not written back, so it moves on with each call.
  if (e.timestamp == 0) {
    e.timestamp = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  }
  e.symbol = rec.value("symbol", "");
  e.json = Json{
      {"payloadType", kPendingTransaction},
      {"transaction",
       {{"chainId", chainId}, {"hash", rec.value("hash", "")}, {"address", rec.value("from", "")}}},
      {"id", 0},
      {"timestamp", e.timestamp},
      {"activityType", kSend},
      {"activityDuduve", kPending},
      {"tokenType", 0},
      {"amountOut", chain::toQuantity(value.value_or(0))},
      {"amountIn", "0x0"}};
  return e;
}

// Exact comparison: both sides must be lowercase already.
bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Decides whether an entry passes the filter. The separate conditions must all hold, while within
// one list a single match is enough. A missing condition does not restrict anything.
bool kept(const Entry& e, const Json& filter) {
  const Json& period = filter.value("period", Json::object());
  const std::int64_t start = period.value("startTimestamp", std::int64_t{0});
  const std::int64_t end = period.value("endTimestamp", std::int64_t{0});
  // Both ends are inclusive and 0 leaves an end open: with 100 and 200, entries at 100 and 200
  // stay and one at 201 goes.
  if (start > 0 && e.timestamp < start) return false;
  if (end > 0 && e.timestamp > end) return false;
  const Json types = filter.value("types", Json::array());
  if (!types.empty() && std::find(types.begin(), types.end(), Json(e.type)) == types.end())
    return false;
  const Json duduvees = filter.value("duduvees", Json::array());
  if (!duduvees.empty() &&
      std::find(duduvees.begin(), duduvees.end(), Json(e.duduve)) == duduvees.end())
    return false;
  const auto counterparties = textList(filter.value("counterpartyAddresses", Json::array()));
  if (!counterparties.empty() && !contains(counterparties, e.counterparty)) return false;
  const Json tokens = filter.value("tokens", Json::object());
  // Unlike the lists above, an assets array that is present but empty drops every entry; only
  // leaving the key out lifts the restriction. Symbols are compared with their case.
  if (tokens.contains("assets") && tokens["assets"].is_array()) {
    bool any = false;
    for (const auto& a : tokens["assets"])
      any = any || (a.is_string() && a.get<std::string>() == e.symbol);
    if (!any) return false;
  }
  return true;
}

// Collects mined and pending entries for every chain and account, filters, sorts and cuts the
// page, then hands it to the signal thread. Bad parameters fail the call itself, while a set
// result code travels inside the signal.
Json filterActivity(Backend& b, const Json& params) {
  const auto accounts = textList(param(params, 0));
  const auto chains = chainsOf(param(params, 1));
  const Json filter = param(params, 2);
  const std::int64_t offset = intParam(params, 3);
  const std::int64_t limit = intParam(params, 4);
  if (!filter.is_object()) throw ApiError("the filter must be an object", rpc::kInvalidParams);
  // An offset of 0 is valid and names the first page; a limit of 0 is refused.
  if (offset < 0 || limit <= 0)
    throw ApiError("offset and limit must be positive", rpc::kInvalidParams);
  const Profile p = profileSnapshot(b);

  Json message;
  // exchange reads and clears in one step, so two calls at the same time cannot both take the
  // code. The index and the store are not read in that case.
  if (const int code = nextFilterCode.exchange(0); code != 0) {
    message =
        Json{{"activities", nullptr}, {"offset", offset}, {"hasMore", false}, {"errorCode", code}};
  } else {
    std::vector<Entry> entries;
    // Chain and lowercase hash of each mined transaction. The chain is part of the key because the
    // same hash on another chain is another transaction.
    std::set<std::pair<std::int64_t, std::string>> mined;
    for (const auto chainId : chains) {
      // A transfer between two of the listed accounts is found under both and gives two entries,
      // one send and one receive.
      for (const auto& account : accounts) {
        for (const auto& rec : indexed(chainId, account)) {
          mined.insert({chainId, lower(rec.value("txHash", ""))});
          entries.push_back(transferEntry(chainId, account, rec));
        }
      }
    }
    const Json pending = withStore(
        b, [&](Database& db, Backend::Session&) { return pendingFor(db, p.keyUid, chains); });
    for (const auto& rec : pending) {
      const std::int64_t chainId = rec.value("network_id", std::int64_t{0});
      if (!contains(accounts, lower(rec.value("from", "")))) continue;
      // A pending record can still be stored after its transaction is mined. The mined entry wins,
      // so the transaction is not shown twice.
      if (mined.contains({chainId, lower(rec.value("hash", ""))})) continue;
      entries.push_back(pendingEntry(rec));
    }
    // Filtering comes before paging, so offset, limit and "hasMore" count only entries that pass.
    std::erase_if(entries, [&](const Entry& e) { return !kept(e, filter); });
    // Newest first; within one second what is still pending is the newest.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& c) {
      if (a.timestamp != c.timestamp) return a.timestamp > c.timestamp;
      // True only when a alone is pending; two pending entries compare as equal, which the sort's
      // ordering rules require. Being stable, the sort leaves equal entries in the order they were
      // collected.
      return a.duduve == kPending && c.duduve != kPending;
    });
    Json page = Json::array();
    // With 25 entries, offset 20 and limit 10, this sends entries 20 to 24 and "hasMore" is false,
    // as 30 is not below 25. An offset past the end gives an empty page.
    for (std::int64_t i = offset;
         i < offset + limit && i < static_cast<std::int64_t>(entries.size()); ++i) {
      page.push_back(entries[static_cast<std::size_t>(i)].json);
    }
    message = Json{{"activities", page},
                   {"offset", offset},
                   {"hasMore", offset + limit < static_cast<std::int64_t>(entries.size())},
                   {"errorCode", 1}};
  }
  // The page follows on the signal thread, after this answer.
  Runtime::instance().emitWallet("wallet-activity-filtering-done", Json::array(), 0, 0,
                                 message.dump());
  return nullptr;
}

// Looks up each chain, hash and address triple in the index. Identities that are not found are
// left out, so the answer may be shorter than the request and cannot be matched by position.
Json transfersForIdentities(Backend& b, const Json& params) {
  const Json& identities = param(params, 0);
  if (!identities.is_array()) throw ApiError("identities must be an array", rpc::kInvalidParams);
  (void)profileSnapshot(b);
  Json out = Json::array();
  for (const auto& id : identities) {
    if (!id.is_object()) continue;
    const std::int64_t chainId = id.value("chainId", std::int64_t{0});
    const std::string hash = lower(id.value("hash", ""));
    const std::string address = id.value("address", "");
    for (auto& rec : indexed(chainId, address)) {
      if (lower(rec.value("txHash", "")) != hash) continue;
      rec["address"] = address;
      // The store is entered once per match and left again, not held while the index is read and
      // parsed.
      rec["multiTransactionID"] = withStore(b, [&](Database& db, Backend::Session& s) {
        return multiTransactionOf(db, s.keyUid, chainId, rec.value("txHash", std::string()));
      });
      out.push_back(rec);
      // At most one record per identity: the first row with the hash ends the search.
      break;
    }
  }
  return out;
}

Json pendingForIdentities(Backend& b, const Json& params) {
  const Json& identities = param(params, 0);
  if (!identities.is_array()) throw ApiError("identities must be an array", rpc::kInvalidParams);
  const Profile p = profileSnapshot(b);
  // Chains are gathered first so that a single read of the store serves all identities.
  std::vector<std::int64_t> chains;
  for (const auto& id : identities) {
    if (id.is_object()) chains.push_back(id.value("chainId", std::int64_t{0}));
  }
  const Json pending = withStore(
      b, [&](Database& db, Backend::Session&) { return pendingFor(db, p.keyUid, chains); });
  Json out = Json::array();
  for (const auto& id : identities) {
    if (!id.is_object()) continue;
    for (const auto& rec : pending) {
      // Only chain and hash decide the match; an "address" in the identity is not looked at here.
      if (rec.value("network_id", std::int64_t{0}) == id.value("chainId", std::int64_t{0}) &&
          lower(rec.value("hash", "")) == lower(id.value("hash", ""))) {
        out.push_back(rec);
        break;
      }
    }
  }
  return out;
}

// Pages through the addresses the profile's accounts have sent to, over all chains of the
// manifest, the latest first.
Json allRecipients(Backend& b, const Json& params) {
  const std::int64_t offset = intParam(params, 0);
  const std::int64_t limit = intParam(params, 1);
  if (offset < 0 || limit <= 0)
    throw ApiError("offset and limit must be positive", rpc::kInvalidParams);
  const Profile p = profileSnapshot(b);
  std::vector<std::pair<std::int64_t, std::string>> sent;  // newest first
  for (const auto& c : Runtime::instance().manifest()->chains) {
    for (const auto& account : p.accounts) {
      for (const auto& rec : indexed(c.chainId, account)) {
        if (lower(rec.value("from", "")) == lower(account)) {
          sent.push_back({hexInt(rec, "timestamp"), lower(rec.value("to", ""))});
        }
      }
    }
  }
  std::stable_sort(sent.begin(), sent.end(),
                   [](const auto& a, const auto& c) { return a.first > c.first; });
  // Runs after the sort, so the first time an address appears is its latest use. Sends to A at 30,
  // B at 20 and A at 10 give A, B.
  std::vector<std::string> unique;
  for (const auto& [time, to] : sent) {
    if (!contains(unique, to)) unique.push_back(to);
  }
  Json addresses = Json::array();
  for (std::int64_t i = offset; i < offset + limit && i < static_cast<std::int64_t>(unique.size());
       ++i) {
    addresses.push_back(unique[static_cast<std::size_t>(i)]);
  }
  return Json{{"addresses", addresses},
              {"hasMore", offset + limit < static_cast<std::int64_t>(unique.size())}};
}

}  // namespace

// Takes effect on the next filter call only. A second call before that replaces the code, and 0
// withdraws it.
void setNextActivityFilterCode(int code) { nextFilterCode = code; }

void addActivityMethods(RpcTable& t) {
  t["wallet_filterActivityAsync"] = filterActivity;
  t["wallet_getTransfersForIdentities"] = transfersForIdentities;
  t["wallet_getPendingTransactionsForIdentities"] = pendingForIdentities;
  t["wallet_getAllRecipients"] = allRecipients;
}

}  // namespace velkor::standin::wallet
