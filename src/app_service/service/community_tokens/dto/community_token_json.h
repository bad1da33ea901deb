#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "app_service/service/community_tokens/dto/community_token_dto.h"
#include "codecs/rpc_response.h"

// The JSON form of a community token record as the backend stores it and as
// it travels with a watched transaction.
namespace velkor::community_tokens {

// Never throws: a node that is not an object gives the zero record, a member
// of another JSON kind its field's zero value. An enum outside its members
// reads as ERC721 (token type) or Failed (deploy state).
[[nodiscard]] CommunityTokenDto toCommunityTokenDto(const nlohmann::ordered_json& json);

// The records of a reply whose result is an array, in order; anything else
// gives none.
[[nodiscard]] std::vector<CommunityTokenDto> parseCommunityTokens(
    const codecs::RpcResponse& response);

// All fourteen members in record order, the enums as their numbers.
[[nodiscard]] nlohmann::ordered_json toJsonNode(const CommunityTokenDto& token);

}  // namespace velkor::community_tokens
