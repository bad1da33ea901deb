/*
 * Checks RXValidator both as a QValidator, with its three states and cursor position, and through
 * its plain yes-or-no test method. The tests cover a new validator, a fixed-length pattern, the
 * form in which an expression is stored along with the signals sent, and an explicitly empty
 * pattern.
 */
#include "native/rx_validator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <vector>

namespace {

struct Case {
  const char* input;
  QValidator::State state;
  int pos;  // after validate, starting from 0
};

// validate takes its text by reference and may change it, so it works on a copy; pos restarts at 0
// so that a moved position is seen.
QValidator::State check(const RXValidator& validator, const QString& input, int* pos) {
  QString text = input;
  *pos = 0;
  return validator.validate(text, *pos);
}

TEST(RXValidatorTest, NewValidatorAcceptsEverythingIncludingEmpty) {
  const RXValidator validator;
  for (const char* input : {"", "anything", "123"}) {
    int pos = 0;
    EXPECT_EQ(check(validator, QString::fromUtf8(input), &pos), QValidator::Acceptable) << input;
    EXPECT_TRUE(validator.test(QString::fromUtf8(input)));
  }
}

TEST(RXValidatorTest, ThreeDigitsTable) {
  RXValidator validator;
  validator.setRegularExpression(QRegularExpression(QStringLiteral("\\d{3}")));
  // A beginning that could still grow into a match is Intermediate and leaves pos alone. Invalid
  // input moves pos to its end: "12a" gives 3 and "1234" gives 4.
  const std::vector<Case> cases = {
      {"", QValidator::Intermediate, 0},  {"12", QValidator::Intermediate, 0},
      {"123", QValidator::Acceptable, 0}, {"12a", QValidator::Invalid, 3},
      {"1234", QValidator::Invalid, 4},   {"a", QValidator::Invalid, 1},
  };
  for (const Case& c : cases) {
    int pos = 0;
    EXPECT_EQ(check(validator, QString::fromUtf8(c.input), &pos), c.state) << c.input;
    EXPECT_EQ(pos, c.pos) << c.input;
    EXPECT_EQ(validator.test(QString::fromUtf8(c.input)), c.state == QValidator::Acceptable)
        << c.input;
  }
}

TEST(RXValidatorTest, StoresTheAnchoredUnicodeFormAndSignalsInOrder) {
  RXValidator validator;
  QStringList order;
  QObject::connect(&validator, &RXValidator::regularExpressionChanged,
                   [&](const QRegularExpression& re) {
                     order << QStringLiteral("regularExpressionChanged:") + re.pattern();
                   });
  QObject::connect(&validator, &QValidator::changed, [&] { order << QStringLiteral("changed"); });

  validator.setRegularExpression(QRegularExpression(QStringLiteral("\\w+")));
  // The wrapping makes the whole input match, and the group keeps an alternation such as a|b
  // inside both anchors.
  EXPECT_EQ(validator.regularExpression().pattern(), QStringLiteral("\\A(?:\\w+)\\z"));
  EXPECT_TRUE(validator.regularExpression().patternOptions().testFlag(
      QRegularExpression::UseUnicodePropertiesOption));
  EXPECT_EQ(order, (QStringList{QStringLiteral("regularExpressionChanged:\\A(?:\\w+)\\z"),
                                QStringLiteral("changed")}));
  // ü and ß count as word characters only with the Unicode option.
  EXPECT_TRUE(validator.test(QStringLiteral("grüße")));

  // The stored expression set again changes nothing.
  order.clear();
  // Wrapping the stored pattern a second time would make it differ and signal again.
  validator.setRegularExpression(validator.regularExpression());
  EXPECT_TRUE(order.isEmpty());
}

TEST(RXValidatorTest, ExplicitEmptyPatternAcceptsOnlyEmptyInput) {
  RXValidator validator;
  // The option makes this unequal to a default-constructed expression, though both patterns are
  // empty; a new validator accepts everything, this one only empty input.
  validator.setRegularExpression(
      QRegularExpression(QString(), QRegularExpression::CaseInsensitiveOption));
  int pos = 0;
  EXPECT_EQ(check(validator, QString(), &pos), QValidator::Acceptable);
  EXPECT_EQ(check(validator, QStringLiteral("x"), &pos), QValidator::Invalid);
  EXPECT_EQ(pos, 1);
}

}  // namespace
