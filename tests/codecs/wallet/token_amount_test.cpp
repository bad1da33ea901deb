/*
 * Checks that token amounts keep each decimal digit from text through sums, comparisons and
 * balance parsing. A table drives the parser and feeds accepted values back through the formatter,
 * so both must agree on one normal form. The later tests build on that parser: one adds and
 * compares parsed amounts where doubles would round, the other reads balances from JSON and sums
 * them over chosen chains.
 */
#include "codecs/wallet/token_amount.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "codecs/wallet/balance_dto.h"
#include "codecs/wallet/wallet_token_dto.h"

namespace velkor::wallet_account {
namespace {

TEST(TokenAmountTest, ReadsDecimalAndScientificTextsExactly) {
  struct Case {
    const char* text;
    std::optional<std::string> expected;
  };
  // Accepted texts come back normalised: "007.0" loses its outer zeros and "1.5E+2" is written out
  // as 150. The upper bound is 2^256 - 1, so 1e77 fits while 1e78 and 2^256 itself give nullopt.
  const Case cases[] = {
      {"1.1", "1.1"},
      {"0.000000000000000000000001", "0.000000000000000000000001"},
      {"1.000000000000000000000001", "1.000000000000000000000001"},
      {"3", "3"},
      {"1.50", "1.5"},
      {"007.0", "7"},
      {"0.0", "0"},
      {".5", "0.5"},
      {"1.", "1"},
      {"2e-3", "0.002"},
      {"1.5E+2", "150"},
      {"1e77", "100000000000000000000000000000000000000000000000000000000000000000000000000000"},
      {"115792089237316195423570985008687907853269984665640564039457584007913129639935",
       "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
      {"115792089237316195423570985008687907853269984665640564039457584007913129639936",
       std::nullopt},
      {"1e78", std::nullopt},
      {"1e-78", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1.5x", std::nullopt},
      {"1.2.3", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"1e", std::nullopt},
      {"0x10", std::nullopt},
      // One sign at most in the exponent.
      {"1e+-5", std::nullopt},
      {"1e-+5", std::nullopt},
      {"1e--5", std::nullopt},
      {"1e++5", std::nullopt},
      {"1e+", std::nullopt},
      {"1e-", std::nullopt},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.text);
    const auto amount = parseTokenAmount(item.text);
    // Stops the test on a mismatch, so the expected text is dereferenced below only when there is
    // one.
    ASSERT_EQ(amount.has_value(), item.expected.has_value());
    if (amount) {
      EXPECT_EQ(toText(*amount), *item.expected);
    }
  }
}

TEST(TokenAmountTest, SumsAndComparesExactlyWhereDoublesDoNot) {
  const auto a = *parseTokenAmount("0.1");
  const auto b = *parseTokenAmount("0.2");
  EXPECT_EQ(toText(add(a, b)), "0.3");
  EXPECT_NE(0.1 + 0.2, 0.3);
  // Equality goes by value, not by how many decimals were written: 0.3 equals "0.30".
  EXPECT_EQ(compare(add(a, b), *parseTokenAmount("0.30")), std::strong_ordering::equal);
  // The difference is far below a double's spacing near 1, about 2.2e-16, so doubles would call
  // these equal.
  EXPECT_EQ(compare(*parseTokenAmount("1.000000000000000000000001"), *parseTokenAmount("1")),
            std::strong_ordering::greater);
  EXPECT_DOUBLE_EQ(toDouble(*parseTokenAmount("1.1")), 1.1);
  const auto max = *parseTokenAmount(
      "115792089237316195423570985008687907853269984665640564039457584007913129639935");
  // The sum would be 2^256, one past the largest amount; it must throw rather than wrap to 0.
  EXPECT_THROW((void)add(max, *parseTokenAmount("1")), std::overflow_error);
}

TEST(TokenAmountTest, BalancesKeepTheirExactAmountAndSumExactlyOverChains) {
  const auto token = toWalletTokenDto(nlohmann::ordered_json::parse(R"({"symbol": "ETH",
      "balancesPerChain": {"1": {"balance": "0.1"}, "10": {"balance": "0.2"},
                           "42161": {"balance": "0.000000000000000000000001"}}})"));
  EXPECT_EQ(toText(token.balancesPerChain.at(42161).amount), "0.000000000000000000000001");
  // Chain 42161 is not asked for, so its tiny balance must not show up as a tail on 0.3.
  EXPECT_EQ(toText(getAmount(token, {1, 10})), "0.3");
  EXPECT_DOUBLE_EQ(getBalance(token, {1, 10}), 0.3);
  EXPECT_TRUE(getVisibleForNetworkWithPositiveBalance(token, {42161}));
  // Text the parser answers with nullopt surfaces here as an exception.
  EXPECT_THROW((void)toBalanceDto(nlohmann::ordered_json{{"balance", "-1"}}),
               std::invalid_argument);
}

}  // namespace
}  // namespace velkor::wallet_account
