// Flat functions of the desktop notifications and the launcher badge.
#include "desktop/flat_handle.h"
#include "desktop/flat_text.h"
#include "desktop/os_notification.h"
#include "qml_bridge/desktop/qb_desktop.h"

using Velkor::fromFlatText;
using Velkor::OSNotification;

extern "C" {

QbObject* qb_osnotification_create(void) { return Velkor::toHandle(new OSNotification()); }

void qb_osnotification_show_notification(QbObject* handle, const char* title, const char* message,
                                         const char* identifier) {
  if (auto* notification = Velkor::fromHandle<OSNotification>(handle)) {
    notification->showNotification(fromFlatText(title), fromFlatText(message),
                                   fromFlatText(identifier));
  }
}

void qb_osnotification_show_badge_notification(QbObject* handle, int32_t count) {
  if (auto* notification = Velkor::fromHandle<OSNotification>(handle)) {
    notification->showIconBadgeNotification(count);
  }
}

void qb_osnotification_delete(QbObject* handle) {
  if (auto* notification = Velkor::fromHandle<OSNotification>(handle)) {
    notification->deleteLater();
  }
}

}  // extern "C"
