#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::community {

// One request to join a community.
struct CommunityMembershipRequestDto {
  std::string id;
  std::string publicKey;
  std::string chatId;
  std::string communityId;
  std::int64_t state = 0;  // the backend's request state, passed on unnamed
  std::string our;

  friend bool operator==(const CommunityMembershipRequestDto&,
                         const CommunityMembershipRequestDto&) = default;
};

[[nodiscard]] CommunityMembershipRequestDto toCommunityMembershipRequestDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
