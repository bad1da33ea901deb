#pragma once

#include <memory>
#include <string>

#include "qml_bridge/qb.h"

namespace velkor::core {

// The desktop side of notifications: the OS notification object (its
// notifications and the dock badge), the notification sound and the main
// window. The notifications manager owns one, created by `init`.
class NotificationDesktop {
 public:
  virtual ~NotificationDesktop() = default;

  virtual void showNotification(const std::string& title, const std::string& message,
                                const std::string& identifier) = 0;
  virtual void showIconBadgeNotification(int count) = 0;
  virtual void setPlayerVolume(int volume) = 0;
  virtual void playSound(const std::string& url) = 0;
  // Whether the main window is the active window.
  virtual bool isMainWindowActive() = 0;
  // Shows, raises and activates the main window.
  virtual void makeMainWindowActive() = 0;
  // The Qt object that emits "notificationClicked(QString)"; null when there
  // is none to connect.
  [[nodiscard]] virtual QbObject* notificationObject() const = 0;
};

// The real desktop through the bridge: creates the OS notification object at
// construction and deletes it at destruction. `engine` is the application's
// QML engine (for the main-window calls); it may be null.
[[nodiscard]] std::unique_ptr<NotificationDesktop> makeBridgeNotificationDesktop(void* engine);

}  // namespace velkor::core
