/*
 * Checks the card data flags, which are kept as bits in decimal text: changing one flag, testing
 * one flag and reading the whole number. Text without a usable number counts as no bits set, so
 * adding a flag then gives that flag alone and removing one gives empty text.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor::mondrel_popup::test {
namespace {

using Flag = PredefinedMondrelData;

// One call and its exact result text. Removing clears a single bit: "10" is 8 + 2, so taking out
// KeyPairUnavailable (2) leaves "8". When the last bit goes from a readable number the text is
// "0", not empty.
struct UpdateCase {
  const char* text;
  Flag flag;
  bool add;
  const char* expected;
};

TEST(PredefinedMondrelDataTest, UpdateReadsTheTextAsANumberOrStartsOver) {
  const UpdateCase cases[] = {
      {.text = "", .flag = Flag::PasswordRejected, .add = true, .expected = "8"},
      {.text = "8", .flag = Flag::PasswordRejected, .add = true, .expected = "8"},
      {.text = "10", .flag = Flag::KeyPairUnavailable, .add = false, .expected = "8"},
      {.text = "8", .flag = Flag::PasswordRejected, .add = false, .expected = "0"},
      {.text = "", .flag = Flag::PasswordRejected, .add = false, .expected = ""},
      {.text = "abc", .flag = Flag::SeedPhraseRejected, .add = true, .expected = "4"},
      {.text = "12abc", .flag = Flag::CardConnectionError, .add = true, .expected = "13"},
      {.text = "1_0", .flag = Flag::CardConnectionError, .add = true, .expected = "11"},
      {.text = "+4", .flag = Flag::CardConnectionError, .add = true, .expected = "5"},
      // A leading blank is no number.
      {.text = " 4", .flag = Flag::CardConnectionError, .add = true, .expected = "1"},
      {.text = "99999999999999999999",
       .flag = Flag::CopySourceRead,
       .add = true,
       .expected = "256"},
      {.text = "99999999999999999999", .flag = Flag::CopySourceRead, .add = false, .expected = ""},
      {.text = "-1", .flag = Flag::CopySourceRead, .add = false, .expected = "-257"},
  };
  for (const auto& c : cases) {
    // Text is compared, not numbers, because "" and "0" are different results.
    EXPECT_EQ(updatePredefinedMondrelData(c.text, c.flag, c.add), c.expected)
        << "'" << c.text << "' " << static_cast<int>(c.flag) << " " << c.add;
  }
}

TEST(PredefinedMondrelDataTest, TestAndExtract) {
  // 264 is 256 + 8, so CopySourceRead (256) is set here and missing from plain "8".
  EXPECT_TRUE(isPredefinedMondrelDataFlagSet("264", Flag::CopySourceRead));
  EXPECT_FALSE(isPredefinedMondrelDataFlagSet("8", Flag::CopySourceRead));
  EXPECT_FALSE(isPredefinedMondrelDataFlagSet("", Flag::CopySourceRead));
  EXPECT_FALSE(isPredefinedMondrelDataFlagSet("99999999999999999999", Flag::CardConnectionError));
  EXPECT_EQ(extractPredefinedMondrelDataToNumber("264"), 264);
  EXPECT_EQ(extractPredefinedMondrelDataToNumber("99999999999999999999"), 0);
  EXPECT_EQ(extractPredefinedMondrelDataToNumber("x"), 0);
  // The lowest 64-bit value still fits, so it must not be taken for an overflow and read as 0.
  EXPECT_EQ(extractPredefinedMondrelDataToNumber("-9223372036854775808"),
            std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
