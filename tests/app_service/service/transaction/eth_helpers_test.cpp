// Transaction data, its JSON dialect, contract calls, input checks and the
// token-amount text of a hex balance.
#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_service/service/ens/utils.h"
#include "app_service/service/eth/contract_methods.h"
#include "app_service/service/eth/number_text.h"
#include "app_service/service/eth/transaction_data_dto.h"
#include "app_service/service/eth/utils.h"
#include "app_service/service/transaction/transaction_builder.h"
#include "codecs/conversion.h"

namespace velkor::eth {
namespace {

using ens::EnsUtils;

const codecs::Address kFrom = common::parseAddress("0x00000000000000000000000000000000000000a1");
const codecs::Address kTo = common::parseAddress("0x00000000000000000000000000000000000000b2");

// Switches the whole process to a locale with a decimal comma and restores the old one at the end
// of the scope. If the system lacks that locale, setlocale changes nothing and the test runs in
// the current one.
class GermanLocale {
 public:
  GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    (void)std::setlocale(LC_ALL, "de_DE.UTF-8");
  }
  ~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

 private:
  // A copy and not the pointer: the text setlocale returns may be overwritten by the next call,
  // which the constructor makes at once.
  std::string previous_;
};

TEST(TransactionData, TheBackendDialect) {
  // Must stand before the cases, because building them already parses fees such as "1.5", where a
  // locale-dependent parser would stop at the point.
  const GermanLocale german;
  struct Case {
    const char* name;
    TransactionDataDto tx;
    const char* expected;
  };
  // Gas is rounded, so "21000.6" gives 0x5209, which is 21001. Fees are given in gwei and written
  // in wei: "20" becomes 20000000000, or 0x4A817C800. Gas and gasPrice use upper-case hex digits,
  // the two 1559 fees lower-case ones. The priority fee comes before the cap in the arguments, but
  // the cap comes first in the JSON. Blank fees and gas are left out entirely.
  const std::vector<Case> cases{
      {"Legacy", transaction::buildTransaction(kFrom, 0, "21000", "20", false, "", ""),
       R"({"from":"0x00000000000000000000000000000000000000a1","type":"0x00","gas":"0x5208",)"
       R"("gasPrice":"0x4A817C800","value":"0x0","data":"","input":""})"},
      {"Eip1559", transaction::buildTransaction(kFrom, 1, "21000.6", "", true, "2", "1.5", "0x"),
       R"({"from":"0x00000000000000000000000000000000000000a1","type":"0x02","gas":"0x5209",)"
       R"("maxFeePerGas":"0x59682f00","maxPriorityFeePerGas":"0x77359400","value":"0x1",)"
       R"("data":"0x","input":""})"},
      {"PriorityOnly", transaction::buildTransaction(kFrom, 0, "", "", true, "2", " "),
       R"({"from":"0x00000000000000000000000000000000000000a1","type":"0x02",)"
       R"("maxPriorityFeePerGas":"0x77359400","value":"0x0","data":"","input":""})"},
      {"NoFees", transaction::buildTransaction(kFrom, 0, "", "", true, "", ""),
       R"({"from":"0x00000000000000000000000000000000000000a1","type":"0x02","value":"0x0",)"
       R"("data":"","input":""})"},
      {"Token",
       transaction::buildTokenTransaction(kFrom, kTo, "90000", "1.000000001", false, "", ""),
       R"({"from":"0x00000000000000000000000000000000000000a1","type":"0x00",)"
       R"("to":"0x00000000000000000000000000000000000000b2","gas":"0x15F90",)"
       R"("gasPrice":"0x3B9ACA01","value":"0x0","data":"","input":""})"},
      {"Default", TransactionDataDto{},
       R"({"from":"0x0000000000000000000000000000000000000000","type":"","data":"","input":""})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toJson(c.tx).dump(), c.expected);
  }
  // Optional fields appear only once they are set, after the fixed ones. Nonce and chain id are
  // plain numbers, while the amount is hex text: 255 becomes "0xff".
  TransactionDataDto bridge;
  bridge.chainID = 10;
  bridge.symbol = "DAI";
  bridge.recipient = kTo;
  bridge.amount = codecs::UInt256(255);
  bridge.bonderFee = "0";
  bridge.nonce = 3;
  EXPECT_EQ(toJson(bridge).dump(),
            R"({"from":"0x0000000000000000000000000000000000000000","type":"","data":"",)"
            R"("input":"","nonce":3,"chainId":10,"symbol":"DAI",)"
            R"("recipient":"0x00000000000000000000000000000000000000b2","amount":"0xff",)"
            R"("bonderFee":"0"})");
}

TEST(TransactionData, FeesThatDoNotReadOrFitFail) {
  EXPECT_THROW((void)transaction::buildTransaction(kFrom, 0, "abc", "", false, "", ""),
               std::invalid_argument);
  // A comma is not accepted as a decimal separator; the text is refused and not read as 1.
  EXPECT_THROW((void)transaction::buildTransaction(kFrom, 0, "1", "1,5", false, "", ""),
               std::invalid_argument);
  // 2^63 wei and more is no gas price; it is refused rather than cut.
  EXPECT_THROW(
      (void)transaction::buildTransaction(kFrom, 0, "1", "9223372036.854775808", false, "", ""),
      std::out_of_range);
  // One wei below the limit must come through exactly. A double has 53 bits of precision and would
  // round this value up to 2^63, so the conversion cannot go through one.
  EXPECT_EQ(
      *transaction::buildTransaction(kFrom, 0, "1", "9223372036.854775807", false, "", "").gasPrice,
      9223372036854775807LL);
}

// A selector is the first four bytes of the Keccak-256 hash of the signature, written as eight hex
// digits. The signature text must therefore match to the character; a space after the comma would
// give another selector.
TEST(ContractCalls, SelectorsAndCallData) {
  EXPECT_EQ(encodeproc("transfer(address,uint256)"), "a9059cbb");
  EXPECT_EQ(encodeproc("approve(address,uint256)"), "095ea7b3");
  const auto methods = erc20ContractMethods();
  EXPECT_EQ(methods.size(), 11u);
  EXPECT_EQ(methods.at("approveAndCall").signature, "approveAndCall(address,uint256,bytes)");
  // Each argument fills a word of 64 hex digits, padded on the left: 24 zeros before the 40 digits
  // of the address, 63 before the 1. With "0x" and the selector that makes 2 + 8 + 64 + 64 = 138
  // characters.
  const std::string data = encodeAbi(methods.at("transfer"), TransferCall{kTo, 1});
  EXPECT_EQ(data, "0xa9059cbb" + std::string(24, '0') + "00000000000000000000000000000000000000b2" +
                      std::string(63, '0') + "1");
  EXPECT_EQ(data.size(), 138u);
  const std::string approve =
      encodeAbi(methods.at("approve"), ApproveCall{kTo, codecs::UInt256("1100000000000000000")});
  EXPECT_EQ(approve.substr(0, 10), "0x095ea7b3");
  // The second argument starts at 10 + 64 = 74, after the prefix, the selector and the address
  // word.
  EXPECT_EQ(approve.substr(74), "0000000000000000000000000000000000000000000000000f43fc2c04ee0000");
}

// Each case breaks one rule, except BothAddressesBad, which breaks two and must report the sender
// alone.
TEST(ValidateTransactionInput, ChecksInOrderAndStopsAtTheFirstFailure) {
  const std::string a = "0x00000000000000000000000000000000000000a1";
  const std::string b = "0x00000000000000000000000000000000000000b2";
  struct Case {
    const char* name;
    std::vector<std::string> in;  // from, to, asset, value, gas, gasPrice, data, prio, cap, uuid
    bool eip1559;
    const char* error;  // "" for valid
  };
  // With eip1559 set, a gas price is still fine by itself and is refused only beside a cap. An
  // empty asset passes, while the zero address is well formed but refused with its own message.
  // "0x123" fails for its odd number of digits, yet a bare "0X" counts as empty data. For "x" the
  // error of the number reader comes through unchanged.
  const std::vector<Case> cases{
      {.name = "Valid",
       .in = {a, b, "", "1", "21000", "10", "", "", "", "u"},
       .eip1559 = false,
       .error = ""},
      {.name = "BothAddressesBad",
       .in = {"0x1", "0x2", "", "1", "21000", "10", "", "", "", "u"},
       .eip1559 = false,
       .error = "from_addr is not a valid ETH address"},
      {.name = "To",
       .in = {a, "0xzz", "", "1", "21000", "10", "", "", "", "u"},
       .eip1559 = false,
       .error = "to_addr is not a valid ETH address"},
      {.name = "Value",
       .in = {a, b, "", "-1", "21000", "10", "", "", "", "u"},
       .eip1559 = false,
       .error = "value should be a number >= 0"},
      {.name = "Gas",
       .in = {a, b, "", "1", "0", "10", "", "", "", "u"},
       .eip1559 = false,
       .error = "gas should be a number > 0"},
      {.name = "GasPriceWithCaps",
       .in = {a, b, "", "1", "21000", "10", "", "1", "", "u"},
       .eip1559 = true,
       .error = "gasPrice can't be used with maxPriorityFeePerGas and maxFeePerGas"},
      {.name = "GasPriceAlone1559",
       .in = {a, b, "", "1", "21000", "10", "", "", "", "u"},
       .eip1559 = true,
       .error = ""},
      {.name = "Priority",
       .in = {a, b, "", "1", "21000", "", "", "0", "2", "u"},
       .eip1559 = true,
       .error = "maxPriorityFeePerGas should be a number > 0"},
      {.name = "Cap",
       .in = {a, b, "", "1", "21000", "", "", "1", "0", "u"},
       .eip1559 = true,
       .error = "maxFeePerGas should be a number > 0"},
      {.name = "Legacy",
       .in = {a, b, "", "1", "21000", "0", "", "", "", "u"},
       .eip1559 = false,
       .error = "gasPrice should be a number > 0"},
      {.name = "Uuid",
       .in = {a, b, "", "1", "21000", "10", "", "", "", "  "},
       .eip1559 = false,
       .error = "uuid is required"},
      {.name = "Asset",
       .in = {a, b, "0x12", "1", "21000", "10", "", "", "", "u"},
       .eip1559 = false,
       .error = "assetAddress is not a valid ETH address"},
      {.name = "ZeroAsset",
       .in = {a, b, "0x0000000000000000000000000000000000000000", "1", "21000", "10", "", "", "",
              "u"},
       .eip1559 = false,
       .error = "assetAddress requires a valid token address"},
      {.name = "Data",
       .in = {a, b, "", "1", "21000", "10", "0x123", "", "", "u"},
       .eip1559 = false,
       .error = "data should contain a valid hex string"},
      {.name = "EmptyHexData",
       .in = {a, b, "", "1", "21000", "10", "0X", "", "", "u"},
       .eip1559 = false,
       .error = ""},
      {.name = "NotANumber",
       .in = {a, b, "", "x", "21000", "10", "", "", "", "u"},
       .eip1559 = false,
       .error = "invalid float: x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& v = c.in;
    try {
      EthUtils::validateTransactionInput(v[0], v[1], v[2], v[3], v[4], v[5], v[6], c.eip1559, v[7],
                                         v[8], v[9]);
      // Reached only when nothing was thrown, so a case that expects an error fails here instead
      // of passing silently.
      EXPECT_STREQ(c.error, "");
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

// Typed and computed numbers: blanks around them are allowed, one sign at
// most, and nothing else beside the digits.
TEST(NumberText, ReadsOneNumberWithOneSignAtMost) {
  EXPECT_DOUBLE_EQ(readFloat(" +2.5 "), 2.5);
  EXPECT_DOUBLE_EQ(readFloat("-1e3"), -1000.0);
  EXPECT_EQ(readInteger("\t+21000\n"), 21000);
  EXPECT_EQ(readInteger("-7"), -7);
  // "0x10" is refused although the C library's strtod would read it as 16, and "1e999" is an error
  // and not infinity. Blanks may surround the number but not separate the sign from its digits, as
  // in "+ 1".
  for (const std::string bad :
       {"", " ", "+", "-", "+-1", "-+1", "--1", "++1", "+ 1", "1 2", "1x", "0x10", "1e999"}) {
    try {
      (void)readFloat(bad);
      ADD_FAILURE() << "read as a float: '" << bad << "'";
    } catch (const std::invalid_argument& e) {
      // The message repeats the input as given, blanks included.
      EXPECT_EQ(std::string(e.what()), "invalid float: " + bad);
    }
  }
  // "1.5" and "1e3" are good floats but no integers. The last text is beyond the 64-bit range,
  // whose upper end is about 9.2e18, and is refused instead of wrapping round.
  for (const std::string bad :
       {"", "+", "+-1", "-+1", "--1", "++1", "1.5", "1e3", "0x10", "99999999999999999999"}) {
    try {
      (void)readInteger(bad);
      ADD_FAILURE() << "read as an integer: '" << bad << "'";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), "invalid integer: " + bad);
    }
  }
}

// The decimals say how far the point moves left: 0x1 with 2 decimals is "0.01". A fraction is
// written at full length, so 1.5 coins keep all 18 places, while a whole result has no point at
// all. The "0x" prefix may be missing.
TEST(Hex2Token, DecimalTextOfHexBalances) {
  struct Case {
    const char* hex;
    std::int64_t decimals;
    const char* expected;
  };
  for (const Case& c :
       {Case{"0x0", 18, "0"}, Case{"0x14d1120d7b160000", 18, "1.500000000000000000"},
        Case{"0x10", 0, "16"}, Case{"0x1", 2, "0.01"}, Case{"de0b6b3a7640000", 18, "1"}}) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(EnsUtils::hex2Token(c.hex, c.decimals), c.expected);
  }
  EXPECT_THROW((void)EnsUtils::hex2Token("0x1g", 2), std::invalid_argument);
}

TEST(TextAndListHelpers, LeadingZerosUniquenessAndDeduplication) {
  // Text made up of zeros keeps one of them, so a number never turns into empty text; empty input
  // stays empty.
  EXPECT_EQ(EthUtils::stripLeadingZeros("0000"), "0");
  EXPECT_EQ(EthUtils::stripLeadingZeros("00A1"), "A1");
  EXPECT_EQ(EthUtils::stripLeadingZeros(""), "");
  std::vector<std::string> seen;
  // The check also records: the first call adds "a" to the list, which is why the same call then
  // returns false.
  EXPECT_TRUE(EthUtils::isUnique("a", seen));
  EXPECT_FALSE(EthUtils::isUnique("a", seen));
  struct Row {
    std::string key;
    int position;
  };
  std::vector<Row> rows{{"a", 0}, {"b", 1}, {"a", 2}, {"c", 3}, {"b", 4}};
  // Works in place, keeping the first row of each key and the order of the rest. The rows at
  // positions 2 and 4 repeat "a" and "b" and go; 0, 1 and 3 stay.
  EthUtils::deduplicate(rows, [](const Row& r) { return r.key; });
  // Stops the test on a wrong size, because the checks below index the rows directly.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].position, 0);
  EXPECT_EQ(rows[1].position, 1);
  EXPECT_EQ(rows[2].position, 3);
}

}  // namespace
}  // namespace velkor::eth
