/*
 * Encodes Ethereum transactions and signs them with secp256k1, for both the legacy and the
 * dynamic-fee type. fields supplies the part common to the unsigned and signed forms, so the
 * signed content and the sent content cannot drift apart. sign hashes the signing payload, signs
 * the digest, then appends the signature values to the same fields and hashes the final bytes.
 */
#include "velkor_chain/transaction.h"

#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <random>
#include <stdexcept>

#include "velkor_chain/rlp.h"
#include "velkor_keys/hashes.h"

namespace velkor::chain {

namespace {

// Built once, on first use, and kept for the life of the process. Randomizing changes the context,
// so it happens inside the static's initializer, before another thread can get hold of it.
const secp256k1_context* context() {
  static secp256k1_context* ctx = [] {
    auto* c = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    // Blinding against side channels; a context without it still signs correctly.
    std::array<unsigned char, 32> seed{};
    std::random_device rd;
    for (auto& b : seed) b = static_cast<unsigned char>(rd());
    if (secp256k1_context_randomize(c, seed.data()) != 1) {
      // Left unblinded: signing stays correct.
    }
    return c;
  }();
  return ctx;
}

// RLP integers carry no leading zero bytes, hence the minimal form; zero encodes as 0x80.
rlp::Bytes encodeU256(const U256& v) { return rlp::encodeBytes(minimalBytes(v)); }

// The order is fixed by the transaction format and is part of what gets hashed. An absent
// recipient becomes an empty string, which marks contract creation; the dynamic-fee form ends with
// an empty access list.
std::vector<rlp::Bytes> fields(const Transaction& tx) {
  std::vector<rlp::Bytes> f;
  const rlp::Bytes to = tx.to ? rlp::encodeBytes(std::span<const std::uint8_t>(*tx.to))
                              : rlp::encodeBytes(std::span<const std::uint8_t>());
  if (tx.type == Transaction::Type::DynamicFee) {
    f = {
        rlp::encodeUint(tx.chainId), rlp::encodeUint(tx.nonce), encodeU256(tx.maxPriorityFeePerGas),
        encodeU256(tx.maxFeePerGas), rlp::encodeUint(tx.gas),   to,
        encodeU256(tx.value),        rlp::encodeBytes(tx.data), rlp::encodeList({})};
  } else {
    f = {rlp::encodeUint(tx.nonce), encodeU256(tx.gasPrice),  rlp::encodeUint(tx.gas), to,
         encodeU256(tx.value),      rlp::encodeBytes(tx.data)};
  }
  return f;
}

// The type byte stands before the RLP list, not inside it, and is covered by the hash.
Bytes typed(const rlp::Bytes& list) {
  Bytes out(list.size() + 1);
  out[0] = 0x02;
  std::copy(list.begin(), list.end(), out.begin() + 1);
  return out;
}

}  // namespace

Bytes signingPayload(const Transaction& tx) {
  auto f = fields(tx);
  if (tx.type == Transaction::Type::DynamicFee) return typed(rlp::encodeList(f));
  // Legacy transactions sign over the chain id and two zeros (EIP-155), which binds the signature
  // to one chain; the signed form puts v, r and s in their place.
  f.push_back(rlp::encodeUint(tx.chainId));
  f.push_back(rlp::encodeUint(0));
  f.push_back(rlp::encodeUint(0));
  return rlp::encodeList(f);
}

std::array<std::uint8_t, 32> signingHash(const Transaction& tx) {
  return keys::keccak256(signingPayload(tx));
}

SignedTransaction sign(const Transaction& tx, std::span<const std::uint8_t, 32> privateKey) {
  const auto digest = signingHash(tx);
  secp256k1_ecdsa_recoverable_signature sig;
  // Fails for a key that is zero or not below the curve order. With no nonce function given the
  // library derives the nonce deterministically, so the same transaction and key give the same
  // bytes.
  if (secp256k1_ecdsa_sign_recoverable(context(), &sig, digest.data(), privateKey.data(), nullptr,
                                       nullptr) != 1) {
    throw std::invalid_argument("the private key cannot sign");
  }
  std::array<std::uint8_t, 64> rs{};
  int recid = 0;
  secp256k1_ecdsa_recoverable_signature_serialize_compact(context(), rs.data(), &recid, &sig);
  // r and s pass through U256 so that their leading zero bytes are dropped when encoded.
  const auto r = fromBigEndian(std::span(rs).first<32>());
  const auto s = fromBigEndian(std::span(rs).last<32>());
  auto f = fields(tx);
  if (tx.type == Transaction::Type::DynamicFee) {
    f.push_back(rlp::encodeUint(static_cast<std::uint64_t>(recid)));
  } else {
    // For chain id 1, recovery id 0 gives v = 37 and 1 gives 38; the dynamic-fee form stores the
    // bare recovery id.
    f.push_back(rlp::encodeUint(static_cast<std::uint64_t>(recid) + tx.chainId * 2 + 35));
  }
  f.push_back(encodeU256(r));
  f.push_back(encodeU256(s));
  SignedTransaction out;
  out.raw =
      tx.type == Transaction::Type::DynamicFee ? typed(rlp::encodeList(f)) : rlp::encodeList(f);
  out.hash = keys::keccak256(out.raw);
  return out;
}

}  // namespace velkor::chain
