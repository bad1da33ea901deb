/*
 * Declares the surface through which a chat section is driven and told of events, together with
 * the bundle of services its chats are built with. Commands come in from the view and the main
 * module, while the `on...` methods are called by the section's controller when a service event
 * concerns the section. The operations are virtual with a default body instead of pure, so a class
 * can implement part of them and still be instantiated; an operation left out is noticed when it
 * is called, not when it is compiled. Overrides should therefore carry `override`, or a slightly
 * different signature goes unnoticed.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/modules/main/chat_section/item.h"
#include "app/modules/main/chat_section/model.h"
#include "app/modules/shared/value_error.h"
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
// The emitters and services appear below only as references, so forward declarations are enough
// and the header stays light. A source file that calls into one of them has to include its full
// header itself, as controller_community.cpp does for the community and message services.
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

using shared::unimplemented;

// The eight services a chat of the section is built with, in this order.
struct ChatBuildingServices {
  // References make this a bundle of borrowed services: it owns none, each must outlive it, and it
  // cannot be assigned to once built. They are bound in order of declaration, and since the types
  // are all different, an initialiser in the wrong order does not compile.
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
  // Needed because declaring the copy constructor below, even as deleted, suppresses the implicit
  // default constructor that derived classes rely on.
  ChatSectionInterface() = default;
  // Deleting the copies also keeps the implicit moves from being declared, so a module has one
  // identity and others can hold a reference to it for as long as it lives.
  ChatSectionInterface(const ChatSectionInterface&) = delete;
  ChatSectionInterface& operator=(const ChatSectionInterface&) = delete;
  // Virtual so that a module can be destroyed through a pointer to this interface.
  virtual ~ChatSectionInterface() = default;

  // 1-10
  virtual void dispose() { unimplemented(); }
  // The emitter here is the plain EventEmitter, while onChatsLoaded takes a
  // UniqueUUIDEventEmitter. Both types are incomplete in this header, so an override must repeat
  // the exact one.
  virtual void load(const chat::ChannelGroupDto& /*channelGroup*/, core::EventEmitter& /*events*/,
                    const ChatBuildingServices& /*services*/) {
    unimplemented();
  }
  virtual void onChatsLoaded(const chat::ChannelGroupDto& /*channelGroup*/,
                             core::UniqueUUIDEventEmitter& /*events*/,
                             const ChatBuildingServices& /*services*/) {
    unimplemented();
  }
  // There is no return statement here or in the other methods with a result, which works because
  // unimplemented() leaves by raising and never returns.
  virtual bool isLoaded() { unimplemented(); }
  virtual qml::QVariant getModuleAsVariant() { unimplemented(); }
  virtual void onActiveSectionChange(const std::string& /*sectionId*/) { unimplemented(); }
  // Returns a reference, so an implementation must have a model to refer to whenever this is
  // called and cannot signal that there is none.
  virtual ChatSectionModel& chatsModel() { unimplemented(); }
  virtual void setFirstChannelAsActive() { unimplemented(); }
  virtual void chatContentDidLoad() { unimplemented(); }
  virtual void activeItemSet(const std::string& /*itemId*/) { unimplemented(); }
  // 11-20
  virtual void makeChatWithIdActive(const std::string& /*chatId*/) { unimplemented(); }
  virtual void scrollChatToMessage(const std::string& /*chatId*/,
                                   const std::string& /*messageId*/) {
    unimplemented();
  }
  // Takes the plain emitter, unlike addOrUpdateChat. The last two flags are adjacent bools, for
  // making the chat active and for inserting it into the model; swapped by mistake they still
  // compile.
  virtual ChatSectionItemPtr addNewChat(const chat::ChatDto& /*chat*/, bool /*belongsToCommunity*/,
                                        core::EventEmitter& /*events*/,
                                        const ChatBuildingServices& /*services*/,
                                        bool /*setChatAsActive*/, bool /*insertIntoModel*/) {
    unimplemented();
  }
  virtual bool doesCatOrChatExist(const std::string& /*chatId*/) { unimplemented(); }
  virtual bool doesTopLevelChatExist(const std::string& /*chatId*/) { unimplemented(); }
  // Same shape as addNewChat apart from the emitter type. The two booleans at the end again have
  // to be kept in order by the caller.
  virtual ChatSectionItemPtr addOrUpdateChat(const chat::ChatDto& /*chat*/,
                                             bool /*belongsToCommunity*/,
                                             core::UniqueUUIDEventEmitter& /*events*/,
                                             const ChatBuildingServices& /*services*/,
                                             bool /*setChatAsActive*/, bool /*insertIntoModel*/) {
    unimplemented();
  }
  // The timestamp, the unviewed messages and the unviewed mentions are three neighbouring integers
  // of one type, so their order is not checked by the compiler.
  virtual void onNewMessagesReceived(const std::string& /*sectionId*/,
                                     const std::string& /*chatId*/, chat::ChatType /*chatType*/,
                                     std::int64_t /*lastMessageTimestamp*/,
                                     std::int64_t /*unviewedMessagesCount*/,
                                     std::int64_t /*unviewedMentionsCount*/,
                                     const message::MessageDto& /*message*/) {
    unimplemented();
  }
  virtual void changeMutedOnChat(const std::string& /*chatId*/, bool /*muted*/) { unimplemented(); }
  virtual void onMarkAllMessagesRead(const chat::ChatDto& /*chat*/) { unimplemented(); }
  virtual void onCommunityMuted(const std::string& /*communityId*/, bool /*muted*/) {
    unimplemented();
  }
  virtual void onContactAdded(const std::string& /*publicKey*/) { unimplemented(); }
  // 21-30
  virtual void onContactRejected(const std::string& /*publicKey*/) { unimplemented(); }
  virtual void onContactBlocked(const std::string& /*publicKey*/) { unimplemented(); }
  virtual void onContactUnblocked(const std::string& /*publicKey*/) { unimplemented(); }
  virtual void onContactDetailsUpdated(const std::string& /*publicKey*/) { unimplemented(); }
  // Serves two causes, a deleted community channel and a chat the user left. The controller passes
  // the chat id alone, so an implementation must treat both alike or look the chat up first.
  virtual void onCommunityChannelDeletedOrChatLeft(const std::string& /*chatId*/) {
    unimplemented();
  }
  virtual void onChatRenamed(const std::string& /*chatId*/, const std::string& /*newName*/) {
    unimplemented();
  }
  // The id is followed by name, colour and image, all strings. The order matches
  // updateGroupChatDetails, which sends the same details the other way.
  virtual void onGroupChatDetailsUpdated(const std::string& /*chatId*/,
                                         const std::string& /*newName*/,
                                         const std::string& /*newColor*/,
                                         const std::string& /*newImage*/) {
    unimplemented();
  }
  // The controller calls this only for a chat whose community id equals the section's, so an
  // implementation need not compare it again.
  virtual void onCommunityChannelEdited(const chat::ChatDto& /*chat*/) { unimplemented(); }
  // Called for a channel that moved within the list and also for one that changed its category. An
  // implementation must take both the category and the position from the chat, or the second case
  // leaves the channel under its old category.
  virtual void onReorderChat(const chat::ChatDto& /*chat*/) { unimplemented(); }
  // The batch form of onReorderChat: the chats of one reorder arrive together, so the list can be
  // rearranged in one go.
  virtual void onReorderChats(const std::vector<chat::ChatDto>& /*chats*/) { unimplemented(); }
  // 31-40
  virtual void onReorderCategory(const std::string& /*categoryId*/, std::int64_t /*position*/) {
    unimplemented();
  }
  // The only one of the category notifications here that also gets the community id; the
  // controller has already matched it to the section.
  virtual void onCommunityCategoryCreated(const chat::Category& /*category*/,
                                          const std::vector<chat::ChatDto>& /*chats*/,
                                          const std::string& /*communityId*/) {
    unimplemented();
  }
  // The category's chats come along, because they need a new place in the list once their category
  // is gone.
  virtual void onCommunityCategoryDeleted(const chat::Category& /*category*/,
                                          const std::vector<chat::ChatDto>& /*chats*/) {
    unimplemented();
  }
  virtual void onCommunityCategoryEdited(const chat::Category& /*category*/,
                                         const std::vector<chat::ChatDto>& /*chats*/) {
    unimplemented();
  }
  // Gets no chats, unlike onCommunityCategoryEdited: a change of name leaves the channels where
  // they are.
  virtual void onCategoryNameChanged(const chat::Category& /*category*/) { unimplemented(); }
  virtual void setLoadingHistoryMessagesInProgress(bool /*isLoading*/) { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void setActiveItem(const std::string& /*itemId*/) { unimplemented(); }
  // The optional lets an implementation say that it has no module for the id, which callers must
  // check before using the value.
  virtual std::optional<qml::QVariant> getChatContentModule(const std::string& /*chatId*/) {
    unimplemented();
  }
  virtual bool isCommunity() { unimplemented(); }
  // 41-50
  virtual std::string getMySectionId() { unimplemented(); }
  virtual void switchToOrCreateOneToOneChat(const std::string& /*chatId*/) { unimplemented(); }
  // The community id comes first and the chat id second. Both are strings, so a call with the two
  // reversed compiles.
  virtual void createOneToOneChat(const std::string& /*communityID*/, const std::string& /*chatId*/,
                                  const std::string& /*ensName*/) {
    unimplemented();
  }
  virtual void leaveChat(const std::string& /*id*/) { unimplemented(); }
  virtual void removeCommunityChat(const std::string& /*chatId*/) { unimplemented(); }
  virtual std::string getActiveChatId() { unimplemented(); }
  virtual void muteChat(const std::string& /*chatId*/, std::int64_t /*interval*/) {
    unimplemented();
  }
  virtual void unmuteChat(const std::string& /*chatId*/) { unimplemented(); }
  // The controller's muteCategory hands the interval to the community service unchanged, so the
  // value given here must already be in the form the service takes.
  virtual void muteCategory(const std::string& /*categoryId*/, std::int64_t /*interval*/) {
    unimplemented();
  }
  virtual void unmuteCategory(const std::string& /*categoryId*/) { unimplemented(); }
  // 51-60
  virtual void onCategoryMuted(const std::string& /*categoryId*/) { unimplemented(); }
  // Told by the controller after the service's event, whereas unmuteCategory is the command.
  // Keeping the displayed state to this call makes it follow the service rather than the click.
  virtual void onCategoryUnmuted(const std::string& /*categoryId*/) { unimplemented(); }
  virtual void markAllMessagesRead(const std::string& /*chatId*/) { unimplemented(); }
  virtual void clearChatHistory(const std::string& /*chatId*/) { unimplemented(); }
  virtual std::string getCurrentFleet() { unimplemented(); }
  // The public key names the contact and the second id names the request itself.
  // dismissContactRequest takes them in the same order.
  virtual void acceptContactRequest(const std::string& /*publicKey*/,
                                    const std::string& /*contactRequestId*/) {
    unimplemented();
  }
  virtual void acceptAllContactRequests() { unimplemented(); }
  virtual void dismissContactRequest(const std::string& /*publicKey*/,
                                     const std::string& /*contactRequestId*/) {
    unimplemented();
  }
  virtual void dismissAllContactRequests() { unimplemented(); }
  virtual void blockContact(const std::string& /*publicKey*/) { unimplemented(); }
  // 61-70
  virtual void addGroupMembers(const std::string& /*chatId*/, const std::string& /*pubKeys*/) {
    unimplemented();
  }
  virtual void removeMemberFromGroupChat(const std::string& /*communityID*/,
                                         const std::string& /*chatId*/,
                                         const std::string& /*pubKey*/) {
    unimplemented();
  }
  // Several keys travel in one string here, while removeMemberFromGroupChat takes a single key.
  // The two signatures are otherwise identical, so only the name tells which form is expected.
  virtual void removeMembersFromGroupChat(const std::string& /*communityID*/,
                                          const std::string& /*chatId*/,
                                          const std::string& /*pubKeys*/) {
    unimplemented();
  }
  virtual void renameGroupChat(const std::string& /*chatId*/, const std::string& /*newName*/) {
    unimplemented();
  }
  virtual void updateGroupChatDetails(const std::string& /*chatId*/,
                                      const std::string& /*newGroupName*/,
                                      const std::string& /*newGroupColor*/,
                                      const std::string& /*newGroupImage*/) {
    unimplemented();
  }
  virtual void makeAdmin(const std::string& /*communityID*/, const std::string& /*chatId*/,
                         const std::string& /*pubKey*/) {
    unimplemented();
  }
  // Overloaded with the version below, which has no community id and takes the keys as a vector. A
  // class that overrides only one of them hides the other for calls made through its own type, so
  // it should override both or bring in the base name with `using`.
  virtual void createGroupChat(const std::string& /*communityID*/, const std::string& /*groupName*/,
                               const std::string& /*pubKeys*/) {
    unimplemented();
  }
  // Chosen by the number of arguments: a name and a list such as ("team", {"k1", "k2"}) come here,
  // while three strings go to the overload above.
  virtual void createGroupChat(const std::string& /*groupName*/,
                               const std::vector<std::string>& /*pubKeys*/) {
    unimplemented();
  }
  virtual void joinGroupChatFromInvitation(const std::string& /*groupName*/,
                                           const std::string& /*chatId*/,
                                           const std::string& /*adminPK*/) {
    unimplemented();
  }
  virtual void initListOfMyContacts(const std::string& /*pubKeys*/) { unimplemented(); }
  // 71-80
  virtual void clearListOfMyContacts() { unimplemented(); }
  // The request id comes first and the community id second, as in the controller's method; the
  // community service takes them the other way round, and the controller does the swap.
  virtual void acceptRequestToJoinCommunity(const std::string& /*requestId*/,
                                            const std::string& /*communityId*/) {
    unimplemented();
  }
  virtual void declineRequestToJoinCommunity(const std::string& /*requestId*/,
                                             const std::string& /*communityId*/) {
    unimplemented();
  }
  virtual void createCommunityChannel(const std::string& /*name*/,
                                      const std::string& /*description*/,
                                      const std::string& /*emoji*/, const std::string& /*color*/,
                                      const std::string& /*categoryId*/) {
    unimplemented();
  }
  // The channel id leads, then the fields of createCommunityChannel in the same order, then the
  // position. Keep the two lists aligned when a field is added, as the strings would be mixed up
  // without an error.
  virtual void editCommunityChannel(const std::string& /*channelId*/, const std::string& /*name*/,
                                    const std::string& /*description*/,
                                    const std::string& /*emoji*/, const std::string& /*color*/,
                                    const std::string& /*categoryId*/, std::int64_t /*position*/) {
    unimplemented();
  }
  virtual void leaveCommunity() { unimplemented(); }
  virtual void removeUserFromCommunity(const std::string& /*pubKey*/) { unimplemented(); }
  virtual void banUserFromCommunity(const std::string& /*pubKey*/) { unimplemented(); }
  // The whole set of settings is passed each time, in the order in which the controller hands it
  // to the service. Neighbouring parameters share a type, the two flags at the end among them, so
  // reordering them here must be carried through every caller and override.
  virtual void editCommunity(const std::string& /*name*/, const std::string& /*description*/,
                             const std::string& /*introMessage*/,
                             const std::string& /*outroMessage*/, std::int64_t /*access*/,
                             const std::string& /*color*/, const std::string& /*tags*/,
                             const std::string& /*logoJsonData*/,
                             const std::string& /*bannerJsonData*/,
                             bool /*historyArchiveSupportEnabled*/,
                             bool /*pinMessageAllMembersEnabled*/) {
    unimplemented();
  }
  virtual void unbanUserFromCommunity(const std::string& /*pubKey*/) { unimplemented(); }
  // 81-90
  virtual std::string exportCommunity() { unimplemented(); }
  virtual void setCommunityMuted(bool /*muted*/) { unimplemented(); }
  // The keys are one JSON text, not a vector, and reach the service in that form. The result is
  // the string the service returned.
  virtual std::string inviteUsersToCommunity(const std::string& /*pubKeysJSON*/,
                                             const std::string& /*inviteMessage*/) {
    unimplemented();
  }
  virtual void createCommunityCategory(const std::string& /*name*/,
                                       const std::vector<std::string>& /*channels*/) {
    unimplemented();
  }
  virtual void editCommunityCategory(const std::string& /*categoryId*/, const std::string& /*name*/,
                                     const std::vector<std::string>& /*channels*/) {
    unimplemented();
  }
  virtual void deleteCommunityCategory(const std::string& /*categoryId*/) { unimplemented(); }
  virtual void prepareEditCategoryModel(const std::string& /*categoryId*/) { unimplemented(); }
  virtual void reorderCommunityCategories(const std::string& /*categoryId*/,
                                          std::int64_t /*categoryPosition*/) {
    unimplemented();
  }
  // Category first, then chat, then position, the same order the controller and the service use.
  virtual void reorderCommunityChat(const std::string& /*categoryId*/,
                                    const std::string& /*chatId*/, std::int64_t /*position*/) {
    unimplemented();
  }
  virtual void downloadMessages(const std::string& /*chatId*/, const std::string& /*filePath*/) {
    unimplemented();
  }
  // 91-100
  virtual void updateLastMessageTimestamp(const std::string& /*chatId*/,
                                          std::int64_t /*lastMessageTimestamp*/) {
    unimplemented();
  }
  // Takes the updates as a list, so one call can cover many contacts.
  virtual void contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& /*duduveUpdates*/) {
    unimplemented();
  }
  virtual void switchToChannel(const std::string& /*channelName*/) { unimplemented(); }
  virtual void joinSpectatedCommunity() { unimplemented(); }
  // Works on loose values, with the criteria as JSON text, whereas the controller's method of the
  // same name takes a ready CommunityTokenPermissionDto. Turning the one into the other falls to
  // the implementation, including the case where the text cannot be used.
  virtual void createOrEditCommunityTokenPermission(const std::string& /*communityId*/,
                                                    const std::string& /*permissionId*/,
                                                    std::int64_t /*permissionType*/,
                                                    const std::string& /*tokenCriteriaJson*/,
                                                    const std::vector<std::string>& /*channelIDs*/,
                                                    bool /*isPrivate*/) {
    unimplemented();
  }
  virtual void deleteCommunityTokenPermission(const std::string& /*communityId*/,
                                              const std::string& /*permissionId*/) {
    unimplemented();
  }
  // The controller requests a new permission check right after this returns. An exception from
  // here would skip that check, so an implementation must not raise; the same goes for the updated
  // and deleted notifications.
  virtual void onCommunityTokenPermissionCreated(
      const std::string& /*communityId*/,
      const community::CommunityTokenPermissionDto& /*tokenPermission*/) {
    unimplemented();
  }
  // Only the community is known here, not the permission that failed, so an implementation can
  // report the failure but not point to the entry.
  virtual void onCommunityTokenPermissionCreationFailed(const std::string& /*communityId*/) {
    unimplemented();
  }
  // Gets the complete permission, so the entry can be replaced by its id instead of being patched
  // field by field.
  virtual void onCommunityTokenPermissionUpdated(
      const std::string& /*communityId*/,
      const community::CommunityTokenPermissionDto& /*tokenPermission*/) {
    unimplemented();
  }
  virtual void onCommunityTokenPermissionUpdateFailed(const std::string& /*communityId*/) {
    unimplemented();
  }
  // 101-110
  virtual void onCommunityTokenPermissionDeleted(const std::string& /*communityId*/,
                                                 const std::string& /*permissionId*/) {
    unimplemented();
  }
  virtual void onCommunityTokenPermissionDeletionFailed(const std::string& /*communityId*/) {
    unimplemented();
  }
  // No permission check follows this call, unlike those for changed permissions, so an
  // implementation must refresh what depends on token metadata by itself.
  virtual void onCommunityTokenMetadataAdded(
      const std::string& /*communityId*/,
      const community::CommunityTokensMetadataDto& /*tokenMetadata*/) {
    unimplemented();
  }
  // Comes from a wallet event that names no community, so the sections that are communities each
  // get it. The controller re-checks the permissions afterwards; the display of held tokens can be
  // refreshed here.
  virtual void onWalletAccountTokensRebuilt() { unimplemented(); }
  // The controller reaches this and onJoinedCommunity through a member pointer of type `void
  // (ChatSectionInterface::*)()`. Adding a parameter or a result to either breaks that shared
  // registration.
  virtual void onKickedFromCommunity() { unimplemented(); }
  virtual void onJoinedCommunity() { unimplemented(); }
  // Passed on without comparing communities, so the community id may belong to another section; an
  // implementation must use the id it is given and not assume its own.
  virtual void onAcceptRequestToJoinFailedNoPermission(const std::string& /*communityId*/,
                                                       const std::string& /*pubKey*/,
                                                       const std::string& /*requestId*/) {
    unimplemented();
  }
  // Three strings in the order pin, password, key uid. The controller's second half of a join
  // needs only the password.
  virtual void onUserAuthenticated(const std::string& /*pin*/, const std::string& /*password*/,
                                   const std::string& /*keyUid*/) {
    unimplemented();
  }
  // The direct way to ask for admission, with no password step.
  // requestToJoinCommunityWithAuthentication has the same parameters but first has the user
  // authenticated, so the join is sent later.
  virtual void requestToJoinCommunity(const std::string& /*communityId*/,
                                      const std::string& /*ensName*/) {
    unimplemented();
  }
  virtual void onDeactivateChatLoader(const std::string& /*chatId*/) { unimplemented(); }
  // 111-115
  virtual void requestToJoinCommunityWithAuthentication(const std::string& /*communityId*/,
                                                        const std::string& /*ensName*/) {
    unimplemented();
  }
  // Like onWalletAccountTokensRebuilt it is tied to no community and is followed by a permission
  // check. The unusual lower-case letter in the name is part of the signature; an override must
  // spell it the same.
  virtual void onOwnedcollectiblesUpdated() { unimplemented(); }
  // Carries the result of the check the controller started, possibly long before. Further checks
  // may have been requested meanwhile, so an implementation should replace its earlier result and
  // not add to it.
  virtual void onCommunityCheckPermissionsToJoinResponse(
      const community::CheckPermissionsToJoinResponseDto& /*checkPermissionsToJoinResponse*/) {
    unimplemented();
  }
  // The answer for a single channel, named by the chat id. The variant below covers the channels
  // of the community together and so has no chat id of its own.
  virtual void onCommunityCheckChannelPermissionsResponse(
      const std::string& /*chatId*/,
      const community::CheckChannelPermissionsResponseDto& /*checkChannelPermissionsResponse*/) {
    unimplemented();
  }
  virtual void onCommunityCheckAllChannelsPermissionsResponse(
      const community::CheckAllChannelsPermissionsResponseDto&
      /*checkAllChannelsPermissionsResponse*/) {
    unimplemented();
  }

  // Around many chat changes of one update (pairs nest): a section may hold
  // back the badges and the active chat until the end and settle them once.
  // Doing nothing is sound, so these two alone have empty defaults.
  virtual void beginChatListChanges() {}
  // Override both or neither: an implementation that counts the begins must see the matching ends,
  // or it holds back its badges for good. The controller ties the pair to the changing and changed
  // events of its community.
  virtual void endChatListChanges() {}
};

}  // namespace velkor::chat_section
