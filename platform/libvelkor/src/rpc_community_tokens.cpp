// Community tokens: the profile's records of the collectibles its
// communities deployed, and the deploy, mint and burn transactions of the
// community collectible contract, signed by the backend.
#include <limits>

#include "backend.h"
#include "community/community_tokens.h"
#include "rpc_params.h"
#include "velkor_chain/abi.h"
#include "velkor_keys/bytes.h"
#include "wallet/contract_tx.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin::wallet {

namespace {

using chain::U256;
using rpc::intParam;
using rpc::param;
using rpc::textParam;

// A deployment measured on the local chains, with headroom.
constexpr std::int64_t kDeployGas = 2000000;
// What an infinite supply (or one past this) answers as remaining supply.
constexpr std::int64_t kInfiniteSupplyCap = std::numeric_limits<std::int64_t>::max();

// Run at the start of each store block that uses the table, and harmless to repeat. The token
// itself lives as JSON in record; the other columns exist to find, filter and order the rows. The
// primary key is what lets addCommunityToken replace an earlier row for the same contract.
void ensureTokenSchema(Database& db) {
  db.exec(R"sql(
    CREATE TABLE IF NOT EXISTS community_tokens(
      owner TEXT NOT NULL, chain_id INTEGER NOT NULL, address TEXT NOT NULL, community_id TEXT NOT NULL,
      record TEXT NOT NULL, position INTEGER NOT NULL, PRIMARY KEY(owner, chain_id, address));
  )sql");
}

// A missing key or a value of another kind reads as "" and does not throw, so callers test for
// emptiness where a value is required.
std::string text(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Only JSON integers count: 2.0 and "2" both read as 0, the same as a missing key.
std::int64_t integer(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}
// Only a JSON true counts; 1 and "true" read as false.
bool flag(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_boolean() && it->get<bool>();
}

// The 14 keys in their order, each of its kind.
Json normalised(const Json& r) {
  // Keys outside this set are dropped and missing ones get 0, false or "". The address is
  // lower-cased because it becomes part of the primary key, where two spellings of one contract
  // would otherwise make two rows.
  return Json{{"tokenType", integer(r, "tokenType")},
              {"communityId", text(r, "communityId")},
              {"address", lower(text(r, "address"))},
              {"name", text(r, "name")},
              {"symbol", text(r, "symbol")},
              {"description", text(r, "description")},
              {"supply", integer(r, "supply")},
              {"infiniteSupply", flag(r, "infiniteSupply")},
              {"transferable", flag(r, "transferable")},
              {"remoteSelfDestruct", flag(r, "remoteSelfDestruct")},
              {"tokenUri", text(r, "tokenUri")},
              {"chainId", integer(r, "chainId")},
              {"deployState", integer(r, "deployState")},
              {"image", text(r, "image")}};
}

Json tokensWhere(Backend& b, const std::optional<std::string>& communityId) {
  (void)profileSnapshot(b);
  return withStore(b, [&](Database& db, Backend::Session& s) {
    ensureTokenSchema(db);
    // The second placeholder exists only when a community is given, so the bind below hangs on the
    // same condition. Ordering by position lists tokens in the order they were last added.
    auto st = db.prepare(
        communityId ? "SELECT record FROM community_tokens WHERE owner = ? AND community_id = ? "
                      "ORDER BY position"
                    : "SELECT record FROM community_tokens WHERE owner = ? ORDER BY position");
    st.bind(1, s.keyUid);
    if (communityId) st.bind(2, *communityId);
    Json out = Json::array();
    while (st.step()) {
      // Parsing runs with exceptions off: a row that is not valid JSON yields a non-object and is
      // skipped, so it cannot fail the whole list.
      Json r = Json::parse(st.text(0), nullptr, false);
      if (r.is_object()) out.push_back(std::move(r));
    }
    return out;
  });
}

Json getCommunityTokens(Backend& b, const Json& params) {
  return tokensWhere(b, textParam(params, 0));
}
Json getAllCommunityTokens(Backend& b, const Json&) { return tokensWhere(b, std::nullopt); }

Json addCommunityToken(Backend& b, const Json& params) {
  const Json& in = param(params, 0);
  if (!in.is_object()) throw ApiError("the token must be an object", rpc::kInvalidParams);
  const Json r = normalised(in);
  // Tested on the normalised record and before the store is opened, so a refused token leaves no
  // row.
  if (!chain::abi::parseAddress(r["address"].get<std::string>()))
    throw ApiError("the token has no valid contract address", rpc::kInvalidParams);
  (void)profileSnapshot(b);
  withStore(b, [&](Database& db, Backend::Session& s) {
    ensureTokenSchema(db);
    // The new position is the owner's highest plus one, starting at 1 for an empty list. A token
    // added again replaces its row and moves to the end: with positions 1, 2 and 3, adding the
    // first one again gives it 4.
    auto st = db.prepare(
        "INSERT OR REPLACE INTO community_tokens(owner, chain_id, address, community_id, record, "
        "position) "
        "VALUES(?, ?, ?, ?, ?, (SELECT COALESCE(MAX(position), 0) + 1 FROM community_tokens WHERE "
        "owner = ?))");
    st.bind(1, s.keyUid);
    st.bind(2, r["chainId"].get<std::int64_t>());
    st.bind(3, r["address"].get<std::string>());
    st.bind(4, r["communityId"].get<std::string>());
    st.bind(5, dump(r));
    // The owner is bound twice, once for the row and once for the subquery that finds the highest
    // position.
    st.bind(6, s.keyUid);
    st.run();
    // Runs after the row is written and receives the same normalised record that was stored and is
    // returned.
    community::noteCommunityToken(b, r);
    return 0;
  });
  return r;
}

// Changes one key of a stored record; an unknown token is an error.
Json updateRecord(Backend& b, std::int64_t chainId, const std::string& address, const char* key,
                  std::int64_t value) {
  (void)profileSnapshot(b);
  // Reads, changes and writes back the JSON within one store block. Only the record column is
  // updated, so key must not be chainId, address or communityId, which are also held in columns;
  // the two callers pass deployState and supply.
  withStore(b, [&](Database& db, Backend::Session& s) {
    ensureTokenSchema(db);
    auto st = db.prepare(
        "SELECT record FROM community_tokens WHERE owner = ? AND chain_id = ? AND address = ?");
    st.bind(1, s.keyUid);
    st.bind(2, chainId);
    st.bind(3, address);
    // The row is looked up first because an UPDATE that matches nothing would succeed silently.
    if (!st.step())
      throw ApiError("no community token " + address + " on chain " + std::to_string(chainId));
    Json r = Json::parse(st.text(0), nullptr, false);
    // A stored text that does not parse to an object is replaced by a record of default values,
    // which then receives the new value.
    if (!r.is_object()) r = normalised(Json::object());
    r[key] = value;
    auto up = db.prepare(
        "UPDATE community_tokens SET record = ? WHERE owner = ? AND chain_id = ? AND address = ?");
    up.bind(1, dump(r));
    up.bind(2, s.keyUid);
    up.bind(3, chainId);
    up.bind(4, address);
    up.run();
    return 0;
  });
  return nullptr;
}

Json updateState(Backend& b, const Json& params) {
  const std::int64_t state = intParam(params, 2);
  if (state < 0 || state > 2)
    throw ApiError("the deploy state must be 0, 1 or 2", rpc::kInvalidParams);
  return updateRecord(b, intParam(params, 0), addressArg(params, 1), "deployState", state);
}

Json updateSupply(Backend& b, const Json& params) {
  const std::int64_t supply = intParam(params, 2);
  // Zero is accepted here, unlike in deployData, where a finite supply must be positive.
  if (supply < 0) throw ApiError("the supply must not be negative", rpc::kInvalidParams);
  return updateRecord(b, intParam(params, 0), addressArg(params, 1), "supply", supply);
}

// ---- the contract ----------------------------------------------------------------

chain::Bytes readCall(std::int64_t chainId, const std::string& to, const chain::Bytes& data) {
  // An eth_call on the latest block only reads: it needs no signature and sends no transaction.
  const Json r = Runtime::instance().call(
      chainId, "eth_call",
      Json::array({Json{{"to", to}, {"data", keys::toHex0x(data)}}, "latest"}));
  const auto bytes = r.is_string() ? keys::fromHex(r.get<std::string>()) : std::nullopt;
  // A call to an address without code returns "0x", which is zero bytes and ends here as an error.
  // Callers rely on the 32-byte minimum when they slice the first word without testing the length
  // again.
  if (!bytes || bytes->size() < 32)
    throw ApiError("contract " + to + " gave no answer on chain " + std::to_string(chainId));
  return *bytes;
}

std::string ownerAddress(std::int64_t chainId, const std::string& contract) {
  const auto out = readCall(chainId, contract, chain::abi::encodeCall("owner()", {}));
  // An ABI address is right-aligned in its 32-byte word: 12 bytes of padding, then the 20 bytes
  // taken here.
  return keys::toHex0x(std::span<const std::uint8_t>(out).subspan(12, 20));
}

Json contractOwner(Backend&, const Json& params) {
  return ownerAddress(intParam(params, 0), addressArg(params, 1));
}

Json remainingSupply(Backend&, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const auto out =
      readCall(chainId, addressArg(params, 1), chain::abi::encodeCall("remainingSupply()", {}));
  const U256 left = chain::fromBigEndian(std::span<const std::uint8_t>(out).first(32));
  // The comparison comes before the conversion, so only values that fit reach int64. A supply of
  // 25 answers 25, while 2^256 - 1 answers 9223372036854775807.
  return left >= U256(kInfiniteSupplyCap) ? kInfiniteSupplyCap : left.convert_to<std::int64_t>();
}

// Builds the data of a creation transaction: the contract's code followed directly by its
// ABI-encoded constructor arguments.
chain::Bytes deployData(const Json& p) {
  if (!p.is_object())
    throw ApiError("the deployment parameters must be an object", rpc::kInvalidParams);
  const auto m = Runtime::instance().manifest();
  const auto code = keys::fromHex(m->communityCollectibleCode);
  if (!code || code->empty()) throw ApiError("the chains carry no community collectible code");
  const std::int64_t supply = integer(p, "supply");
  const bool infinite = flag(p, "infiniteSupply");
  // A missing supply reads as 0 and a missing infiniteSupply as false, so parameters that name
  // neither are refused here.
  if (!infinite && supply <= 0)
    throw ApiError("a finite supply must be positive", rpc::kInvalidParams);
  const std::string name = text(p, "name");
  const std::string symbol = text(p, "symbol");
  if (name.empty() || symbol.empty())
    throw ApiError("the token needs a name and a symbol", rpc::kInvalidParams);
  chain::Bytes data = *code;
  // The arguments are positional, so their order and types must match the contract's constructor.
  // U256 is unsigned, hence the clamp: an infinite token with supply -1 passes the check above and
  // is encoded with 0.
  const auto args = chain::abi::encodeArgs(
      {chain::abi::Value::text(name), chain::abi::Value::text(symbol),
       U256(supply < 0 ? 0 : supply), infinite, flag(p, "transferable"),
       flag(p, "remoteSelfDestruct"), chain::abi::Value::text(text(p, "tokenUri"))});
  data.insert(data.end(), args.begin(), args.end());
  return data;
}

Json deploy(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const chain::Bytes data = deployData(param(params, 1));
  const Json& tx = param(params, 2);
  std::uint64_t nonce = 0;
  Json withGas = tx;
  // contains is tested first because [] would insert the key. Gas given by the caller is kept; a
  // missing or null value becomes "0x1e8480", which is 2000000.
  if (!withGas.contains("gas") || withGas["gas"].is_null())
    withGas["gas"] = chain::toQuantity(U256(kDeployGas));
  // The empty recipient marks a contract creation, and sendCall fills in the nonce it used.
  const std::string hash =
      sendCall(b, "collectibles_deploy", chainId, withGas, textParam(params, 3), "", data, &nonce);
  // A created contract's address follows from its sender and nonce, so it can be answered without
  // waiting for the block, but only after sendCall has set the nonce.
  return Json{{"contractAddress", createdAddress(senderOf(tx), nonce)}, {"transactionHash", hash}};
}

// Answers the same figure that deploy uses when the caller names no gas, so the two agree; the
// parameters play no part.
Json deployEstimate(Backend&, const Json&) { return kDeployGas; }

std::vector<U256> addressList(const Json& list) {
  if (!list.is_array() || list.empty())
    throw ApiError("the wallet addresses must be a non-empty array", rpc::kInvalidParams);
  std::vector<U256> out;
  // Each address is widened to the 256-bit word an ABI array element takes. One bad entry throws,
  // so a list is used whole or not at all.
  for (const auto& a : list) {
    const auto parsed =
        a.is_string() ? chain::abi::parseAddress(a.get<std::string>()) : std::nullopt;
    if (!parsed) throw ApiError("invalid address: " + a.dump(), rpc::kInvalidParams);
    out.push_back(chain::abi::Word(*parsed).value);
  }
  return out;
}

std::vector<U256> idList(const Json& list) {
  if (!list.is_array() || list.empty())
    throw ApiError("the token ids must be a non-empty array", rpc::kInvalidParams);
  std::vector<U256> out;
  for (const auto& id : list) {
    // Ids are 256-bit and can exceed what a JSON number carries exactly, so they come as text: "5"
    // is accepted, 5 is refused.
    const auto parsed = id.is_string() ? chain::parseDecimal(id.get<std::string>()) : std::nullopt;
    if (!parsed)
      throw ApiError("token ids must be decimal text: " + id.dump(), rpc::kInvalidParams);
    out.push_back(*parsed);
  }
  return out;
}

chain::Bytes mintData(const Json& addresses, const Json& amount) {
  // The amount is a JSON integer here, while burnData takes decimal text, so the two parameters
  // are not interchangeable.
  if (!amount.is_number_integer() || amount.get<std::int64_t>() <= 0)
    throw ApiError("the amount must be a positive integer", rpc::kInvalidParams);
  return chain::abi::encodeCallValues(
      "mintTo(address[],uint256)",
      {chain::abi::Value::array(addressList(addresses)), U256(amount.get<std::int64_t>())});
}

chain::Bytes remoteBurnData(const Json& ids) {
  return chain::abi::encodeCallValues("remoteBurn(uint256[])",
                                      {chain::abi::Value::array(idList(ids))});
}

chain::Bytes burnData(const std::string& amount) {
  const auto v = chain::parseDecimal(amount);
  if (!v || *v == 0)
    throw ApiError("the amount must be positive decimal text", rpc::kInvalidParams);
  return chain::abi::encodeCall("burn(uint256)", {*v});
}

Json mintTo(Backend& b, const Json& params) {
  // The call data is built first, so a bad list or amount throws before sendCall is reached.
  const auto data = mintData(param(params, 4), param(params, 5));
  return sendCall(b, "collectibles_mintTo", intParam(params, 0), param(params, 2),
                  textParam(params, 3), addressArg(params, 1), data);
}
Json estimateMintTo(Backend&, const Json& params) {
  // Estimates take no transaction object and no text after it, so their arguments start at index
  // 2, where the sending methods start at 4.
  const auto data = mintData(param(params, 2), param(params, 3));
  const std::int64_t chainId = intParam(params, 0);
  const std::string contract = addressArg(params, 1);
  // The request names no sender, so the call is estimated as coming from the contract's owner,
  // which costs one extra read of the chain.
  return estimateCall(chainId, ownerAddress(chainId, contract), contract, data);
}
Json remoteBurn(Backend& b, const Json& params) {
  const auto data = remoteBurnData(param(params, 4));
  return sendCall(b, "collectibles_remoteBurn", intParam(params, 0), param(params, 2),
                  textParam(params, 3), addressArg(params, 1), data);
}
Json estimateRemoteBurn(Backend&, const Json& params) {
  const auto data = remoteBurnData(param(params, 2));
  const std::int64_t chainId = intParam(params, 0);
  const std::string contract = addressArg(params, 1);
  return estimateCall(chainId, ownerAddress(chainId, contract), contract, data);
}
Json burn(Backend& b, const Json& params) {
  // Amount text such as "10" is parsed as a 256-bit number; zero is refused.
  const auto data = burnData(textParam(params, 4));
  return sendCall(b, "collectibles_burn", intParam(params, 0), param(params, 2),
                  textParam(params, 3), addressArg(params, 1), data);
}
Json estimateBurn(Backend&, const Json& params) {
  const auto data = burnData(textParam(params, 2));
  const std::int64_t chainId = intParam(params, 0);
  const std::string contract = addressArg(params, 1);
  return estimateCall(chainId, ownerAddress(chainId, contract), contract, data);
}

}  // namespace

// The zuvoext_ methods work on the stored records and the collectibles_ ones on the chain. A
// client stores a deployed token through the add method; deploy itself writes no community_tokens
// row here.
void addCommunityTokenMethods(RpcTable& t) {
  t["zuvoext_getCommunityTokens"] = getCommunityTokens;
  t["zuvoext_getAllCommunityTokens"] = getAllCommunityTokens;
  t["zuvoext_addCommunityToken"] = addCommunityToken;
  t["zuvoext_updateCommunityTokenState"] = updateState;
  t["zuvoext_updateCommunityTokenSupply"] = updateSupply;
  t["collectibles_contractOwner"] = contractOwner;
  t["collectibles_remainingSupply"] = remainingSupply;
  t["collectibles_deploy"] = deploy;
  t["collectibles_deployCollectiblesEstimate"] = deployEstimate;
  t["collectibles_mintTo"] = mintTo;
  t["collectibles_estimateMintTo"] = estimateMintTo;
  t["collectibles_remoteBurn"] = remoteBurn;
  t["collectibles_estimateRemoteBurn"] = estimateRemoteBurn;
  t["collectibles_burn"] = burn;
  t["collectibles_estimateBurn"] = estimateBurn;
}

}  // namespace velkor::standin::wallet
