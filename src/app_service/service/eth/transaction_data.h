#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "codecs/uint256.h"
#include "codecs/wallet/address.h"

// The one transaction to sign that the ENS and sticker features hand to the
// backend, its JSON form, its builder from a fee suggestion's texts and the
// check of a request before it is sent. The least of it those features use;
// the transaction helpers proper take it over.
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
};

// {"from", "type", "to"?, "gas"?, "gasPrice"?, "maxFeePerGas"?,
// "maxPriorityFeePerGas"?, "value"?, "data", "input"}: gas and gas price in
// upper-case hex digits, the 256-bit amounts in lower-case ones.
[[nodiscard]] nlohmann::ordered_json toJson(const TransactionDataDto& tx);

// Blank or only white space.
[[nodiscard]] bool isBlank(std::string_view text);
// A plain decimal number read the same in every locale; throws
// std::invalid_argument otherwise.
[[nodiscard]] double parseNumber(std::string_view text);
// The gas limit of a decimal text, rounded; throws std::invalid_argument.
[[nodiscard]] std::uint64_t parseGas(std::string_view text);
// Gwei text to wei, exactly; a gas price beyond 63 bits throws
// std::out_of_range rather than being cut.
[[nodiscard]] std::int64_t parseGasPriceWei(std::string_view gwei);

// The record to sign: `value` always present; gas and gas price when their
// texts are not blank; with `isEIP1559` the type "0x02" and each fee cap
// from its own text, else the type "0x00" and no caps.
[[nodiscard]] TransactionDataDto buildTransaction(const codecs::Address& source,
                                                  const codecs::UInt256& value,
                                                  const std::string& gas,
                                                  const std::string& gasPrice, bool isEIP1559,
                                                  const std::string& maxPriorityFeePerGas,
                                                  const std::string& maxFeePerGas,
                                                  const std::string& data = "");

// Throws std::invalid_argument with the first check that fails.
void validateTransactionInput(const std::string& from, const std::string& to,
                              const std::string& assetAddress, const std::string& value,
                              const std::string& gas, const std::string& gasPrice,
                              const std::string& data, bool isEIP1559,
                              const std::string& maxPriorityFeePerGas,
                              const std::string& maxFeePerGas, const std::string& uuid);

}  // namespace velkor::eth
