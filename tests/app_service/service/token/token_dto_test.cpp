/*
 * Checks how token address text and token JSON become a token DTO. parseTokenAddress is tried
 * first on its own, since toTokenDto refuses the same malformed address text. The JSON tests then
 * show the split in strictness: ordinary keys of the wrong kind fall back to defaults, while an
 * address that is present but unreadable throws.
 */
#include "app_service/service/token/dto/token_dto.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velkor::token {
namespace {

using Json = nlohmann::ordered_json;

TEST(TokenAddress, ShapesOfTheAddressText) {
  const std::string digits = "00112233445566778899AaBbCcDdEeFf01234567";
  const std::string lower = "0x00112233445566778899aabbccddeeff01234567";
  const std::vector<std::pair<std::string, bool>> cases = {
      {"0x" + digits, true},
      {"0X" + digits, true},
      {digits, true},
      {"0x" + digits + "89ab", true},    // digits after the 40th are ignored
      {"0x" + digits + "zz", true},      // so is anything else after them
      {"0x" + digits.substr(1), false},  // 39 digits
      {"0x" + digits.substr(0, 39) + "g", false},
      {"", false},
      {"0x", false},
      {"0x12", false},
      {" 0x" + digits, false},
  };
  for (const auto& [text, ok] : cases) {
    if (ok) {
      // toHex writes lower case, so one expected text serves every accepted spelling, whatever the
      // case of the digits or the prefix.
      EXPECT_EQ(codecs::toHex(parseTokenAddress(text)), lower) << text;
    } else {
      EXPECT_THROW((void)parseTokenAddress(text), std::invalid_argument) << text;
    }
  }
}

TEST(TokenDtoReader, KeysOfTheWrongKindGiveDefaultsAndTheFlagsComeFromTheCaller) {
  const auto token = toTokenDto(Json{{"name", "Dai"},
                                     {"chainId", 10},
                                     {"address", "0x6B175474E89094C44Da98b954EedeAC495271d0F"},
                                     {"symbol", "DAI"},
                                     {"decimals", 18},
                                     {"color", "#FFAA00"},
                                     {"extra", true}},
                                true, true, false);
  EXPECT_EQ(token->name, "Dai");
  EXPECT_EQ(token->chainId, 10);
  EXPECT_EQ(addressAsString(*token), "0x6b175474e89094c44da98b954eedeac495271d0f");
  EXPECT_EQ(token->symbol, "DAI");
  EXPECT_EQ(token->decimals, 18);
  EXPECT_EQ(token->color, "#FFAA00");
  EXPECT_TRUE(token->isVisible);
  EXPECT_TRUE(token->hasIcon);
  EXPECT_FALSE(token->isCustom);

  // No conversion is tried between kinds: the text "10" does not become chain 10, and 1.5 is not
  // cut to 1; both give 0. The missing address gives the zero address without an error.
  const auto odd =
      toTokenDto(Json{{"name", 5}, {"chainId", "10"}, {"decimals", 1.5}, {"symbol", nullptr}},
                 false, false, true);
  EXPECT_EQ(odd->name, "");
  EXPECT_EQ(odd->chainId, 0);
  EXPECT_EQ(odd->decimals, 0);
  EXPECT_EQ(odd->symbol, "");
  EXPECT_EQ(odd->address, codecs::Address{});
  EXPECT_TRUE(odd->isCustom);

  EXPECT_EQ(toTokenDto(Json::array(), false, false, false)->name, "");
  // Unlike the other keys, a present address has no default: short text and a number both throw
  // invalid_argument.
  EXPECT_THROW((void)toTokenDto(Json{{"address", "0x12"}}, false, false, false),
               std::invalid_argument);
  EXPECT_THROW((void)toTokenDto(Json{{"address", 12}}, false, false, false), std::invalid_argument);
}

}  // namespace
}  // namespace velkor::token
