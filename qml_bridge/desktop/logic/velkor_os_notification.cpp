/*
 * Owns the handle of a notifications object and forwards messages and badge counts to it. The
 * factory calls setup(), and dispose() or the destructor releases the handle.
 */
#include "qml_bridge/desktop/velkor_os_notification.h"

#include <string>

#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::qml {

VelkorOSNotification::~VelkorOSNotification() { dispose(); }

std::shared_ptr<VelkorOSNotification> VelkorOSNotification::newVelkorOSNotification() {
  auto notification = std::make_shared<VelkorOSNotification>();
  notification->setup();
  return notification;
}

void VelkorOSNotification::setup() {
  if (vptr() != nullptr) {
    return;
  }
  // The handle is null when the desktop services module cannot be loaded. Later notifications are
  // then ignored, and another setup() tries again.
  adoptQtObject(qb_osnotification_create());
}

void VelkorOSNotification::showNotification(std::string_view title, std::string_view message,
                                            std::string_view identifier) const {
  // The temporary copies last until the call returns, so the pointers are valid only during it.
  qb_osnotification_show_notification(vptr(), std::string(title).c_str(),
                                      std::string(message).c_str(),
                                      std::string(identifier).c_str());
}

void VelkorOSNotification::showIconBadgeNotification(std::int32_t count) const {
  qb_osnotification_show_badge_notification(vptr(), count);
}

void VelkorOSNotification::dispose() noexcept {
  if (vptr() != nullptr) {
    qb_osnotification_delete(vptr());
    adoptQtObject(nullptr);
  }
}

}  // namespace velkor::qml
