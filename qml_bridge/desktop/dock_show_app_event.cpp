/*
 * Watches application state changes and shows the main window when one active state directly
 * follows another. Other events, and a repeat without a main window, go on to the base filter.
 */
#include "desktop/dock_show_app_event.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "desktop/main_window_lookup.h"

namespace Velkor {

DockShowAppEvent::DockShowAppEvent(QQmlApplicationEngine* engine, QObject* parent)
    : QObject(parent), engine_(engine) {}

bool DockShowAppEvent::eventFilter(QObject* watched, QEvent* event) {
  if (event != nullptr && event->type() == QEvent::ApplicationStateChange) {
    const Qt::ApplicationState state =
        static_cast<QApplicationStateChangeEvent*>(event)->applicationState();
    // Inactive then active only updates the stored state. Active then active restores the window,
    // and the early return is fine because the stored state is already active.
    if (previousState_ == Qt::ApplicationActive && state == Qt::ApplicationActive) {
      if (QQuickWindow* window = findMainWindow(engine_.data())) {
        window->setVisible(true);
        window->showNormal();
        return true;
      }
    }
    previousState_ = state;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace Velkor
