/*
 * Declares the shell that ties the view, the controller and the sections together. Events come in
 * as calls on MainInterface; Module passes them to the section concerned, to the view's models, or
 * to both, and the parts report back to it through the same interface. It owns all its parts but
 * borrows the services and the delegate. The order of life is constructor, load(), the two data
 * callbacks, then dispose(), and separate flags record how far this has come.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/modules/main/activity_center/module.h"
#include "app/modules/main/app_search/module.h"
#include "app/modules/main/browser_section/module.h"
#include "app/modules/main/chat_section/module.h"
#include "app/modules/main/communities/module.h"
#include "app/modules/main/controller.h"
#include "app/modules/main/io_interface.h"
#include "app/modules/main/network_connection/module.h"
#include "app/modules/main/node_section/module.h"
#include "app/modules/main/profile_section/module.h"
#include "app/modules/main/stickers/module.h"
#include "app/modules/main/view.h"
#include "app/modules/main/wallet_section/module.h"
#include "app/modules/shared_modules/mondrel_popup/io_interface.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"

namespace velkor::core {
class UrlsManager;
}
namespace velkor::about {
class AboutService;
}
namespace velkor::activity_center {
class ActivityCenterService;
}
namespace velkor::bookmarks {
class BookmarksService;
}
namespace velkor::currency {
class CurrencyService;
}
namespace velkor::dapp_permissions {
class DappPermissionsService;
}
namespace velkor::devices {
class DevicesService;
}
namespace velkor::ens {
class EnsService;
}
namespace velkor::general {
class GeneralService;
}
namespace velkor::keychain {
class KeychainService;
}
namespace velkor::language {
class LanguageService;
}
namespace velkor::mondrel {
class MondrelService;
}
namespace velkor::network_connection {
class NetworkConnectionService;
}
namespace velkor::profile {
class ProfileService;
}
namespace velkor::provider {
class ProviderService;
}
namespace velkor::saved_address {
class SavedAddressService;
}
namespace velkor::stickers {
class StickersService;
}
namespace velkor::transaction {
class TransactionService;
}

namespace velkor::main_module {

// What the main module is built with, after its delegate, in this order. The
// link manager is absent where the process has none.
struct MainModuleServices {
  // Filled by position and copied into the module. The copy duplicates references and one pointer,
  // not the services, which therefore have to outlive the module.
  core::EventEmitter& events;
  // The only member that may be null, so it has to be tested before use.
  core::UrlsManager* urlsManager;
  keychain::KeychainService& keychainService;
  accounts::AccountsService& accountsService;
  chat::ChatService& chatService;
  community::CommunityService& communityService;
  message::MessageService& messageService;
  token::TokenService& tokenService;
  currency::CurrencyService& currencyService;
  transaction::TransactionService& transactionService;
  collectible::CollectibleService& collectibleService;
  wallet_account::WalletAccountService& walletAccountService;
  bookmarks::BookmarksService& bookmarkService;
  profile::ProfileService& profileService;
  settings::SettingsService& settingsService;
  contacts::ContactsService& contactsService;
  about::AboutService& aboutService;
  dapp_permissions::DappPermissionsService& dappPermissionsService;
  language::LanguageService& languageService;
  privacy::PrivacyService& privacyService;
  provider::ProviderService& providerService;
  stickers::StickersService& stickersService;
  activity_center::ActivityCenterService& activityCenterService;
  saved_address::SavedAddressService& savedAddressService;
  node_configuration::NodeConfigurationService& nodeConfigurationService;
  devices::DevicesService& devicesService;
  mailservers::MailserversService& mailserversService;
  node::NodeService& nodeService;
  gif::GifService& gifService;
  ens::EnsService& ensService;
  community_tokens::CommunityTokensService& communityTokensService;
  network::NetworkService& networkService;
  general::GeneralService& generalService;
  mondrel::MondrelService& mondrelService;
  network_connection::NetworkConnectionService& networkConnectionService;
};

// The shell after login: the sections with their badges and the active one,
// one chat section per channel group, the toasts, the chat search, deep
// links, name lookups and the shared smart-card popup. Created with the app
// controller, loaded once after login. GUI thread only.
class Module final : public MainInterface, public mondrel_popup::MondrelPopupDelegateInterface {
 public:
  // The ids of the fixed sections. They are compared with the saved id and with ids of channel
  // groups, so they must stay distinct from both a public key and a community id. Changing one
  // makes a value saved earlier match nothing, and the user then starts in the personal chats.
  static constexpr std::string_view kCommunitiesPortalSectionId = "communitiesPortal";
  static constexpr std::string_view kWalletSectionId = "wallet";
  static constexpr std::string_view kBrowserSectionId = "browser";
  static constexpr std::string_view kNodeManagementSectionId = "nodeManagement";
  static constexpr std::string_view kProfileSettingsSectionId = "profileSettings";
  // Names a row that exists only until the channel groups are in. It must not be saved as the
  // active section, because no section with this id is there at the next start.
  static constexpr std::string_view kLoadingSectionId = "loadingSection";

  // Only builds the parts. Nothing is shown and no section is loaded until load() is called.
  Module(DelegateInterface& delegate, const MainModuleServices& services);
  ~Module() override;

  // ---- construction, load, teardown ----
  void load() override;
  // Being noexcept, it ends the program if a part throws while it is being disposed. After it,
  // view(), controller() and the accessors for fixed parts still give existing but disposed
  // objects, while the chat sections are destroyed.
  void dispose() noexcept override;
  bool calculateProfileSectionHasNotification() override;
  void onChannelGroupsLoaded(const std::vector<ChannelGroupDto>& channelGroups,
                             const SectionBuildingServices& services) override;
  void onCommunityDataLoaded(const SectionBuildingServices& services) override;
  void onChatsLoadingFailed() override;
  // Called while the channel groups are being built, after the chat section has been stored and
  // before it loads. The row it returns is a value; the model and the candidate for the active
  // section get it separately.
  [[nodiscard]] SectionItem createChannelGroupItem(const ChannelGroupDto& channelGroup);
  [[nodiscard]] shared_models::CommunityTokenItem createTokenItem(
      const community_tokens::CommunityTokenDto& token);

  // ---- active section, availability, completion ----
  void setActiveSection(const SectionItem& item, bool skipSavingInSettings) override;
  // An id can outlive its section, for instance when a community has been left, so callers cannot
  // count on the id still having a row.
  void setActiveSectionById(const std::string& sectionId) override;
  void activeSectionSet(const std::string& sectionId) override;
  std::string getActiveSectionId() override;
  void toggleSection(SectionType sectionType) override;
  void setCurrentUserDuduve(common::DuduveType duduve) override;
  // This and the DidLoad overrides that follow all end in one check, so the parts may finish in
  // any order. Since a callback can arrive while load() is still running, the check has to cope
  // with parts that have not started yet.
  void appSearchDidLoad() override { checkIfModuleDidLoad(); }
  void stickersDidLoad() override { checkIfModuleDidLoad(); }
  void activityCenterDidLoad() override { checkIfModuleDidLoad(); }
  void profileSectionDidLoad() override { checkIfModuleDidLoad(); }
  void walletSectionDidLoad() override { checkIfModuleDidLoad(); }
  void browserSectionDidLoad() override { checkIfModuleDidLoad(); }
  void networkConnectionModuleDidLoad() override { checkIfModuleDidLoad(); }
  void nodeSectionDidLoad() override { checkIfModuleDidLoad(); }
  void chatSectionDidLoad() override { checkIfModuleDidLoad(); }
  void communitySectionDidLoad() override { checkIfModuleDidLoad(); }
  void communitiesModuleDidLoad() override { checkIfModuleDidLoad(); }
  void viewDidLoad() override { checkIfModuleDidLoad(); }
  qml::QVariant getChatSectionModuleAsVariant() override;
  qml::QVariant getCommunitySectionModule(const std::string& communityId) override;
  // Passed straight on to the view, with no state kept here; a view that is asked later cannot
  // learn from this module which of the two came last.
  void emitMailserverWorking() override { view_->emitMailserverWorking(); }
  void emitMailserverNotWorking() override { view_->emitMailserverNotWorking(); }

  // ---- community, contact and token events ----
  void communityJoined(const CommunityDto& community, const SectionBuildingServices& services,
                       bool setActive) override;
  void communityIntroduced(const CommunityDto& community) override;
  void communityLeft(const std::string& communityId) override;
  void communityEdited(const CommunityDto& community) override;
  void onCommunityMuted(const std::string& communityId, bool muted) override;
  void newCommunityMembershipRequestReceived(
      const CommunityMembershipRequestDto& communityRequest) override;
  // The request has no id here, so the row to mark is found by community and public key. The three
  // calls that end the request also name it by requestId.
  void onAcceptRequestToJoinLoading(const std::string& communityId,
                                    const std::string& pubKey) override;
  void onAcceptRequestToJoinFailed(const std::string& communityId, const std::string& pubKey,
                                   const std::string& requestId) override;
  void onAcceptRequestToJoinFailedNoPermission(const std::string& communityId,
                                               const std::string& pubKey,
                                               const std::string& requestId) override;
  void onAcceptRequestToJoinSuccess(const std::string& communityId, const std::string& pubKey,
                                    const std::string& requestId) override;
  void onCommunityTokenDeployed(const community_tokens::CommunityTokenDto& communityToken) override;
  // The owners come as shared handles from the collectible service's side, in one list for one
  // contract on one chain.
  void onCommunityTokenOwnersFetched(
      const std::string& communityId, std::int64_t chainId, const std::string& contractAddress,
      const std::vector<collectible::CollectibleOwnerPtr>& owners) override;
  void onCommunityTokenDeployStateChanged(const std::string& communityId, std::int64_t chainId,
                                          const std::string& contractAddress,
                                          codecs::DeployState deployState) override;
  void onCommunityTokenSupplyChanged(const std::string& communityId, std::int64_t chainId,
                                     const std::string& contractAddress, std::int64_t supply,
                                     std::int64_t remainingSupply) override;
  void contactUpdated(const std::string& publicKey) override;
  void contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& duduveUpdates) override;
  // The flag adds the verification request to the lookup; getVerificationRequestFrom() gives the
  // request itself as a value instead of text.
  std::string getContactDetailsAsJson(const std::string& publicKey,
                                      bool getVerificationRequest) override;
  bool isEnsVerified(const std::string& publicKey) override;
  contacts::VerificationRequest getVerificationRequestFrom(const std::string& publicKey) override;
  void mnemonicBackedUp() override;
  void onNotificationsUpdated(const std::string& sectionId, bool sectionHasUnreadMessages,
                              std::int64_t sectionNotificationCount) override;
  void meMentionedCountChanged(std::int64_t allMentions) override;
  void onActiveChatChange(const std::string& sectionId, const std::string& chatId) override;
  void onChatLeft(const std::string& chatId) override;
  void onDeactivateChatLoader(const std::string& sectionId, const std::string& chatId) override;
  void switchTo(const std::string& sectionId, const std::string& chatId) override;
  void rebuildChatSearchModel() override;
  qml::QVariant getAppSearchModule() override;
  // Keeps the view in step with the network. The answer of isConnected() does not depend on it, as
  // that comes from the controller.
  void onNetworkConnected() override { view_->setConnected(true); }
  void onNetworkDisconnected() override { view_->setConnected(false); }
  bool isConnected() override { return controller_->isConnected(); }

  // ---- deep links, names, smart-card popup ----
  void onVelkorUrlRequested(core::VelkorUrlAction action, const std::string& communityId,
                            const std::string& chatId, const std::string& url,
                            const std::string& userId) override;
  void activateVelkorDeepLink(const std::string& velkorDeepLink) override;
  void communityDataImported(const CommunityDto& community) override;
  void spectateCommunity(const std::string& communityId) override;
  // Each lookup started here leaves a (uuid, reason) pair in pendingLookups_. Two with the same
  // pair count as two entries, and erasing a multiset by value would drop both at once, so an
  // answer that settles one lookup has to remove a single entry by iterator.
  void resolveENS(const std::string& ensName, const std::string& uuid,
                  const std::string& reason) override;
  void resolvedENS(const std::string& pubkey, const std::string& address, const std::string& uuid,
                   const std::string& reason) override;
  // Gives an invalid variant while mondrelSharedModule_ is null, so QML has to check the result
  // before it uses it.
  qml::QVariant getMondrelSharedModule() override;
  void runAuthenticationPopup(const std::string& keyUid) override;
  void onDisplayMondrelSharedModuleFlow() override;
  // Concerns mondrelSharedModule_; the popup for a sync has its own pointer and its own callback,
  // so that ending one leaves the other alone.
  void onSharedMondreModuleFlowTerminated(bool lastStepInTheCurrentFlow) override;
  void tryMondrelSync(const std::string& keyUid, const std::string& pin) override;
  void onSharedMondreModuleMondrelSyncPurposeTerminated(bool lastStepInTheCurrentFlow) override;

  // ---- toasts ----
  void displayEphemeralNotification(const std::string& title, const std::string& subTitle,
                                    const core::NotificationDetails& details) override;
  // The full form, in which icon, loading state, type and link are chosen by the caller. Both
  // forms are overridden, so neither hides the other when called on a Module.
  void displayEphemeralNotification(const std::string& title, const std::string& subTitle,
                                    const std::string& icon, bool loading,
                                    std::int64_t ephNotifType, const std::string& url,
                                    const core::NotificationDetails& details) override;
  // Expects the id of the toast and not its row, as the rows move up when an older toast goes.
  void removeEphemeralNotification(std::int64_t id) override;
  void ephemeralNotificationClicked(std::int64_t id) override;
  void osNotificationClicked(const core::NotificationDetails& details) override;
  void onMyRequestAdded() override;
  void windowActivated() override;
  void windowDeactivated() override;

  // ---- for tests and the app controller ----
  [[nodiscard]] bool isLoaded() const { return moduleLoaded_; }
  // Valid from construction on, even after dispose(), because dispose() does not release the
  // pointer.
  [[nodiscard]] View& view() const { return *view_; }
  [[nodiscard]] Controller& controller() const { return *controller_; }
  // Null when no section has this id, so each result needs a check; onChannelGroupsLoaded() does
  // this too. The module keeps ownership, and the pointer ends with the section, at the latest in
  // dispose().
  [[nodiscard]] ChatSectionModule* chatSectionModule(const std::string& sectionId) const;
  // Returns copies of the ids, so a caller can go through them while sections are added or
  // removed.
  [[nodiscard]] std::vector<std::string> channelGroupIds() const;
  [[nodiscard]] communities::CommunitiesModule& communitiesModule() const {
    return *communitiesModule_;
  }
  [[nodiscard]] browser_section::BrowserSectionModule& browserSectionModule() const {
    return *browserSectionModule_;
  }
  [[nodiscard]] node_section::NodeSectionModule& nodeSectionModule() const {
    return *nodeSectionModule_;
  }
  [[nodiscard]] network_connection_module::NetworkConnectionModule& networkConnectionModule()
      const {
    return *networkConnectionModule_;
  }
  // A reference to the member itself, so it shows later changes; copy it to keep a value.
  [[nodiscard]] const std::string& velkorUrlCommunityToSpectate() const {
    return velkorUrlCommunityToSpectate_;
  }
  // True from the first onChannelGroupsLoaded() on, even when that call is still waiting for the
  // community data and no chat section exists yet. It does not mean that the sections are built.
  [[nodiscard]] bool chatsLoaded() const { return chatsLoaded_; }
  [[nodiscard]] wallet_section::WalletSectionModule& walletSectionModule() const {
    return *walletSectionModule_;
  }
  [[nodiscard]] profile_section::ProfileSectionModule& profileSectionModule() const {
    return *profileSectionModule_;
  }
  [[nodiscard]] const MainModuleServices& services() const { return services_; }

 private:
  // The personal chats' section carries the profile's public key.
  [[nodiscard]] static std::string personalSectionId();
  // The single place where all DidLoad callbacks meet. The delegate is to be told once only, which
  // is why moduleLoaded_ has to be remembered between calls.
  void checkIfModuleDidLoad();
  void notifySubModulesAboutChange(const std::string& sectionId);
  void setSectionAvailability(SectionType sectionType, bool available);
  // The fallback when the saved section is neither a fixed section nor a channel group.
  // onChannelGroupsLoaded() removes the loading row before it calls this.
  void showPersonalChats();
  // May be null before the channel groups have loaded and after dispose(), when there is no chat
  // section to point to.
  [[nodiscard]] ChatSectionModule* getChatSectionModule() const;
  // Takes requestToJoinId by value so that a caller can move the string in.
  [[nodiscard]] shared_models::MemberItemPtr memberRow(const std::string& pubKey,
                                                       MemberRole memberRole,
                                                       std::string requestToJoinId);
  // Hands ownership to the caller, who must dispose of the section before letting it go, as
  // dispose() no longer reaches a section that has left the list.
  std::unique_ptr<ChatSectionModule> takeChatSection(const std::string& sectionId);
  // Takes ownership. The caller's pointer is empty afterwards, so the section has to be fetched
  // again with chatSectionModule().
  void storeChatSection(const std::string& sectionId, std::unique_ptr<ChatSectionModule> module);
  // Takes the section by value, so the caller is left without a pointer to something that is about
  // to end.
  void releaseChatSection(std::unique_ptr<ChatSectionModule> module);
  void updateRequestLoading(const std::string& communityId, const std::string& memberKey,
                            bool loading);
  void requestCommunityInfo(const std::string& communityId);
  [[nodiscard]] std::int64_t nextToastId();

  // Borrowed, and a reference, so it can neither be null nor be changed after construction.
  DelegateInterface& delegate_;
  MainModuleServices services_;
  // Members are destroyed in reverse order, so the sections and the controller go before the view
  // that they reach through this module. Keep the view above them.
  std::shared_ptr<View> view_;
  // Refers to *view_ and is declared after it, so it is destroyed first.
  qml::QVariant viewVariant_;
  std::unique_ptr<Controller> controller_;
  // Pairs of section id and section, in the order in which they were stored. The vector does not
  // keep ids unique by itself, so whoever stores a section has to see to that.
  std::vector<std::pair<std::string, std::unique_ptr<ChatSectionModule>>> channelGroupModules_;
  std::unique_ptr<wallet_section::WalletSectionModule> walletSectionModule_;
  std::unique_ptr<browser_section::BrowserSectionModule> browserSectionModule_;
  std::unique_ptr<profile_section::ProfileSectionModule> profileSectionModule_;
  std::unique_ptr<stickers_module::StickersModule> stickersModule_;
  std::unique_ptr<activity_center::ActivityCenterModule> activityCenterModule_;
  std::unique_ptr<communities::CommunitiesModule> communitiesModule_;
  std::unique_ptr<app_search::AppSearchModule> appSearchModule_;
  std::unique_ptr<node_section::NodeSectionModule> nodeSectionModule_;
  // Null while no authentication popup exists; dispose() tests for this.
  std::unique_ptr<mondrel_popup::MondrelPopupModule> mondrelSharedModule_;
  // Separate from mondrelSharedModule_, so a sync and an authentication popup can exist side by
  // side.
  std::unique_ptr<mondrel_popup::MondrelPopupModule> mondrelSharedModuleMondrelSyncPurpose_;
  std::unique_ptr<network_connection_module::NetworkConnectionModule> networkConnectionModule_;
  // Holds the end of loading and is what isLoaded() returns. Do not mix it up with loaded_, which
  // turns true at the start of load().
  bool moduleLoaded_ = false;
  // This flag and communityDataLoaded_ form a gate: with true and false nothing is built, and the
  // call that makes both true builds the sections.
  bool chatsLoaded_ = false;
  bool communityDataLoaded_ = false;
  // Says that load() has begun. It is not reset by dispose(), so a module can be loaded once in
  // its life.
  bool loaded_ = false;
  // Blocks a second dispose() as well as a load() after the first.
  bool disposed_ = false;
  std::string velkorUrlCommunityToSpectate_;
  // Lookups this module started, as (uuid, reason), which the answer
  // carries back; answers to others are not ours. QML may ask several with
  // the same uuid, the empty one too.
  std::multiset<std::pair<std::string, std::string>> pendingLookups_;
  // Starts again at 0 with each new module, so toast ids are meaningful only within one login and
  // must not be stored.
  std::int64_t lastToastId_ = 0;
};

}  // namespace velkor::main_module
