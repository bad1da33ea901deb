#include "app/modules/main/profile_section/view.h"

namespace velkor::profile_section {

const qml::BridgedType<ProfileSectionView>& ProfileSectionView::bridgedType() {
  using B = qml::BridgedType<ProfileSectionView>;
  using T = qml::QMetaType;
  using V = ProfileSectionView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("getContactsModule", &V::getContactsModule),
       B::slot("getLanguageModule", &V::getLanguageModule),
       B::slot("getProfileModule", &V::getProfileModule),
       B::slot("getAdvancedModule", &V::getAdvancedModule),
       B::slot("getDevicesModule", &V::getDevicesModule),
       B::slot("getSyncModule", &V::getSyncModule), B::slot("getZuvoModule", &V::getZuvoModule),
       B::slot("getNotificationsModule", &V::getNotificationsModule),
       B::slot("getPrivacyModule", &V::getPrivacyModule),
       B::slot("getEnsUsernamesModule", &V::getEnsUsernamesModule),
       B::slot("getCommunitiesModule", &V::getCommunitiesModule),
       B::slot("getMondrelModule", &V::getMondrelModule),
       B::slot("getWalletAccountsModule", &V::getWalletAccountsModule),
       B::slot("getWalletNetworksModule", &V::getWalletNetworksModule)},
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
