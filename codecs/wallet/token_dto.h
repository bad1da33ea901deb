#pragma once

#include <cstdint>
#include <string>

#include "codecs/json_values.h"
#include "codecs/wallet/address.h"

namespace velkor::codecs {

// A token of the token list, as the message service hands it to the chat
// screens. Owned by the token service; hasIcon, isCustom and isVisible are
// never written.
struct TokenDto {
  std::string name;
  std::int64_t chainId = 0;
  Address address{};  // all zero for a chain's native currency
  std::string symbol;
  std::int64_t decimals = 0;
  std::string color;
  bool hasIcon = false;
  bool isCustom = false;
  bool isVisible = false;

  friend bool operator==(const TokenDto&, const TokenDto&) = default;
};

// {"name", "chainId", "address" ("0x" + 40 lower-case hex), "symbol",
//  "decimals", "color"}.
[[nodiscard]] Json toJson(const TokenDto& token);

}  // namespace velkor::codecs
