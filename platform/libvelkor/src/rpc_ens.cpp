// ENS methods: the profile's username list, lookups on the registry and
// resolver of an ENS chain, and the register, release and set-key
// transactions the backend signs. Names are hashed by EIP-137; a bare label
// is taken under the registrar's parent domain.
#include "backend.h"
#include "messenger/test_peer.h"
#include "rpc_params.h"
#include "velkor_chain/abi.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"
#include "wallet/contract_tx.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin::wallet {

namespace {

using chain::U256;
using rpc::intParam;
using rpc::param;
using rpc::textParam;

// Written in the same 42-character form that addressAt produces, so resolverOf can compare the two
// as plain text.
constexpr const char* kZeroAddress = "0x0000000000000000000000000000000000000000";

// The primary key is what lets addUsername ignore a repeated name. The added column is a running
// number that keeps the list's order, not a time.
void ensureEnsSchema(Database& db) {
  db.exec(R"sql(
    CREATE TABLE IF NOT EXISTS ens_usernames(
      owner TEXT NOT NULL, chain_id INTEGER NOT NULL, username TEXT NOT NULL, added INTEGER NOT NULL,
      PRIMARY KEY(owner, chain_id, username));
  )sql");
}

// c points into the manifest, so m must stay alive while it is used; the result is returned by
// value and outlives both. A chain that is unknown or has no registry throws, which spares callers
// that test.
chain::ChainInfo::Ens ensOf(std::int64_t chainId) {
  const auto m = Runtime::instance().manifest();
  const auto* c = m->chain(chainId);
  if (c == nullptr || c->ens.registry.empty())
    throw ApiError("chain " + std::to_string(chainId) + " has no ENS registry");
  return c->ens;
}

std::string fullName(std::int64_t chainId, std::string name) {
  name = lower(name);
  // "Alice" becomes "alice." plus the chain's parent domain, while "Bob.eth" only becomes
  // "bob.eth". The chain's ENS settings are looked up only for a bare label.
  if (name.find('.') == std::string::npos) name += "." + ensOf(chainId).parent;
  return name;
}

// EIP-137 namehash; labels must be non-empty.
std::array<std::uint8_t, 32> namehash(const std::string& name) {
  // The hash starts from 32 zero bytes, the root node, which is also the answer for an empty name.
  std::array<std::uint8_t, 32> node{};
  if (name.empty()) return node;
  std::size_t end = name.size();
  while (true) {
    // Labels are taken from right to left. For "a.eth", end is 5 and the dot is at 1, giving
    // "eth"; then end is 1, no dot is left and "a" ends the loop.
    const auto dot = name.rfind('.', end - 1);
    const std::size_t start = dot == std::string::npos ? 0 : dot + 1;
    // Catches empty labels: in "a..eth" the second round has start 2 and end 2. With a leading dot
    // end reaches 0 and end - 1 wraps round to npos, but the search finds that dot again and start
    // exceeds end.
    if (start >= end) throw ApiError("invalid name: " + name, rpc::kInvalidParams);
    const auto label = keys::keccak256(std::string_view(name).substr(start, end - start));
    // Each step hashes the parent node followed by the label's hash; swapping the halves would
    // give a different node.
    std::array<std::uint8_t, 64> both{};
    std::copy(node.begin(), node.end(), both.begin());
    std::copy(label.begin(), label.end(), both.begin() + 32);
    node = keys::keccak256(both);
    if (dot == std::string::npos) break;
    end = dot;
  }
  return node;
}

// Big-endian reading keeps the bytes in order, so the word encodes as the same bytes32.
U256 word(const std::array<std::uint8_t, 32>& bytes) { return chain::fromBigEndian(bytes); }

// An empty answer passes through here, so each caller has to decide what a short result means:
// some throw, others take it as no entry.
chain::Bytes callBytes(std::int64_t chainId, const std::string& to, const chain::Bytes& data) {
  const Json r = Runtime::instance().call(
      chainId, "eth_call",
      Json::array({Json{{"to", to}, {"data", keys::toHex0x(data)}}, "latest"}));
  const auto bytes = r.is_string() ? keys::fromHex(r.get<std::string>()) : std::nullopt;
  if (!bytes) throw ApiError("the chain gave an unreadable answer");
  return *bytes;
}

std::string addressAt(const chain::Bytes& returned) {
  // The length is tested before the slice, because the address sits in bytes 12 to 31 of the
  // returned word.
  if (returned.size() < 32) throw ApiError("the chain gave an unreadable address");
  return keys::toHex0x(std::span<const std::uint8_t>(returned).subspan(12, 20));
}

std::string registryAddress(std::int64_t chainId, const char* signature, const std::string& name) {
  const std::string registry = ensOf(chainId).registry;
  return addressAt(
      callBytes(chainId, registry, chain::abi::encodeCall(signature, {word(namehash(name))})));
}

// The name's resolver, or "" when it has none.
std::string resolverOf(std::int64_t chainId, const std::string& name) {
  // The registry answers the zero address for a name without a resolver. Turning it into "" lets
  // callers test for emptiness and never send a call to the zero address.
  const std::string r = registryAddress(chainId, "resolver(bytes32)", name);
  return r == kZeroAddress ? "" : r;
}

// "0x04" + x + y → the two words.
std::pair<U256, U256> pubkeyWords(const std::string& key) {
  // The 65 bytes are the 0x04 marker of an uncompressed key, x at offset 1 and y at offset 33, 32
  // bytes each.
  const auto bytes = keys::fromHex(key);
  if (!bytes || bytes->size() != 65 || (*bytes)[0] != 0x04)
    throw ApiError("the public key must be \"0x04\" and 128 hex digits", rpc::kInvalidParams);
  return {chain::fromBigEndian(std::span<const std::uint8_t>(*bytes).subspan(1, 32)),
          chain::fromBigEndian(std::span<const std::uint8_t>(*bytes).subspan(33, 32))};
}

// Goes the opposite way to fullName: "alice" and "alice." plus the parent both give "alice". The
// registrar calls hash this bare label, while the registry and resolver calls use the namehash of
// the full name.
std::string labelOf(std::int64_t chainId, const std::string& username) {
  std::string name = lower(username);
  const std::string suffix = "." + ensOf(chainId).parent;
  // Only the parent suffix is cut. Whatever still holds a dot is refused below, such as a name
  // under another domain or a deeper one like "a.b" under the parent.
  if (name.size() > suffix.size() && name.ends_with(suffix))
    name.resize(name.size() - suffix.size());
  if (name.empty() || name.find('.') != std::string::npos)
    throw ApiError("not a username under " + ensOf(chainId).parent + ": " + username,
                   rpc::kInvalidParams);
  return name;
}

// ---- the profile's list ----------------------------------------------------

Json getUsernames(Backend& b, const Json&) {
  (void)profileSnapshot(b);
  return withStore(b, [](Database& db, Backend::Session& s) {
    ensureEnsSchema(db);
    // Rows come back in the order they were added, with the chain in column 0 and the name in
    // column 1.
    auto st = db.prepare(
        "SELECT chain_id, username FROM ens_usernames WHERE owner = ? ORDER BY added, rowid");
    st.bind(1, s.keyUid);
    Json out = Json::array();
    while (st.step()) out.push_back(Json{{"username", st.text(1)}, {"chainId", st.integer(0)}});
    return out;
  });
}

Json addUsername(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string username = textParam(params, 1);
  if (username.empty()) throw ApiError("the username is empty", rpc::kInvalidParams);
  (void)profileSnapshot(b);
  withStore(b, [&](Database& db, Backend::Session& s) {
    ensureEnsSchema(db);
    // A name already listed keeps its place and number, and the answer is still true. The username
    // is stored exactly as given, so removal must use the same spelling.
    auto st = db.prepare(
        "INSERT OR IGNORE INTO ens_usernames(owner, chain_id, username, added) "
        "VALUES(?, ?, ?, (SELECT COALESCE(MAX(added), 0) + 1 FROM ens_usernames WHERE owner = ?))");
    st.bind(1, s.keyUid);
    st.bind(2, chainId);
    st.bind(3, username);
    st.bind(4, s.keyUid);
    st.run();
    return 0;
  });
  return true;
}

Json removeUsername(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string username = textParam(params, 1);
  (void)profileSnapshot(b);
  withStore(b, [&](Database& db, Backend::Session& s) {
    ensureEnsSchema(db);
    // Removing a name that is not listed deletes nothing and also answers true.
    auto st =
        db.prepare("DELETE FROM ens_usernames WHERE owner = ? AND chain_id = ? AND username = ?");
    st.bind(1, s.keyUid);
    st.bind(2, chainId);
    st.bind(3, username);
    st.run();
    return 0;
  });
  return true;
}

// ---- lookups -----------------------------------------------------------------

Json ownerOf(Backend&, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  // A bare label is completed with the parent domain first; a name nobody owns answers the zero
  // address, not an error.
  return registryAddress(chainId, "owner(bytes32)", fullName(chainId, textParam(params, 1)));
}

Json resolver(Backend&, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string r = resolverOf(chainId, fullName(chainId, textParam(params, 1)));
  // Internally a missing resolver is "", but this method answers it as the zero address.
  return r.empty() ? std::string(kZeroAddress) : r;
}

Json publicKeyOf(Backend& b, const Json& params) {
  // An entry from testEnsEntry wins over the chain; "" means there is none and the lookup goes on.
  if (Json known = testEnsEntry(b, params, "publicKey"); known != "") return known;
  const std::int64_t chainId = intParam(params, 0);
  const std::string name = fullName(chainId, textParam(params, 1));
  const std::string r = resolverOf(chainId, name);
  if (r.empty()) return "";
  const auto out =
      callBytes(chainId, r, chain::abi::encodeCall("pubkey(bytes32)", {word(namehash(name))}));
  // A key takes two words. A shorter answer, or 64 zero bytes from a resolver with no key set,
  // means no key and gives "".
  if (out.size() < 64) return "";
  if (std::all_of(out.begin(), out.begin() + 64, [](std::uint8_t c) { return c == 0; })) return "";
  // Puts back the 0x04 marker, so the result has the form that pubkeyWords accepts.
  return "0x04" + keys::toHex(std::span<const std::uint8_t>(out).first(64));
}

Json addressOf(Backend& b, const Json& params) {
  if (Json known = testEnsEntry(b, params, "address"); known != "") return known;
  const std::int64_t chainId = intParam(params, 0);
  const std::string name = fullName(chainId, textParam(params, 1));
  const std::string r = resolverOf(chainId, name);
  // Without a resolver the answer is the zero address, where publicKeyOf gives "".
  if (r.empty()) return std::string(kZeroAddress);
  return addressAt(
      callBytes(chainId, r, chain::abi::encodeCall("addr(bytes32)", {word(namehash(name))})));
}

Json expireAt(Backend&, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string label = labelOf(chainId, textParam(params, 1));
  // The registrar is asked by the hash of the bare label, not by namehash. The 256-bit answer is
  // returned as a hex quantity.
  const auto out = callBytes(
      chainId, ensOf(chainId).registrar,
      chain::abi::encodeCall("getExpirationTime(bytes32)", {word(keys::keccak256(label))}));
  if (out.size() < 32) throw ApiError("the chain gave an unreadable expiry");
  return chain::toQuantity(chain::fromBigEndian(std::span<const std::uint8_t>(out).first(32)));
}

Json resourceUrl(Backend&, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string name = fullName(chainId, textParam(params, 1));
  const std::string r = resolverOf(chainId, name);
  if (r.empty()) throw ApiError("no resolver for " + name);
  const auto out =
      callBytes(chainId, r, chain::abi::encodeCall("contenthash(bytes32)", {word(namehash(name))}));
  // ABI encodes bytes and string alike, so decodeString can read the binary content hash. The test
  // for at least two bytes also covers the indexing and the substr(2) below.
  const auto hash = chain::abi::decodeString(out, 1024);
  if (!hash || hash->size() < 2) throw ApiError("no content for " + name);
  // The codec's prefix names the scheme; the rest is the content id, as
  // base16 multibase ("f" + hex).
  const auto codec = static_cast<std::uint8_t>((*hash)[0]);
  // The codec is a two-byte varint whose first byte is enough to tell these three apart.
  const std::string scheme = codec == 0xe3   ? "ipfs"
                             : codec == 0xe4 ? "bzz"
                             : codec == 0xe5 ? "ipns"
                                             : "";
  if (scheme.empty()) throw ApiError("unknown content codec for " + name);
  // Drops the two codec bytes. Content e3 01 01 70 12 20 ... gives the scheme "ipfs" and a host
  // starting "f01701220".
  const std::string rest = hash->substr(2);
  return Json{{"Scheme", scheme},
              {"Host", "f" + keys::toHex(std::span<const std::uint8_t>(
                                 reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size()))},
              {"Path", "/"}};
}

Json registrarAddress(Backend&, const Json& params) { return ensOf(intParam(params, 0)).registrar; }

Json reverseName(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string address = addressArg(params, 1);
  (void)profileSnapshot(b);
  const auto m = Runtime::instance().manifest();
  const auto* c = m->chain(chainId);
  // A chain without ENS answers "" here, where going through ensOf would throw, so an address
  // simply has no name there.
  if (c == nullptr || c->ens.registry.empty()) return "";
  // The reverse record's label is the address without its "0x", placed under addr.reverse.
  const std::string name = address.substr(2) + ".addr.reverse";
  const std::string r = resolverOf(chainId, name);
  if (r.empty()) return "";
  const auto out =
      callBytes(chainId, r, chain::abi::encodeCall("name(bytes32)", {word(namehash(name))}));
  // An answer that cannot be decoded counts as no name.
  return chain::abi::decodeString(out, 256).value_or("");
}

// ---- transactions --------------------------------------------------------------

struct Planned {
  // The estimate and the sending method for an action take their target and data from the same
  // planner, so what is estimated is the call that would be sent.
  std::string to;
  chain::Bytes data;
};

// Registers in one transaction. The call goes to the token contract, not the registrar:
// approveAndCall approves the price and passes the inner register call on. from must be a valid
// address, because its parsed value is dereferenced directly.
Planned registerCall(std::int64_t chainId, const std::string& from, const std::string& username,
                     const std::string& pubkey) {
  const auto ens = ensOf(chainId);
  const std::string label = labelOf(chainId, username);
  const auto [x, y] = pubkeyWords(pubkey);
  const auto m = Runtime::instance().manifest();
  const auto* c = m->chain(chainId);
  // Test chains pay with the VLX token, the others with VLK.
  const auto* vlk = c->token(c->test ? "VLX" : "VLK");
  if (vlk == nullptr) throw ApiError("chain " + std::to_string(chainId) + " has no VLK token");
  // The price is read from the registrar each time a call is planned, and exactly that amount is
  // approved.
  const auto priceBytes =
      callBytes(chainId, ens.registrar, chain::abi::encodeCall("getPrice()", {}));
  if (priceBytes.size() < 32) throw ApiError("the registrar gave an unreadable price");
  const U256 price = chain::fromBigEndian(std::span<const std::uint8_t>(priceBytes).first(32));
  // The inner call names the label's hash, the account that gets the name and the two halves of
  // its key.
  const chain::Bytes inner =
      chain::abi::encodeCall("register(bytes32,address,bytes32,bytes32)",
                             {word(keys::keccak256(label)), *chain::abi::parseAddress(from), x, y});
  // The string only carries raw bytes; text and bytes arguments share one ABI layout.
  std::string innerText(inner.begin(), inner.end());
  return {vlk->address, chain::abi::encodeCallValues("approveAndCall(address,uint256,bytes)",
                                                     {*chain::abi::parseAddress(ens.registrar),
                                                      price, chain::abi::Value::text(innerText)})};
}

Planned releaseCall(std::int64_t chainId, const std::string& username) {
  const std::string label = labelOf(chainId, username);
  // A release goes straight to the registrar and, like a registration, names the label's hash.
  return {ensOf(chainId).registrar,
          chain::abi::encodeCall("release(bytes32)", {word(keys::keccak256(label))})};
}

Planned setPubKeyCall(std::int64_t chainId, const std::string& username,
                      const std::string& pubkey) {
  const std::string name = fullName(chainId, username);
  const auto [x, y] = pubkeyWords(pubkey);
  // The key is stored by the name's resolver, which is also the contract called; a name without
  // one throws before anything is sent.
  const std::string r = resolverOf(chainId, name);
  if (r.empty()) throw ApiError("no resolver for " + name);
  return {r, chain::abi::encodeCall("setPubkey(bytes32,bytes32,bytes32)",
                                    {word(namehash(name)), x, y})};
}

Json registerEstimate(Backend&, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string from = senderOf(param(params, 1));
  // Estimates carry the username at index 2. The sending methods have one more text there, which
  // moves the username to 3 and the key to 4.
  const auto p = registerCall(chainId, from, textParam(params, 2), textParam(params, 3));
  return estimateCall(chainId, from, p.to, p.data);
}

Json releaseEstimate(Backend&, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string from = senderOf(param(params, 1));
  const auto p = releaseCall(chainId, textParam(params, 2));
  return estimateCall(chainId, from, p.to, p.data);
}

Json setPubKeyEstimate(Backend&, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string from = senderOf(param(params, 1));
  const auto p = setPubKeyCall(chainId, textParam(params, 2), textParam(params, 3));
  return estimateCall(chainId, from, p.to, p.data);
}

Json registerName(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const Json& tx = param(params, 1);
  // The plan needs the sender before sending, because the account is written into the register
  // call itself.
  const auto p = registerCall(chainId, senderOf(tx), textParam(params, 3), textParam(params, 4));
  return sendCall(b, "ens_register", chainId, tx, textParam(params, 2), p.to, p.data);
}

Json releaseName(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const Json& tx = param(params, 1);
  const auto p = releaseCall(chainId, textParam(params, 3));
  return sendCall(b, "ens_release", chainId, tx, textParam(params, 2), p.to, p.data);
}

Json setPubKey(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const Json& tx = param(params, 1);
  const auto p = setPubKeyCall(chainId, textParam(params, 3), textParam(params, 4));
  return sendCall(b, "ens_setPubKey", chainId, tx, textParam(params, 2), p.to, p.data);
}

}  // namespace

std::string registerEnsNameForTest(std::int64_t chainId, const std::string& label,
                                   const std::string& address) {
  const auto ens = ensOf(chainId);
  const auto who = chain::abi::parseAddress(address);
  // Tested before anything is sent, since registerCall dereferences the parsed address.
  if (!who) throw ApiError("invalid address: " + address);
  auto& rt = Runtime::instance();
  // labelOf then fullName lets the caller pass either the bare label or the full name under the
  // parent.
  const std::string name = fullName(chainId, labelOf(chainId, label));
  // 128 zero digits satisfy pubkeyWords and set x and y to 0, which publicKeyOf reports as no key.
  const std::string zeroKey = "0x04" + std::string(128, '0');
  // The faucet pays and registers for the account (its address set), then
  // hands the name over and names the account in reverse.
  const auto pay = registerCall(chainId, lower(address), label, zeroKey);
  const chain::Bytes& registerData = pay.data;
  // 0x7a120 is 500000, a fixed gas limit for each of the three transactions.
  const std::string gas = "0x7a120";
  const std::string hash = rt.sendFromFaucet(
      chainId, Json{{"to", pay.to}, {"data", keys::toHex0x(registerData)}, {"gas", gas}});
  rt.sendFromFaucet(
      chainId,
      Json{{"to", ens.registry},
           {"data", chain::abi::callHex("setOwner(bytes32,address)", {word(namehash(name)), *who})},
           {"gas", gas}});
  rt.sendFromFaucet(
      chainId,
      Json{{"to", ens.reverse},
           {"data", keys::toHex0x(chain::abi::encodeCallValues(
                        "setNameFor(address,string)", {*who, chain::abi::Value::text(name)}))},
           {"gas", gas}});
  // This is the hash of the registration, not of the two transactions that follow it.
  return hash;
}

void addEnsMethods(RpcTable& t) {
  t["ens_getEnsUsernames"] = getUsernames;
  t["ens_add"] = addUsername;
  t["ens_remove"] = removeUsername;
  t["ens_ownerOf"] = ownerOf;
  t["ens_publicKeyOf"] = publicKeyOf;
  t["ens_addressOf"] = addressOf;
  t["ens_expireAt"] = expireAt;
  t["ens_resourceURL"] = resourceUrl;
  t["ens_resolver"] = resolver;
  t["ens_getRegistrarAddress"] = registrarAddress;
  t["ens_getName"] = reverseName;
  t["ens_registerEstimate"] = registerEstimate;
  t["ens_releaseEstimate"] = releaseEstimate;
  t["ens_setPubKeyEstimate"] = setPubKeyEstimate;
  t["ens_register"] = registerName;
  t["ens_release"] = releaseName;
  t["ens_setPubKey"] = setPubKey;
}

}  // namespace velkor::standin::wallet
