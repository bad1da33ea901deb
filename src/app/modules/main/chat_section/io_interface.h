#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/modules/main/chat_section/item.h"
#include "app/modules/main/chat_section/model.h"
#include "codecs/chat/category.h"
#include "codecs/chat/channel_group_dto.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/community/check_all_channels_permissions_response_dto.h"
#include "codecs/community/check_channel_permissions_response_dto.h"
#include "codecs/community/check_permissions_to_join_response_dto.h"
#include "codecs/community/community_token_permission_dto.h"
#include "codecs/community/community_tokens_metadata_dto.h"
#include "codecs/message/message_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::core {
class EventEmitter;
class UniqueUUIDEventEmitter;
}  // namespace velkor::core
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

namespace velkor::chat_section {

// Raised by every operation a section module leaves unimplemented.
class ValueError : public std::logic_error {
 public:
  ValueError() : std::logic_error("No implementation available") {}
};

// The eight services a chat of the section is built with, in this order.
struct ChatBuildingServices {
  settings::SettingsService& settingsService;
  node_configuration::NodeConfigurationService& nodeConfigurationService;
  contacts::ContactsService& contactService;
  chat::ChatService& chatService;
  community::CommunityService& communityService;
  message::MessageService& messageService;
  gif::GifService& gifService;
  mailservers::MailserversService& mailserversService;
};

// How the main module, the section's controller and view and its chat
// content modules reach a chat section module. Every operation's default
// body raises ValueError. GUI thread only.
class ChatSectionInterface {
 public:
  ChatSectionInterface() = default;
  ChatSectionInterface(const ChatSectionInterface&) = delete;
  ChatSectionInterface& operator=(const ChatSectionInterface&) = delete;
  virtual ~ChatSectionInterface() = default;

  // 1-10
  virtual void dispose() { fail(); }
  virtual void load(const chat::ChannelGroupDto& /*channelGroup*/, core::EventEmitter& /*events*/,
                    const ChatBuildingServices& /*services*/) {
    fail();
  }
  virtual void onChatsLoaded(const chat::ChannelGroupDto& /*channelGroup*/,
                             core::UniqueUUIDEventEmitter& /*events*/,
                             const ChatBuildingServices& /*services*/) {
    fail();
  }
  virtual bool isLoaded() { fail(); }
  virtual qml::QVariant getModuleAsVariant() { fail(); }
  virtual void onActiveSectionChange(const std::string& /*sectionId*/) { fail(); }
  virtual ChatSectionModel& chatsModel() { fail(); }
  virtual void setFirstChannelAsActive() { fail(); }
  virtual void chatContentDidLoad() { fail(); }
  virtual void activeItemSet(const std::string& /*itemId*/) { fail(); }
  // 11-20
  virtual void makeChatWithIdActive(const std::string& /*chatId*/) { fail(); }
  virtual ChatSectionItemPtr addNewChat(const chat::ChatDto& /*chat*/, bool /*belongsToCommunity*/,
                                        core::EventEmitter& /*events*/,
                                        const ChatBuildingServices& /*services*/,
                                        bool /*setChatAsActive*/, bool /*insertIntoModel*/) {
    fail();
  }
  virtual bool doesCatOrChatExist(const std::string& /*chatId*/) { fail(); }
  virtual bool doesTopLevelChatExist(const std::string& /*chatId*/) { fail(); }
  virtual ChatSectionItemPtr addOrUpdateChat(const chat::ChatDto& /*chat*/,
                                             bool /*belongsToCommunity*/,
                                             core::UniqueUUIDEventEmitter& /*events*/,
                                             const ChatBuildingServices& /*services*/,
                                             bool /*setChatAsActive*/, bool /*insertIntoModel*/) {
    fail();
  }
  virtual void onNewMessagesReceived(const std::string& /*sectionId*/,
                                     const std::string& /*chatId*/, chat::ChatType /*chatType*/,
                                     std::int64_t /*lastMessageTimestamp*/,
                                     std::int64_t /*unviewedMessagesCount*/,
                                     std::int64_t /*unviewedMentionsCount*/,
                                     const message::MessageDto& /*message*/) {
    fail();
  }
  virtual void changeMutedOnChat(const std::string& /*chatId*/, bool /*muted*/) { fail(); }
  virtual void onMarkAllMessagesRead(const chat::ChatDto& /*chat*/) { fail(); }
  virtual void onCommunityMuted(const std::string& /*communityId*/, bool /*muted*/) { fail(); }
  virtual void onContactAdded(const std::string& /*publicKey*/) { fail(); }
  // 21-30
  virtual void onContactRejected(const std::string& /*publicKey*/) { fail(); }
  virtual void onContactBlocked(const std::string& /*publicKey*/) { fail(); }
  virtual void onContactUnblocked(const std::string& /*publicKey*/) { fail(); }
  virtual void onContactDetailsUpdated(const std::string& /*publicKey*/) { fail(); }
  virtual void onCommunityChannelDeletedOrChatLeft(const std::string& /*chatId*/) { fail(); }
  virtual void onChatRenamed(const std::string& /*chatId*/, const std::string& /*newName*/) {
    fail();
  }
  virtual void onGroupChatDetailsUpdated(const std::string& /*chatId*/,
                                         const std::string& /*newName*/,
                                         const std::string& /*newColor*/,
                                         const std::string& /*newImage*/) {
    fail();
  }
  virtual void onCommunityChannelEdited(const chat::ChatDto& /*chat*/) { fail(); }
  virtual void onReorderChat(const chat::ChatDto& /*chat*/) { fail(); }
  virtual void onReorderChats(const std::vector<chat::ChatDto>& /*chats*/) { fail(); }
  // 31-40
  virtual void onReorderCategory(const std::string& /*categoryId*/, std::int64_t /*position*/) {
    fail();
  }
  virtual void onCommunityCategoryCreated(const chat::Category& /*category*/,
                                          const std::vector<chat::ChatDto>& /*chats*/,
                                          const std::string& /*communityId*/) {
    fail();
  }
  virtual void onCommunityCategoryDeleted(const chat::Category& /*category*/,
                                          const std::vector<chat::ChatDto>& /*chats*/) {
    fail();
  }
  virtual void onCommunityCategoryEdited(const chat::Category& /*category*/,
                                         const std::vector<chat::ChatDto>& /*chats*/) {
    fail();
  }
  virtual void onCategoryNameChanged(const chat::Category& /*category*/) { fail(); }
  virtual void setLoadingHistoryMessagesInProgress(bool /*isLoading*/) { fail(); }
  virtual void viewDidLoad() { fail(); }
  virtual void setActiveItem(const std::string& /*itemId*/) { fail(); }
  virtual std::optional<qml::QVariant> getChatContentModule(const std::string& /*chatId*/) {
    fail();
  }
  virtual bool isCommunity() { fail(); }
  // 41-50
  virtual std::string getMySectionId() { fail(); }
  virtual void switchToOrCreateOneToOneChat(const std::string& /*chatId*/) { fail(); }
  virtual void createOneToOneChat(const std::string& /*communityID*/, const std::string& /*chatId*/,
                                  const std::string& /*ensName*/) {
    fail();
  }
  virtual void leaveChat(const std::string& /*id*/) { fail(); }
  virtual void removeCommunityChat(const std::string& /*chatId*/) { fail(); }
  virtual std::string getActiveChatId() { fail(); }
  virtual void muteChat(const std::string& /*chatId*/, std::int64_t /*interval*/) { fail(); }
  virtual void unmuteChat(const std::string& /*chatId*/) { fail(); }
  virtual void muteCategory(const std::string& /*categoryId*/, std::int64_t /*interval*/) {
    fail();
  }
  virtual void unmuteCategory(const std::string& /*categoryId*/) { fail(); }
  // 51-60
  virtual void onCategoryMuted(const std::string& /*categoryId*/) { fail(); }
  virtual void onCategoryUnmuted(const std::string& /*categoryId*/) { fail(); }
  virtual void markAllMessagesRead(const std::string& /*chatId*/) { fail(); }
  virtual void clearChatHistory(const std::string& /*chatId*/) { fail(); }
  virtual std::string getCurrentFleet() { fail(); }
  virtual void acceptContactRequest(const std::string& /*publicKey*/,
                                    const std::string& /*contactRequestId*/) {
    fail();
  }
  virtual void acceptAllContactRequests() { fail(); }
  virtual void dismissContactRequest(const std::string& /*publicKey*/,
                                     const std::string& /*contactRequestId*/) {
    fail();
  }
  virtual void dismissAllContactRequests() { fail(); }
  virtual void blockContact(const std::string& /*publicKey*/) { fail(); }
  // 61-70
  virtual void addGroupMembers(const std::string& /*chatId*/, const std::string& /*pubKeys*/) {
    fail();
  }
  virtual void removeMemberFromGroupChat(const std::string& /*communityID*/,
                                         const std::string& /*chatId*/,
                                         const std::string& /*pubKey*/) {
    fail();
  }
  virtual void removeMembersFromGroupChat(const std::string& /*communityID*/,
                                          const std::string& /*chatId*/,
                                          const std::string& /*pubKeys*/) {
    fail();
  }
  virtual void renameGroupChat(const std::string& /*chatId*/, const std::string& /*newName*/) {
    fail();
  }
  virtual void updateGroupChatDetails(const std::string& /*chatId*/,
                                      const std::string& /*newGroupName*/,
                                      const std::string& /*newGroupColor*/,
                                      const std::string& /*newGroupImage*/) {
    fail();
  }
  virtual void makeAdmin(const std::string& /*communityID*/, const std::string& /*chatId*/,
                         const std::string& /*pubKey*/) {
    fail();
  }
  virtual void createGroupChat(const std::string& /*communityID*/, const std::string& /*groupName*/,
                               const std::string& /*pubKeys*/) {
    fail();
  }
  virtual void createGroupChat(const std::string& /*groupName*/,
                               const std::vector<std::string>& /*pubKeys*/) {
    fail();
  }
  virtual void joinGroupChatFromInvitation(const std::string& /*groupName*/,
                                           const std::string& /*chatId*/,
                                           const std::string& /*adminPK*/) {
    fail();
  }
  virtual void initListOfMyContacts(const std::string& /*pubKeys*/) { fail(); }
  // 71-80
  virtual void clearListOfMyContacts() { fail(); }
  virtual void acceptRequestToJoinCommunity(const std::string& /*requestId*/,
                                            const std::string& /*communityId*/) {
    fail();
  }
  virtual void declineRequestToJoinCommunity(const std::string& /*requestId*/,
                                             const std::string& /*communityId*/) {
    fail();
  }
  virtual void createCommunityChannel(const std::string& /*name*/,
                                      const std::string& /*description*/,
                                      const std::string& /*emoji*/, const std::string& /*color*/,
                                      const std::string& /*categoryId*/) {
    fail();
  }
  virtual void editCommunityChannel(const std::string& /*channelId*/, const std::string& /*name*/,
                                    const std::string& /*description*/,
                                    const std::string& /*emoji*/, const std::string& /*color*/,
                                    const std::string& /*categoryId*/, std::int64_t /*position*/) {
    fail();
  }
  virtual void leaveCommunity() { fail(); }
  virtual void removeUserFromCommunity(const std::string& /*pubKey*/) { fail(); }
  virtual void banUserFromCommunity(const std::string& /*pubKey*/) { fail(); }
  virtual void editCommunity(const std::string& /*name*/, const std::string& /*description*/,
                             const std::string& /*introMessage*/,
                             const std::string& /*outroMessage*/, std::int64_t /*access*/,
                             const std::string& /*color*/, const std::string& /*tags*/,
                             const std::string& /*logoJsonData*/,
                             const std::string& /*bannerJsonData*/,
                             bool /*historyArchiveSupportEnabled*/,
                             bool /*pinMessageAllMembersEnabled*/) {
    fail();
  }
  virtual void unbanUserFromCommunity(const std::string& /*pubKey*/) { fail(); }
  // 81-90
  virtual std::string exportCommunity() { fail(); }
  virtual void setCommunityMuted(bool /*muted*/) { fail(); }
  virtual std::string inviteUsersToCommunity(const std::string& /*pubKeysJSON*/,
                                             const std::string& /*inviteMessage*/) {
    fail();
  }
  virtual void createCommunityCategory(const std::string& /*name*/,
                                       const std::vector<std::string>& /*channels*/) {
    fail();
  }
  virtual void editCommunityCategory(const std::string& /*categoryId*/, const std::string& /*name*/,
                                     const std::vector<std::string>& /*channels*/) {
    fail();
  }
  virtual void deleteCommunityCategory(const std::string& /*categoryId*/) { fail(); }
  virtual void prepareEditCategoryModel(const std::string& /*categoryId*/) { fail(); }
  virtual void reorderCommunityCategories(const std::string& /*categoryId*/,
                                          std::int64_t /*categoryPosition*/) {
    fail();
  }
  virtual void reorderCommunityChat(const std::string& /*categoryId*/,
                                    const std::string& /*chatId*/, std::int64_t /*position*/) {
    fail();
  }
  virtual void downloadMessages(const std::string& /*chatId*/, const std::string& /*filePath*/) {
    fail();
  }
  // 91-100
  virtual void updateLastMessageTimestamp(const std::string& /*chatId*/,
                                          std::int64_t /*lastMessageTimestamp*/) {
    fail();
  }
  virtual void contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& /*duduveUpdates*/) {
    fail();
  }
  virtual void switchToChannel(const std::string& /*channelName*/) { fail(); }
  virtual void joinSpectatedCommunity() { fail(); }
  virtual void createOrEditCommunityTokenPermission(const std::string& /*communityId*/,
                                                    const std::string& /*permissionId*/,
                                                    std::int64_t /*permissionType*/,
                                                    const std::string& /*tokenCriteriaJson*/,
                                                    const std::vector<std::string>& /*channelIDs*/,
                                                    bool /*isPrivate*/) {
    fail();
  }
  virtual void deleteCommunityTokenPermission(const std::string& /*communityId*/,
                                              const std::string& /*permissionId*/) {
    fail();
  }
  virtual void onCommunityTokenPermissionCreated(
      const std::string& /*communityId*/,
      const community::CommunityTokenPermissionDto& /*tokenPermission*/) {
    fail();
  }
  virtual void onCommunityTokenPermissionCreationFailed(const std::string& /*communityId*/) {
    fail();
  }
  virtual void onCommunityTokenPermissionUpdated(
      const std::string& /*communityId*/,
      const community::CommunityTokenPermissionDto& /*tokenPermission*/) {
    fail();
  }
  virtual void onCommunityTokenPermissionUpdateFailed(const std::string& /*communityId*/) {
    fail();
  }
  // 101-110
  virtual void onCommunityTokenPermissionDeleted(const std::string& /*communityId*/,
                                                 const std::string& /*permissionId*/) {
    fail();
  }
  virtual void onCommunityTokenPermissionDeletionFailed(const std::string& /*communityId*/) {
    fail();
  }
  virtual void onCommunityTokenMetadataAdded(
      const std::string& /*communityId*/,
      const community::CommunityTokensMetadataDto& /*tokenMetadata*/) {
    fail();
  }
  virtual void onWalletAccountTokensRebuilt() { fail(); }
  virtual void onKickedFromCommunity() { fail(); }
  virtual void onJoinedCommunity() { fail(); }
  virtual void onAcceptRequestToJoinFailedNoPermission(const std::string& /*communityId*/,
                                                       const std::string& /*pubKey*/,
                                                       const std::string& /*requestId*/) {
    fail();
  }
  virtual void onUserAuthenticated(const std::string& /*pin*/, const std::string& /*password*/,
                                   const std::string& /*keyUid*/) {
    fail();
  }
  virtual void requestToJoinCommunity(const std::string& /*communityId*/,
                                      const std::string& /*ensName*/) {
    fail();
  }
  virtual void onDeactivateChatLoader(const std::string& /*chatId*/) { fail(); }
  // 111-115
  virtual void requestToJoinCommunityWithAuthentication(const std::string& /*communityId*/,
                                                        const std::string& /*ensName*/) {
    fail();
  }
  virtual void onOwnedcollectiblesUpdated() { fail(); }
  virtual void onCommunityCheckPermissionsToJoinResponse(
      const community::CheckPermissionsToJoinResponseDto& /*checkPermissionsToJoinResponse*/) {
    fail();
  }
  virtual void onCommunityCheckChannelPermissionsResponse(
      const std::string& /*chatId*/,
      const community::CheckChannelPermissionsResponseDto& /*checkChannelPermissionsResponse*/) {
    fail();
  }
  virtual void onCommunityCheckAllChannelsPermissionsResponse(
      const community::CheckAllChannelsPermissionsResponseDto&
      /*checkAllChannelsPermissionsResponse*/) {
    fail();
  }

 protected:
  [[noreturn]] static void fail() { throw ValueError(); }
};

}  // namespace velkor::chat_section
