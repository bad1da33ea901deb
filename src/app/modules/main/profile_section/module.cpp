/*
 * Builds, loads and tears down the settings section around one shared object, the root itself,
 * which each page receives as its delegate. The constructor creates the pages and then publishes
 * the view to QML; load() starts them one after another, and their reports come back through the
 * root's hooks into checkIfModuleDidLoad(), which passes the news to the main module. dispose()
 * does its work once, whether a caller or the destructor gets there first.
 */
#include "app/modules/main/profile_section/module.h"

#include "app/global/global_singleton.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::profile_section {

using I = ProfileSectionInterface;

// The root hands out *this before it is complete. A page constructor may keep that reference but
// must not call a DidLoad hook through it: the check would dereference page pointers that are
// still null, such as profileModule_ while the first page is being built.
ProfileSectionModule::ProfileSectionModule(main_module::MainInterface& delegate,
                                           const ProfileSectionServices& services)
    : delegate_(delegate),
      view_(ProfileSectionView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<ProfileSectionController>(*this)) {
  core::EventEmitter& events = services.events;
  profileModule_ = std::make_unique<ProfileModule>(*this, events, services.profileService,
                                                   services.settingsService);
  contactsModule_ = std::make_unique<ContactsModule>(*this, events, services.contactsService,
                                                     services.chatService);
  languageModule_ = std::make_unique<LanguageModule>(*this, events, services.languageService);
  privacyModule_ = std::make_unique<PrivacyModule>(
      *this, events, services.settingsService, services.keychainService, services.privacyService,
      services.generalService);
  aboutModule_ = std::make_unique<AboutModule>(*this, events, services.aboutService);
  advancedModule_ = std::make_unique<advanced::AdvancedModule>(
      *this, events, services.settingsService, services.nodeConfigurationService);
  devicesModule_ = std::make_unique<devices::DevicesModule>(*this, events, services.settingsService,
                                                            services.devicesService);
  syncModule_ = std::make_unique<sync::SyncModule>(*this, events, services.settingsService,
                                                   services.nodeConfigurationService,
                                                   services.mailserversService);
  zuvoModule_ = std::make_unique<zuvo_nodes::ZuvoNodesModule>(
      *this, events, services.settingsService, services.nodeConfigurationService);
  notificationsModule_ = std::make_unique<notifications::NotificationsModule>(
      *this, events, services.settingsService, services.chatService, services.contactsService);
  ensUsernamesModule_ = std::make_unique<ens_usernames::EnsUsernamesModule>(
      *this, events, services.settingsService, services.ensService, services.walletAccountService,
      services.networkService, services.tokenService);
  // Built from the community service alone: unlike the other thirteen pages, this one is not
  // handed the emitter.
  communitiesModule_ =
      std::make_unique<CommunitiesSettingsModule>(*this, services.communityService);
  mondrelModule_ = std::make_unique<mondrel_settings::MondrelSettingsModule>(
      *this, events, services.mondrelService, services.settingsService, services.networkService,
      services.privacyService, services.accountsService, services.walletAccountService,
      services.keychainService);
  walletModule_ = std::make_unique<wallet_settings::WalletSettingsModule>(
      *this, events, services.walletAccountService, services.settingsService,
      services.networkService);
  // Published last, because QML can reach the page getters from here on and those dereference the
  // page pointers without a null test.
  global::GlobalSingleton::engine().setRootContextProperty("profileSectionModule", viewVariant_);
}

// A virtual call in a destructor stays within this class, so this runs the dispose() below.
ProfileSectionModule::~ProfileSectionModule() { dispose(); }

// A page may report back from inside its own load(). With the first page loaded and thirteen to
// go, the check stops at contactsModule_ and nothing reaches the main module; the report that
// finds the last page loaded gets through.
void ProfileSectionModule::load() {
  view_->load();
  profileModule_->load();
  contactsModule_->load();
  languageModule_->load();
  privacyModule_->load();
  aboutModule_->load();
  advancedModule_->load();
  devicesModule_->load();
  syncModule_->load();
  zuvoModule_->load();
  notificationsModule_->load();
  ensUsernamesModule_->load();
  communitiesModule_->load();
  mondrelModule_->load();
  walletModule_->load();
}

// Asks the pages themselves instead of counting reports, so a page has to set its own loaded flag
// before it calls a hook.
void ProfileSectionModule::checkIfModuleDidLoad() {
  // Pages in the page order; the first one not loaded ends the check.
  const bool allLoaded =
      profileModule_->isLoaded() && contactsModule_->isLoaded() && languageModule_->isLoaded() &&
      privacyModule_->isLoaded() && aboutModule_->isLoaded() && advancedModule_->isLoaded() &&
      devicesModule_->isLoaded() && syncModule_->isLoaded() && zuvoModule_->isLoaded() &&
      notificationsModule_->isLoaded() && ensUsernamesModule_->isLoaded() &&
      communitiesModule_->isLoaded() && mondrelModule_->isLoaded() && walletModule_->isLoaded();
  if (!allLoaded) return;
  // Set before the call, so that isLoaded() already answers true inside profileSectionDidLoad().
  moduleLoaded_ = true;
  delegate_.profileSectionDidLoad();
}

// The page objects stay allocated, so the getters still find a valid pointer afterwards; of the
// owned objects, just controller_ is released here.
void ProfileSectionModule::dispose() {
  if (disposed_) return;
  // Raised before the work, so that a nested call made during a page's dispose() returns at the
  // guard and does not start the teardown again.
  disposed_ = true;
  profileModule_->dispose();
  contactsModule_->dispose();
  languageModule_->dispose();
  privacyModule_->dispose();
  aboutModule_->dispose();
  advancedModule_->dispose();
  devicesModule_->dispose();
  syncModule_->dispose();
  zuvoModule_->dispose();
  notificationsModule_->dispose();
  ensUsernamesModule_->dispose();
  communitiesModule_->dispose();
  mondrelModule_->dispose();
  walletModule_->dispose();
  view_->dispose();
  viewVariant_.dispose();
  controller_.reset();
}

}  // namespace velkor::profile_section
