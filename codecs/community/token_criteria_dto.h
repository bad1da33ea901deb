#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "codecs/enums/token_type.h"
#include "codecs/json_values.h"

namespace velkor::codecs {

// One criterion of a community token permission. Owned by the community
// service, which sends the list under "tokenCriteria".
struct TokenCriteriaDto {
  std::map<std::int64_t, std::string> contractAddresses;  // chain id -> contract address
  TokenType type = TokenType::Unknown;
  std::string symbol;
  std::string name;
  std::string amount;  // exact decimal text, never a float
  std::int64_t decimals = 0;
  std::vector<std::string> tokenIds;
  std::string ensPattern;

  friend bool operator==(const TokenCriteriaDto&, const TokenCriteriaDto&) = default;
};

// {"contract_addresses": {"<chain id>": address, ...}, "type": <number>,
//  "symbol", "name", "amount" (text), "decimals", "tokenIds": [text],
//  "ens_pattern"}.
[[nodiscard]] Json toJson(const TokenCriteriaDto& criterion);

// Reads the same keys leniently (a "type" outside 0..3 is Unknown, a
// "contract_addresses" that is no object is left empty). The screens' JSON
// carries the chosen token or ENS pattern under "key", which then replaces
// `ensPattern` for an ENS criterion and `symbol` otherwise. Throws when a
// chain id is not a decimal integer.
[[nodiscard]] TokenCriteriaDto toTokenCriteriaDto(const Json& value);

// An object from decimal chain id to address text as a table; a value that is
// no object gives an empty one. Throws std::invalid_argument when a key is not
// a decimal integer.
[[nodiscard]] std::map<std::int64_t, std::string> toCommunityTokenAdresses(const Json& value);

}  // namespace velkor::codecs
