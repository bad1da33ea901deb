/*
 * Judges input against an expression that is anchored once, when it is set, so validate() needs no
 * length check of its own.
 */
#include "native/rx_validator.h"

RXValidator::RXValidator(QObject* parent) : QValidator(parent) {}

void RXValidator::setRegularExpression(const QRegularExpression& expression) {
  // Compared with the stored, anchored form: writing back what regularExpression() returned does
  // not anchor it twice.
  if (expression == expression_) {
    return;
  }
  expression_ = expression;
  expression_.setPatternOptions(expression_.patternOptions() |
                                QRegularExpression::UseUnicodePropertiesOption);
  expression_.setPattern(QRegularExpression::anchoredPattern(expression_.pattern()));
  emit regularExpressionChanged(expression_);
  emit changed();
}

bool RXValidator::test(const QString& input) const {
  QString text = input;
  int pos = 0;
  return validate(text, pos) == Acceptable;
}

QValidator::State RXValidator::validate(QString& input, int& pos) const {
  // A validator without an expression yet accepts everything.
  if (expression_.pattern().isEmpty()) {
    return Acceptable;
  }
  // With \d{3}, "123" is Acceptable, "12" matches partially and is Intermediate, and "1a" is
  // Invalid.
  const QRegularExpressionMatch match =
      expression_.match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
  if (match.hasMatch()) {
    return Acceptable;
  }
  if (input.isEmpty() || match.hasPartialMatch()) {
    return Intermediate;
  }
  pos = input.size();
  return Invalid;
}
