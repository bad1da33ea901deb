/*
 * Holds the outcome of a join check: one overall verdict, the criterion results by permission, and
 * the valid combinations of accounts and chains.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "codecs/community/account_chain_ids_combination_dto.h"
#include "codecs/community/check_permissions_result_dto.h"

namespace velkor::community {

// The backend's answer whether the user may join a community.
struct CheckPermissionsToJoinResponseDto {
  // Comes from the reply's own "satisfied" and is not worked out from `permissions`; false until a
  // reply says otherwise.
  bool satisfied = false;
  std::unordered_map<std::string, CheckPermissionsResultDto> permissions;  // by permission id
  std::vector<AccountChainIDsCombinationDto> validCombinations;

  friend bool operator==(const CheckPermissionsToJoinResponseDto&,
                         const CheckPermissionsToJoinResponseDto&) = default;
};

[[nodiscard]] CheckPermissionsToJoinResponseDto toCheckPermissionsToJoinResponseDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
