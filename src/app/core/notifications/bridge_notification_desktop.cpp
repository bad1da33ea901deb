/*
 * Forwards notification, sound and window calls to the bridge's C functions. The class owns one OS
 * notification object, created with it and deleted with it, and keeps the engine pointer only to
 * pass it on to the window calls. Callers reach it through the factory at the end, which hands it
 * out as the abstract interface.
 */
#include <string>

#include "app/core/notifications/notification_desktop.h"
#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::core {

namespace {

// The desktop services of the bridge.
class BridgeNotificationDesktop final : public NotificationDesktop {
 public:
  explicit BridgeNotificationDesktop(void* engine)
      : engine_(engine), notification_(qb_osnotification_create()) {}
  ~BridgeNotificationDesktop() override { qb_osnotification_delete(notification_); }
  // A copy would hold the same notification pointer and delete it a second time.
  BridgeNotificationDesktop(const BridgeNotificationDesktop&) = delete;
  BridgeNotificationDesktop& operator=(const BridgeNotificationDesktop&) = delete;

  void showNotification(const std::string& title, const std::string& message,
                        const std::string& identifier) override {
    qb_osnotification_show_notification(notification_, title.c_str(), message.c_str(),
                                        identifier.c_str());
  }
  void showIconBadgeNotification(int count) override {
    qb_osnotification_show_badge_notification(notification_, count);
  }
  void setPlayerVolume(int volume) override { qb_soundmanager_set_player_volume(volume); }
  void playSound(const std::string& url) override { qb_soundmanager_play_sound(url.c_str()); }
  bool isMainWindowActive() override { return qb_app_is_active(engine_); }
  void makeMainWindowActive() override { qb_app_make_it_active(engine_); }
  // Ownership stays here, so the pointer must not be used after this object is destroyed.
  [[nodiscard]] QbObject* notificationObject() const override { return notification_; }

 private:
  void* engine_;
  QbObject* notification_;
};

}  // namespace

std::unique_ptr<NotificationDesktop> makeBridgeNotificationDesktop(void* engine) {
  return std::make_unique<BridgeNotificationDesktop>(engine);
}

}  // namespace velkor::core
