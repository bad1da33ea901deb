/*
 * Checks the conversions between 256-bit integers and text: token amounts with a decimal point,
 * plain decimals and 0x quantities. Parsers give an empty optional for text they refuse, and the
 * tests cover both exact results and refusals.
 */
#include "velkor_chain/u256.h"

#include <gtest/gtest.h>

namespace velkor::chain {
namespace {

TEST(Units, DecimalTextToBaseUnitsIsExact) {
  struct Case {
    std::string text;
    int decimals;
    std::optional<std::string> base;  // decimal digits, or refused
  };
  // Digits finer than the unit are refused unless they are zeros: "1.10" with one decimal gives
  // 11, but "0.0000001" with six gives nothing. The last number is refused because it does not fit
  // in 256 bits.
  const std::vector<Case> cases = {
      {"1.1", 18, "1100000000000000000"},
      {"0.000001", 6, "1"},
      {"0.000000000000000000000001", 24, "1"},
      {"123456789.123456789123456789123456", 24, "123456789123456789123456789123456"},
      {"0.5", 18, "500000000000000000"},
      {"5", 0, "5"},
      {".5", 1, "5"},
      {"1.10", 1, "11"},
      {"0.0000001", 6, std::nullopt},  // finer than the token's unit
      {"-1", 18, std::nullopt},
      {"1e18", 0, std::nullopt},
      {"1.2.3", 18, std::nullopt},
      {"", 18, std::nullopt},
      {".", 18, std::nullopt},
      {"1000000000000000000000000000000000000000000000000000000000000000000000000000000", 0,
       std::nullopt},
  };
  for (const auto& c : cases) {
    const auto v = parseUnits(c.text, c.decimals);
    if (!c.base) {
      EXPECT_FALSE(v) << c.text;
      continue;
    }
    // Stops the test before the optional is dereferenced.
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(toDecimal(*v), *c.base) << c.text;
  }
}

TEST(Units, BaseUnitsToDecimalTextDropsOnlyTrailingZeros) {
  EXPECT_EQ(formatUnits(U256(1100000000000000000ULL), 18), "1.1");
  EXPECT_EQ(formatUnits(U256(1), 6), "0.000001");
  EXPECT_EQ(formatUnits(U256(1), 24), "0.000000000000000000000001");
  EXPECT_EQ(formatUnits(U256(0), 18), "0");
  EXPECT_EQ(formatUnits(U256(1000000), 6), "1");
  EXPECT_EQ(formatUnits(U256(42), 0), "42");
}

TEST(Quantities, HexRoundTripsAndRefusesJunk) {
  EXPECT_EQ(toQuantity(U256(0)), "0x0");
  EXPECT_EQ(toQuantity(U256(255)), "0xff");
  // A quantity has no leading zeros, so an odd count of digits, 15 here, is correct.
  EXPECT_EQ(toQuantity(*parseDecimal("500000000000000000")), "0x6f05b59d3b20000");
  EXPECT_EQ(parseHex("0x0"), U256(0));
  EXPECT_EQ(parseHex("0x"), U256(0));
  EXPECT_EQ(parseHex("0XFF"), U256(255));
  EXPECT_FALSE(parseHex("0xg1"));
  // This is 2^256, one more than the largest value.
  EXPECT_FALSE(parseHex("0x1" + std::string(64, '0')));
  // All bits set gives 2^256 - 1, the longest value both text forms must carry without loss.
  const U256 max = ~U256(0);
  EXPECT_EQ(parseHex(toQuantity(max)), max);
  EXPECT_EQ(parseDecimal(toDecimal(max)), max);
}

}  // namespace
}  // namespace velkor::chain
