#pragma once

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QVariant>
#include <string>
#include <utility>
#include <vector>

#include "qml_bridge/logic/q_variant.h"

namespace velkor::test {

// Evaluates one JavaScript expression in a fresh QML engine whose root
// context holds the given bridged objects under their names, the way the
// screens reach them. Answers the value, or an invalid variant (and the error
// text) when the expression fails.
struct QmlResult {
  ::QVariant value;
  std::string error;
};

inline QmlResult evaluateQml(
    const std::string& expression,
    const std::vector<std::pair<std::string, const qml::QVariant*>>& names) {
  QQmlEngine engine;
  for (const auto& [name, variant] : names) {
    // The logic's variant handle is a heap Qt variant.
    engine.rootContext()->setContextProperty(QString::fromStdString(name),
                                             *reinterpret_cast<const ::QVariant*>(variant->vptr()));
  }
  QQmlExpression qmlExpression(engine.rootContext(), nullptr, QString::fromStdString(expression));
  QmlResult result;
  result.value = qmlExpression.evaluate();
  if (qmlExpression.hasError()) result.error = qmlExpression.error().toString().toStdString();
  return result;
}

}  // namespace velkor::test
