#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "codecs/wallet/address.h"
#include "codecs/wallet/token_dto.h"

namespace velkor::token {

// One token of a chain's list, shared by reference: the service's tables and
// their callers hold the same records.
using TokenDto = codecs::TokenDto;
using TokenDtoPtr = std::shared_ptr<TokenDto>;

// The value of the symbol table: the contract address text per chain, and the
// decimals of the chain added last.
struct TokenAddressesEntry {
  std::map<std::int64_t, std::string> addresses;
  std::int64_t decimals = 0;
};

// An optional "0x"/"0X", then at least 40 hexadecimal digits in either case;
// what follows the 40th digit is ignored. Throws std::invalid_argument for a
// shorter text or a character that is no hexadecimal digit.
[[nodiscard]] codecs::Address parseTokenAddress(std::string_view text);

// Reads a token of the backend's list; a key of the wrong kind gives its
// field's default. Throws std::invalid_argument when "address" does not parse.
[[nodiscard]] TokenDtoPtr toTokenDto(const nlohmann::ordered_json& value, bool isVisible,
                                     bool hasIcon, bool isCustom);

[[nodiscard]] TokenDtoPtr newTokenDto(const std::string& name, std::int64_t chainId,
                                      const codecs::Address& address, const std::string& symbol,
                                      std::int64_t decimals, bool hasIcon, bool isCustom);

// "0x" and the 40 lower-case hexadecimal digits of the address.
[[nodiscard]] std::string addressAsString(const TokenDto& token);

}  // namespace velkor::token
