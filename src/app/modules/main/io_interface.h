/*
 * Declares the calls by which the parts around the main module reach it, and the one call it makes
 * outward. Each MainInterface method has a body that just calls unimplemented(), so an implementer
 * overrides what it supports and a call to anything else ends there. Loading enters through
 * load(), the DidLoad callbacks and the pair onChannelGroupsLoaded() and onCommunityDataLoaded().
 * Once the module and its sections are ready, DelegateInterface::mainDidLoad() passes that on to
 * the app controller.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/custom_urls/velkor_url_args.h"
#include "app/core/notifications/notification_details.h"
#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/modules/shared/value_error.h"
#include "app/modules/shared_models/section_item.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/community_tokens/dto/community_token_dto.h"
#include "codecs/chat/channel_group_dto.h"
#include "codecs/community/community_dto.h"
#include "codecs/community/community_membership_request_dto.h"
#include "codecs/contacts/verification_request.h"
#include "codecs/enums/deploy_state.h"
#include "codecs/enums/duduve_type.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::core {
// Forward declarations are enough for the services, as this header only names them in references.
// A source file that calls one of them has to include that service's own header.
class EventEmitter;
}
namespace velkor::settings {
class SettingsService;
}
namespace velkor::node_configuration {
class NodeConfigurationService;
}
namespace velkor::contacts {
class ContactsService;
}
namespace velkor::chat {
class ChatService;
}
namespace velkor::community {
class CommunityService;
}
namespace velkor::message {
class MessageService;
}
namespace velkor::gif {
class GifService;
}
namespace velkor::mailservers {
class MailserversService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::token {
class TokenService;
}
namespace velkor::collectible {
class CollectibleService;
}
namespace velkor::community_tokens {
class CommunityTokensService;
}

namespace velkor::main_module {

using shared::unimplemented;

using SectionType = global::SectionType;
using SectionItem = shared_models::SectionItem;
using MemberRole = shared_models::MemberRole;
using ChannelGroupDto = chat::ChannelGroupDto;
using CommunityDto = community::CommunityDto;
using CommunityMembershipRequestDto = community::CommunityMembershipRequestDto;

// The references every channel-group section is built with, in this order.
struct SectionBuildingServices {
  // Reference members mean the struct cannot be default-constructed or assigned, though it can be
  // copied. It owns nothing, so the services must outlive each section that keeps these
  // references. It is filled by position: a member added in the middle changes every brace list
  // that builds it.
  core::EventEmitter& events;
  settings::SettingsService& settingsService;
  node_configuration::NodeConfigurationService& nodeConfigurationService;
  contacts::ContactsService& contactsService;
  chat::ChatService& chatService;
  community::CommunityService& communityService;
  message::MessageService& messageService;
  gif::GifService& gifService;
  mailservers::MailserversService& mailserversService;
  wallet_account::WalletAccountService& walletAccountService;
  token::TokenService& tokenService;
  collectible::CollectibleService& collectibleService;
  community_tokens::CommunityTokensService& communityTokensService;
};

// How the app controller, the main controller, the main view and the
// section modules reach the main module (the post-login shell). Each holds
// this interface only. GUI thread only.
class MainInterface {
 public:
  // Has to be spelled out, because declaring the deleted copy constructor below stops the compiler
  // from supplying a default one, and implementers could then not be constructed. The deleted
  // copies also rule out moves, so the references that sections keep to this object stay valid for
  // its whole life.
  MainInterface() = default;
  MainInterface(const MainInterface&) = delete;
  MainInterface& operator=(const MainInterface&) = delete;
  // Virtual so that an implementer may be destroyed through a pointer to this interface.
  virtual ~MainInterface() = default;

  // Module tightens this to noexcept and lets a second call do nothing, so its owner may call it
  // early and still destroy the module normally.
  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // Bodies like this one have no return statement and depend on unimplemented() not returning. If
  // it did return, running off the end of a non-void function would be undefined behaviour.
  virtual bool calculateProfileSectionHasNotification() { unimplemented(); }
  // Module answers this and the other DidLoad callbacks with one and the same check. They carry no
  // argument, so they say that something has finished, and the receiver has to look at its parts
  // to learn what is still open.
  virtual void appSearchDidLoad() { unimplemented(); }
  virtual void stickersDidLoad() { unimplemented(); }
  virtual void activityCenterDidLoad() { unimplemented(); }
  virtual void profileSectionDidLoad() { unimplemented(); }
  virtual void walletSectionDidLoad() { unimplemented(); }
  virtual void browserSectionDidLoad() { unimplemented(); }
  virtual void networkConnectionModuleDidLoad() { unimplemented(); }
  virtual void nodeSectionDidLoad() { unimplemented(); }
  virtual void chatSectionDidLoad() { unimplemented(); }
  virtual void communitySectionDidLoad() { unimplemented(); }
  // Works as a pair with onCommunityDataLoaded(): Module builds the channel-group sections when
  // both have been called, whichever comes first. A list that arrives before the community data is
  // not kept; the groups are then read again from the controller.
  virtual void onChannelGroupsLoaded(const std::vector<ChannelGroupDto>& /*channelGroups*/,
                                     const SectionBuildingServices& /*services*/) {
    unimplemented();
  }
  // Carries only the services, because the channel groups come from the controller when this call
  // is the second of the pair.
  virtual void onCommunityDataLoaded(const SectionBuildingServices& /*services*/) {
    unimplemented();
  }
  // Module only tells the view. It does not count the chats as loaded, so an
  // onCommunityDataLoaded() that follows builds no sections until onChannelGroupsLoaded() arrives.
  virtual void onChatsLoadingFailed() { unimplemented(); }
  virtual void onActiveChatChange(const std::string& /*sectionId*/, const std::string& /*chatId*/) {
    unimplemented();
  }
  // The flag and the count travel separately, so true with 0 can be told apart from false with 0:
  // unread messages without a number, as against nothing unread.
  virtual void onNotificationsUpdated(const std::string& /*sectionId*/,
                                      bool /*sectionHasUnreadMessages*/,
                                      std::int64_t /*sectionNotificationCount*/) {
    unimplemented();
  }
  // While the chats are loading, the active section can be the loading section, so a caller must
  // not assume that the id belongs to a channel group or to a section that will stay.
  virtual std::string getActiveSectionId() { unimplemented(); }
  virtual void communitiesModuleDidLoad() { unimplemented(); }
  virtual void emitMailserverWorking() { unimplemented(); }
  virtual void emitMailserverNotWorking() { unimplemented(); }
  virtual void activeSectionSet(const std::string& /*sectionId*/) { unimplemented(); }
  virtual void toggleSection(SectionType /*sectionType*/) { unimplemented(); }
  // Brings the services along as onChannelGroupsLoaded() does, since a chat section cannot be
  // constructed without them. communityEdited() and communityLeft() get none.
  virtual void communityJoined(const CommunityDto& /*community*/,
                               const SectionBuildingServices& /*services*/, bool /*setActive*/) {
    unimplemented();
  }
  virtual void communityEdited(const CommunityDto& /*community*/) { unimplemented(); }
  virtual void onCommunityMuted(const std::string& /*communityId*/, bool /*muted*/) {
    unimplemented();
  }
  virtual void communityLeft(const std::string& /*communityId*/) { unimplemented(); }
  // The answer to resolveENS(). It repeats the uuid and the reason so that each asker can pick out
  // its own lookups; the uuid alone does not settle it, because QML may use the same one for
  // several.
  virtual void resolvedENS(const std::string& /*pubkey*/, const std::string& /*address*/,
                           const std::string& /*uuid*/, const std::string& /*reason*/) {
    unimplemented();
  }
  virtual void contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& /*duduveUpdates*/) {
    unimplemented();
  }
  virtual void contactUpdated(const std::string& /*publicKey*/) { unimplemented(); }
  virtual void mnemonicBackedUp() { unimplemented(); }
  virtual void osNotificationClicked(const core::NotificationDetails& /*details*/) {
    unimplemented();
  }
  // Shares its name with the longer form below. An implementer that overrides only one hides the
  // other for calls made through its own type. Neither has default arguments, so the number of
  // arguments alone decides: three select this one, seven the other.
  virtual void displayEphemeralNotification(const std::string& /*title*/,
                                            const std::string& /*subTitle*/,
                                            const core::NotificationDetails& /*details*/) {
    unimplemented();
  }
  virtual void displayEphemeralNotification(const std::string& /*title*/,
                                            const std::string& /*subTitle*/,
                                            const std::string& /*icon*/, bool /*loading*/,
                                            std::int64_t /*ephNotifType*/,
                                            const std::string& /*url*/,
                                            const core::NotificationDetails& /*details*/) {
    unimplemented();
  }
  // The id is the toast's own, the one EphemeralNotificationModel searches by, and not its row.
  // With toasts 5, 6 and 7 shown, removing 5 moves 6 from row 1 to row 0, yet 6 still finds it.
  virtual void removeEphemeralNotification(std::int64_t /*id*/) { unimplemented(); }
  virtual void ephemeralNotificationClicked(std::int64_t /*id*/) { unimplemented(); }
  virtual void newCommunityMembershipRequestReceived(
      const CommunityMembershipRequestDto& /*communityRequest*/) {
    unimplemented();
  }
  virtual void meMentionedCountChanged(std::int64_t /*allMentions*/) { unimplemented(); }
  // In Module this sets the connected state of the view, while isConnected() asks the controller
  // and does not read what was set here.
  virtual void onNetworkConnected() { unimplemented(); }
  virtual void onNetworkDisconnected() { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  // Pass true for skipSavingInSettings when the section is only temporary, as Module::load() does
  // for the loading section. The saved id is read again when the channel groups arrive, and it
  // must still name the section the user last had open.
  virtual void setActiveSection(const SectionItem& /*item*/, bool /*skipSavingInSettings*/) {
    unimplemented();
  }
  // Offers no way to leave the settings alone; a caller that needs this has to use
  // setActiveSection() with the item.
  virtual void setActiveSectionById(const std::string& /*sectionId*/) { unimplemented(); }
  virtual void onChatLeft(const std::string& /*chatId*/) { unimplemented(); }
  virtual void setCurrentUserDuduve(common::DuduveType /*duduve*/) { unimplemented(); }
  virtual qml::QVariant getChatSectionModuleAsVariant() { unimplemented(); }
  // An invalid variant when no section module has that id.
  virtual qml::QVariant getCommunitySectionModule(const std::string& /*communityId*/) {
    unimplemented();
  }
  virtual qml::QVariant getAppSearchModule() { unimplemented(); }
  virtual std::string getContactDetailsAsJson(const std::string& /*publicKey*/,
                                              bool /*getVerificationRequest*/) {
    unimplemented();
  }
  virtual bool isEnsVerified(const std::string& /*publicKey*/) { unimplemented(); }
  virtual void communityDataImported(const CommunityDto& /*community*/) { unimplemented(); }
  // Returns nothing, since the result comes later through resolvedENS() with the same uuid and
  // reason. A caller has to be ready for other answers to arrive in between.
  virtual void resolveENS(const std::string& /*ensName*/, const std::string& /*uuid*/,
                          const std::string& /*reason*/) {
    unimplemented();
  }
  virtual void rebuildChatSearchModel() { unimplemented(); }
  virtual void switchTo(const std::string& /*sectionId*/, const std::string& /*chatId*/) {
    unimplemented();
  }
  virtual bool isConnected() { unimplemented(); }
  virtual void onVelkorUrlRequested(core::VelkorUrlAction /*action*/,
                                    const std::string& /*communityId*/,
                                    const std::string& /*chatId*/, const std::string& /*url*/,
                                    const std::string& /*userId*/) {
    unimplemented();
  }
  virtual contacts::VerificationRequest getVerificationRequestFrom(
      const std::string& /*publicKey*/) {
    unimplemented();
  }
  // An invalid variant while no authentication popup module exists.
  virtual qml::QVariant getMondrelSharedModule() { unimplemented(); }
  virtual void onDisplayMondrelSharedModuleFlow() { unimplemented(); }
  virtual void onSharedMondreModuleFlowTerminated(bool /*lastStepInTheCurrentFlow*/) {
    unimplemented();
  }
  virtual void runAuthenticationPopup(const std::string& /*keyUid*/) { unimplemented(); }
  virtual void onMyRequestAdded() { unimplemented(); }
  virtual void activateVelkorDeepLink(const std::string& /*velkorDeepLink*/) { unimplemented(); }
  virtual void tryMondrelSync(const std::string& /*keyUid*/, const std::string& /*pin*/) {
    unimplemented();
  }
  // Module keeps two popup modules in two pointers, and having two terminated callbacks lets it
  // tell which of them has ended a flow.
  virtual void onSharedMondreModuleMondrelSyncPurposeTerminated(bool /*lastStepInTheCurrentFlow*/) {
    unimplemented();
  }
  virtual void onCommunityTokenDeployed(
      const community_tokens::CommunityTokenDto& /*communityToken*/) {
    unimplemented();
  }
  // Community, chain and contract address belong together as the key of a token. The same address
  // can exist on more than one chain, so matching without chainId could update the wrong token.
  virtual void onCommunityTokenOwnersFetched(
      const std::string& /*communityId*/, std::int64_t /*chainId*/,
      const std::string& /*contractAddress*/,
      const std::vector<collectible::CollectibleOwnerPtr>& /*owners*/) {
    unimplemented();
  }
  virtual void onCommunityTokenDeployStateChanged(const std::string& /*communityId*/,
                                                  std::int64_t /*chainId*/,
                                                  const std::string& /*contractAddress*/,
                                                  codecs::DeployState /*deployState*/) {
    unimplemented();
  }
  virtual void onCommunityTokenSupplyChanged(const std::string& /*communityId*/,
                                             std::int64_t /*chainId*/,
                                             const std::string& /*contractAddress*/,
                                             std::int64_t /*supply*/,
                                             std::int64_t /*remainingSupply*/) {
    unimplemented();
  }
  // One of four calls that follow the acceptance of a membership request: loading, success,
  // failure and failure for lack of permission. The loading call has no requestId, so there the
  // member can be found only by community and public key.
  virtual void onAcceptRequestToJoinFailed(const std::string& /*communityId*/,
                                           const std::string& /*pubKey*/,
                                           const std::string& /*requestId*/) {
    unimplemented();
  }
  virtual void onAcceptRequestToJoinFailedNoPermission(const std::string& /*communityId*/,
                                                       const std::string& /*pubKey*/,
                                                       const std::string& /*requestId*/) {
    unimplemented();
  }
  virtual void onAcceptRequestToJoinLoading(const std::string& /*communityId*/,
                                            const std::string& /*pubKey*/) {
    unimplemented();
  }
  virtual void onAcceptRequestToJoinSuccess(const std::string& /*communityId*/,
                                            const std::string& /*pubKey*/,
                                            const std::string& /*requestId*/) {
    unimplemented();
  }
  virtual void onDeactivateChatLoader(const std::string& /*sectionId*/,
                                      const std::string& /*chatId*/) {
    unimplemented();
  }
  virtual void windowActivated() { unimplemented(); }
  virtual void windowDeactivated() { unimplemented(); }
  // The person confirmed showing a community a link named.
  virtual void spectateCommunity(const std::string& /*communityId*/) { unimplemented(); }
  // A community joined while the program runs: its new member is greeted
  // with its intro message.
  virtual void communityIntroduced(const CommunityDto& /*community*/) { unimplemented(); }
};

// What the main module calls on its delegate, the app controller.
class DelegateInterface {
 public:
  // Module holds its delegate by reference and never destroys it, so the delegate has to outlive
  // the module.
  virtual ~DelegateInterface() = default;

  // Called once, when the main module and all its sections have loaded.
  virtual void mainDidLoad() = 0;
};

}  // namespace velkor::main_module
