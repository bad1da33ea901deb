/*
 * Checks the conversions between decimal token amounts and 256-bit integers in both directions,
 * and the parsing of key, address and integer text. Amounts enter as text or as doubles, are
 * scaled by a count of decimals and compared as exact digits. The forms differ in how they fail:
 * eth2Wei and the UInt256 form of wei2Eth throw, while the text form of wei2Eth and parseAddress
 * log an error and return a zero result. Tests of logged failures therefore open a LogCapture
 * before the call and count the entries afterwards.
 */
#include "codecs/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/core/support/log_capture.h"

namespace velkor::common {
namespace {

using logging::LogLevel;

// This is 2^256 - 1, the largest value a 256-bit unsigned integer holds. It is kept as text
// because no built-in integer type is wide enough.
const std::string kMax256 =
    "115792089237316195423570985008687907853269984665640564039457584007913129639935";

TEST(Eth2Wei, DecimalTextIsConvertedExactly) {
  struct Case {
    const char* amount;
    std::int64_t decimals;
    const char* wei;
  };
  // The amount is multiplied by ten to the power of decimals without passing through a double,
  // whose nearest value to 1.1 would leave stray digits at 18 decimals. Spaces around the number
  // and a missing digit on one side of the point are accepted. Decimals of -1 leave the amount
  // unscaled, so "1" stays 1.
  const Case cases[] = {
      {"1.1", 18, "1100000000000000000"},
      {"0.1", 18, "100000000000000000"},
      {"1.5", 18, "1500000000000000000"},
      {"0.000001", 6, "1"},
      {"1e-6", 6, "1"},
      {"1E-6", 6, "1"},
      {"12e+20", 0, "1200000000000000000000"},
      {".5", 1, "5"},
      {"7.", 2, "700"},
      {" 2 ", 0, "2"},
      {"1", -1, "1"},
      {"2.5", 0, "2"},  // beyond the unit's precision: half to even
      {"3.5", 0, "4"},
      {"0.49", 0, "0"},
      {"0.51", 0, "1"},
      {"0", 18, "0"},
      {"0.0000000000000000000001", 18, "0"},
      {"123456789.123456789123456789", 18, "123456789123456789123456789"},
      {kMax256.c_str(), 0, kMax256.c_str()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eth2Wei(std::string_view(c.amount), c.decimals).str(), c.wei)
        << c.amount << " / " << c.decimals;
  }
}

TEST(Eth2Wei, RefusesTextThatIsNoAmountAndResultsBeyond256Bits) {
  // One sign at most in the exponent too.
  for (const char* bad : {"", "abc", "-1", "+1", "1.2.3", "1e", "1e+", "0x10", "1,5", ".", "1e--5",
                          "1e+-5", "1e-+5", "1e++5", "1e- 5", "1e5x"}) {
    // Malformed text is told apart by exception type: invalid_argument here, out_of_range below
    // for well-formed amounts or decimals that do not fit.
    EXPECT_THROW((void)eth2Wei(std::string_view(bad), 18), std::invalid_argument) << bad;
  }
  // One more than kMax256, so it is exactly 2^256 and the first value that must be refused.
  const std::string justAbove =
      "115792089237316195423570985008687907853269984665640564039457584007913129639936";
  EXPECT_THROW((void)eth2Wei(std::string_view(justAbove), 0), std::out_of_range);
  // 10^78 exceeds the maximum of about 1.16 * 10^77, so 77 is the largest scale at which "1" still
  // fits.
  EXPECT_THROW((void)eth2Wei(std::string_view("1"), 78), std::out_of_range);
  EXPECT_THROW((void)eth2Wei(std::string_view("1"), -2), std::out_of_range);
  EXPECT_THROW((void)eth2Wei(std::string_view("1e+999999999999"), 0), std::out_of_range);
  // Zero stays zero at any scale, so a large exponent alone is no reason to refuse.
  EXPECT_EQ(eth2Wei(std::string_view("0e+999999"), 0), 0);
}

TEST(Eth2Wei, DoubleAmountsUseTheirShortestDecimalForm) {
  EXPECT_EQ(eth2Wei(1.1, 18).str(), "1100000000000000000");
  EXPECT_EQ(eth2Wei(0.1, 18).str(), "100000000000000000");
  EXPECT_EQ(eth2Wei(1.5, 18).str(), "1500000000000000000");
  EXPECT_EQ(eth2Wei(1e-6, 6).str(), "1");
  EXPECT_EQ(gwei2Wei(1.5).str(), "1500000000");
  // The shortest form of this double is written with an exponent, 1e-09, so the double path relies
  // on exponents being understood. At nine decimals it comes to exactly 1.
  EXPECT_EQ(gwei2Wei(0.000000001).str(), "1");
  EXPECT_EQ(gwei2Wei(std::string_view("0.000000001")).str(), "1");
  // Negative doubles and NaN become 0, whereas the text "-1" throws. Infinity still throws.
  EXPECT_EQ(eth2Wei(-0.5, 18), 0);
  EXPECT_EQ(eth2Wei(-0.0, 18), 0);
  EXPECT_EQ(eth2Wei(std::nan(""), 18), 0);
  EXPECT_THROW((void)eth2Wei(std::numeric_limits<double>::infinity(), 18), std::out_of_range);
  EXPECT_THROW((void)eth2Wei(1.0, -2), std::out_of_range);
}

TEST(ToUInt, RoundsTheDoubleHalfToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(toUInt256(2.5), 2);
  EXPECT_EQ(toUInt256(3.5), 4);
  EXPECT_EQ(toUInt256(0.49), 0);
  EXPECT_EQ(toUInt256(-0.5), 0);
  EXPECT_EQ(toUInt256(-0.0), 0);
  EXPECT_EQ(toUInt256(std::nan("")), 0);
  // The double's exact binary value is kept here, digits beyond 1e30 included. eth2Wei works from
  // the shortest decimal form instead.
  EXPECT_EQ(toUInt256(1e30).str(), "1000000000000000019884624838656");
  EXPECT_THROW((void)toUInt256(1e78), std::out_of_range);
  EXPECT_THROW((void)toUInt256(std::numeric_limits<double>::infinity()), std::out_of_range);
  // This is 2^64 - 2048, the largest double below 2^64. The next double is 2^64 itself, which the
  // line below refuses.
  EXPECT_EQ(toUInt64(18446744073709549568.0), 18446744073709549568ULL);
  EXPECT_THROW((void)toUInt64(18446744073709551616.0), std::out_of_range);
  EXPECT_EQ(toUInt64(-3.0), 0u);
}

TEST(Wei2Eth, WritesWholePartPointAndAllFractionDigits) {
  struct Case {
    const char* wei;
    std::int64_t decimals;
    const char* text;
  };
  // The fraction is padded with zeros to exactly the given number of digits, so 5 at 18 decimals
  // has seventeen zeros before the 5. With no decimals the point is dropped as well. The 78-digit
  // maximum at 18 decimals splits into 60 whole digits and 18 fraction digits.
  const Case cases[] = {
      {"1500000000000000000", 18, "1.500000000000000000"},
      {"5", 18, "0.000000000000000005"},
      {"0", 18, "0.000000000000000000"},
      {"123", 2, "1.23"},
      {"5", 0, "5"},
      {"0", 0, "0"},
      {kMax256.c_str(), 0, kMax256.c_str()},
      {kMax256.c_str(), 18,
       "115792089237316195423570985008687907853269984665640564039457.584007913129639935"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wei2Eth(UInt256(c.wei), c.decimals), c.text) << c.wei;
    EXPECT_EQ(wei2Eth(std::string_view(c.wei), c.decimals), c.text) << c.wei;
  }
  EXPECT_THROW((void)wei2Eth(UInt256(5), -1), std::out_of_range);
  // Decimals far beyond any token's would only build huge texts: refused.
  EXPECT_EQ(wei2Eth(UInt256(5), 4096).size(), 4098u);
  // 4096 is the last count accepted: one whole digit, the point and 4096 fraction digits make the
  // 4098 characters above.
  EXPECT_THROW((void)wei2Eth(UInt256(5), 4097), std::out_of_range);
  EXPECT_THROW((void)eth2Wei(std::string_view("1"), 1'000'000'000), std::out_of_range);
}

TEST(Wei2Eth, TextFormReadsExponentsAndNeverThrows) {
  EXPECT_EQ(wei2Eth(std::string_view("100"), 2), "1.00");
  // 10^21 divided by 10^18 leaves 1000, followed by the eighteen fraction digits.
  EXPECT_EQ(wei2Eth(std::string_view("1e+21"), 18), "1000.000000000000000000");
  EXPECT_EQ(wei2Eth(std::string_view("12e+20"), 18), "1200.000000000000000000");
  // Only the first two pieces around "e+" count: 1 times 10^2 is 100, and the trailing 9 is
  // ignored.
  EXPECT_EQ(wei2Eth(std::string_view("1e+2e+9"), 0), "100");
  // The piece after "e+" is a signed integer of its own: "+2" is one.
  EXPECT_EQ(wei2Eth(std::string_view("1e++2"), 0), "100");
  EXPECT_EQ(wei2Eth(std::string_view(""), 3), "0.000");
  EXPECT_EQ(wei2Eth(std::string_view("1_000 000"), 0), "1000000");

  for (const char* bad :
       {"1.5e+21", "-5", "0x10", "1e-5", " 1", "1e+80", "1e+-2", "1e+", "1e+--2"}) {
    // A new capture for each input keeps the count at one; a shared one would add up the errors of
    // earlier inputs.
    test::LogCapture capture;
    EXPECT_EQ(wei2Eth(std::string_view(bad), 18), "0") << bad;
    EXPECT_EQ(capture.count(LogLevel::Error, {"Error parsing this wei value", "input", "msg"}), 1)
        << bad;
  }
  // Bad decimals take the same path as bad text here, while the UInt256 form throws for -1.
  test::LogCapture capture;
  EXPECT_EQ(wei2Eth(std::string_view("5"), -1), "0");
  EXPECT_EQ(capture.count(LogLevel::Error, {"Error parsing this wei value"}), 1);
}

TEST(KeyShapes, CompressedKeysAndSystemMentions) {
  const std::string body44(44, 'a');
  EXPECT_TRUE(isCompressedPubKey("zQ3sh" + body44));
  // Between 43 and 45 characters may follow the prefix; 42 and 46 are refused below.
  EXPECT_TRUE(isCompressedPubKey("zQ3sh" + std::string(43, '0')));
  EXPECT_TRUE(isCompressedPubKey("zQ3sh" + std::string(45, 'Z')));
  EXPECT_FALSE(isCompressedPubKey("zQ3sh" + std::string(42, 'a')));
  EXPECT_FALSE(isCompressedPubKey("zQ3sh" + std::string(46, 'a')));
  EXPECT_FALSE(isCompressedPubKey("zQ3sh" + std::string(43, 'a') + "l"));
  EXPECT_FALSE(isCompressedPubKey("zQ3sh" + std::string(43, 'a') + "I"));
  EXPECT_FALSE(isCompressedPubKey("zQ3sh" + std::string(43, 'a') + "O"));
  EXPECT_FALSE(isCompressedPubKey("0x04" + std::string(62, 'a')));

  EXPECT_TRUE(isSystemMention("0x00001"));
  EXPECT_TRUE(isSystemMention("0x"));
  EXPECT_FALSE(isSystemMention("0x04ab"));
  EXPECT_FALSE(isSystemMention("00x1"));
}

TEST(ParseAddress, ReadsFortyHexDigitsOrGivesTheZeroAddress) {
  const std::string forty = "00112233445566778899aabbccddeeff0A1b2C3d";
  const Address expected = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99,
                            0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0x0a, 0x1b, 0x2c, 0x3d};
  EXPECT_EQ(parseAddress("0x" + forty), expected);
  EXPECT_EQ(parseAddress("0X" + forty), expected);
  EXPECT_EQ(parseAddress(forty), expected);
  // Digits after the fortieth are ignored, so a longer text gives the same address.
  EXPECT_EQ(parseAddress("0x" + forty + "e"), expected);
  EXPECT_TRUE(isAddress("0x" + forty));

  for (const std::string& bad :
       {"0x" + forty.substr(0, 39), "0x" + forty.substr(0, 39) + "g", std::string("")}) {
    test::LogCapture capture;
    EXPECT_EQ(parseAddress(bad), Address{}) << bad;
    EXPECT_FALSE(isAddress(bad)) << bad;
    // Two entries are expected because parseAddress and isAddress each log the failure once within
    // the same capture.
    EXPECT_EQ(capture.count(LogLevel::Error, {"Error parsing address"}), 2) << bad;
  }
}

TEST(ParseUInt256, SkipsSeparatorsAfterDigitsOnly) {
  EXPECT_EQ(parseUInt256(""), 0);
  EXPECT_EQ(parseUInt256("1_000"), 1000);
  EXPECT_EQ(parseUInt256(kMax256).str(), kMax256);
  // A separator needs a digit before it, so "1_000" is read while a leading underscore is refused.
  EXPECT_THROW((void)parseUInt256("_1"), std::invalid_argument);
  EXPECT_THROW(
      (void)parseUInt256(
          "115792089237316195423570985008687907853269984665640564039457584007913129639936"),
      std::out_of_range);
}

}  // namespace
}  // namespace velkor::common
