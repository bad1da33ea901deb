// The fee, fiat and price texts of the sticker purchase, and the access
// interface's base that fails for every operation.
#include "app/modules/main/stickers/purchase_amounts.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/modules/main/stickers/controller.h"
#include "app/modules/main/stickers/io_interface.h"

namespace velkor::stickers_module {
namespace {

std::string fee(const std::string& gwei, const std::string& limit) {
  const GasLimit parsed = leadingGasLimit(limit);
  if (!parsed.found) return "<no limit>";
  return feeInEth(gwei, parsed).value_or("<none>");
}

TEST(StickerPurchaseAmounts, FeeInEthIsExactFromTheDigits) {
  struct Case {
    const char* gwei;
    const char* limit;
    const char* expected;
  };
  const Case cases[] = {
      {"20", "21000", "0.000420000000000000"},
      {"20.123456789", "21000", "0.000422592592569000"},
      {"1.5", "100000", "0.000150000000000000"},
      {"1000", "1000000", "1.000000000000000000"},
      // Past nine places the price per gas rounds half up to a whole wei.
      {"0.0000000005", "1", "0.000000000000000001"},
      {"0.0000000004999", "1", "0.000000000000000000"},
      {"1.0000000015", "2", "0.000000002000000004"},
      // A double would lose the last wei of this price; the digits do not.
      {"12345678.123456789", "1", "0.012345678123456789"},
      {"2e1", "21000", "0.000420000000000000"},
      {"+20", "21000", "0.000420000000000000"},
      {"-3", "21000", "0.000000000000000000"},
      {"20", "-21000", "0.000000000000000000"},
      {"20", "21000abc", "0.000420000000000000"},
      {"20", "21_000", "0.000420000000000000"},
      {"20", "21__000", "0.000000420000000000"},  // stops at the double underscore
      {"20", "abc", "<no limit>"},
      {"20", "", "<no limit>"},
      {"20", "-", "<no limit>"},
      {"abc", "21000", "<none>"},
      {"20 gwei", "21000", "<none>"},
      {"", "21000", "<none>"},
      {"nan", "21000", "<none>"},
      {"20", "9223372036854775808", "<none>"},
      {"1e80", "1", "<none>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fee(c.gwei, c.limit), c.expected) << c.gwei << " / " << c.limit;
  }
}

TEST(StickerPurchaseAmounts, GasLimitsAtTheEdgesOfSixtyFourBits) {
  const GasLimit top = leadingGasLimit("9223372036854775807");
  EXPECT_TRUE(top.inRange);
  EXPECT_EQ(top.value, std::numeric_limits<std::int64_t>::max());
  const GasLimit bottom = leadingGasLimit("-9223372036854775808");
  EXPECT_TRUE(bottom.inRange);
  EXPECT_EQ(bottom.value, std::numeric_limits<std::int64_t>::min());
  const GasLimit beyond = leadingGasLimit("99999999999999999999");
  EXPECT_TRUE(beyond.found);
  EXPECT_FALSE(beyond.inRange);
}

// The screen rounds the fee once: the text keeps every digit of the double
// and no exponent, however small.
TEST(StickerPurchaseAmounts, FiatTextIsTheUnroundedDouble) {
  struct Case {
    const char* amount;
    double price;
    const char* expected;
  };
  // The screen's formatter drops the noise of the product.
  const Case cases[] = {{"0.000420000000000000", 2000, "0.8400000000000001"},
                        {"2.675", 1, "2.675"},
                        {"0.000000000000000001", 2, "0.000000000000000002"},
                        {"1", 1234.5, "1234.5"},
                        {"0", 3000, "0"},
                        {"abc", 2000, "0.00"},
                        {"1.5x", 2000, "0.00"},
                        {"inf", 2, "0.00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(fiatText(c.amount, c.price), c.expected) << c.amount;
  }
}

TEST(StickerPurchaseAmounts, PackPricesShowEighteenDecimals) {
  struct Case {
    codecs::UInt256 wei;
    const char* expected;
  };
  const Case cases[] = {{0, "0.000000000000000000"},
                        {1, "0.000000000000000001"},
                        {codecs::UInt256("10000000000000000000"), "10.000000000000000000"}};
  for (const auto& c : cases) EXPECT_EQ(StickersController::wei2Eth(c.wei), c.expected);
}

TEST(StickersInterfaceBase, EveryOperationFailsWithNoImplementation) {
  StickersInterface base;
  const std::vector<std::function<void()>> calls = {
      [&] { base.dispose(); },
      [&] { base.load(); },
      [&] { (void)base.isLoaded(); },
      [&] { base.loadRecentStickers(); },
      [&] { base.addRecentStickerToList({}); },
      [&] { (void)base.wei2Eth(1); },
      [&] { base.sendSticker("c", "", {}); },
      [&] { base.populateInstalledStickerPacks({}); },
      [&] { (void)base.getGasEthValue("1", "1"); },
      [&] { base.onUserAuthenticated("x"); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    try {
      calls[i]();
      ADD_FAILURE() << "call " << i << " did not fail";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "No implementation available") << i;
    }
  }
}

}  // namespace
}  // namespace velkor::stickers_module
