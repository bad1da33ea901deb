/*
 * Turns palette change events into a call of the main window's QML function. Without a main window
 * the event goes on to the base filter.
 */
#include "desktop/os_theme_event.h"

#include <QEvent>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "desktop/main_window_lookup.h"

namespace Velkor {

OSThemeEvent::OSThemeEvent(QQmlApplicationEngine* engine, QObject* parent)
    : QObject(parent), engine_(engine) {}

bool OSThemeEvent::eventFilter(QObject* watched, QEvent* event) {
  if (event != nullptr && (event->type() == QEvent::ApplicationPaletteChange ||
                           event->type() == QEvent::PaletteChange)) {
    if (QQuickWindow* window = findMainWindow(engine_.data())) {
      // The function is found by name at run time, so renaming it in QML breaks this call without
      // a build error.
      QMetaObject::invokeMethod(window, "changeThemeFromOutside", Qt::AutoConnection);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace Velkor
