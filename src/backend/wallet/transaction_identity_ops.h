#pragma once

#include <cstddef>
#include <string>

#include "codecs/wallet/transaction_identity.h"

// The value operations of a transfer's identity beyond equality (which the
// record has): the text form for log lines and lookup failures, and a hash
// for in-memory tables keyed by identity.
namespace velkor::backend::wallet {

// "TransactionIdentity(\n    chainId:1,\n    hash:0xab,\n    address:0xcd,\n  )".
[[nodiscard]] std::string toText(const codecs::TransactionIdentity& identity);

// Combines the chain id, the hash and the address, so equal identities hash
// equally.
struct TransactionIdentityHash {
  [[nodiscard]] std::size_t operator()(const codecs::TransactionIdentity& identity) const noexcept;
};

}  // namespace velkor::backend::wallet
