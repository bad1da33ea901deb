#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Deployment state of a community token contract. Owned by the community-token service.
enum class DeployState : std::uint8_t {
  Failed = 0,
  InProgress = 1,
  Deployed = 2,
};

template <>
struct EnumNames<DeployState> {
  static constexpr std::string_view typeName = "DeployState";
  static constexpr std::array<EnumName<DeployState>, 3> values{{
      {"Failed", DeployState::Failed},
      {"InProgress", DeployState::InProgress},
      {"Deployed", DeployState::Deployed},
  }};
};

}  // namespace velkor::codecs
