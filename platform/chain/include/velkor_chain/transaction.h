#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "velkor_chain/u256.h"

// Transactions the wallet signs: legacy with EIP-155 replay protection, and
// EIP-1559 (type 2) with an empty access list.
namespace velkor::chain {

using Address = std::array<std::uint8_t, 20>;
using Bytes = std::vector<std::uint8_t>;

struct Transaction {
  enum class Type { Legacy, DynamicFee };
  Type type = Type::DynamicFee;
  std::uint64_t chainId = 0;
  std::uint64_t nonce = 0;
  U256 gasPrice;              // legacy only
  U256 maxPriorityFeePerGas;  // type 2 only
  U256 maxFeePerGas;          // type 2 only
  std::uint64_t gas = 0;
  std::optional<Address> to;  // none creates a contract
  U256 value;
  Bytes data;
};

struct SignedTransaction {
  Bytes raw;                            // what eth_sendRawTransaction takes
  std::array<std::uint8_t, 32> hash{};  // keccak-256 of raw
};

// The bytes whose keccak-256 is signed.
[[nodiscard]] Bytes signingPayload(const Transaction& tx);
[[nodiscard]] std::array<std::uint8_t, 32> signingHash(const Transaction& tx);
// Signs with a 32-byte private key (RFC 6979 nonce, low S); throws
// std::invalid_argument for a key outside the curve order.
[[nodiscard]] SignedTransaction sign(const Transaction& tx,
                                     std::span<const std::uint8_t, 32> privateKey);

}  // namespace velkor::chain
