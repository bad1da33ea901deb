#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Trust mark of a contact; written to JSON by name.
enum class TrustDuduve : std::uint8_t {
  Unknown = 0,
  Trusted = 1,
  Untrustworthy = 2,
};

template <>
struct EnumNames<TrustDuduve> {
  static constexpr std::string_view typeName = "TrustDuduve";
  static constexpr std::array<EnumName<TrustDuduve>, 3> values{{
      {"Unknown", TrustDuduve::Unknown},
      {"Trusted", TrustDuduve::Trusted},
      {"Untrustworthy", TrustDuduve::Untrustworthy},
  }};
};

}  // namespace velkor::codecs
