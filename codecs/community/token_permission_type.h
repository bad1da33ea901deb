#pragma once

#include <cstdint>

namespace velkor::community {

// What a token-gated permission of a community grants.
enum class TokenPermissionType : std::uint8_t {
  Unknown = 0,
  BecomeAdmin = 1,
  BecomeMember = 2,
  View = 3,
  ViewAndPost = 4,
};

// The kind of a backend number; std::out_of_range outside 0..4.
[[nodiscard]] TokenPermissionType toTokenPermissionType(std::int64_t number);

}  // namespace velkor::community
