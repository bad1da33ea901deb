/*
 * Signs and sends contract calls for the logged-in profile, and holds the helpers that check
 * addresses, estimate gas and work out a created contract's address. sendCall reads sender and
 * fees from the transaction object, fills in what is missing, then takes a nonce, signs and sends
 * under the runtime's send lock. A set of method names, guarded by its own mutex, lets revertNext
 * make a later sendCall of that method fail on chain.
 */
#include "wallet/contract_tx.h"

#include <mutex>
#include <set>

#include "backend.h"
#include "rpc_params.h"
#include "unlocked_key.h"
#include "velkor_chain/abi.h"
#include "velkor_chain/rlp.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/hd_key.h"
#include "wallet/wallet_runtime.h"

namespace velkor::standin::wallet {

namespace {

using chain::U256;

std::mutex revertMutex;
// Callers must hold revertMutex. As a set it keeps one entry per method, so two revertNext calls
// before a send still revert a single call.
std::set<std::string>& reverting() {
  static std::set<std::string> s;
  return s;
}

// Erasing is also the test: a request is used up by the first call that asks for it.
bool takeRevert(const std::string& method) {
  std::lock_guard lock(revertMutex);
  return reverting().erase(method) > 0;
}

// A missing or null member gives 0, the same as an explicit "0x0", so callers treat 0 as "not
// given". Anything else that is not a hex string is an invalid-params error.
U256 quantity(const Json& tx, const char* key) {
  const auto it = tx.find(key);
  if (it == tx.end() || it->is_null()) return 0;
  if (!it->is_string())
    throw ApiError(std::string("\"") + key + "\" must be a hex quantity", rpc::kInvalidParams);
  const auto v = chain::parseHex(it->get<std::string>());
  if (!v)
    throw ApiError(std::string("\"") + key + "\" must be a hex quantity", rpc::kInvalidParams);
  return *v;
}

// A call that always reverts: our contracts have no fallback.
const chain::Bytes kRevertingCall = {0xde, 0xad, 0xbe, 0xef};

}  // namespace

void revertNext(const std::string& method) {
  std::lock_guard lock(revertMutex);
  reverting().insert(method);
}

std::string addressArg(const Json& params, std::size_t i) {
  const std::string a = rpc::textParam(params, i);
  if (!chain::abi::parseAddress(a)) throw ApiError("invalid address: " + a, rpc::kInvalidParams);
  return lower(a);
}

std::string senderOf(const Json& tx) {
  if (!tx.is_object()) throw ApiError("the transaction must be an object", rpc::kInvalidParams);
  const std::string from = textMember(tx, "from");
  if (!chain::abi::parseAddress(from))
    throw ApiError("invalid address: " + from, rpc::kInvalidParams);
  return lower(from);
}

std::uint64_t estimateCall(std::int64_t chainId, const std::string& from, const std::string& to,
                           const chain::Bytes& data) {
  Json call = {{"from", lower(from)}, {"data", keys::toHex0x(data)}};
  // A contract creation is marked by having no "to" member at all.
  if (!to.empty()) call["to"] = lower(to);
  try {
    const Json gas = Runtime::instance().call(chainId, "eth_estimateGas", Json::array({call}));
    const auto v = gas.is_string() ? chain::parseHex(gas.get<std::string>()) : std::nullopt;
    // The range is checked before narrowing, so convert_to cannot lose high bits. This error is
    // also caught below and gets the same prefix as a node error.
    if (!v || *v > U256(std::numeric_limits<std::int64_t>::max()))
      throw ApiError("the chain gave an unreadable gas estimate");
    return v->convert_to<std::uint64_t>();
  } catch (const ApiError& e) {
    throw ApiError(std::string("the call would fail: ") + e.what());
  }
}

std::string createdAddress(const std::string& from, std::uint64_t nonce) {
  const auto sender = chain::abi::parseAddress(from);
  if (!sender) throw ApiError("invalid address: " + from);
  // The CREATE rule: keccak256 over the RLP list of sender and nonce, keeping the last 20 of the
  // 32 hash bytes.
  const auto encoded =
      chain::rlp::encodeList({chain::rlp::encodeBytes(std::span<const std::uint8_t>(*sender)),
                              chain::rlp::encodeUint(nonce)});
  const auto h = keys::keccak256(encoded);
  return keys::toHex0x(std::span<const std::uint8_t>(h).subspan(12));
}

std::string sendCall(Backend& b, const std::string& method, std::int64_t chainId, const Json& tx,
                     const std::string& hashedPassword, const std::string& to,
                     const chain::Bytes& data, std::uint64_t* nonceOut) {
  const std::string from = senderOf(tx);
  auto& rt = Runtime::instance();
  if (rt.manifest()->chain(chainId) == nullptr)
    throw ApiError("chain " + std::to_string(chainId) + " has no local node");
  const Profile p = profileSnapshot(b);
  bool ours = false;
  // Both sides are lower-case, as senderOf returns it so, which makes the match ignore checksum
  // casing.
  for (const auto& a : p.accounts) ours = ours || lower(a) == from;
  if (!ours) throw ApiError("the sender " + from + " is not a wallet account of this profile");
  const UnlockedKey key(b, from, hashedPassword);
  chain::Transaction t;
  t.chainId = static_cast<std::uint64_t>(chainId);
  const std::string type = textMember(tx, "type");
  t.gasPrice = quantity(tx, "gasPrice");
  t.maxFeePerGas = quantity(tx, "maxFeePerGas");
  t.maxPriorityFeePerGas = quantity(tx, "maxPriorityFeePerGas");
  // Without a legacy type, a gasPrice alone selects legacy; with no fee fields at all the call
  // becomes a dynamic-fee one.
  const bool legacy = type == "0x00" || type == "0x0" || (t.maxFeePerGas == 0 && t.gasPrice != 0);
  t.type = legacy ? chain::Transaction::Type::Legacy : chain::Transaction::Type::DynamicFee;
  if (legacy && t.gasPrice == 0)
    t.gasPrice = *chain::parseHex(rt.call(chainId, "eth_gasPrice").get<std::string>());
  if (!legacy && t.maxFeePerGas == 0) {
    // Twice the current price leaves room for the base fee to rise: 3 gwei gives a cap of 6 gwei,
    // with a 1 gwei tip.
    t.maxFeePerGas = *chain::parseHex(rt.call(chainId, "eth_gasPrice").get<std::string>()) * 2;
    if (t.maxPriorityFeePerGas == 0) t.maxPriorityFeePerGas = 1000000000;
  }
  // A tip above the fee cap makes a transaction invalid, so it is cut down to the cap.
  if (!legacy && t.maxPriorityFeePerGas > t.maxFeePerGas) t.maxPriorityFeePerGas = t.maxFeePerGas;
  const U256 gas = quantity(tx, "gas");
  if (gas > U256(30000000))
    throw ApiError("the gas limit is above the block's", rpc::kInvalidParams);
  // The test control: the call goes out as given but cannot succeed.
  const bool revert = takeRevert(method);
  t.data = revert ? kRevertingCall : data;
  if (!to.empty()) t.to = *chain::abi::parseAddress(to);
  t.gas = gas != 0 ? gas.convert_to<std::uint64_t>() : 0;
  // An estimate gets a fifth on top, 50000 becoming 60000. The reverting call takes a fixed limit
  // because estimating it would throw.
  if (t.gas == 0) t.gas = revert ? 100000 : estimateCall(chainId, from, to, data) * 6 / 5;
  // Held until return, so nonces are taken and sent in the same order; the slower estimate is done
  // before it.
  std::lock_guard sendLock(rt.sendMutex());
  const std::uint64_t nonce = rt.takeNonce(chainId, from);
  t.nonce = nonce;
  if (nonceOut != nullptr) *nonceOut = nonce;
  try {
    const auto signedTx = chain::sign(t, key.key().privateKey);
    return rt.call(chainId, "eth_sendRawTransaction", Json::array({keys::toHex0x(signedTx.raw)}))
        .get<std::string>();
  } catch (const std::exception& e) {
    // Hands the nonce back while the send lock is still held, since a gap would keep later
    // transactions of this sender waiting.
    rt.releaseNonce(chainId, from, nonce);
    throw ApiError(std::string("the transaction was not sent: ") + e.what());
  }
}

}  // namespace velkor::standin::wallet
