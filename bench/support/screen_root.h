#pragma once

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <cstdio>
#include <cstdlib>

namespace velkor::bench {

// The root item `component` begins to make in `context`, for the caller to
// set its properties and complete; a screen that does not load ends the
// bench with Qt's words, since nothing it would time exists.
inline QQuickItem* beginScreen(QQmlComponent& component, QQmlContext* context) {
  auto* root = qobject_cast<QQuickItem*>(component.beginCreate(context));
  if (root == nullptr) {
    for (const QQmlError& e : component.errors())
      std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
    std::abort();
  }
  return root;
}

}  // namespace velkor::bench
