#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json_util.h"
#include "velkor_chain/u256.h"

// The read-only Ethereum JSON-RPC methods a page may make of the browser's
// chain: each one's parameters are checked (types, sizes, hex forms) before
// anything reaches the node, and what is too large to answer is refused.
namespace velkor::standin {

// What a page may ask of the logs in one call.
inline constexpr std::uint64_t kMaxLogBlockRange = 10000;
inline constexpr std::size_t kMaxLogResults = 10000;
// Call data a page may hand a read, in bytes.
inline constexpr std::size_t kMaxCallDataBytes = 256 * 1024;

// The gas of a page's eth_call or eth_estimateGas: what the page gave, at
// most the block's gas limit, and without any a lower default. A node runs a
// call to its end, and an endless loop spends all the gas it is given.
inline constexpr std::uint64_t kDefaultPageCallGas = 10'000'000;
[[nodiscard]] chain::U256 pageCallGas(const std::optional<chain::U256>& given,
                                      const chain::U256& blockGasLimit);

[[nodiscard]] bool isChainRead(std::string_view method);

// Checks the parameters of a chain read and asks the local chain of
// `chainId`; throws ApiError (-32602 for parameters that do not read, -32005
// for a log query over the bounds, else the node's own error).
[[nodiscard]] Json checkedChainRead(std::int64_t chainId, const std::string& method,
                                    const Json& params);

// The words a wallet answers for a method it does not offer (code 4200).
[[nodiscard]] std::string unsupportedMethodText(std::string_view method);

}  // namespace velkor::standin
