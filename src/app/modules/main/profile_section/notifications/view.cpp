/*
 * Describes the exemptions view to QML and creates and tears down the model it exposes. Slots
 * bound to `NotificationsInterface` reach the page module through `delegate()`, while the model
 * getter runs on the view itself.
 */
#include "app/modules/main/profile_section/notifications/view.h"

namespace velkor::profile_section::notifications {

const qml::BridgedType<NotificationsView>& NotificationsView::bridgedType() {
  using B = qml::BridgedType<NotificationsView>;
  using V = NotificationsView;
  // Built on the first call and shared by all views. The property names its getter and its change
  // signal by string, so those must match the slot and signal registered above it.
  static const B type{"View",
                      qml::QObject::staticMetaObject(),
                      {B::signal(kExemptionsModelChanged)},
                      {B::slot("sendTestNotification",
                               &NotificationsInterface::sendTestNotification, {"title", "message"}),
                       B::slot("getExemptionsModel", &V::getExemptionsModel),
                       B::slot("saveExemptions", &NotificationsInterface::saveExemptions,
                               {"itemId", "muteAllMessages", "personalMentions", "globalMentions",
                                "otherMessages"})},
                      {B::property("exemptionsModel", qml::QMetaType::QVariant,
                                   "getExemptionsModel", {}, kExemptionsModelChanged)}};
  return type;
}

std::shared_ptr<NotificationsView> NotificationsView::newView(NotificationsInterface& delegate) {
  return qml::makeBridged<NotificationsView>(delegate);
}

// The variant wraps the model, so the model has to be created first.
NotificationsView::NotificationsView(NotificationsInterface& delegate)
    : delegate_(delegate),
      exemptionsModel_(NotificationsModel::newModel()),
      exemptionsModelVariant_(*exemptionsModel_) {}

// A second call returns at once; the first ends the model before the variant that wraps it, and
// the base object last.
void NotificationsView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  exemptionsModel_->dispose();
  exemptionsModelVariant_.dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::profile_section::notifications
