/*
 * Declares the bundle of services for the settings section and the root object that owns its
 * pages. The bundle is read while the root is built and passed on piecemeal, each page getting a
 * selection. Afterwards traffic runs through the root both ways: pages report loading through the
 * DidLoad hooks, which share one check, and callers fetch a page's QML object through getters that
 * forward to the page. The getters rely on pointers that the constructor fills in and that stay
 * set until destruction.
 */
#pragma once

#include <memory>

#include "app/modules/main/io_interface.h"
#include "app/modules/main/profile_section/about/module.h"
#include "app/modules/main/profile_section/advanced/module.h"
#include "app/modules/main/profile_section/communities/module.h"
#include "app/modules/main/profile_section/contacts/module.h"
#include "app/modules/main/profile_section/controller.h"
#include "app/modules/main/profile_section/devices/module.h"
#include "app/modules/main/profile_section/ens_usernames/module.h"
#include "app/modules/main/profile_section/io_interface.h"
#include "app/modules/main/profile_section/language/module.h"
#include "app/modules/main/profile_section/mondrel/module.h"
#include "app/modules/main/profile_section/notifications/module.h"
#include "app/modules/main/profile_section/privacy/module.h"
#include "app/modules/main/profile_section/profile/module.h"
#include "app/modules/main/profile_section/sync/module.h"
#include "app/modules/main/profile_section/view.h"
#include "app/modules/main/profile_section/wallet/module.h"
#include "app/modules/main/profile_section/zuvo_nodes/module.h"

namespace velkor::profile_section {

// What the settings pages are built with. The root keeps none of it.
struct ProfileSectionServices {
  // The members are references, so the bundle must be complete when it is created and cannot be
  // reassigned. What they refer to has to outlive the pages that keep them: the smart-card page,
  // for one, stores its references until it is destroyed.
  core::EventEmitter& events;
  // The most widely shared service: ten of the fourteen pages receive it. Contacts, language,
  // about and communities do without.
  settings::SettingsService& settingsService;
  profile::ProfileService& profileService;
  contacts::ContactsService& contactsService;
  about::AboutService& aboutService;
  language::LanguageService& languageService;
  privacy::PrivacyService& privacyService;
  chat::ChatService& chatService;
  general::GeneralService& generalService;
  keychain::KeychainService& keychainService;
  community::CommunityService& communityService;
  wallet_account::WalletAccountService& walletAccountService;
  network::NetworkService& networkService;
  ens::EnsService& ensService;
  token::TokenService& tokenService;
  // Shared by the advanced, sync and zuvo pages.
  node_configuration::NodeConfigurationService& nodeConfigurationService;
  mailservers::MailserversService& mailserversService;
  mondrel::MondrelService& mondrelService;
  // Passed to the smart-card page alone.
  accounts::AccountsService& accountsService;
  ::velkor::devices::DevicesService& devicesService;
};

// The settings section's root: builds the fourteen pages in page order,
// shows its view to QML as "profileSectionModule", loads the pages and
// tells the main module each time all of them report loaded. Created by the
// main module in its constructor; GUI thread only.
class ProfileSectionModule final : public ProfileSectionInterface {
 public:
  // The bundle may be a temporary, since no reference to the struct itself is kept. The delegate
  // is stored and must outlive the root.
  ProfileSectionModule(main_module::MainInterface& delegate,
                       const ProfileSectionServices& services);
  ~ProfileSectionModule() override;

  // May be called ahead of destruction; a second call does nothing.
  void dispose() override;
  void load() override;
  // Stays true once set: neither a later report nor dispose() clears it.
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // A view that reports before the pages are loaded has no effect by itself; a later page report
  // has to complete the check.
  void viewDidLoad() override { checkIfModuleDidLoad(); }
  // This hook and its siblings below run the same check, so it makes no difference which of them a
  // page calls or in what order the pages finish.
  void profileModuleDidLoad() override { checkIfModuleDidLoad(); }
  // Asks the page on each call and caches nothing. Usable from the end of the constructor, even
  // before load(), because it needs the page object and not its loaded state.
  [[nodiscard]] qml::QVariant getProfileModule() override {
    return profileModule_->getModuleAsVariant();
  }
  void contactsModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getContactsModule() override {
    return contactsModule_->getModuleAsVariant();
  }
  void languageModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getLanguageModule() override {
    return languageModule_->getModuleAsVariant();
  }
  void privacyModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getPrivacyModule() override {
    return privacyModule_->getModuleAsVariant();
  }
  void aboutModuleDidLoad() override { checkIfModuleDidLoad(); }
  void advancedModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getAdvancedModule() override {
    return advancedModule_->getModuleAsVariant();
  }
  void devicesModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getDevicesModule() override {
    return devicesModule_->getModuleAsVariant();
  }
  void syncModuleDidLoad() override { checkIfModuleDidLoad(); }
  void zuvoModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getSyncModule() override { return syncModule_->getModuleAsVariant(); }
  [[nodiscard]] qml::QVariant getZuvoModule() override { return zuvoModule_->getModuleAsVariant(); }
  void notificationsModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getNotificationsModule() override {
    return notificationsModule_->getModuleAsVariant();
  }
  void ensUsernamesModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getEnsUsernamesModule() override {
    return ensUsernamesModule_->getModuleAsVariant();
  }
  [[nodiscard]] qml::QVariant getCommunitiesModule() override {
    return communitiesModule_->getModuleAsVariant();
  }
  void communitiesModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getMondrelModule() override {
    return mondrelModule_->getModuleAsVariant();
  }
  void walletModuleDidLoad() override { checkIfModuleDidLoad(); }
  // The wallet page offers two QML objects, one for accounts and one for networks, so it takes two
  // getters where the other pages have one.
  [[nodiscard]] qml::QVariant getWalletAccountsModule() override {
    return walletModule_->getAccountsModuleAsVariant();
  }
  [[nodiscard]] qml::QVariant getWalletNetworksModule() override {
    return walletModule_->getNetworksModuleAsVariant();
  }

  // ---- for tests ----
  [[nodiscard]] ProfileSectionView& view() const { return *view_; }
  // The page accessors return references to objects the root owns: they dangle once the root is
  // destroyed, while dispose() alone leaves the objects in place.
  [[nodiscard]] ProfileModule& profilePage() const { return *profileModule_; }
  [[nodiscard]] ContactsModule& contactsPage() const { return *contactsModule_; }
  [[nodiscard]] LanguageModule& languagePage() const { return *languageModule_; }
  [[nodiscard]] PrivacyModule& privacyPage() const { return *privacyModule_; }
  [[nodiscard]] AboutModule& aboutPage() const { return *aboutModule_; }
  [[nodiscard]] advanced::AdvancedModule& advancedPage() const { return *advancedModule_; }
  [[nodiscard]] ens_usernames::EnsUsernamesModule& ensUsernamesPage() const {
    return *ensUsernamesModule_;
  }
  [[nodiscard]] notifications::NotificationsModule& notificationsPage() const {
    return *notificationsModule_;
  }
  [[nodiscard]] zuvo_nodes::ZuvoNodesModule& zuvoNodesPage() const { return *zuvoModule_; }
  [[nodiscard]] sync::SyncModule& syncPage() const { return *syncModule_; }
  [[nodiscard]] devices::DevicesModule& devicesPage() const { return *devicesModule_; }
  [[nodiscard]] CommunitiesSettingsModule& communitiesPage() const { return *communitiesModule_; }
  [[nodiscard]] wallet_settings::WalletSettingsModule& walletPage() const { return *walletModule_; }
  [[nodiscard]] mondrel_settings::MondrelSettingsModule& mondrelPage() const {
    return *mondrelModule_;
  }

 private:
  // Can notify more than once: after the fourteenth page has loaded, a further report through any
  // hook calls profileSectionDidLoad() again, so the receiver must cope with repeats.
  void checkIfModuleDidLoad();

  main_module::MainInterface& delegate_;
  // Declared ahead of viewVariant_, which is initialized from *view_. Members are initialized in
  // declaration order, so swapping the two would read view_ before it is constructed.
  std::shared_ptr<ProfileSectionView> view_;
  qml::QVariant viewVariant_;
  // Null after dispose().
  std::unique_ptr<ProfileSectionController> controller_;
  bool moduleLoaded_ = false;
  // Keeps the destructor from repeating a teardown that a caller has already run.
  bool disposed_ = false;
  // Members are destroyed in reverse order, so the pages from here down go before the controller
  // and the view, the wallet page first. The building order is set in the constructor body, so
  // language standing before contacts here has no effect on it.
  std::unique_ptr<ProfileModule> profileModule_;
  std::unique_ptr<LanguageModule> languageModule_;
  std::unique_ptr<ContactsModule> contactsModule_;
  std::unique_ptr<PrivacyModule> privacyModule_;
  std::unique_ptr<AboutModule> aboutModule_;
  std::unique_ptr<advanced::AdvancedModule> advancedModule_;
  std::unique_ptr<devices::DevicesModule> devicesModule_;
  std::unique_ptr<sync::SyncModule> syncModule_;
  std::unique_ptr<zuvo_nodes::ZuvoNodesModule> zuvoModule_;
  std::unique_ptr<notifications::NotificationsModule> notificationsModule_;
  std::unique_ptr<ens_usernames::EnsUsernamesModule> ensUsernamesModule_;
  std::unique_ptr<CommunitiesSettingsModule> communitiesModule_;
  std::unique_ptr<mondrel_settings::MondrelSettingsModule> mondrelModule_;
  std::unique_ptr<wallet_settings::WalletSettingsModule> walletModule_;
};

}  // namespace velkor::profile_section
