#include "app/modules/main/profile_section/view.h"

namespace velkor::profile_section {

const qml::BridgedType<ProfileSectionView>& ProfileSectionView::bridgedType() {
  using B = qml::BridgedType<ProfileSectionView>;
  using T = qml::QMetaType;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("getContactsModule", &ProfileSectionInterface::getContactsModule),
       B::slot("getLanguageModule", &ProfileSectionInterface::getLanguageModule),
       B::slot("getProfileModule", &ProfileSectionInterface::getProfileModule),
       B::slot("getAdvancedModule", &ProfileSectionInterface::getAdvancedModule),
       B::slot("getDevicesModule", &ProfileSectionInterface::getDevicesModule),
       B::slot("getSyncModule", &ProfileSectionInterface::getSyncModule),
       B::slot("getZuvoModule", &ProfileSectionInterface::getZuvoModule),
       B::slot("getNotificationsModule", &ProfileSectionInterface::getNotificationsModule),
       B::slot("getPrivacyModule", &ProfileSectionInterface::getPrivacyModule),
       B::slot("getEnsUsernamesModule", &ProfileSectionInterface::getEnsUsernamesModule),
       B::slot("getCommunitiesModule", &ProfileSectionInterface::getCommunitiesModule),
       B::slot("getMondrelModule", &ProfileSectionInterface::getMondrelModule),
       B::slot("getWalletAccountsModule", &ProfileSectionInterface::getWalletAccountsModule),
       B::slot("getWalletNetworksModule", &ProfileSectionInterface::getWalletNetworksModule)},
      {B::property("contactsModule", T::QVariant, "getContactsModule"),
       B::property("languageModule", T::QVariant, "getLanguageModule"),
       B::property("profileModule", T::QVariant, "getProfileModule"),
       B::property("advancedModule", T::QVariant, "getAdvancedModule"),
       B::property("devicesModule", T::QVariant, "getDevicesModule"),
       B::property("syncModule", T::QVariant, "getSyncModule"),
       B::property("zuvoModule", T::QVariant, "getZuvoModule"),
       B::property("notificationsModule", T::QVariant, "getNotificationsModule"),
       B::property("privacyModule", T::QVariant, "getPrivacyModule"),
       B::property("ensUsernamesModule", T::QVariant, "getEnsUsernamesModule"),
       B::property("communitiesModule", T::QVariant, "getCommunitiesModule"),
       B::property("mondrelModule", T::QVariant, "getMondrelModule"),
       B::property("walletAccountsModule", T::QVariant, "getWalletAccountsModule"),
       B::property("walletNetworksModule", T::QVariant, "getWalletNetworksModule")}};
  return type;
}

std::shared_ptr<ProfileSectionView> ProfileSectionView::newView(ProfileSectionInterface& delegate) {
  return qml::makeBridged<ProfileSectionView>(delegate);
}

}  // namespace velkor::profile_section
