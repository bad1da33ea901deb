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
  MainInterface& d = delegate_;
  const auto on = [this](std::string_view name, core::Handler handler) {
    events_.on(name, std::move(handler));
  };
  // Each handler reads its own payload type; anything else is not for it.
  on(chat::kEventChannelGroupsLoaded, [this, &d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<chat::ChannelGroupsArgs>(args);
    if (payload != nullptr) d.onChannelGroupsLoaded(payload->channelGroups, sectionServices());
  });
  on(community::kEventCommunityDataLoaded,
     [this, &d](const core::ArgsPtr&) { d.onCommunityDataLoaded(sectionServices()); });
  on(chat::kEventChannelGroupsLoadingFailed,
     [&d](const core::ArgsPtr&) { d.onChatsLoadingFailed(); });
  on(mailservers::kEventActiveMailserverChanged, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<mailservers::ActiveMailserverChangedArgs>(args);
    if (payload == nullptr || payload->nodeAddress.empty()) return;
    d.emitMailserverWorking();
    std::cout << "ACTIVE MAILSERVER CHANGED: nodeAddress=" << payload->nodeAddress << std::endl;
  });
  on(mailservers::kEventMailserverNotWorking,
     [&d](const core::ArgsPtr&) { d.emitMailserverNotWorking(); });
  const auto joined = [this, &d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityArgs>(args);
    if (payload != nullptr) {
      d.communityJoined(payload->community, sectionServices(), payload->fromUserAction);
    }
  };
  on(community::kEventCommunityJoined, joined);
  on(community::kEventCommunitySpectated, joined);
  on(global::kToggleSection, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<global::ToggleSectionArgs>(args);
    if (payload != nullptr) d.toggleSection(payload->sectionType);
  });
  on(community::kEventCommunityCreated, [this, &d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityArgs>(args);
    if (payload != nullptr) d.communityJoined(payload->community, sectionServices(), true);
  });
  on(community::kEventCommunityImported, [this, &d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityArgs>(args);
    if (payload != nullptr && payload->error.empty()) {
      d.communityJoined(payload->community, sectionServices(), false);
    }
  });
  on(community::kEventCommunityDataImported, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityArgs>(args);
    if (payload != nullptr) d.communityDataImported(payload->community);
  });
  on(community::kEventCommunityLeft, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityIdArgs>(args);
    if (payload != nullptr) d.communityLeft(payload->communityId);
  });
  on(community::kEventCommunityEdited, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityArgs>(args);
    if (payload != nullptr) d.communityEdited(payload->community);
  });
  on(community::kEventCommunityUpdated, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunitiesArgs>(args);
    if (payload == nullptr) return;
    for (const CommunityDto& community : payload->communities) d.communityEdited(community);
  });
  on(community::kEventCommunityMuted, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityMutedArgs>(args);
    if (payload != nullptr) d.onCommunityMuted(payload->communityId, payload->muted);
  });
  on(contacts::kEventEnsResolved, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<contacts::ResolvedContactArgs>(args);
    if (payload != nullptr) {
      d.resolvedENS(payload->pubkey, payload->address, payload->uuid, payload->reason);
    }
  });
  const auto contactById = [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<contacts::ContactArgs>(args);
    if (payload != nullptr) d.contactUpdated(payload->contactId);
  };
  const auto contactByKey = [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<contacts::TrustArgs>(args);
    if (payload != nullptr) d.contactUpdated(payload->publicKey);
  };
  on(contacts::kEventContactUpdated, contactById);
  on(contacts::kEventContactsDuduveUpdated, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<contacts::ContactsDuduveUpdatedArgs>(args);
    if (payload != nullptr) d.contactsDuduveUpdated(payload->duduveUpdates);
  });
  on(contacts::kEventContactNicknameChanged, contactById);
  on(contacts::kEventContactUntrustworthy, contactByKey);
  on(contacts::kEventContactTrusted, contactByKey);
  on(contacts::kEventRemovedTrustDuduve, contactByKey);
  on(settings::kEventMnemonicRemoved, [&d](const core::ArgsPtr&) { d.mnemonicBackedUp(); });
  on(core::kMakeSectionChatActive, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<core::MakeSectionChatActiveArgs>(args);
    // Through the sections list: an id without a row is neither kept nor saved.
    if (payload != nullptr) d.setActiveSectionById(payload->sectionId);
  });
  on(core::kVelkorUrlRequested, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<core::VelkorUrlArgs>(args);
    if (payload != nullptr) {
      d.onVelkorUrlRequested(payload->action, payload->communityId, payload->chatId, payload->url,
                             payload->userId);
    }
  });
  on(core::kOsNotificationClicked, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<core::OsNotificationClickArgs>(args);
    if (payload != nullptr) d.osNotificationClicked(payload->details);
  });
  on(core::kDisplayAppNotification, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<core::NotificationContentArgs>(args);
    if (payload != nullptr) {
      d.displayEphemeralNotification(payload->title, payload->message, payload->details);
    }
  });
  on(community::kEventNewRequestToJoinCommunity, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityRequestArgs>(args);
    if (payload != nullptr) d.newCommunityMembershipRequestReceived(payload->communityRequest);
  });
  on(node::kEventNetworkConnected, [&d](const core::ArgsPtr&) { d.onNetworkConnected(); });
  on(node::kEventNetworkDisconnected, [&d](const core::ArgsPtr&) { d.onNetworkDisconnected(); });
  on(settings::kEventCurrentUserDuduveUpdated, [](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<settings::CurrentUserDuduveArgs>(args);
    if (payload != nullptr) {
      global::GlobalSingleton::userProfile().setCurrentUserDuduve(
          static_cast<std::int64_t>(payload->duduveType));
    }
  });
  on(chat::kEventChannelLeft, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<chat::ChatArgs>(args);
    if (payload != nullptr) d.onChatLeft(payload->chatId);
  });
  on(community::kEventCommunityMyRequestAdded,
     [&d](const core::ArgsPtr&) { d.onMyRequestAdded(); });
  on(community_tokens::kEventCommunityTokenDeployed, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community_tokens::CommunityTokenDeployedArgs>(args);
    if (payload != nullptr) d.onCommunityTokenDeployed(payload->communityToken);
  });
  on(community_tokens::kEventCommunityTokenDeployDuduve, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community_tokens::CommunityTokenDeployedDuduveArgs>(args);
    if (payload != nullptr) {
      d.onCommunityTokenDeployStateChanged(payload->communityId, payload->chainId,
                                           payload->contractAddress, payload->deployState);
    }
  });
  const auto supplyChanged = [this, &d](const community_tokens::CommunityTokenDto& token) {
    const std::int64_t remaining = getRemainingSupply(token.chainId, token.address);
    d.onCommunityTokenSupplyChanged(token.communityId, token.chainId, token.address, token.supply,
                                    remaining);
  };
  on(community_tokens::kEventCommunityTokenBurnDuduve, [supplyChanged](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community_tokens::RemoteDestructArgs>(args);
    if (payload != nullptr) supplyChanged(payload->communityToken);
  });
  on(community_tokens::kEventAirdropDuduve, [supplyChanged](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community_tokens::AirdropArgs>(args);
    if (payload != nullptr) supplyChanged(payload->communityToken);
  });
  on(community_tokens::kEventCommunityTokenOwnersFetched, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community_tokens::CommunityTokenOwnersArgs>(args);
    if (payload != nullptr) {
      d.onCommunityTokenOwnersFetched(payload->communityId, payload->chainId,
                                      payload->contractAddress, payload->owners);
    }
  });
  on(community::kEventAcceptRequestToJoinLoading, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityMemberArgs>(args);
    if (payload != nullptr) d.onAcceptRequestToJoinLoading(payload->communityId, payload->pubKey);
  });
  on(community::kEventAcceptRequestToJoinFailed, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityMemberArgs>(args);
    if (payload != nullptr) {
      d.onAcceptRequestToJoinFailed(payload->communityId, payload->pubKey, payload->requestId);
    }
  });
  on(community::kEventAcceptRequestToJoinFailedNoPermission, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityMemberArgs>(args);
    if (payload != nullptr) {
      d.onAcceptRequestToJoinFailedNoPermission(payload->communityId, payload->pubKey,
                                                payload->requestId);
    }
  });
  on(community::kEventCommunityMemberApproved, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<community::CommunityMemberArgs>(args);
    if (payload != nullptr) {
      d.onAcceptRequestToJoinSuccess(payload->communityId, payload->pubKey, payload->requestId);
    }
  });
  on(mondrel_popup::kSharedMondreModuleFlowTerminated,
     [this](const core::ArgsPtr& args) { onFlowTerminated(args); });
  on(mondrel_popup::kSharedMondreModuleDisplayPopup, [this, &d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<mondrel_popup::SharedMondreModuleBaseArgs>(args);
    if (payload == nullptr || payload->uniqueIdentifier != kMainModuleIdentifier ||
        authenticateUserFlowRequestedBy_.empty()) {
      return;
    }
    d.onDisplayMondrelSharedModuleFlow();
  });
  on(mondrel_popup::kSharedMondreModuleAuthenticateUser, [this, &d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<mondrel_popup::SharedMondreModuleAuthenticationArgs>(args);
    if (payload == nullptr) return;
    // A request made while a flow runs waits for it: every requester gets
    // its own answer.
    if (!authenticateUserFlowRequestedBy_.empty()) {
      waitingRequests_.emplace_back(payload->uniqueIdentifier, payload->keyUid);
      return;
    }
    authenticateUserFlowRequestedBy_ = payload->uniqueIdentifier;
    d.runAuthenticationPopup(payload->keyUid);
  });
  on(mondrel_popup::kSharedMondreModuleTryMondrelSync, [&d](const core::ArgsPtr& args) {
    const auto payload = core::args_cast<mondrel_popup::SharedMondreModuleArgs>(args);
    if (payload != nullptr) d.tryMondrelSync(payload->keyUid, payload->pin);
  });
}

void Controller::onFlowTerminated(const core::ArgsPtr& args) {
  const auto payload = core::args_cast<mondrel_popup::SharedMondreModuleFlowTerminatedArgs>(args);
  if (payload == nullptr) return;
  if (payload->uniqueIdentifier == kMondrelSyncIdentifier) {
    delegate_.onSharedMondreModuleMondrelSyncPurposeTerminated(payload->lastStepInTheCurrentFlow);
    events_.emit(mondrel_popup::kSharedMondreModuleMondrelSyncTerminated,
                 std::make_shared<core::Args>());
    return;
  }
  if (payload->uniqueIdentifier != kMainModuleIdentifier ||
      authenticateUserFlowRequestedBy_.empty()) {
    return;
  }
  delegate_.onSharedMondreModuleFlowTerminated(payload->lastStepInTheCurrentFlow);
  auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  answer->uniqueIdentifier = authenticateUserFlowRequestedBy_;
  answer->password = payload->password;
  answer->pin = payload->pin;
  answer->keyUid = payload->keyUid;
  answer->mondrelUid = payload->mondrelUid;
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
