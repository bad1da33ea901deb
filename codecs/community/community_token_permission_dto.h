#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "codecs/community/token_criteria_dto.h"
#include "codecs/community/token_permission_type.h"

namespace velkor::community {

using TokenCriteriaDto = codecs::TokenCriteriaDto;

// One token-gated permission of a community: what holding the tokens of its
// criteria grants, in which channels.
struct CommunityTokenPermissionDto {
  std::string id;
  TokenPermissionType type = TokenPermissionType::Unknown;
  std::vector<TokenCriteriaDto> tokenCriteria;
  std::vector<std::string> chatIds;
  bool isPrivate = false;

  friend bool operator==(const CommunityTokenPermissionDto&,
                         const CommunityTokenPermissionDto&) = default;
};

// "id" (replaced by "key" when the object has one), "type" (0..4, else
// std::out_of_range), "token_criteria" (an array when present, else
// codecs::JsonKindError), "chat_ids", "is_private".
[[nodiscard]] CommunityTokenPermissionDto toCommunityTokenPermissionDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
