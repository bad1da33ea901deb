#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "codecs/json_values.h"
#include "codecs/uint256.h"
#include "codecs/wallet/address.h"

// One transaction for the backend to sign, as the ENS and sticker features
// send it.
namespace velkor::eth {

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
  std::string txType;

  friend bool operator==(const TransactionDataDto&, const TransactionDataDto&) = default;
};

// {"from", "type", "to"?, "gas"?, "gasPrice"?, "maxFeePerGas"?,
// "maxPriorityFeePerGas"?, "value"?, "data", "input"}: gas and gas price in
// upper-case hex digits, the 256-bit amounts in lower-case ones.
[[nodiscard]] codecs::Json toJson(const TransactionDataDto& tx);

// "0x" and the hex digits without leading zeros ("0x0" for zero).
[[nodiscard]] std::string hexQuantity(const codecs::UInt256& value, bool upperCase = false);

}  // namespace velkor::eth
