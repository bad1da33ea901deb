/*
 * Declares the link between the exemptions page and the services it depends on. Events travel
 * inward through the private emitter to the delegate, and the page's queries and changes travel
 * outward through the forwarding methods. Call init once after construction to start the events
 * and dispose to stop them.
 */
#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/notifications/io_interface.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "app_service/service/settings/dto/notification_exemptions.h"
#include "codecs/chat/channel_group_dto.h"

namespace velkor::settings {
// The services are held only by reference, so forward declarations are enough here and their
// headers are included in the source file.
class SettingsService;
}
namespace velkor::chat {
class ChatService;
}
namespace velkor::contacts {
class ContactsService;
}

namespace velkor::profile_section::notifications {

// The exemptions page's road to the settings, chat and contacts services and
// its eleven subscriptions, which `dispose` drops.
class NotificationsController {
 public:
  NotificationsController(NotificationsInterface& delegate, core::EventEmitter& events,
                          settings::SettingsService& settingsService,
                          chat::ChatService& chatService,
                          contacts::ContactsService& contactService);

  void init();
  void dispose() { events_.disconnect(); }
  [[nodiscard]] std::vector<chat::ChannelGroupDto> getChannelGroups() const;
  [[nodiscard]] settings::NotificationExemptions getNotifSettingExemptions(const std::string& id);
  // Marked nodiscard, like the removal below, so that a caller can't overlook a failed write
  // without a compiler warning.
  [[nodiscard]] bool setNotifSettingExemptions(const std::string& id,
                                               const settings::NotificationExemptions& value);
  [[nodiscard]] bool removeNotifSettingExemptions(const std::string& id);
  [[nodiscard]] chat::ChatDto getChatDetails(const std::string& chatId) const;
  [[nodiscard]] contacts::ContactDetails getContactDetails(const std::string& id);

 private:
  // The delegate and the services are borrowed, not owned, and must outlive this controller.
  NotificationsInterface& delegate_;
  // Held by value, so all of this controller's handlers are registered through its own emitter and
  // the single disconnect in dispose covers them.
  core::UniqueUUIDEventEmitter events_;
  settings::SettingsService& settingsService_;
  chat::ChatService& chatService_;
  contacts::ContactsService& contactService_;
};

}  // namespace velkor::profile_section::notifications
