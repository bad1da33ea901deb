#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "qml_bridge/logic/q_object.h"

namespace velkor::qml {

// The logic's handle on the desktop notifications and the launcher badge:
// its Qt object emits "notificationClicked(QString)" with the identifier a
// clicked notification was shown with; connect it queued (signalConnect).
// Owned by the notifications manager.
class VelkorOSNotification : public QObject {
 public:
  VelkorOSNotification() = default;
  ~VelkorOSNotification() override;

  [[nodiscard]] static std::shared_ptr<VelkorOSNotification> newVelkorOSNotification();

  // Creates the notification object; a second call does nothing.
  void setup() override;

  // The identifier is opaque here and comes back unchanged on a click.
  void showNotification(std::string_view title, std::string_view message,
                        std::string_view identifier) const;
  // 0 or less removes the badge.
  void showIconBadgeNotification(std::int32_t count) const;

  // Hands the object over for deletion from the event loop and forgets it;
  // a second call does nothing. Stands for `delete`.
  void dispose() noexcept;
};

}  // namespace velkor::qml
