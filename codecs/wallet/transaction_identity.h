#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "codecs/json_values.h"

namespace velkor::codecs {

// A transfer's identity: chain, hash and account. Held by shared reference;
// written for the two wallet lookups by identity and read from activity entries.
struct TransactionIdentity {
  std::int64_t chainId = 0;
  std::string hash;
  std::string address;

  friend bool operator==(const TransactionIdentity&, const TransactionIdentity&) = default;
};

// {"chainId", "hash", "address"}.
[[nodiscard]] Json toJson(const TransactionIdentity& identity);

// The form for log lines and lookup failures:
// "TransactionIdentity(\n    chainId:1,\n    hash:0xab,\n    address:0xcd,\n  )".
[[nodiscard]] std::string toText(const TransactionIdentity& identity);

// Reads an identity node: null gives no identity; otherwise an object whose
// "chainId" is an integer and whose "hash" and "address" are text or null
// (null reads as empty text); other keys are ignored. A missing key throws
// JsonKeyError naming the path (".chainId"), a wrong kind JsonKindError.
[[nodiscard]] std::shared_ptr<TransactionIdentity> readTransactionIdentity(const Json& node);

}  // namespace velkor::codecs
