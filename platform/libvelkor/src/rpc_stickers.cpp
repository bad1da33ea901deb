// Sticker methods: the market contract's packs on an ENS chain, the
// profile's installed packs, pending purchases and recent stickers, and the
// buy the backend signs (the price paid through the token's approveAndCall).
// Prices travel as decimal text; pack ids are decimal text.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "backend.h"
#include "rpc_params.h"
#include "velkor_chain/abi.h"
#include "velkor_keys/bytes.h"
#include "wallet/contract_tx.h"
#include "wallet/sticker_images.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin::wallet {

namespace {

namespace fs = std::filesystem;
using chain::U256;
using rpc::intParam;
using rpc::param;
using rpc::textParam;

// Where a pack stands for the profile, as the app numbers it.
enum Duduve : int { kAvailable = 0, kInstalled = 1, kPending = 2, kPurchased = 3 };

// The most recent stickers kept per profile.
constexpr std::int64_t kMaxRecent = 24;
// A market lists at most this many packs; names and authors are cut off there.
constexpr std::int64_t kMaxPacks = 500;
// Limit passed when decoding a pack's name and author; if either decode gives nothing, readPack
// treats the pack as unreadable.
constexpr std::size_t kMaxText = 256;
// Counted in stickers, not bytes: at 32 bytes each, the limit for the whole field is 256 * 32 =
// 8192 bytes.
constexpr std::size_t kMaxStickers = 256;

// Used both for a pack read from the contract and for the copy kept in the store. The chain is not
// part of it, so callers carry the chain id alongside.
struct Pack {
  std::string id;  // decimal, no leading zeros
  std::string name;
  std::string author;
  U256 price;
  std::vector<std::string> hashes;  // 64 lower-case hex digits each
};

// The price is written as decimal text because a 256-bit number does not fit a JSON number without
// loss. fromStored reads the same member names back.
Json toStored(const Pack& p) {
  return Json{{"id", p.id},
              {"name", p.name},
              {"author", p.author},
              {"price", chain::toDecimal(p.price)},
              {"hashes", p.hashes}};
}

std::optional<Pack> fromStored(const std::string& text) {
  // Parsing runs with exceptions off: broken text gives a discarded value, which is not an object
  // and so ends as nullopt on the next line.
  const Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  Pack p;
  p.id = j.value("id", "");
  p.name = j.value("name", "");
  p.author = j.value("author", "");
  const auto price = chain::parseDecimal(j.value("price", ""));
  // A pack needs an id, a readable price and a hash array; a missing name or author only becomes
  // empty text.
  if (!price || p.id.empty() || !j.contains("hashes") || !j["hashes"].is_array())
    return std::nullopt;
  p.price = *price;
  for (const auto& h : j["hashes"]) {
    if (h.is_string()) p.hashes.push_back(h.get<std::string>());
  }
  return p;
}

// Run at the start of each store access here, so no separate setup step is needed; IF NOT EXISTS
// makes repeats harmless. With kind in the key, a pack can be pending and installed at once. With
// the hash in the key, a sticker appears once among a profile's recent ones.
void ensureStickerSchema(Database& db) {
  db.exec(R"sql(
    CREATE TABLE IF NOT EXISTS sticker_packs(
      owner TEXT NOT NULL, kind TEXT NOT NULL, pack_id TEXT NOT NULL, chain_id INTEGER NOT NULL,
      pack TEXT NOT NULL, tx_hash TEXT NOT NULL, added INTEGER NOT NULL,
      PRIMARY KEY(owner, kind, pack_id));
    CREATE TABLE IF NOT EXISTS sticker_recent(
      owner TEXT NOT NULL, hash TEXT NOT NULL, pack_id TEXT NOT NULL, used INTEGER NOT NULL,
      PRIMARY KEY(owner, hash));
  )sql");
}

// Returns the id in one canonical form, so that "007" becomes "7". Stored ids and ids from the
// chain are compared as text, and would not match otherwise.
std::string packIdParam(const Json& params, std::size_t i) {
  const std::string text = textParam(params, i);
  const auto id = chain::parseDecimal(text);
  // Zero is refused as well: market() numbers packs from 1.
  if (text.empty() || !id || *id == 0)
    throw ApiError("invalid sticker pack id: " + text, rpc::kInvalidParams);
  return chain::toDecimal(*id);
}

std::string marketOf(std::int64_t chainId) {
  const auto m = Runtime::instance().manifest();
  const auto* c = m->chain(chainId);
  // An unknown chain and a chain without a market give the same error, so callers get either a
  // non-empty address or an exception.
  if (c == nullptr || c->stickerMarket.empty())
    throw ApiError("chain " + std::to_string(chainId) + " has no sticker market");
  return c->stickerMarket;
}

// Reads the market with eth_call at the latest block, which sends no transaction and needs no
// account.
chain::Bytes callMarket(std::int64_t chainId, const chain::Bytes& data) {
  const Json r = Runtime::instance().call(
      chainId, "eth_call",
      Json::array({Json{{"to", marketOf(chainId)}, {"data", keys::toHex0x(data)}}, "latest"}));
  // An answer that is not text and one that is not hex both become nullopt and end in the same
  // error.
  const auto bytes = r.is_string() ? keys::fromHex(r.get<std::string>()) : std::nullopt;
  if (!bytes) throw ApiError("the chain gave an unreadable answer");
  return *bytes;
}

// Contract answers are made of 32-byte big-endian words. A shorter answer, such as the empty one
// from an address without code, throws instead of passing for zero.
U256 firstWord(const chain::Bytes& b) {
  if (b.size() < 32) throw ApiError("the chain gave an unreadable answer");
  return chain::fromBigEndian(std::span<const std::uint8_t>(b).first(32));
}

std::int64_t packCount(std::int64_t chainId) {
  const U256 n = firstWord(callMarket(chainId, chain::abi::encodeCall("packCount()", {})));
  // The cap is applied while the value is still 256 bits wide, so a huge count cannot overflow the
  // conversion: 700 gives 500, 12 gives 12.
  return n > U256(kMaxPacks) ? kMaxPacks : n.convert_to<std::int64_t>();
}

// The pack as the contract holds it; nullopt when the contract has no such
// pack or answers something we cannot read.
std::optional<Pack> readPack(std::int64_t chainId, const U256& id) {
  chain::Bytes out;
  try {
    out = callMarket(chainId, chain::abi::encodeCall("getPack(uint256)", {id}));
  } catch (const ApiError&) {
    // A failed call means either that the contract reverted or that the node is down. Only the
    // first means "no such pack"; an unreachable chain rethrows, so an outage does not look like a
    // missing pack.
    if (!Runtime::instance().reachable(chainId)) throw;
    return std::nullopt;  // reverted: no such pack
  }
  // The answer starts with four 32-byte words, 4 * 32 = 128 bytes: the price, then the offsets of
  // the name, the author and the stickers.
  if (out.size() < 128) return std::nullopt;
  const auto name = chain::abi::decodeStringAt(out, 1, kMaxText);
  const auto author = chain::abi::decodeStringAt(out, 2, kMaxText);
  const auto stickers = chain::abi::decodeStringAt(out, 3, kMaxStickers * 32);
  // The sticker field is a run of 32-byte hashes without separators: 96 bytes are three stickers,
  // 100 bytes are unreadable, and a pack without stickers is refused.
  if (!name || !author || !stickers || stickers->empty() || stickers->size() % 32 != 0)
    return std::nullopt;
  Pack p;
  p.id = chain::toDecimal(id);
  p.name = *name;
  p.author = *author;
  // The price is word 0, ahead of the three texts decoded at positions 1 to 3.
  p.price = firstWord(out);
  for (std::size_t at = 0; at < stickers->size(); at += 32) {
    // The decoder returns the field as a text, so its raw characters are viewed as bytes before
    // each hash becomes 64 hex digits.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(stickers->data() + at);
    p.hashes.push_back(keys::toHex(std::span<const std::uint8_t>(bytes, 32)));
  }
  return p;
}

// Turns a missing pack into an error for callers that need one. The id must come from packIdParam,
// because the parsed number is used without a check.
Pack packOnChain(std::int64_t chainId, const std::string& packId) {
  auto p = readPack(chainId, *chain::parseDecimal(packId));
  if (!p) throw ApiError("no sticker pack " + packId + " on chain " + std::to_string(chainId));
  return *p;
}

bool ownedByAny(std::int64_t chainId, const std::vector<std::string>& accounts,
                const std::string& packId) {
  // Asks the chain once per account and stops at the first owner. Texts that are not addresses are
  // skipped, and an empty account list gives false without any call.
  for (const auto& a : accounts) {
    const auto who = chain::abi::parseAddress(a);
    if (!who) continue;
    const auto out = callMarket(
        chainId,
        chain::abi::encodeCall("ownsPack(address,uint256)", {*who, *chain::parseDecimal(packId)}));
    if (firstWord(out) != 0) return true;
  }
  return false;
}

fs::path imageDir(Backend& b) {
  // The lock covers only reading the path, which is returned by value, so drawing and chain calls
  // afterwards do not hold up the store.
  std::lock_guard lock(b.mutex());
  return b.dataDir() / "stickers";
}

// The picture is made from the sticker's hash, while the pack id goes into the reply and the image
// URL.
Json stickerJson(const fs::path& dir, const std::string& packId, const std::string& hash) {
  return Json{{"hash", hash},
              {"packID", packId},
              {"url", stickers::imageUrl(stickers::drawSticker(dir, hash), packId)}};
}

// The pack in the shape the app reads; its pictures are drawn here, named by
// the sticker hashes, never by the pack's texts.
Json packJson(const Pack& p, const fs::path& dir, int duduve) {
  Json list = Json::array();
  for (const auto& h : p.hashes) list.push_back(stickerJson(dir, p.id, h));
  // A stored pack may have an empty hash list, although readPack refuses one, so front() is
  // guarded here and for the thumbnail.
  const std::string first = p.hashes.empty() ? std::string() : p.hashes.front();
  const std::string thumbnail =
      list.empty() ? std::string() : list.front()["url"].get<std::string>();
  // The thumbnail reuses the first sticker's picture, while the preview is a file of its own,
  // named after that same sticker's hash.
  const std::string preview =
      first.empty() ? std::string()
                    : stickers::imageUrl(
                          stickers::drawPreview(dir, "preview-" + first + ".png", first), p.id);
  return Json{{"id", p.id},         {"name", p.name},
              {"author", p.author}, {"price", chain::toDecimal(p.price)},
              {"preview", preview}, {"thumbnail", thumbnail},
              {"stickers", list},   {"duduve", duduve}};
}

struct Stored {
  std::int64_t chainId = 0;
  Pack pack;
};

// The profile's packs of one kind ("installed" or "pending"), oldest first.
std::vector<Stored> storedPacks(Backend& b, const char* kind) {
  return withStore(b, [&](Database& db, Backend::Session& s) {
    ensureStickerSchema(db);
    auto st = db.prepare(
        "SELECT chain_id, pack, pack_id FROM sticker_packs WHERE owner = ? AND kind = ? "
        "ORDER BY added, rowid");
    st.bind(1, s.keyUid);
    st.bind(2, std::string_view(kind));
    std::vector<Stored> out;
    while (st.step()) {
      auto p = fromStored(st.text(1));
      // One damaged row is logged and skipped, so it does not hide the profile's other packs.
      if (!p) {
        std::fprintf(stderr, "WARN stickers: an unreadable %s pack %s is skipped\n", kind,
                     st.text(2).c_str());
        continue;
      }
      out.push_back({st.integer(0), std::move(*p)});
    }
    return out;
  });
}

void storePack(Backend& b, const char* kind, std::int64_t chainId, const Pack& p,
               const std::string& txHash) {
  withStore(b, [&](Database& db, Backend::Session& s) {
    ensureStickerSchema(db);
    // "added" is a counter, not a time: one more than the profile's highest, across both kinds.
    // With rows 1 and 4 the next gets 5; the first ever gets 1. Storing a pack again replaces its
    // row and moves it to the end of the list.
    auto st = db.prepare(
        "INSERT OR REPLACE INTO sticker_packs(owner, kind, pack_id, chain_id, pack, tx_hash, "
        "added) "
        "VALUES(?, ?, ?, ?, ?, ?, (SELECT COALESCE(MAX(added), 0) + 1 FROM sticker_packs WHERE "
        "owner = ?))");
    st.bind(1, s.keyUid);
    st.bind(2, std::string_view(kind));
    st.bind(3, p.id);
    st.bind(4, chainId);
    st.bind(5, dump(toStored(p)));
    st.bind(6, txHash);
    st.bind(7, s.keyUid);
    st.run();
    return 0;
  });
}

// Removes the pack under the given kind only, so dropping a pending entry leaves an installed copy
// in place. A pack that is not stored is no error.
void dropPack(Backend& b, const char* kind, const std::string& packId) {
  withStore(b, [&](Database& db, Backend::Session& s) {
    ensureStickerSchema(db);
    auto st = db.prepare("DELETE FROM sticker_packs WHERE owner = ? AND kind = ? AND pack_id = ?");
    st.bind(1, s.keyUid);
    st.bind(2, std::string_view(kind));
    st.bind(3, packId);
    st.run();
    // addRecent accepts only stickers of installed packs, so uninstalling takes the pack's recent
    // stickers along. The string_view makes this a comparison of text, not of pointers.
    if (std::string_view(kind) == "installed") {
      auto recent = db.prepare("DELETE FROM sticker_recent WHERE owner = ? AND pack_id = ?");
      recent.bind(1, s.keyUid);
      recent.bind(2, packId);
      recent.run();
    }
    return 0;
  });
}

Json packsById(Backend& b, const char* kind, int duduve) {
  (void)profileSnapshot(b);
  const auto dir = imageDir(b);
  Json out = Json::object();
  // storedPacks has already finished with the store when the drawing starts. The reply is an
  // object keyed by pack id and spans all chains.
  for (const auto& s : storedPacks(b, kind)) out[s.pack.id] = packJson(s.pack, dir, duduve);
  return out;
}

// ---- methods -------------------------------------------------------------------

Json market(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const Profile profile = profileSnapshot(b);
  std::set<std::string> installed;
  std::set<std::string> pending;
  for (const auto& s : storedPacks(b, "installed")) {
    // Pack ids are numbered per market, so a pack counts as installed or pending here only if it
    // was stored for this chain.
    if (s.chainId == chainId) installed.insert(s.pack.id);
  }
  for (const auto& s : storedPacks(b, "pending")) {
    if (s.chainId == chainId) pending.insert(s.pack.id);
  }
  const auto dir = imageDir(b);
  Json out = Json::array();
  const std::int64_t count = packCount(chainId);
  // Ids run from 1 to the capped count. An unreadable id leaves a gap in the list but does not end
  // it.
  for (std::int64_t i = 1; i <= count; ++i) {
    const auto p = readPack(chainId, U256(i));
    if (!p) {
      std::fprintf(stderr, "WARN stickers: pack %lld on chain %lld is unreadable and not listed\n",
                   static_cast<long long>(i), static_cast<long long>(chainId));
      continue;
    }
    // The first match wins: installed, then purchased, then pending. Checking installed first
    // saves the ownership calls. Checking ownership before pending means that a pack whose
    // purchase has gone through shows as purchased (3), even while its pending row is still there.
    int duduve = kAvailable;
    if (installed.count(p->id) != 0)
      duduve = kInstalled;
    else if (ownedByAny(chainId, profile.accounts, p->id))
      duduve = kPurchased;
    else if (pending.count(p->id) != 0)
      duduve = kPending;
    out.push_back(packJson(*p, dir, duduve));
  }
  return out;
}

// Shows the stored rows without asking the chain whether a purchase went through. install leaves
// such a row in place; removePending takes it out.
Json pendingPacks(Backend& b, const Json&) { return packsById(b, "pending", kPending); }

Json removePending(Backend& b, const Json& params) {
  const std::string packId = packIdParam(params, 0);
  (void)profileSnapshot(b);
  dropPack(b, "pending", packId);
  return nullptr;
}

Json installedPacks(Backend& b, const Json&) { return packsById(b, "installed", kInstalled); }

Json install(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string packId = packIdParam(params, 1);
  const Profile profile = profileSnapshot(b);
  // The pack is read afresh from the contract, so the price checked below is the current one, not
  // one sent by the caller.
  const Pack p = packOnChain(chainId, packId);
  // A paid pack is installed once one of the profile's accounts holds it.
  if (p.price != 0 && !ownedByAny(chainId, profile.accounts, packId))
    throw ApiError("sticker pack " + packId + " is not bought");
  // Reached only after the ownership check. The transaction hash is empty because installing sends
  // no transaction.
  storePack(b, "installed", chainId, p, "");
  (void)packJson(p, imageDir(b), kInstalled);  // its pictures, drawn now
  return nullptr;
}

// Only local rows are removed. Ownership on the chain is untouched, so a bought pack can be
// installed again without paying.
Json uninstall(Backend& b, const Json& params) {
  const std::string packId = packIdParam(params, 0);
  (void)profileSnapshot(b);
  dropPack(b, "installed", packId);
  return nullptr;
}

Json recent(Backend& b, const Json&) {
  (void)profileSnapshot(b);
  const auto dir = imageDir(b);
  // Only the ids and hashes are collected inside the store access; the pictures are drawn after it
  // has ended.
  const auto rows = withStore(b, [](Database& db, Backend::Session& s) {
    ensureStickerSchema(db);
    auto st = db.prepare(
        "SELECT pack_id, hash FROM sticker_recent WHERE owner = ? ORDER BY used DESC LIMIT ?");
    st.bind(1, s.keyUid);
    st.bind(2, kMaxRecent);
    std::vector<std::pair<std::string, std::string>> out;
    while (st.step()) out.emplace_back(st.text(0), st.text(1));
    return out;
  });
  Json out = Json::array();
  for (const auto& [packId, hash] : rows) out.push_back(stickerJson(dir, packId, hash));
  return out;
}

Json addRecent(Backend& b, const Json& params) {
  const std::string packId = packIdParam(params, 0);
  const std::string hash = textParam(params, 1);
  (void)profileSnapshot(b);
  // The hash must belong to the named pack, and that pack must be installed, so the list cannot
  // hold arbitrary hashes.
  bool known = false;
  for (const auto& s : storedPacks(b, "installed")) {
    if (s.pack.id != packId) continue;
    for (const auto& h : s.pack.hashes) known = known || h == hash;
  }
  if (!known)
    throw ApiError("sticker " + hash + " is not in an installed pack", rpc::kInvalidParams);
  withStore(b, [&](Database& db, Backend::Session& s) {
    ensureStickerSchema(db);
    // Like "added" for packs, "used" counts upwards per profile. Using a sticker again replaces
    // its row with the highest number, which moves it to the front.
    auto st = db.prepare(
        "INSERT OR REPLACE INTO sticker_recent(owner, hash, pack_id, used) "
        "VALUES(?, ?, ?, (SELECT COALESCE(MAX(used), 0) + 1 FROM sticker_recent WHERE owner = ?))");
    st.bind(1, s.keyUid);
    st.bind(2, hash);
    st.bind(3, packId);
    st.bind(4, s.keyUid);
    st.run();
    // Only the newest are kept.
    auto trim = db.prepare(
        "DELETE FROM sticker_recent WHERE owner = ? AND hash NOT IN "
        "(SELECT hash FROM sticker_recent WHERE owner = ? ORDER BY used DESC LIMIT ?)");
    trim.bind(1, s.keyUid);
    trim.bind(2, s.keyUid);
    // With 24 rows stored, a new sticker makes 25 and the one with the lowest "used" goes; reusing
    // a stored sticker keeps 24, so nothing is trimmed.
    trim.bind(3, kMaxRecent);
    trim.run();
    return 0;
  });
  return nullptr;
}

Json marketAddress(Backend&, const Json& params) { return marketOf(intParam(params, 0)); }

// The contract to call and the call data for it. Both buyEstimate and buy get theirs from buyCall,
// so the estimate is made for the same kind of call that is later sent.
struct Planned {
  std::string to;
  chain::Bytes data;
};

// approveAndCall(market, price, buyToken(pack, buyer, price)) on the chain's VLK (VLX).
Planned buyCall(std::int64_t chainId, const std::string& buyer, const Pack& p) {
  // Keep this first: marketOf throws for a chain the manifest does not know, and c is used below
  // without a null check.
  const std::string market = marketOf(chainId);
  const auto m = Runtime::instance().manifest();
  const auto* c = m->chain(chainId);
  const auto* vlk = c->token(c->test ? "VLX" : "VLK");
  if (vlk == nullptr) throw ApiError("chain " + std::to_string(chainId) + " has no VLK token");
  // The complete call the market is meant to receive. It is not sent on its own but travels as the
  // bytes argument of the outer call.
  const chain::Bytes inner = chain::abi::encodeCall(
      "buyToken(uint256,address,uint256)",
      {*chain::parseDecimal(p.id), *chain::abi::parseAddress(buyer), p.price});
  // The transaction goes to the token, not the market, so one transaction covers both the
  // allowance and the purchase. The text value is built from the byte range, so zero bytes
  // survive; the ABI lays out bytes and string alike.
  return {vlk->address, chain::abi::encodeCallValues(
                            "approveAndCall(address,uint256,bytes)",
                            {*chain::abi::parseAddress(market), p.price,
                             chain::abi::Value::text(std::string(inner.begin(), inner.end()))})};
}

// Needs no password and sends nothing; the pack is read from the chain so that its current price
// goes into the call.
Json buyEstimate(Backend&, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string buyer = addressArg(params, 1);
  const Pack p = packOnChain(chainId, packIdParam(params, 2));
  const auto plan = buyCall(chainId, buyer, p);
  return estimateCall(chainId, buyer, plan.to, plan.data);
}

Json buy(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const Json& tx = param(params, 1);
  const std::string packId = packIdParam(params, 2);
  const std::string password = textParam(params, 3);
  // The transaction's sender is also the buyer named in buyToken, so the account that pays is the
  // one that receives the pack.
  const std::string buyer = senderOf(tx);
  const Pack p = packOnChain(chainId, packId);
  const auto plan = buyCall(chainId, buyer, p);
  const std::string hash = sendCall(b, "stickers_buy", chainId, tx, password, plan.to, plan.data);
  // Stored only after sendCall has returned a hash, so a failed send leaves no pending pack
  // behind.
  storePack(b, "pending", chainId, p, hash);
  return hash;
}

}  // namespace

// addWalletMethods puts these into the table that runs without the store's lock, so a new handler
// must reach the database through withStore, as these do.
void addStickerMethods(RpcTable& t) {
  t["stickers_market"] = market;
  t["stickers_pending"] = pendingPacks;
  t["stickers_removePending"] = removePending;
  t["stickers_installed"] = installedPacks;
  t["stickers_install"] = install;
  t["stickers_uninstall"] = uninstall;
  t["stickers_recent"] = recent;
  t["stickers_addRecent"] = addRecent;
  t["stickers_stickerMarketAddress"] = marketAddress;
  t["stickers_buyEstimate"] = buyEstimate;
  t["stickers_buy"] = buy;
}

}  // namespace velkor::standin::wallet
