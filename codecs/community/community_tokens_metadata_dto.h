#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "codecs/enums/token_type.h"

namespace velkor::community {

using TokenType = codecs::TokenType;

// A token that a community has minted or adopted.
struct CommunityTokensMetadataDto {
  std::map<std::int64_t, std::string> addresses;  // chain id -> contract address
  std::string description;
  std::string image;
  std::string symbol;
  std::string name;
  TokenType tokenType = TokenType::Unknown;

  friend bool operator==(const CommunityTokensMetadataDto&,
                         const CommunityTokensMetadataDto&) = default;
};

// A "tokenType" outside 0..3 reads ERC721; an absent one leaves Unknown.
// Throws when "contract_addresses" is present but no object, or one of its
// chain ids is not a decimal integer.
[[nodiscard]] CommunityTokensMetadataDto toCommunityTokensMetadataDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
