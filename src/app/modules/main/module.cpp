/*
 * Builds the parts of the main module, loads them and takes them down again. The constructor makes
 * the view, the controller and the sections, and load() adds the fixed sections and makes a first
 * one active. Chat and community sections wait until onChannelGroupsLoaded() and
 * onCommunityDataLoaded() have both run, in either order. The choice of the active section spans
 * both stages: the saved id is compared with the fixed sections first and with the channel groups
 * later, with a loading section active in between where needed. dispose() ends everything once,
 * whether a caller or the destructor runs it.
 */
#include "app/modules/main/module.h"

#include "app/global/global_singleton.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/main/wallet_section/module.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "constants/process_values.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::main_module {
namespace {

using global::GlobalSingleton;
using shared_models::initItem;

// A fixed section: owned by the user, no community values, six empty models.
SectionItem fixedSection(std::string_view id, SectionType type, std::string name, std::string icon,
                         bool enabled, bool hasNotification) {
  // The arguments go by position, and many neighbours are plain bools, so the compiler does not
  // notice two that are swapped. After hasNotification come a count of 0, one false and then
  // enabled; load() follows the same order when it builds the loading section by hand.
  return initItem(std::string(id), type, std::move(name), MemberRole::Owner, {}, {}, {}, {}, {},
                  std::move(icon), {}, {}, hasNotification, 0, false, enabled, false, false, false,
                  false, false, false, 0, false, false, {}, {}, false, false, {}, {}, {}, false,
                  {});
}

}  // namespace

// The parts receive *this while it is still being built, so their constructors may keep the
// reference but must not call back through it: members further down are still null. The view comes
// first because viewVariant_ refers to it. The two popup pointers stay null here.
Module::Module(DelegateInterface& delegate, const MainModuleServices& services)
    : delegate_(delegate), services_(services) {
  view_ = View::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<Controller>(
      *this, ControllerServices{
                 services.events, services.settingsService, services.nodeConfigurationService,
                 services.accountsService, services.chatService, services.communityService,
                 services.messageService, services.contactsService, services.gifService,
                 services.privacyService, services.mailserversService, services.nodeService,
                 services.communityTokensService, services.walletAccountService,
                 services.tokenService, services.networkService, services.collectibleService});
  // Avoids regrowth for up to 32 channel groups. A 33rd only moves the pairs; the chat sections
  // are on the heap and keep their addresses.
  channelGroupModules_.reserve(32);
  walletSectionModule_ = std::make_unique<wallet_section::WalletSectionModule>(
      *this, services.events,
      wallet_section::WalletSectionServices{
          services.tokenService, services.currencyService, services.transactionService,
          services.collectibleService, services.walletAccountService, services.settingsService,
          services.savedAddressService, services.networkService, services.accountsService,
          services.mondrelService, services.nodeService, services.networkConnectionService});
  browserSectionModule_ = std::make_unique<browser_section::BrowserSectionModule>(
      *this, browser_section::BrowserSectionServices{
                 services.events, services.bookmarkService, services.settingsService,
                 services.networkService, services.dappPermissionsService, services.providerService,
                 services.walletAccountService, services.tokenService, services.currencyService,
                 services.transactionService});
  profileSectionModule_ = std::make_unique<profile_section::ProfileSectionModule>(
      *this, profile_section::ProfileSectionServices{services.events,
                                                     services.settingsService,
                                                     services.profileService,
                                                     services.contactsService,
                                                     services.aboutService,
                                                     services.languageService,
                                                     services.privacyService,
                                                     services.chatService,
                                                     services.generalService,
                                                     services.keychainService,
                                                     services.communityService,
                                                     services.walletAccountService,
                                                     services.networkService,
                                                     services.ensService,
                                                     services.tokenService,
                                                     services.nodeConfigurationService,
                                                     services.mailserversService,
                                                     services.mondrelService,
                                                     services.accountsService,
                                                     services.devicesService});
  stickersModule_ = std::make_unique<stickers_module::StickersModule>(
      *this, services.events, services.stickersService, services.settingsService,
      services.walletAccountService, services.networkService, services.tokenService);
  activityCenterModule_ = std::make_unique<activity_center::ActivityCenterModule>(
      *this, services.events, services.activityCenterService, services.contactsService,
      services.messageService, services.chatService, services.communityService);
  communitiesModule_ = std::make_unique<communities::CommunitiesModule>(
      *this, services.events, services.communityService, services.contactsService,
      services.tokenService, services.communityTokensService, services.transactionService,
      services.networkService);
  appSearchModule_ = std::make_unique<app_search::AppSearchModule>(
      *this, services.events, services.contactsService, services.chatService,
      services.communityService, services.messageService);
  nodeSectionModule_ = std::make_unique<node_section::NodeSectionModule>(
      *this, services.events, services.settingsService, services.nodeService,
      services.nodeConfigurationService);
  networkConnectionModule_ = std::make_unique<network_connection_module::NetworkConnectionModule>(
      *this, services.events, services.networkConnectionService, services.nodeService);
}

// Runs before any member is destroyed, so the parts can still reach each other and this module
// during their own teardown. It does nothing if dispose() was called earlier.
Module::~Module() { dispose(); }

// Reads the profile at each call and keeps no copy, so the result is right only once the profile
// holds the public key of the logged-in user.
std::string Module::personalSectionId() { return GlobalSingleton::userProfile().getPubKey(); }

void Module::load() {
  // A second load would add the fixed rows twice, and a load after dispose() would use parts
  // already taken down. The flag is set before any work, so a nested call returns here as well.
  if (loaded_ || disposed_) return;
  loaded_ = true;
  // QML finds the view under this name, so it has to be registered before view_->load() runs.
  GlobalSingleton::engine().setRootContextProperty("mainModule", viewVariant_);
  controller_->init();
  view_->load();

  std::string savedId = GlobalSingleton::localAccountSensitiveSettings().getActiveSection();
  // With no section saved, the personal chats are the goal. Their id matches none of the fixed
  // sections, so the loading section is shown until the channel groups arrive.
  if (savedId.empty()) savedId = personalSectionId();

  const global::LocalAccountSensitiveSettings& accountSettings =
      GlobalSingleton::localAccountSensitiveSettings();
  // The rows are added in this order. The last one asks the controller whether the mnemonic is
  // backed up, so the array has to be built after controller_->init().
  const SectionItem fixed[] = {
      fixedSection(kCommunitiesPortalSectionId, SectionType::CommunitiesPortal,
                   "Communities Portal", "communities", true, false),
      fixedSection(kWalletSectionId, SectionType::Wallet, "Wallet", "wallet",
                   constants::walletEnabled(), false),
      fixedSection(kBrowserSectionId, SectionType::Browser, "Browser", "browser",
                   accountSettings.getIsBrowserEnabled(), false),
      fixedSection(kNodeManagementSectionId, SectionType::NodeManagement, "Node Management", "node",
                   accountSettings.getNodeManagementEnabled(), false),
      fixedSection(kProfileSettingsSectionId, SectionType::ProfileSettings, "Settings", "settings",
                   true, calculateProfileSectionHasNotification())};
  // Stays empty unless the saved id names one of the fixed sections. A saved community id
  // therefore ends here as an empty candidate and is matched later, in onChannelGroupsLoaded().
  SectionItem candidate;
  for (const SectionItem& item : fixed) {
    view_->model().addItem(item);
    if (item.id() == savedId) candidate = item;
  }

  // The sections load after the view and the fixed rows are in place, because their callbacks come
  // back into this module and may need both.
  browserSectionModule_->load();
  profileSectionModule_->load();
  stickersModule_->load();
  activityCenterModule_->load();
  communitiesModule_->load();
  appSearchModule_->load();
  nodeSectionModule_->load();
  walletSectionModule_->load();
  networkConnectionModule_->load();

  // A section switched off since it was saved gives way to the chats too.
  if (candidate.isEmpty() || candidate.sectionType() == SectionType::ProfileSettings ||
      !candidate.enabled()) {
    // Enabled, without name, icon or badge. Take a saved "wallet" while the wallet is disabled:
    // the candidate is found but refused, this row becomes active, and since no channel group has
    // the id "wallet", the personal chats take over later.
    SectionItem loading =
        initItem(std::string(kLoadingSectionId), SectionType::LoadingSection, {}, MemberRole::Owner,
                 {}, {}, {}, {}, {}, {}, {}, {}, false, 0, false, true, false, false, false, false,
                 false, false, 0, false, false, {}, {}, false, false, {}, {}, {}, false, {});
    view_->model().addItem(loading);
    // True keeps this temporary id out of the settings, where onChannelGroupsLoaded() looks for
    // the saved section again.
    setActiveSection(loading, true);
  } else {
    setActiveSection(candidate, false);
  }
}

void Module::dispose() noexcept {
  if (disposed_) return;
  // Set first, so that a part which calls back into dispose() during the teardown finds nothing
  // left to do.
  disposed_ = true;
  controller_->dispose();
  profileSectionModule_->dispose();
  stickersModule_->dispose();
  activityCenterModule_->dispose();
  communitiesModule_->dispose();
  // Every chat section is disposed while the whole list still exists, and only then are they
  // destroyed together. Pointers obtained from chatSectionModule() are dangling after the clear().
  for (auto& entry : channelGroupModules_) entry.second->dispose();
  channelGroupModules_.clear();
  walletSectionModule_->dispose();
  browserSectionModule_->dispose();
  appSearchModule_->dispose();
  nodeSectionModule_->dispose();
  // The popup modules exist only while needed, so unlike the other parts they may be null here.
  // They are also reset, which makes later null checks see them as gone.
  if (mondrelSharedModule_ != nullptr) {
    mondrelSharedModule_->dispose();
    mondrelSharedModule_.reset();
  }
  if (mondrelSharedModuleMondrelSyncPurpose_ != nullptr) {
    mondrelSharedModuleMondrelSyncPurpose_->dispose();
    mondrelSharedModuleMondrelSyncPurpose_.reset();
  }
  networkConnectionModule_->dispose();
  // The view goes after the sections, because they reach it through this module, and the variant
  // that refers to the view goes last.
  view_->dispose();
  viewVariant_.dispose();
}

// Inverted on purpose: a mnemonic that is not yet backed up gives true and puts the badge on the
// settings section.
bool Module::calculateProfileSectionHasNotification() { return !controller_->isMnemonicBackedUp(); }

void Module::onChannelGroupsLoaded(const std::vector<ChannelGroupDto>& channelGroups,
                                   const SectionBuildingServices& services) {
  // Recorded before the test below, so that an early call still counts. If the chats come first,
  // this call ends at the test and onCommunityDataLoaded() starts the build; if the community data
  // come first, this call builds directly.
  chatsLoaded_ = true;
  if (!communityDataLoaded_) return;
  std::string savedId = GlobalSingleton::localAccountSensitiveSettings().getActiveSection();
  if (savedId.empty()) savedId = personalSectionId();

  SectionItem candidate;
  for (const ChannelGroupDto& channelGroup : channelGroups) {
    const bool isCommunity = channelGroup.channelGroupType == chat::ChannelGroupType::community;
    // The section is stored before its row is added and before it loads, so that a callback
    // carrying this section id already finds it. Ownership has moved into the list, hence the
    // lookup by id for the load below.
    storeChatSection(channelGroup.id, std::make_unique<ChatSectionModule>(
                                          *this, services, channelGroup.id, isCommunity));
    const SectionItem row = createChannelGroupItem(channelGroup);
    view_->model().addItem(row);
    if (row.id() == savedId) candidate = row;
    if (ChatSectionModule* module = chatSectionModule(channelGroup.id); module != nullptr) {
      module->load(channelGroup);
    }
  }
  // Three outcomes. The saved id is a channel group, which becomes active. Or the user is on a row
  // that exists, such as the wallet, and stays there. Or the active row is missing or is the
  // loading section, and the personal chats are shown.
  if (!candidate.isEmpty()) {
    setActiveSection(candidate, false);
  } else if (!view_->model().isItemExist(controller_->getActiveSectionId()) ||
             controller_->getActiveSectionId() == kLoadingSectionId) {
    // The saved section is gone (a community left meanwhile): the chats.
    view_->model().removeItem(kLoadingSectionId);
    showPersonalChats();
  }
  // Runs after another section has become active, so the active row is not pulled away. It also
  // runs when the row is already gone or was never added, so removeItem() has to accept an id it
  // does not find.
  view_->model().removeItem(kLoadingSectionId);
  view_->sectionsLoaded();
}

void Module::onCommunityDataLoaded(const SectionBuildingServices& services) {
  // Set before the nested call, which tests this flag and would otherwise return without building
  // anything.
  communityDataLoaded_ = true;
  if (chatsLoaded_) onChannelGroupsLoaded(controller_->getChannelGroups(), services);
}

// Leaves chatsLoaded_ false and the loading section in place.
void Module::onChatsLoadingFailed() { view_->chatsLoadingFailed(); }

}  // namespace velkor::main_module
