#pragma once

#include <memory>
#include <string_view>

#include "app/modules/main/profile_section/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section {

// "profileSectionModule" for QML: one read-only property per settings page,
// each answered by the settings root at the moment of the read. Holds
// nothing of its own. Created and owned by the root; GUI thread only.
class ProfileSectionView : public qml::Bridged<ProfileSectionView> {
 public:
  [[nodiscard]] static const qml::BridgedType<ProfileSectionView>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<ProfileSectionView> newView(
      ProfileSectionInterface& delegate);

  explicit ProfileSectionView(ProfileSectionInterface& delegate) : delegate_(delegate) {}

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }

  qml::QVariant getContactsModule() { return delegate_.getContactsModule(); }
  qml::QVariant getLanguageModule() { return delegate_.getLanguageModule(); }
  qml::QVariant getProfileModule() { return delegate_.getProfileModule(); }
  qml::QVariant getAdvancedModule() { return delegate_.getAdvancedModule(); }
  qml::QVariant getDevicesModule() { return delegate_.getDevicesModule(); }
  qml::QVariant getSyncModule() { return delegate_.getSyncModule(); }
  qml::QVariant getZuvoModule() { return delegate_.getZuvoModule(); }
  qml::QVariant getNotificationsModule() { return delegate_.getNotificationsModule(); }
  qml::QVariant getPrivacyModule() { return delegate_.getPrivacyModule(); }
  qml::QVariant getEnsUsernamesModule() { return delegate_.getEnsUsernamesModule(); }
  qml::QVariant getCommunitiesModule() { return delegate_.getCommunitiesModule(); }
  qml::QVariant getMondrelModule() { return delegate_.getMondrelModule(); }
  qml::QVariant getWalletAccountsModule() { return delegate_.getWalletAccountsModule(); }
  qml::QVariant getWalletNetworksModule() { return delegate_.getWalletNetworksModule(); }

 private:
  ProfileSectionInterface& delegate_;
};

}  // namespace velkor::profile_section
