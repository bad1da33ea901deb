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
  // What the slots bound to the module's interface call.
  [[nodiscard]] NotificationsInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<NotificationsView> newView(NotificationsInterface& delegate);

  explicit NotificationsView(NotificationsInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] NotificationsModel& exemptionsModel() const { return *exemptionsModel_; }
  [[nodiscard]] qml::QVariant getExemptionsModel() const { return exemptionsModelVariant_; }

 private:
  NotificationsInterface& delegate_;
  std::shared_ptr<NotificationsModel> exemptionsModel_;
  qml::QVariant exemptionsModelVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::notifications
