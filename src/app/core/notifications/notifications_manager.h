#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/notifications/notification_desktop.h"
#include "app/core/notifications/notification_details.h"
#include "app/core/notifications/notification_settings.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::core {

// The sound played with a notification.
inline constexpr std::string_view kNotificationSound = "qrc:/imports/assets/audio/notification.wav";

// Turns the notification requests of the modules (the GlobalEvents signals)
// into what the user gets: an activity-centre event, an in-app banner, an OS
// notification with sound, or nothing, as the settings, the per-chat and
// per-community exemptions and the active window and chat decide. Keeps the
// dock badge at the mention count and turns a click on an OS notification
// into navigation events. Answers only on the bus and through the desktop.
// Created by the boot controller, `init` at the start of post-login loading;
// GUI thread only. Never exposed to QML.
class NotificationsManager : public qml::Bridged<NotificationsManager> {
 public:
  NotificationsManager(EventEmitter& events, NotificationSettings& settings);

  [[nodiscard]] static const qml::BridgedType<NotificationsManager>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "notifications-manager"; }

  // Takes the desktop (OS notification object and sound player) and connects,
  // queued, its "notificationClicked(QString)" and the fourteen signals of the
  // GlobalEvents object to the slots of the same names with "on" in front.
  // A null `globalEvents` connects only the click.
  void init(std::unique_ptr<NotificationDesktop> desktop, QbObject* globalEvents);
  [[nodiscard]] bool notificationSetUp() const { return desktop_ != nullptr; }

  // Deletes the OS notification object and the sound handle (when `init`
  // ran), then the bridged object. A second call does nothing.
  void release();

  // Slots.
  void onOSNotificationClicked(const std::string& identifier);
  void onShowTestNotification(const std::string& title, const std::string& message);
  void onShowMessageNotification(const std::string& title, const std::string& message,
                                 const std::string& sectionId, bool isCommunitySection,
                                 bool isSectionActive, const std::string& chatId, bool isChatActive,
                                 const std::string& messageId, int notificationType,
                                 bool isOneToOne, bool isGroupChat);
  void onShowCommunityTokenPermissionCreatedNotification(const std::string& sectionId,
                                                         const std::string& title,
                                                         const std::string& message);
  void onShowCommunityTokenPermissionUpdatedNotification(const std::string& sectionId,
                                                         const std::string& title,
                                                         const std::string& message);
  void onShowCommunityTokenPermissionDeletedNotification(const std::string& sectionId,
                                                         const std::string& title,
                                                         const std::string& message);
  void onShowCommunityTokenPermissionCreationFailedNotification(const std::string& sectionId,
                                                                const std::string& title,
                                                                const std::string& message);
  void onShowCommunityTokenPermissionUpdateFailedNotification(const std::string& sectionId,
                                                              const std::string& title,
                                                              const std::string& message);
  void onShowCommunityTokenPermissionDeletionFailedNotification(const std::string& sectionId,
                                                                const std::string& title,
                                                                const std::string& message);
  void onShowNewContactRequestNotification(const std::string& title, const std::string& message,
                                           const std::string& sectionId);
  void onShowAcceptedContactRequest(const std::string& title, const std::string& message,
                                    const std::string& sectionId);
  void onNewCommunityMembershipRequestNotification(const std::string& title,
                                                   const std::string& message,
                                                   const std::string& sectionId);
  void onMyRequestToJoinCommunityAcccepted(const std::string& title, const std::string& message,
                                           const std::string& sectionId);
  void onMyRequestToJoinCommunityRejected(const std::string& title, const std::string& message,
                                          const std::string& sectionId);
  void onMeMentionedIconBadgeNotification(int allMentions);

  // Chooses the delivery way from the settings and hands the request to
  // `notificationCheck`, or drops it.
  void processNotification(const std::string& title, const std::string& message,
                           const NotificationDetails& details);
  // Publishes and shows one notification.
  void notificationCheck(const std::string& title, const std::string& message,
                         const NotificationDetails& details, const std::string& deliveryWay);

 private:
  void connectRequest(QbObject* sender, std::string_view signal, std::string_view slot);
  void processSectionNotification(NotificationType type, const std::string& sectionId,
                                  const std::string& title, const std::string& message);

  EventEmitter& events_;
  NotificationSettings& settings_;
  std::unique_ptr<NotificationDesktop> desktop_;
};

}  // namespace velkor::core
