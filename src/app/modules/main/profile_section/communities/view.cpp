/*
 * Describes the communities page to QML as three slots and creates its view.
 */
#include "app/modules/main/profile_section/communities/view.h"

namespace velkor::profile_section {

const qml::BridgedType<CommunitiesSettingsView>& CommunitiesSettingsView::bridgedType() {
  using B = qml::BridgedType<CommunitiesSettingsView>;
  // The signal and property lists are empty: QML can call this page but has no value to bind to,
  // and learns an outcome only from the text inviteUsersToCommunity returns. The parameter names
  // follow the order of the bound method's arguments.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("inviteUsersToCommunity", &CommunitiesSettingsInterface::inviteUsersToCommunity,
               {"communityID", "pubKeysJSON", "inviteMessage"}),
       B::slot("leaveCommunity", &CommunitiesSettingsInterface::leaveCommunity, {"communityID"}),
       B::slot("setCommunityMuted", &CommunitiesSettingsInterface::setCommunityMuted,
               {"communityID", "muted"})},
      {}};
  return type;
}

std::shared_ptr<CommunitiesSettingsView> CommunitiesSettingsView::newView(
    CommunitiesSettingsInterface& delegate) {
  return qml::makeBridged<CommunitiesSettingsView>(delegate);
}

}  // namespace velkor::profile_section
