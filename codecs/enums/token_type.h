#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "codecs/enum_names.h"

namespace velkor::codecs {
// Kind of token a community record or permission criterion names. Owned by the community services.
enum class TokenType : std::uint8_t {
  Unknown = 0,
  ERC20 = 1,
  ERC721 = 2,
  ENS = 3,
};

template <>
struct EnumNames<TokenType> {
  static constexpr std::string_view typeName = "TokenType";
  static constexpr std::array<EnumName<TokenType>, 4> values{{
      {"Unknown", TokenType::Unknown},
      {"ERC20", TokenType::ERC20},
      {"ERC721", TokenType::ERC721},
      {"ENS", TokenType::ENS},
  }};
};

}  // namespace velkor::codecs
