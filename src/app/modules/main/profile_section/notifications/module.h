/*
 * Declares the module that joins the exemptions view to its controller and owns both. It gives
 * itself to each as the interface they call, so saves and test notifications started in QML arrive
 * at the overrides here, as do the updates of single rows. `load` has to run before the list has
 * content, and `dispose` ends the module's use.
 */
#pragma once

#include <memory>
#include <string>

#include "app/modules/main/profile_section/io_interface.h"
#include "app/modules/main/profile_section/notifications/controller.h"
#include "app/modules/main/profile_section/notifications/io_interface.h"
#include "app/modules/main/profile_section/notifications/view.h"

namespace velkor::profile_section::notifications {

// The notification exemptions page: one row per community, one-to-one and
// private group chat with its own rules, kept current from the community and
// chat events. Owned by the settings root; GUI thread only.
class NotificationsModule final : public NotificationsInterface {
 public:
  NotificationsModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                      settings::SettingsService& settingsService, chat::ChatService& chatService,
                      contacts::ContactsService& contactService);
  ~NotificationsModule() override;

  void dispose() override;
  void load() override;
  void viewDidLoad() override;
  // Turns true at the end of the fill in `viewDidLoad`, not when `load` starts, and is not reset
  // by `dispose`.
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void sendTestNotification(const std::string& title, const std::string& message) override;
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void saveExemptions(const std::string& itemId, bool muteAllMessages,
                      const std::string& personalMentions, const std::string& globalMentions,
                      const std::string& otherMessages) override;
  void addCommunity(const community::CommunityDto& community) override;
  void editCommunity(const community::CommunityDto& community) override;
  void removeItemWithId(const std::string& itemId) override;
  void removeLeftItem(const std::string& itemId) override;
  void addChat(const chat::ChatDto& chat) override;
  void addChat(const std::string& chatId) override;
  void setName(const std::string& itemId, const std::string& name) override;

  // The reference is good only as long as the module lives; ownership stays here.
  [[nodiscard]] NotificationsView& view() const { return *view_; }

 private:
  // Both builders below end in this one, which adds the stored rules to the row.
  [[nodiscard]] NotificationsItem createItem(const std::string& id, const std::string& name,
                                             const std::string& image, const std::string& color,
                                             std::int64_t joinedTimestamp,
                                             NotificationsItemType itemType);
  [[nodiscard]] NotificationsItem createChatItem(const chat::ChatDto& chat);
  [[nodiscard]] NotificationsItem createCommunityItem(const community::CommunityDto& community);

  ProfileSectionInterface& delegate_;
  // Members are built in this order, and `viewVariant_` dereferences `view_` in its initializer,
  // so it must stay below it. Destruction runs in reverse, the variant first.
  std::unique_ptr<NotificationsController> controller_;
  std::shared_ptr<NotificationsView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  // Set by the first `dispose`, which turns the destructor's call into a no-op.
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::notifications
