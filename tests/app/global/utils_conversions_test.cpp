/*
 * Checks the plain C++ conversions behind the utilities: amounts between hexadecimal, wei, gwei
 * and ether, text to and from hex, image paths, QR codes and text files. The amount and text cases
 * are table rows holding a callable and its exact expected text, each run as a test of its own. A
 * second table holds input that must throw, which sets it apart from input that is answered with
 * "0". The QR code and file tests call their functions directly.
 */
#include "app/global/utils_conversions.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace velkor::global::utils {
namespace {

// One conversion with its exact result; the operation text only labels a failure.
struct TextCase {
  const char* operation;
  // A callable, because the conversions take different arguments. It runs inside the test body, so
  // an exception fails that one case.
  std::function<std::string()> run;
  std::string expected;
};

class UtilsConversion : public ::testing::TestWithParam<TextCase> {};

// Whole strings are compared, so the number of decimals counts: hex2Eth() drops needless zeroes
// and gives "1.5", while wei2Eth() with 18 decimals writes all 18 places, "1.500000000000000000".
TEST_P(UtilsConversion, GivesTheExactText) {
  EXPECT_EQ(GetParam().run(), GetParam().expected) << GetParam().operation;
}

// 2^252 in decimal: a hex digit 1 followed by 63 zeroes, at 4 bits a digit.
const std::string kTwoPow252 =
    "7237005577332262213973186563042994240829374041602535252466099000494570602496";

// Some rows worked through: "0x1_0 0" drops its separators and reads as 0x100, 256. A 1 followed
// by 65 hex digits ending in 5 is 2^260 + 5, and keeping the low 256 bits leaves 5. eth2Wei()
// moves the point by the given decimals, so "12.345678" with 6 gives 12345678; wei2Eth() moves it
// back, so 1e+21 with 18 gives 1000. Negative amounts become zero. Tests are named by index
// because GoogleTest names take no blanks, so a row added in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Amounts, UtilsConversion,
    ::testing::Values(
        TextCase{"hex2Eth zero", [] { return hex2Eth("0x0"); }, "0.0"},
        TextCase{"hex2Eth one ether", [] { return hex2Eth("0xde0b6b3a7640000"); }, "1.0"},
        TextCase{"hex2Eth one and a half", [] { return hex2Eth("0x14d1120d7b160000"); }, "1.5"},
        TextCase{"hex2Eth one wei", [] { return hex2Eth("0x1"); }, "0.000000000000000001"},
        TextCase{"hex2Gwei one gwei", [] { return hex2Gwei("0x3b9aca00"); }, "1.0"},
        TextCase{"hex2Gwei nine digits", [] { return hex2Gwei("0x75bcd15"); }, "0.123456789"},
        TextCase{"hex2Gwei zero", [] { return hex2Gwei("0x0"); }, "0.0"},
        TextCase{"hex2Dec with prefix", [] { return hex2Dec("0xff"); }, "255"},
        TextCase{"hex2Dec without prefix", [] { return hex2Dec("ff"); }, "255"},
        TextCase{"hex2Dec upper-case prefix", [] { return hex2Dec("0XFF"); }, "255"},
        TextCase{"hex2Dec zeroes", [] { return hex2Dec("0x000"); }, "0"},
        TextCase{"hex2Dec empty", [] { return hex2Dec(""); }, "0"},
        TextCase{"hex2Dec lone prefix", [] { return hex2Dec("0x"); }, "0"},
        TextCase{"hex2Dec separators after digits", [] { return hex2Dec("0x1_0 0"); }, "256"},
        TextCase{"hex2Dec 252 bits", [] { return hex2Dec("0x1" + std::string(63, '0')); },
                 kTwoPow252},
        TextCase{"hex2Dec wraps beyond 256 bits",
                 [] { return hex2Dec("0x1" + std::string(64, '0') + "5"); }, "5"},
        TextCase{"wei2Eth decimal", [] { return wei2Eth("1500000000000000000", 18); },
                 "1.500000000000000000"},
        TextCase{"wei2Eth hexadecimal", [] { return wei2Eth("0x14d1120d7b160000", 18); },
                 "1.500000000000000000"},
        TextCase{"wei2Eth exponent", [] { return wei2Eth("1e+21", 18); },
                 "1000.000000000000000000"},
        TextCase{"wei2Eth zero", [] { return wei2Eth("0", 18); }, "0.000000000000000000"},
        TextCase{"wei2Eth not a number", [] { return wei2Eth("twelve", 18); }, "0"},
        TextCase{"wei2Eth upper-case X is not hexadecimal", [] { return wei2Eth("0X10", 18); },
                 "0"},
        TextCase{"eth2Wei one and a half", [] { return eth2Wei("1.5", 18); },
                 "1500000000000000000"},
        // Exact: no trip through binary floating point.
        TextCase{"eth2Wei 1.1", [] { return eth2Wei("1.1", 18); }, "1100000000000000000"},
        TextCase{"eth2Wei exponent", [] { return eth2Wei("1e-3", 18); }, "1000000000000000"},
        TextCase{"eth2Wei token decimals", [] { return eth2Wei("12.345678", 6); }, "12345678"},
        TextCase{"eth2Wei leading plus", [] { return eth2Wei("+2", 2); }, "200"},
        TextCase{"eth2Wei negative", [] { return eth2Wei("-1", 18); }, "0"},
        TextCase{"eth2Wei point without a fraction", [] { return eth2Wei("7.", 2); }, "700"},
        TextCase{"eth2Wei negative exponent", [] { return eth2Wei("-5e-1", 1); }, "0"},
        TextCase{"eth2Hex one", [] { return eth2Hex(1.0); }, "0xde0b6b3a7640000"},
        // The double 0.1 is taken at its shortest decimal form: exactly 10^17 wei.
        TextCase{"eth2Hex 0.1", [] { return eth2Hex(0.1); }, "0x16345785d8a0000"},
        TextCase{"eth2Hex negative", [] { return eth2Hex(-1.0); }, "0x0"},
        TextCase{"eth2Hex zero", [] { return eth2Hex(0.0); }, "0x0"},
        TextCase{"gwei2Hex 20.5", [] { return gwei2Hex(20.5); }, "0x4c5e52d00"},
        TextCase{"ascii2Hex", [] { return ascii2Hex("abc"); }, "0x616263"},
        TextCase{"ascii2Hex UTF-8 bytes", [] { return ascii2Hex("\xc3\xa9"); }, "0xC3A9"},
        TextCase{"hex2Ascii with prefix", [] { return hex2Ascii("0x616263"); }, "abc"},
        TextCase{"hex2Ascii upper-case digits", [] { return hex2Ascii("4A4b"); }, "JK"},
        TextCase{"stripTrailingZeroes fraction", [] { return stripTrailingZeroes("1.500"); },
                 "1.5"},
        TextCase{"stripTrailingZeroes whole", [] { return stripTrailingZeroes("2.000"); }, "2.0"},
        TextCase{"formatImagePath", [] { return formatImagePath("file:///tmp/my%20image.png"); },
                 "/tmp/my image.png"},
        TextCase{"formatImagePath every scheme occurrence",
                 [] { return formatImagePath("file:///a/file://b"); }, "/a/b"},
        TextCase{"formatImagePath keeps plus and lone percent",
                 [] { return formatImagePath("/a+b%2/%41%6a%zz"); }, "/a+b%2/Aj%zz"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::to_string(info.index); });

// A call that must throw; its result is of no interest, so the callable returns nothing.
struct FailureCase {
  const char* operation;
  std::function<void()> run;
};

TEST(UtilsConversion, RefusesInputItCannotRead) {
  // The edges lie close to accepted input. A separator may follow a digit, but "0x 1" has one
  // before any digit. "-1" is a number and gives "0", while "-one" throws. "7." is accepted, ".5"
  // is not. A negative amount is still checked for size: 1e80 is already above 2^256, about
  // 1.16e77, so "-1e80" throws instead of giving "0".
  const std::vector<FailureCase> cases{
      {"hex2Dec foreign character", [] { (void)hex2Dec("0xfg"); }},
      {"hex2Eth blank before any digit", [] { (void)hex2Eth("0x 1"); }},
      {"hex2Gwei sign", [] { (void)hex2Gwei("-0x1"); }},
      {"wei2Eth hexadecimal with foreign character", [] { (void)wei2Eth("0x1z", 18); }},
      {"hex2Ascii odd length", [] { (void)hex2Ascii("0x616"); }},
      {"hex2Ascii foreign character", [] { (void)hex2Ascii("0x6z"); }},
      {"eth2Wei not a number", [] { (void)eth2Wei("one", 18); }},
      {"eth2Wei negative garbage", [] { (void)eth2Wei("-one", 18); }},
      // Only an optional sign, digits, a point and an exponent.
      {"eth2Wei two signs", [] { (void)eth2Wei("+-1", 18); }},
      {"eth2Wei two minus signs", [] { (void)eth2Wei("--1", 18); }},
      {"eth2Wei a minus then a plus", [] { (void)eth2Wei("-+1", 18); }},
      {"eth2Wei two signs in the exponent", [] { (void)eth2Wei("1e+-3", 18); }},
      {"eth2Wei leading blank", [] { (void)eth2Wei(" 1", 18); }},
      {"eth2Wei trailing blank", [] { (void)eth2Wei("1 ", 18); }},
      {"eth2Wei blank after the sign", [] { (void)eth2Wei("- 1", 18); }},
      {"eth2Wei leading point", [] { (void)eth2Wei(".5", 18); }},
      {"eth2Wei leading point, negative", [] { (void)eth2Wei("-.5", 18); }},
      {"eth2Wei a word", [] { (void)eth2Wei("inf", 18); }},
      {"eth2Wei not a number word", [] { (void)eth2Wei("nan", 18); }},
      {"eth2Wei beyond 256 bits", [] { (void)eth2Wei("1e80", 18); }},
      {"eth2Wei negative beyond 256 bits", [] { (void)eth2Wei("-1e80", 18); }},
      {"eth2Hex infinity", [] { (void)eth2Hex(std::numeric_limits<double>::infinity()); }},
  };
  for (const auto& c : cases) {
    EXPECT_ANY_THROW(c.run()) << c.operation;
  }
  // The loop has shown that this input throws; here the type and wording are pinned, since the
  // message is what the log shows when QML makes the same call. Another exception type would pass
  // the catch and fail the test.
  try {
    (void)hex2Ascii("0x616");
  } catch (const std::invalid_argument& failure) {
    EXPECT_STREQ(failure.what(), "hex string must have even length");
  }
}

TEST(UtilsQrCode, EmptyTextGivesAVersionOneSymbolWithItsQuietZone) {
  // Even an empty text yields a full symbol, returned as a data URL with the SVG as plain text,
  // not base64.
  const std::string url = qrCode("");
  const std::string prefix = "data:image/svg+xml;utf8,<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  // Asserted, as the remaining checks look for pieces of the same document.
  ASSERT_EQ(url.substr(0, prefix.size()), prefix);
  EXPECT_NE(url.find("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                     "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"),
            std::string::npos);
  // A version one symbol has 21 modules a side; with a quiet zone of 2 on both edges that makes 21
  // + 2 * 2 = 25.
  EXPECT_NE(url.find("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                     "viewBox=\"0 0 25 25\" stroke=\"none\">"),
            std::string::npos);
  EXPECT_NE(url.find("<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>"), std::string::npos);
  // The top-left finder pattern starts at the quiet zone's edge.
  EXPECT_NE(url.find("<path d=\"M2,2h1v1h-1z M3,2h1v1h-1z"), std::string::npos);
  // Nothing may follow the path that holds the dark modules, so the white background drawn earlier
  // stays beneath it.
  EXPECT_TRUE(url.ends_with("\" fill=\"#000000\"/></svg>"));
}

TEST(UtilsQrCode, TextTooLongForVersionFortyFails) {
  // The largest symbol, version 40, holds at most 2953 bytes, so 5000 fit at no error correction
  // level.
  EXPECT_THROW((void)generateQRCodeSVG(std::string(5000, 'x'), 2), std::invalid_argument);
}

TEST(UtilsTextFile, WritesThenReadsBackAndReportsFailures) {
  test::TempDir folder;
  const std::string path = (folder.path() / "note.txt").string();
  ASSERT_TRUE(writeTextFile(path, "first\nline"));
  EXPECT_EQ(readTextFile(path), "first\nline");
  // A shorter text over a longer one: the file is replaced, neither appended to nor left with the
  // old tail.
  ASSERT_TRUE(writeTextFile(path, "x"));
  EXPECT_EQ(readTextFile(path), "x");
  // A missing file reads as "" without an exception, so that answer alone does not tell a caller
  // whether the file exists.
  EXPECT_EQ(readTextFile((folder.path() / "missing.txt").string()), "");
  // Missing parent folders are not created; the failure comes back as false.
  EXPECT_FALSE(writeTextFile((folder.path() / "no-such-folder" / "a.txt").string(), "x"));
}

}  // namespace
}  // namespace velkor::global::utils
