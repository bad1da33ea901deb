#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "codecs/wallet/suggested_fees_dto.h"

// The gas and fee tables of a fee answer and their wire form: arrays of
// {"key", "value"} objects.
namespace velkor::community_tokens {

// One contract on one chain; the address is empty for a contract still to be
// deployed.
struct ContractTuple {
  std::int64_t chainId = 0;
  std::string address;

  friend auto operator<=>(const ContractTuple&, const ContractTuple&) = default;
  friend bool operator==(const ContractTuple&, const ContractTuple&) = default;
};

using GasTable = std::map<ContractTuple, std::int64_t>;
using FeeTable = std::map<std::int64_t, codecs::SuggestedFeesDto>;

// {"address", "chainId"}.
[[nodiscard]] nlohmann::ordered_json toJson(const ContractTuple& tuple);
// "chainId" as an integer and "address" as text; another kind reads as 0 or
// "". Throws when the node is not an object or lacks either member.
[[nodiscard]] ContractTuple toContractTuple(const nlohmann::ordered_json& json);

[[nodiscard]] nlohmann::ordered_json tableToJsonArray(const GasTable& table);
[[nodiscard]] nlohmann::ordered_json tableToJsonArray(const FeeTable& table);

// Readers of the arrays. A member that is not an array gives an empty table;
// the first unreadable element ends the reading with an ERROR line, and the
// entries read so far are kept. A later key replaces an earlier one.
[[nodiscard]] GasTable toGasTable(const nlohmann::ordered_json& json);
[[nodiscard]] FeeTable toFeeTable(const nlohmann::ordered_json& json);

}  // namespace velkor::community_tokens
