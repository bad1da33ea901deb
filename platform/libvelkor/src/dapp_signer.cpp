#include "dapp_signer.h"

#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <array>
#include <limits>
#include <mutex>
#include <optional>

#include "backend.h"
#include "unlocked_key.h"
#include "velkor_chain/abi.h"
#include "velkor_chain/transaction.h"
#include "velkor_chain/u256.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/hd_key.h"
#include "wallet/wallet_runtime.h"

namespace velkor::standin {

namespace {

const secp256k1_context* signingContext() {
  static secp256k1_context* context = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
  return context;
}

constexpr int kInvalidParams = -32602;
// A transaction refused for the chain's reason, in the node's words:
// "transaction rejected" (EIP-1474), which libraries read by those words.
constexpr int kTransactionRejected = -32003;

bool given(const Json& tx, const char* name) {
  const auto it = tx.find(name);
  return it != tx.end() && !it->is_null();
}

// A member the page gave as a hex quantity (a chain id may come as a number);
// nothing when it is left out.
std::optional<chain::U256> givenQuantity(const Json& tx, const char* name) {
  if (!given(tx, name)) return std::nullopt;
  const Json& value = tx[name];
  if (value.is_number_unsigned()) return chain::U256(value.get<std::uint64_t>());
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
    return chain::U256(value.get<std::int64_t>());
  }
  const auto parsed =
      value.is_string() ? chain::parseHex(value.get<std::string>()) : std::optional<chain::U256>();
  if (!parsed) {
    throw ApiError(std::string("\"") + name + "\" is not a hex quantity", kInvalidParams);
  }
  return parsed;
}

chain::U256 quantity(const Json& tx, const char* name) {
  return givenQuantity(tx, name).value_or(0);
}

std::uint64_t smallQuantity(const char* name, const chain::U256& value) {
  if (value > std::numeric_limits<std::uint64_t>::max()) {
    throw ApiError(std::string("\"") + name + "\" does not fit 64 bits", kInvalidParams);
  }
  return value.convert_to<std::uint64_t>();
}

// A page's transaction is for the chain it names, or refused: sent on the
// browser's chain it would move funds there instead.
void checkChain(const Json& tx, std::int64_t chainId) {
  const auto asked = givenQuantity(tx, "chainId");
  if (asked && *asked != chain::U256(chainId)) {
    throw ApiError("the transaction is for chain " + asked->str() +
                       ", but this browser works on chain " + std::to_string(chainId),
                   kInvalidParams);
  }
}

// The latest block's base fee; nothing on a chain without one.
std::optional<chain::U256> latestBaseFee(std::int64_t chainId) {
  const Json block = wallet::Runtime::instance().call(chainId, "eth_getBlockByNumber",
                                                      Json::array({"latest", false}));
  if (!block.is_object() || !block.contains("baseFeePerGas")) return std::nullopt;
  const Json& fee = block["baseFeePerGas"];
  const auto parsed = fee.is_string() ? chain::parseHex(fee.get<std::string>()) : std::nullopt;
  if (!parsed) throw ApiError("the chain's latest block has a base fee that does not read");
  return parsed;
}

// The fees as the page gave them: maxFeePerGas and maxPriorityFeePerGas make
// a type-2 transaction that pays the base fee plus the tip, gasPrice a
// legacy one. Without either it pays what the chain asks: on a chain with a
// base fee a type-2 transaction at the node's tip and at most twice the base
// fee and the tip, as wallets offer; else (or for a page's type 0x0) the
// node's price, as legacy.
void setFees(chain::Transaction& t, const Json& tx, std::int64_t chainId) {
  const bool dynamic = given(tx, "maxFeePerGas") || given(tx, "maxPriorityFeePerGas");
  if (dynamic && given(tx, "gasPrice")) {
    throw ApiError("the transaction gives both gasPrice and maxFeePerGas", kInvalidParams);
  }
  if (dynamic) {
    if (!given(tx, "maxFeePerGas") || !given(tx, "maxPriorityFeePerGas")) {
      throw ApiError("a type-2 transaction needs both maxFeePerGas and maxPriorityFeePerGas",
                     kInvalidParams);
    }
    t.type = chain::Transaction::Type::DynamicFee;
    t.maxFeePerGas = quantity(tx, "maxFeePerGas");
    t.maxPriorityFeePerGas = quantity(tx, "maxPriorityFeePerGas");
    if (t.maxPriorityFeePerGas > t.maxFeePerGas) {
      throw ApiError("maxPriorityFeePerGas is above maxFeePerGas", kInvalidParams);
    }
    return;
  }
  auto& rt = wallet::Runtime::instance();
  const bool legacyAsked = given(tx, "type") && quantity(tx, "type") == 0;
  if (!given(tx, "gasPrice") && !legacyAsked) {
    if (const auto baseFee = latestBaseFee(chainId)) {
      const auto tip =
          chain::parseHex(rt.call(chainId, "eth_maxPriorityFeePerGas").get<std::string>());
      if (!tip) throw ApiError("the chain's suggested tip does not read");
      t.type = chain::Transaction::Type::DynamicFee;
      t.maxPriorityFeePerGas = *tip;
      t.maxFeePerGas = *baseFee * 2 + *tip;
      return;
    }
  }
  t.type = chain::Transaction::Type::Legacy;
  const chain::U256 price = quantity(tx, "gasPrice");
  t.gasPrice =
      price != 0 ? price
                 : chain::parseHex(rt.call(chainId, "eth_gasPrice").get<std::string>()).value_or(0);
}

// The call data, under either of the names libraries give it.
std::string callData(const Json& tx) {
  const std::string data = textMember(tx, "data");
  const std::string input = textMember(tx, "input");
  if (!data.empty() && !input.empty() && wallet::lower(data) != wallet::lower(input)) {
    throw ApiError("the transaction's \"data\" and \"input\" differ");
  }
  return data.empty() ? input : data;
}

}  // namespace

std::string personalSign(Backend& b, const std::string& address, const std::string& message,
                         const std::string& password) {
  keys::Bytes bytes;
  if (message.rfind("0x", 0) == 0) {
    const auto decoded = keys::fromHex(message);
    if (!decoded) throw ApiError("the message is not hex data");
    bytes = *decoded;
  } else {
    bytes.assign(message.begin(), message.end());
  }
  const std::string prefix =
      "\x19"
      "Ethereum Signed Message:\n" +
      std::to_string(bytes.size());
  keys::Bytes prefixed(prefix.begin(), prefix.end());
  prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
  const auto digest = keys::keccak256(prefixed);

  const UnlockedKey key(b, address, password);
  secp256k1_ecdsa_recoverable_signature sig;
  if (secp256k1_ecdsa_sign_recoverable(signingContext(), &sig, digest.data(),
                                       key.key().privateKey.data(), nullptr, nullptr) != 1) {
    throw ApiError("the key cannot sign");
  }
  std::array<std::uint8_t, 65> out{};
  int recid = 0;
  secp256k1_ecdsa_recoverable_signature_serialize_compact(signingContext(), out.data(), &recid,
                                                          &sig);
  out[64] = static_cast<std::uint8_t>(27 + recid);
  return keys::toHex0x(out);
}

std::string sendDappTransaction(Backend& b, const std::string& address, const Json& tx,
                                std::int64_t chainId, const std::string& password) {
  if (!tx.is_object()) throw ApiError("the transaction must be an object");
  if (wallet::lower(textMember(tx, "from")) != wallet::lower(address)) {
    throw ApiError("the transaction is not from the connected account");
  }
  auto& rt = wallet::Runtime::instance();
  const auto manifest = rt.manifest();
  if (manifest == nullptr || manifest->chain(chainId) == nullptr) {
    throw ApiError("chain " + std::to_string(chainId) + " has no local node");
  }
  checkChain(tx, chainId);
  chain::Transaction t;
  t.chainId = static_cast<std::uint64_t>(chainId);
  const std::string to = textMember(tx, "to");
  if (!to.empty()) {
    const auto parsed = chain::abi::parseAddress(to);
    if (!parsed) throw ApiError("\"to\" is not an address");
    t.to = *parsed;
  }
  t.value = quantity(tx, "value");
  const std::string data = callData(tx);
  if (!data.empty() && data != "0x") {
    const auto bytes = keys::fromHex(data);
    if (!bytes) throw ApiError("\"data\" is not hex data");
    t.data = *bytes;
  }
  // The node refuses empty fields: only what the page gave goes along.
  Json call{{"from", address}};
  for (const char* field : {"to", "value"}) {
    if (const std::string value = textMember(tx, field); !value.empty()) call[field] = value;
  }
  if (!data.empty()) call["data"] = data;
  const chain::U256 gas = quantity(tx, "gas");
  t.gas = gas != 0
              ? smallQuantity("gas", gas)
              : chain::parseHex(
                    rt.call(chainId, "eth_estimateGas", Json::array({call})).get<std::string>())
                    .value_or(21000)
                    .convert_to<std::uint64_t>();
  setFees(t, tx, chainId);
  const auto pageNonce = givenQuantity(tx, "nonce");
  if (pageNonce) (void)smallQuantity("nonce", *pageNonce);

  const UnlockedKey key(b, address, password);
  std::lock_guard sendLock(rt.sendMutex());
  const std::uint64_t nonce = rt.takeNonce(chainId, address);
  try {
    // The page's nonce is used, or refused in the words nodes use: a lower
    // one is spent already, a higher one would wait behind a gap for ever.
    if (pageNonce && *pageNonce != chain::U256(nonce)) {
      throw ApiError(std::string(*pageNonce < nonce ? "nonce too low" : "nonce too high") +
                         ": next nonce " + std::to_string(nonce) + ", tx nonce " + pageNonce->str(),
                     kTransactionRejected);
    }
    t.nonce = nonce;
    const auto signedTx = chain::sign(t, key.key().privateKey);
    return rt.call(chainId, "eth_sendRawTransaction", Json::array({keys::toHex0x(signedTx.raw)}))
        .get<std::string>();
  } catch (...) {
    rt.releaseNonce(chainId, address, nonce);
    throw;
  }
}

Json chainRead(std::int64_t chainId, const std::string& method, const Json& params) {
  auto& rt = wallet::Runtime::instance();
  const auto manifest = rt.manifest();
  if (manifest == nullptr || manifest->chain(chainId) == nullptr) {
    throw ApiError("chain " + std::to_string(chainId) + " has no local node");
  }
  return rt.pageCall(chainId, method, params.is_array() ? params : Json::array());
}

}  // namespace velkor::standin
