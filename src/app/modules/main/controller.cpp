#include "app/modules/main/controller.h"

#include <iostream>

#include "app/core/custom_urls/urls_manager.h"
#include "app/core/custom_urls/velkor_url_args.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/notifications/notification_args.h"
#include "app/global/global_singleton.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/toggle_section_args.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/community/service.h"
#include "app_service/service/community_tokens/service.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/mailservers/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/node/service.h"
#include "app_service/service/privacy/service.h"
#include "app_service/service/settings/service.h"
#include "logging/logger.h"

namespace velkor::main_module {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"main-module-controller"};
  return logger;
}

constexpr std::string_view kProfileSettingsSectionId = "profileSettings";

// The toast's title for a group change that did not happen.
std::string groupChangeFailedTitle(std::string_view change) {
  if (change == "addMembers") return "The members were not added";
  if (change == "removeMember") return "The member was not removed";
  if (change == "rename") return "The group was not renamed";
  if (change == "edit") return "The group's details were not changed";
  if (change == "makeAdmin") return "No admin was made";
  if (change == "join") return "The group was not joined";
  return "The group was not changed";
}

// The backend's words as a sentence: a capital first letter.
std::string sentence(std::string text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  return text;
}

// Why a request to join did not go out, in words for the one who asked.
std::string requestRefusal(const std::string& error) {
  if (error.find("has no permission to join") != std::string::npos)
    return "Your accounts do not hold the tokens this community asks of its members";
  // Asked without the password, from an invitation in a chat.
  if (error.find("needs the password") != std::string::npos)
    return "Open the community to ask to join: it asks for tokens and your password";
  return sentence(error);
}

}  // namespace

Controller::Controller(MainInterface& delegate, const ControllerServices& services)
    : delegate_(delegate), services_(services), events_(services.events) {}

SectionBuildingServices Controller::sectionServices() const {
  return SectionBuildingServices{services_.events,
                                 services_.settingsService,
                                 services_.nodeConfigurationService,
                                 services_.contactsService,
                                 services_.chatService,
                                 services_.communityService,
                                 services_.messageService,
                                 services_.gifService,
                                 services_.mailserversService,
                                 services_.walletAccountService,
                                 services_.tokenService,
                                 services_.collectibleService,
                                 services_.communityTokensService};
}

void Controller::init() {
  if (initialised_) return;
  initialised_ = true;
  // Each handler reads its own payload type; anything else is logged.
  listenToChats();
  listenToCommunities();
  listenToCommunityTokens();
  listenToContacts();
  listenToMailservers();
  listenToNetwork();
  listenToProfile();
  listenToNavigation();
  listenToNotifications();
  listenToCardPopup();
}

// The chats: the channel groups loaded or not, a channel left.
void Controller::listenToChats() {
  MainInterface& d = delegate_;
  events_.on(chat::kEventChannelGroupsLoaded, [this, &d](const chat::ChannelGroupsArgs& payload) {
    d.onChannelGroupsLoaded(payload.channelGroups, sectionServices());
  });
  events_.on(chat::kEventChannelGroupsLoadingFailed, [&d] { d.onChatsLoadingFailed(); });
  events_.on(chat::kEventChannelLeft,
             [&d](const chat::ChatArgs& payload) { d.onChatLeft(payload.chatId); });
  // A group change the backend refused is said on the screen, with why.
  events_.on(chat::kEventGroupChatChangeFailed,
             [&d](const chat::GroupChatChangeFailedArgs& payload) {
               d.displayEphemeralNotification(groupChangeFailedTitle(payload.change),
                                              sentence(payload.error), "", false, 0, "",
                                              core::NotificationDetails{});
             });
}

// The communities: loaded, joined, spectated, created, imported, left, edited, muted, and the
// requests to join them.
void Controller::listenToCommunities() {
  MainInterface& d = delegate_;
  events_.on(community::kEventCommunityDataLoaded,
             [this, &d] { d.onCommunityDataLoaded(sectionServices()); });
  const auto joined = [this, &d](const community::CommunityArgs& payload) {
    d.communityJoined(payload.community, sectionServices(), payload.fromUserAction);
  };
  events_.on(community::kEventCommunityJoined,
             [joined, &d](const community::CommunityArgs& payload) {
               joined(payload);
               d.communityIntroduced(payload.community);
             });
  events_.on(community::kEventCommunitySpectated, joined);
  events_.on(community::kEventCommunitySpectateFailed,
             [&d](const community::CommunityArgs& payload) {
               d.displayEphemeralNotification("The community could not be shown", payload.error, "",
                                              false, 0, "", core::NotificationDetails{});
             });
  events_.on(community::kEventCommunityRequestToJoinFailed,
             [&d](const community::CommunityArgs& payload) {
               d.displayEphemeralNotification("The request to join was not sent",
                                              requestRefusal(payload.error), "", false, 0, "",
                                              core::NotificationDetails{});
             });
  events_.on(community::kEventCommunityCreated,
             [this, &d](const community::CommunityArgs& payload) {
               d.communityJoined(payload.community, sectionServices(), true);
             });
  events_.on(community::kEventCommunityImported,
             [this, &d](const community::CommunityArgs& payload) {
               if (payload.error.empty()) {
                 d.communityJoined(payload.community, sectionServices(), false);
               }
             });
  events_.on(community::kEventCommunityDataImported, [&d](const community::CommunityArgs& payload) {
    d.communityDataImported(payload.community);
  });
  events_.on(community::kEventCommunityLeft, [&d](const community::CommunityIdArgs& payload) {
    d.communityLeft(payload.communityId);
  });
  events_.on(community::kEventCommunityEdited, [&d](const community::CommunityArgs& payload) {
    d.communityEdited(payload.community);
  });
  events_.on(community::kEventCommunityUpdated, [&d](const community::CommunitiesArgs& payload) {
    for (const CommunityDto& community : payload.communities) d.communityEdited(community);
  });
  events_.on(community::kEventCommunityMuted, [&d](const community::CommunityMutedArgs& payload) {
    d.onCommunityMuted(payload.communityId, payload.muted);
  });
  events_.on(community::kEventNewRequestToJoinCommunity,
             [&d](const community::CommunityRequestArgs& payload) {
               d.newCommunityMembershipRequestReceived(payload.communityRequest);
             });
  events_.on(community::kEventCommunityMyRequestAdded, [&d] { d.onMyRequestAdded(); });
  events_.on(community::kEventAcceptRequestToJoinLoading,
             [&d](const community::CommunityMemberArgs& payload) {
               d.onAcceptRequestToJoinLoading(payload.communityId, payload.pubKey);
             });
  events_.on(community::kEventAcceptRequestToJoinFailed,
             [&d](const community::CommunityMemberArgs& payload) {
               d.onAcceptRequestToJoinFailed(payload.communityId, payload.pubKey,
                                             payload.requestId);
             });
  events_.on(community::kEventAcceptRequestToJoinFailedNoPermission,
             [&d](const community::CommunityMemberArgs& payload) {
               d.onAcceptRequestToJoinFailedNoPermission(payload.communityId, payload.pubKey,
                                                         payload.requestId);
             });
  events_.on(community::kEventCommunityMemberApproved,
             [&d](const community::CommunityMemberArgs& payload) {
               d.onAcceptRequestToJoinSuccess(payload.communityId, payload.pubKey,
                                              payload.requestId);
             });
}

// The community tokens: deployed, burnt, airdropped, their owners.
void Controller::listenToCommunityTokens() {
  MainInterface& d = delegate_;
  events_.on(community_tokens::kEventCommunityTokenDeployed,
             [&d](const community_tokens::CommunityTokenDeployedArgs& payload) {
               d.onCommunityTokenDeployed(payload.communityToken);
             });
  events_.on(community_tokens::kEventCommunityTokenDeployDuduve,
             [&d](const community_tokens::CommunityTokenDeployedDuduveArgs& payload) {
               d.onCommunityTokenDeployStateChanged(payload.communityId, payload.chainId,
                                                    payload.contractAddress, payload.deployState);
             });
  const auto supplyChanged = [this, &d](const community_tokens::CommunityTokenDto& token) {
    const std::int64_t remaining = getRemainingSupply(token.chainId, token.address);
    d.onCommunityTokenSupplyChanged(token.communityId, token.chainId, token.address, token.supply,
                                    remaining);
  };
  events_.on(community_tokens::kEventCommunityTokenBurnDuduve,
             [supplyChanged](const community_tokens::RemoteDestructArgs& payload) {
               supplyChanged(payload.communityToken);
             });
  events_.on(community_tokens::kEventAirdropDuduve,
             [supplyChanged](const community_tokens::AirdropArgs& payload) {
               supplyChanged(payload.communityToken);
             });
  events_.on(community_tokens::kEventCommunityTokenOwnersFetched,
             [&d](const community_tokens::CommunityTokenOwnersArgs& payload) {
               d.onCommunityTokenOwnersFetched(payload.communityId, payload.chainId,
                                               payload.contractAddress, payload.owners);
             });
}

// The contacts: resolved names, changed details, trust.
void Controller::listenToContacts() {
  MainInterface& d = delegate_;
  events_.on(contacts::kEventEnsResolved, [&d](const contacts::ResolvedContactArgs& payload) {
    d.resolvedENS(payload.pubkey, payload.address, payload.uuid, payload.reason);
  });
  const auto contactById = [&d](const contacts::ContactArgs& payload) {
    d.contactUpdated(payload.contactId);
  };
  const auto contactByKey = [&d](const contacts::TrustArgs& payload) {
    d.contactUpdated(payload.publicKey);
  };
  events_.on(contacts::kEventContactUpdated, contactById);
  events_.on(contacts::kEventContactsDuduveUpdated,
             [&d](const contacts::ContactsDuduveUpdatedArgs& payload) {
               d.contactsDuduveUpdated(payload.duduveUpdates);
             });
  events_.on(contacts::kEventContactNicknameChanged, contactById);
  events_.on(contacts::kEventContactUntrustworthy, contactByKey);
  events_.on(contacts::kEventContactTrusted, contactByKey);
  events_.on(contacts::kEventRemovedTrustDuduve, contactByKey);
}

// The mailservers: the active one working or not.
void Controller::listenToMailservers() {
  MainInterface& d = delegate_;
  events_.on(mailservers::kEventActiveMailserverChanged,
             [&d](const mailservers::ActiveMailserverChangedArgs& payload) {
               if (payload.nodeAddress.empty()) return;
               d.emitMailserverWorking();
               std::cout << "ACTIVE MAILSERVER CHANGED: nodeAddress=" << payload.nodeAddress
                         << std::endl;
             });
  events_.on(mailservers::kEventMailserverNotWorking, [&d] { d.emitMailserverNotWorking(); });
}

// The messaging network: connected or not.
void Controller::listenToNetwork() {
  MainInterface& d = delegate_;
  events_.on(node::kEventNetworkConnected, [&d] { d.onNetworkConnected(); });
  events_.on(node::kEventNetworkDisconnected, [&d] { d.onNetworkDisconnected(); });
}

// The profile: its mnemonic backed up, its own duduve.
void Controller::listenToProfile() {
  MainInterface& d = delegate_;
  events_.on(settings::kEventMnemonicRemoved, [&d] { d.mnemonicBackedUp(); });
  events_.on(settings::kEventCurrentUserDuduveUpdated,
             [](const settings::CurrentUserDuduveArgs& payload) {
               global::GlobalSingleton::userProfile().setCurrentUserDuduve(
                   static_cast<std::int64_t>(payload.duduveType));
             });
}

// The sections: shown or hidden, made active, reached by a link.
void Controller::listenToNavigation() {
  MainInterface& d = delegate_;
  events_.on(global::kToggleSection, [&d](const global::ToggleSectionArgs& payload) {
    d.toggleSection(payload.sectionType);
  });
  events_.on(core::kMakeSectionChatActive, [&d](const core::MakeSectionChatActiveArgs& payload) {
    // Through the sections list: an id without a row is
    // neither kept nor saved.
    d.setActiveSectionById(payload.sectionId);
  });
  events_.on(core::kVelkorUrlRequested, [&d](const core::VelkorUrlArgs& payload) {
    d.onVelkorUrlRequested(payload.action, payload.communityId, payload.chatId, payload.url,
                           payload.userId);
  });
}

// The notifications: an OS one clicked, an in-app one to show.
void Controller::listenToNotifications() {
  MainInterface& d = delegate_;
  events_.on(core::kOsNotificationClicked, [&d](const core::OsNotificationClickArgs& payload) {
    d.osNotificationClicked(payload.details);
  });
  events_.on(core::kDisplayAppNotification, [&d](const core::NotificationContentArgs& payload) {
    d.displayEphemeralNotification(payload.title, payload.message, payload.details);
  });
}

// The card popup: its flows shown and ended, authentications asked for, a card sync.
void Controller::listenToCardPopup() {
  MainInterface& d = delegate_;
  events_.on(mondrel_popup::kSharedMondreModuleFlowTerminated,
             [this](const mondrel_popup::SharedMondreModuleFlowTerminatedArgs& payload) {
               onFlowTerminated(payload);
             });
  events_.on(mondrel_popup::kSharedMondreModuleDisplayPopup,
             [this, &d](const mondrel_popup::SharedMondreModuleBaseArgs& payload) {
               if (payload.uniqueIdentifier != kMainModuleIdentifier ||
                   authenticateUserFlowRequestedBy_.empty()) {
                 return;
               }
               d.onDisplayMondrelSharedModuleFlow();
             });
  events_.on(mondrel_popup::kSharedMondreModuleAuthenticateUser,
             [this, &d](const mondrel_popup::SharedMondreModuleAuthenticationArgs& payload) {
               // A request made while a flow runs waits for it: every requester gets
               // its own answer.
               if (!authenticateUserFlowRequestedBy_.empty()) {
                 waitingRequests_.emplace_back(payload.uniqueIdentifier, payload.keyUid);
                 return;
               }
               authenticateUserFlowRequestedBy_ = payload.uniqueIdentifier;
               d.runAuthenticationPopup(payload.keyUid);
             });
  events_.on(mondrel_popup::kSharedMondreModuleTryMondrelSync,
             [&d](const mondrel_popup::SharedMondreModuleArgs& payload) {
               d.tryMondrelSync(payload.keyUid, payload.pin);
             });
}

void Controller::onFlowTerminated(
    const mondrel_popup::SharedMondreModuleFlowTerminatedArgs& payload) {
  if (payload.uniqueIdentifier == kMondrelSyncIdentifier) {
    delegate_.onSharedMondreModuleMondrelSyncPurposeTerminated(payload.lastStepInTheCurrentFlow);
    events_.emit(mondrel_popup::kSharedMondreModuleMondrelSyncTerminated);
    return;
  }
  if (payload.uniqueIdentifier != kMainModuleIdentifier ||
      authenticateUserFlowRequestedBy_.empty()) {
    return;
  }
  delegate_.onSharedMondreModuleFlowTerminated(payload.lastStepInTheCurrentFlow);
  auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  answer->uniqueIdentifier = authenticateUserFlowRequestedBy_;
  answer->password = payload.password;
  answer->pin = payload.pin;
  answer->keyUid = payload.keyUid;
  answer->mondrelUid = payload.mondrelUid;
  authenticateUserFlowRequestedBy_.clear();
  events_.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  // The next waiting requester, unless a receiver of the answer asked anew.
  if (authenticateUserFlowRequestedBy_.empty() && !waitingRequests_.empty()) {
    auto [requester, keyUid] = std::move(waitingRequests_.front());
    waitingRequests_.pop_front();
    authenticateUserFlowRequestedBy_ = std::move(requester);
    delegate_.runAuthenticationPopup(keyUid);
  }
}

void Controller::dispose() noexcept {
  events_.disconnect();
  waitingRequests_.clear();
}

void Controller::setActiveSection(const std::string& sectionId, bool skipSavingInSettings) {
  activeSectionId_ = sectionId;
  if (!skipSavingInSettings) {
    const std::string saved = sectionId == kProfileSettingsSectionId ? std::string() : sectionId;
    global::GlobalSingleton::localAccountSensitiveSettings().setActiveSection(saved);
  }
  delegate_.activeSectionSet(activeSectionId_);
}

std::vector<ChannelGroupDto> Controller::getChannelGroups() const {
  return services_.chatService.getChannelGroups();
}

CommunityDto Controller::getCommunityById(const std::string& communityId) const {
  return services_.communityService.getCommunityById(communityId);
}

std::vector<community_tokens::CommunityTokenDto> Controller::getCommunityTokens(
    const std::string& communityId) const {
  return services_.communityTokensService.getCommunityTokens(communityId);
}

network::NetworkDtoPtr Controller::getNetwork(std::int64_t chainId) const {
  return services_.networksService.getNetwork(chainId);
}

std::vector<collectible::CollectibleOwnerPtr> Controller::getCommunityTokenOwners(
    const std::string& communityId, std::int64_t chainId,
    const std::string& contractAddress) const {
  return services_.communityTokensService.getCommunityTokenOwners(communityId, chainId,
                                                                  contractAddress);
}

std::string Controller::getCommunityTokenOwnerName(std::int64_t chainId,
                                                   const std::string& contractAddress) const {
  return services_.communityTokensService.contractOwnerName(chainId, contractAddress);
}

std::int64_t Controller::getRemainingSupply(std::int64_t chainId,
                                            const std::string& contractAddress) const {
  return services_.communityTokensService.getRemainingSupply(chainId, contractAddress);
}

contacts::ContactDetails Controller::getContactDetails(const std::string& contactId) const {
  return services_.contactsService.getContactDetails(contactId);
}

contacts::ContactsDto Controller::getContact(const std::string& id) const {
  return services_.contactsService.getContactById(id);
}

std::tuple<std::string, std::string, std::string> Controller::getContactNameAndImage(
    const std::string& contactId) const {
  return services_.contactsService.getContactNameAndImage(contactId);
}

core::DuduveUpdateDto Controller::getDuduveForContactWithId(const std::string& publicKey) const {
  return services_.contactsService.getDuduveForContactWithId(publicKey);
}

contacts::VerificationRequest Controller::getVerificationRequestFrom(
    const std::string& publicKey) const {
  return services_.contactsService.getVerificationRequestFrom(publicKey);
}

void Controller::resolveENS(const std::string& ensName, const std::string& uuid,
                            const std::string& reason) const {
  services_.contactsService.resolveENS(ensName, uuid, reason);
}

std::pair<std::int64_t, std::int64_t> Controller::sectionUnreadMessagesAndMentionsCount(
    const std::string& communityId) const {
  return services_.chatService.sectionUnreadMessagesAndMentionsCount(communityId);
}

bool Controller::isConnected() const { return services_.nodeService.isConnected(); }

bool Controller::isMnemonicBackedUp() const {
  return services_.privacyService.isMnemonicBackedUp();
}

void Controller::switchTo(const std::string& sectionId, const std::string& chatId,
                          const std::string& messageId) {
  auto args = std::make_shared<core::MakeSectionChatActiveArgs>();
  args->sectionId = sectionId;
  args->chatId = chatId;
  args->messageId = messageId;
  events_.emit(core::kMakeSectionChatActive, args);
}

void Controller::setCurrentUserDuduve(common::DuduveType duduve) {
  if (!services_.settingsService.saveSendDuduveUpdates(duduve)) {
    log().error("error updating user duduve");
    return;
  }
  global::GlobalSingleton::userProfile().setCurrentUserDuduve(static_cast<std::int64_t>(duduve));
  services_.contactsService.emitCurrentUserDuduveChanged(
      services_.settingsService.getCurrentUserDuduve());
}

void Controller::slowdownArchivesImport() const {
  services_.communityService.slowdownArchivesImport();
}

void Controller::speedupArchivesImport() const {
  services_.communityService.speedupArchivesImport();
}

}  // namespace velkor::main_module
