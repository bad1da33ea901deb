/*
 * Gives a transaction identity a text form and a hash, both built from its chain id, hash and
 * address without changing it.
 */
#include "backend/wallet/transaction_identity_ops.h"

#include <functional>

namespace velkor::backend::wallet {

std::string toText(const codecs::TransactionIdentity& identity) {
  std::string text = "TransactionIdentity(\n    chainId:";
  text += std::to_string(identity.chainId);
  text += ",\n    hash:";
  text += identity.hash;
  text += ",\n    address:";
  text += identity.address;
  text += ",\n  )";
  return text;
}

std::size_t TransactionIdentityHash::operator()(
    const codecs::TransactionIdentity& identity) const noexcept {
  std::size_t seed = std::hash<std::int64_t>{}(identity.chainId);
  // Pointers avoid copying the two texts.
  for (const std::string* part : {&identity.hash, &identity.address}) {
    // The running seed is mixed into each step so that the order of the parts counts; a plain xor
    // would cancel out two equal texts. A seed of 1 adds 64 + 0 through the shifts. Unsigned
    // overflow wraps and is harmless here. A field that equality ignores must not be mixed in, or
    // equal identities would hash differently.
    seed ^= std::hash<std::string>{}(*part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  }
  return seed;
}

}  // namespace velkor::backend::wallet
