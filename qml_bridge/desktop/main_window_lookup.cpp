/*
 * Finds the main window by checking only the engine's first root object.
 */
#include "desktop/main_window_lookup.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace Velkor {

QQuickWindow* findMainWindow(QQmlApplicationEngine* engine) {
  if (engine == nullptr) {
    return nullptr;
  }
  const QList<QObject*> roots = engine->rootObjects();
  if (roots.isEmpty() || roots.first() == nullptr ||
      roots.first()->objectName() != QLatin1String("mainWindow")) {
    return nullptr;
  }
  // A root with the right name that is no QQuickWindow still gives null.
  return qobject_cast<QQuickWindow*>(roots.first());
}

}  // namespace Velkor
