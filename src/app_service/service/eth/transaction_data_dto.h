#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "codecs/json_values.h"
#include "codecs/uint256.h"
#include "codecs/wallet/address.h"

namespace velkor::eth {

// One transaction for the backend to sign. Optional fields are left out of
// the JSON form while absent.
struct TransactionDataDto {
  codecs::Address source{};
  std::optional<codecs::Address> to;
  std::optional<std::uint64_t> gas;
  std::optional<std::int64_t> gasPrice;
  std::optional<codecs::UInt256> maxPriorityFeePerGas;
  std::optional<codecs::UInt256> maxFeePerGas;
  std::optional<codecs::UInt256> value;
  std::string data;
  std::string input;
  std::optional<std::int64_t> nonce;
  std::string txType;
  std::optional<std::int64_t> chainID;
  std::optional<std::string> symbol;
  std::optional<codecs::Address> recipient;
  std::optional<codecs::UInt256> amount;
  std::optional<codecs::UInt256> amountOutMin;
  std::optional<std::string> bonderFee;

  friend bool operator==(const TransactionDataDto&, const TransactionDataDto&) = default;
};

// "from", "type", then the present optional keys and "data", "input" in the
// backend's order. "gas" and "gasPrice" carry upper-case hex digits, the
// 256-bit amounts lower-case ones.
[[nodiscard]] codecs::Json toJson(const TransactionDataDto& tx);

// "0x" and the digits without leading zeros ("0x0" for zero).
[[nodiscard]] std::string hexQuantity(const codecs::UInt256& value, bool upperCase = false);

}  // namespace velkor::eth
