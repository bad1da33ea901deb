#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// A member's role in a community; written to JSON by name.
enum class MemberRole : std::uint8_t {
  None = 0,
  Owner = 1,
  ManageUsers = 2,
  ModerateContent = 3,
  Admin = 4,
};

template <>
struct EnumNames<MemberRole> {
  static constexpr std::string_view typeName = "MemberRole";
  static constexpr std::array<EnumName<MemberRole>, 5> values{{
      {"None", MemberRole::None},
      {"Owner", MemberRole::Owner},
      {"ManageUsers", MemberRole::ManageUsers},
      {"ModerateContent", MemberRole::ModerateContent},
      {"Admin", MemberRole::Admin},
  }};
};

}  // namespace velkor::codecs
