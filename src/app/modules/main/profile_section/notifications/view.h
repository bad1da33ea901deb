#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/notifications/io_interface.h"
#include "app/modules/main/profile_section/notifications/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section::notifications {

// "notificationsModule" of the settings root for QML: the exemptions list,
// saving one row's rules and the test notification. Owned by the page
// module; GUI thread only.
class NotificationsView : public qml::Bridged<NotificationsView> {
 public:
  static constexpr std::string_view kExemptionsModelChanged = "exemptionsModelChanged";

  [[nodiscard]] static const qml::BridgedType<NotificationsView>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<NotificationsView> newView(NotificationsInterface& delegate);

  explicit NotificationsView(NotificationsInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] NotificationsModel& exemptionsModel() const { return *model_; }

  void sendTestNotification(const std::string& title, const std::string& message) {
    delegate_.sendTestNotification(title, message);
  }
  [[nodiscard]] qml::QVariant getExemptionsModel() const { return modelVariant_; }
  void saveExemptions(const std::string& itemId, bool muteAllMessages,
                      const std::string& personalMentions, const std::string& globalMentions,
                      const std::string& otherMessages) {
    delegate_.saveExemptions(itemId, muteAllMessages, personalMentions, globalMentions,
                             otherMessages);
  }

 private:
  NotificationsInterface& delegate_;
  std::shared_ptr<NotificationsModel> model_;
  qml::QVariant modelVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::notifications
