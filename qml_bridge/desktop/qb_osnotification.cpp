// Flat functions of the desktop notifications and the launcher badge,
// forwarded to the desktop services module. The notifications object is made
// only after login, so making it loads the module.
#include <QObject>

#include "desktop/dbus_module.h"
#include "desktop/flat_handle.h"
#include "modules/dbus/velkor_dbus.h"
#include "qml_bridge/desktop/qb_desktop.h"

namespace {

// The module's notifications object behind a handle; null for a null handle
// or another kind of object. Told by class name: the class is the module's.
QObject* notificationOf(QbObject* handle) {
  auto* object = reinterpret_cast<QObject*>(handle);
  return object != nullptr && object->inherits("Velkor::OSNotification") ? object : nullptr;
}

template <typename Function>
Function* moduleFunction(const char* name) {
  return Velkor::dbusModule().function<Function>(name);
}

}  // namespace

extern "C" {

QbObject* qb_osnotification_create(void) {
  auto* create = moduleFunction<decltype(velkor_dbus_os_notification_create)>(
      "velkor_dbus_os_notification_create");
  // Without the module there are no desktop notifications; a null handle is
  // ignored by every other call.
  return create == nullptr ? nullptr : Velkor::toHandle(static_cast<QObject*>(create()));
}

void qb_osnotification_show_notification(QbObject* handle, const char* title, const char* message,
                                         const char* identifier) {
  QObject* notification = notificationOf(handle);
  if (notification == nullptr) return;
  if (auto* show = moduleFunction<decltype(velkor_dbus_os_notification_show_notification)>(
          "velkor_dbus_os_notification_show_notification")) {
    show(notification, title, message, identifier);
  }
}

void qb_osnotification_show_badge_notification(QbObject* handle, int32_t count) {
  QObject* notification = notificationOf(handle);
  if (notification == nullptr) return;
  if (auto* show = moduleFunction<decltype(velkor_dbus_os_notification_show_badge_notification)>(
          "velkor_dbus_os_notification_show_badge_notification")) {
    show(notification, count);
  }
}

void qb_osnotification_delete(QbObject* handle) {
  if (QObject* notification = notificationOf(handle)) notification->deleteLater();
}

}  // extern "C"
