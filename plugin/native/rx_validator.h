#pragma once

#include <QRegularExpression>
#include <QValidator>

// A validator whose regular expression must match the whole input, with
// Intermediate for input that can still become valid. GUI thread only.
class RXValidator : public QValidator {
  Q_OBJECT
  Q_PROPERTY(QRegularExpression regularExpression READ regularExpression WRITE setRegularExpression
                 NOTIFY regularExpressionChanged)

 public:
  explicit RXValidator(QObject* parent = nullptr);

  // The stored expression: anchored, with Unicode character classes.
  [[nodiscard]] QRegularExpression regularExpression() const { return expression_; }
  void setRegularExpression(const QRegularExpression& expression);

  Q_INVOKABLE bool test(const QString& input) const;
  State validate(QString& input, int& pos) const override;

 signals:
  void regularExpressionChanged(const QRegularExpression& re);

 private:
  QRegularExpression expression_;
};
