#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor::mondrel_popup::test {
namespace {

using Flag = PredefinedMondrelData;

struct UpdateCase {
  const char* text;
  Flag flag;
  bool add;
  const char* expected;
};

TEST(PredefinedMondrelDataTest, UpdateReadsTheTextAsANumberOrStartsOver) {
  const UpdateCase cases[] = {
      {"", Flag::PasswordRejected, true, "8"},
      {"8", Flag::PasswordRejected, true, "8"},
      {"10", Flag::KeyPairUnavailable, false, "8"},
      {"8", Flag::PasswordRejected, false, "0"},
      {"", Flag::PasswordRejected, false, ""},
      {"abc", Flag::SeedPhraseRejected, true, "4"},
      {"12abc", Flag::CardConnectionError, true, "13"},
      {"1_0", Flag::CardConnectionError, true, "11"},
      {"+4", Flag::CardConnectionError, true, "5"},
      // A leading blank is no number.
      {" 4", Flag::CardConnectionError, true, "1"},
      {"99999999999999999999", Flag::CopySourceRead, true, "256"},
      {"99999999999999999999", Flag::CopySourceRead, false, ""},
      {"-1", Flag::CopySourceRead, false, "-257"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(updatePredefinedMondrelData(c.text, c.flag, c.add), c.expected)
        << "'" << c.text << "' " << static_cast<int>(c.flag) << " " << c.add;
  }
}

TEST(PredefinedMondrelDataTest, TestAndExtract) {
  EXPECT_TRUE(isPredefinedMondrelDataFlagSet("264", Flag::CopySourceRead));
  EXPECT_FALSE(isPredefinedMondrelDataFlagSet("8", Flag::CopySourceRead));
  EXPECT_FALSE(isPredefinedMondrelDataFlagSet("", Flag::CopySourceRead));
  EXPECT_FALSE(isPredefinedMondrelDataFlagSet("99999999999999999999", Flag::CardConnectionError));
  EXPECT_EQ(extractPredefinedMondrelDataToNumber("264"), 264);
  EXPECT_EQ(extractPredefinedMondrelDataToNumber("99999999999999999999"), 0);
  EXPECT_EQ(extractPredefinedMondrelDataToNumber("x"), 0);
  EXPECT_EQ(extractPredefinedMondrelDataToNumber("-9223372036854775808"),
            std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
