/*
 * Turns the backend's token JSON into shared records and contract address text into bytes and
 * back. Reading is lenient for plain fields, where a missing or mistyped key gives an empty text
 * or 0, but strict for the address, where bad text throws and the caller must catch. The functions
 * keep no state between calls.
 */
#include "app_service/service/token/dto/token_dto.h"

#include <limits>
#include <stdexcept>

namespace velkor::token {

namespace {

// Returns -1 for a character that is no hexadecimal digit; parseTokenAddress relies on the
// negative sign to reject it.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string textOf(const nlohmann::ordered_json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// nlohmann::json counts unsigned numbers as integers too, so the signed case is singled out first
// and an unsigned value is range-checked before the cast. Values above the int64 maximum, floats
// and numeric strings all give 0.
std::int64_t integerOf(const nlohmann::ordered_json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return 0;
  if (it->is_number_integer() && !it->is_number_unsigned()) return it->get<std::int64_t>();
  if (it->is_number_unsigned() &&
      it->get<std::uint64_t>() <=
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return static_cast<std::int64_t>(it->get<std::uint64_t>());
  return 0;
}

}  // namespace

codecs::Address parseTokenAddress(std::string_view text) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
  }
  // Checked after the prefix is removed, so "0x" does not count towards the 40 digits.
  if (text.size() < 40) throw std::invalid_argument("an address needs 40 hexadecimal digits");
  codecs::Address address{};
  for (std::size_t i = 0; i < address.size(); ++i) {
    const int high = hexValue(text[2 * i]);
    const int low = hexValue(text[2 * i + 1]);
    if (high < 0 || low < 0)
      throw std::invalid_argument("an address holds a non-hexadecimal digit");
    // The first digit is the high half of the byte: "af" gives 10 * 16 + 15 = 175.
    address[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return address;
}

TokenDtoPtr toTokenDto(const nlohmann::ordered_json& value, bool isVisible, bool hasIcon,
                       bool isCustom) {
  auto token = std::make_shared<TokenDto>();
  token->isVisible = isVisible;
  token->hasIcon = hasIcon;
  token->isCustom = isCustom;
  // A value that is no object still yields a record, with just the three flags set.
  if (!value.is_object()) return token;
  token->name = textOf(value, "name");
  token->chainId = integerOf(value, "chainId");
  // An absent key leaves the default address, but a present one that is not a string reads as ""
  // and makes the parser throw.
  if (value.contains("address")) token->address = parseTokenAddress(textOf(value, "address"));
  token->symbol = textOf(value, "symbol");
  token->decimals = integerOf(value, "decimals");
  token->color = textOf(value, "color");
  return token;
}

// Leaves isVisible and color at the defaults of TokenDto, as neither is a parameter.
TokenDtoPtr newTokenDto(const std::string& name, std::int64_t chainId,
                        const codecs::Address& address, const std::string& symbol,
                        std::int64_t decimals, bool hasIcon, bool isCustom) {
  auto token = std::make_shared<TokenDto>();
  token->name = name;
  token->chainId = chainId;
  token->address = address;
  token->symbol = symbol;
  token->decimals = decimals;
  token->hasIcon = hasIcon;
  token->isCustom = isCustom;
  return token;
}

std::string addressAsString(const TokenDto& token) { return codecs::toHex(token.address); }

}  // namespace velkor::token
