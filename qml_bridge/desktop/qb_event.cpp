// Flat functions of the application-wide event filters and the main window.
#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "desktop/dock_show_app_event.h"
#include "desktop/flat_handle.h"
#include "desktop/main_window_lookup.h"
#include "desktop/os_theme_event.h"
#include "desktop/url_scheme_event.h"
#include "qml_bridge/desktop/qb_desktop.h"

namespace {

QQmlApplicationEngine* engineOf(void* engine) {
  return engine == nullptr ? nullptr
                           : qobject_cast<QQmlApplicationEngine*>(static_cast<QObject*>(engine));
}

bool isFilter(QObject* object) {
  return qobject_cast<Velkor::UrlSchemeEvent*>(object) != nullptr ||
         qobject_cast<Velkor::DockShowAppEvent*>(object) != nullptr ||
         qobject_cast<Velkor::OSThemeEvent*>(object) != nullptr;
}

}  // namespace

extern "C" {

QbObject* qb_event_create_urlSchemeEvent(void) {
  return Velkor::toHandle(new Velkor::UrlSchemeEvent());
}

QbObject* qb_event_create_showAppEvent(void* engine) {
  return Velkor::toHandle(new Velkor::DockShowAppEvent(engineOf(engine)));
}

QbObject* qb_event_create_osThemeEvent(void* engine) {
  return Velkor::toHandle(new Velkor::OSThemeEvent(engineOf(engine)));
}

void qb_event_delete(QbObject* handle) {
  QObject* filter = Velkor::fromHandle<QObject>(handle);
  if (filter == nullptr || !isFilter(filter)) {
    return;
  }
  // At teardown the event loop no longer runs, so a deferred deletion would
  // never happen and the filter would keep seeing the application's events.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    app->removeEventFilter(filter);
  }
  delete filter;
}

bool qb_app_is_active(void* engine) {
  const QQuickWindow* window = Velkor::findMainWindow(engineOf(engine));
  return window != nullptr && window->isActive();
}

void qb_app_make_it_active(void* engine) {
  if (QQuickWindow* window = Velkor::findMainWindow(engineOf(engine))) {
    window->show();
    window->raise();
    window->requestActivate();
  }
}

}  // extern "C"
