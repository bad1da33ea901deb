#include "app/modules/main/chat_section/criterion_amount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor::chat_section::test {
namespace {

using Json = nlohmann::ordered_json;

TEST(CriterionAmountTest, SixteenFractionDigitsFromTheTypedDecimal) {
  struct Case {
    const char* typed;  // the JSON the permission editor sends
    const char* sent;
  };
  const std::vector<Case> cases = {
      {"1.5", "1.5000000000000000"},
      {"0", "0.0000000000000000"},
      {"2", "2.0000000000000000"},
      {"1.1", "1.1000000000000000"},  // not 1.1000000000000001
      {"0.1", "0.1000000000000000"},
      {"123456789.123", "123456789.1230000000000000"},
      {"1e-7", "0.0000001000000000"},
      {"1.25e3", "1250.0000000000000000"},
      {"1e20", "100000000000000000000.0000000000000000"},
      {"-2.5", "-2.5000000000000000"},
      {"18446744073709551615", "18446744073709551615.0000000000000000"},
      {"0.12345678901234567", "0.1234567890123457"},
      {"9.99999999999999999", "10.0000000000000000"},
      {"null", "0.0000000000000000"},
      {"true", "0.0000000000000000"},
      // A decimal text is taken digit for digit, beyond what a double holds.
      {"\"3\"", "3.0000000000000000"},
      {"\"123456789012345678901.0000000000000001\"", "123456789012345678901.0000000000000001"},
      {"\"0.5\"", "0.5000000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(criterionAmountText(Json::parse(c.typed)), c.sent) << c.typed;
  }
}

TEST(CriterionAmountTest, ATextThatIsNoPlainDecimalIsNoAmount) {
  // Each would otherwise go out as another amount, 0 among them: a gate
  // anyone passes.
  for (const char* typed : {"\"\"", "\"1,5\"", "\"-1\"", "\"1e3\"", "\" 1\"", "\"1.\"", "\".5\"",
                            "\"0.12345678901234567\""}) {
    EXPECT_EQ(criterionAmountText(Json::parse(typed)), std::nullopt) << typed;
  }
}

}  // namespace
}  // namespace velkor::chat_section::test
