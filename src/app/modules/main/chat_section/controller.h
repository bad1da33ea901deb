/*
 * Declares the controller that stands between a section's module and the services. The module
 * calls init() once the controller is built, then getChatsAndBuildUI() to receive its chats; from
 * then on events come in through the private register methods and commands go out through the
 * public ones. The active chat id and the flag for a shown section work as a pair, since a chat is
 * loaded only when both are set. A request to join that needs a password is kept in the two tmp
 * members between the question and the answer.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/modules/main/chat_section/io_interface.h"
#include "app/modules/main/io_interface.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "app_service/service/token/dto/token_dto.h"
#include "codecs/community/community_dto.h"
#include "codecs/message/message_dto.h"
#include "codecs/visual_identity/color_hash_dto.h"

namespace velkor::chat_section {

// The section's link to the services and the event bus: it keeps the
// section's identity, active chat and whether the section is shown, turns
// the events that concern the section into calls on its module and forwards
// the module's commands to the services with the section id filled in. Owned
// by the section module; GUI thread only.
class ChatSectionController {
 public:
  // Who asks for the user's password before a request to join.
  static constexpr std::string_view kAuthenticationRequester = "MainModule-Action-Authentication";

  // The delegate is stored as a reference and must outlive the controller. The section id and the
  // kind of section are given here and no setter changes them.
  ChatSectionController(ChatSectionInterface& delegate, std::string sectionId, bool isCommunity,
                        const main_module::SectionBuildingServices& services);
  // Copying is ruled out because the registered handlers hold the address of this object: a copy
  // would have no handlers of its own pointing to it.
  ChatSectionController(const ChatSectionController&) = delete;
  ChatSectionController& operator=(const ChatSectionController&) = delete;

  void init();
  // Disconnects the whole emitter at once, including handlers that others have added through
  // events().
  void dispose();

  // The reference points into the controller, so it stays valid only as long as the controller
  // does.
  [[nodiscard]] const std::string& getMySectionId() const { return sectionId_; }
  [[nodiscard]] bool isCommunity() const { return isCommunitySection_; }
  // A reference to the stored id, which changes with the next setActiveItem(). Copy it if it has
  // to last across a call that may switch chats. It can name a chat even while the section is
  // hidden.
  [[nodiscard]] const std::string& getActiveChatId() const { return activeItemId_; }
  [[nodiscard]] bool getIsCurrentSectionActive() const { return isCurrentSectionActive_; }
  // Sets the flag and nothing more: no messages are loaded and the module is not told.
  void setIsCurrentSectionActive(bool active) { isCurrentSectionActive_ = active; }
  // Call setIsCurrentSectionActive(true) first if the chat is to be loaded now; otherwise the id
  // is only remembered.
  void setActiveItem(const std::string& itemId);
  // The answer comes through the module's onChatsLoaded() and not as a return value, within this
  // same call.
  void getChatsAndBuildUI();
  [[nodiscard]] ChatBuildingServices chatBuildingServices() const;
  // Gives out the section's own emitter, so that handlers added through it end together with the
  // section's.
  [[nodiscard]] core::UniqueUUIDEventEmitter& events() { return events_; }
  // Counts what is registered on the section's emitter, which includes handlers that others have
  // added to it.
  [[nodiscard]] std::size_t handlerCount() const { return events_.handlerCount(); }

  // Community records, read from the community service's table.
  [[nodiscard]] community::CommunityDto getCommunityById(const std::string& communityId) const;
  [[nodiscard]] community::CommunityDto getMyCommunity() const;
  [[nodiscard]] std::vector<chat::ChatDto> getChats(const std::string& communityId,
                                                    const std::string& categoryId) const;
  [[nodiscard]] std::vector<chat::ChatDto> getAllChats(const std::string& communityId) const;
  [[nodiscard]] chat::Category getCommunityCategoryDetails(const std::string& communityId,
                                                           const std::string& categoryId) const;
  [[nodiscard]] bool checkChatIsLocked(const std::string& communityId,
                                       const std::string& chatId) const;
  [[nodiscard]] bool checkChatHasPermissions(const std::string& communityId,
                                             const std::string& chatId) const;

  // Permission checks; the answers come back as events.
  void asyncCheckPermissionsToJoin();
  void asyncCheckAllChannelsPermissions();
  void asyncCheckChannelPermissions(const std::string& communityId, const std::string& chatId);
  void asyncCheckPermissions();

  // Community administration, for this section's community.
  void removeCommunityChat(const std::string& chatId);
  void muteCategory(const std::string& categoryId, std::int64_t interval);
  void unmuteCategory(const std::string& categoryId);
  void acceptRequestToJoinCommunity(const std::string& requestId, const std::string& communityId);
  void declineRequestToJoinCommunity(const std::string& requestId, const std::string& communityId);
  void createCommunityChannel(const std::string& name, const std::string& description,
                              const std::string& emoji, const std::string& color,
                              const std::string& categoryId);
  void editCommunityChannel(const std::string& channelId, const std::string& name,
                            const std::string& description, const std::string& emoji,
                            const std::string& color, const std::string& categoryId,
                            std::int64_t position);
  void createCommunityCategory(const std::string& name, const std::vector<std::string>& chatIds);
  void editCommunityCategory(const std::string& categoryId, const std::string& name,
                             const std::vector<std::string>& chatIds);
  void deleteCommunityCategory(const std::string& categoryId);
  void reorderCommunityCategories(const std::string& categoryId, std::int64_t position);
  void reorderCommunityChat(const std::string& categoryId, const std::string& chatId,
                            std::int64_t position);
  void leaveCommunity();
  void removeUserFromCommunity(const std::string& publicKey);
  void banUserFromCommunity(const std::string& publicKey);
  void unbanUserFromCommunity(const std::string& publicKey);
  void editCommunity(const std::string& name, const std::string& description,
                     const std::string& introMessage, const std::string& outroMessage,
                     std::int64_t access, const std::string& color, const std::string& tags,
                     const std::string& logoJsonData, const std::string& bannerJsonData,
                     bool historyArchiveSupportEnabled, bool pinMessageAllMembersEnabled);
  [[nodiscard]] std::string exportCommunity();
  void setCommunityMuted(bool muted);
  std::string inviteUsersToCommunity(const std::string& pubKeysJson,
                                     const std::string& inviteMessage);

  // Token permissions and the tokens they can name.
  void createOrEditCommunityTokenPermission(
      const std::string& communityId, const community::CommunityTokenPermissionDto& permission);
  void deleteCommunityTokenPermission(const std::string& communityId,
                                      const std::string& permissionId);
  [[nodiscard]] std::vector<token::TokenDtoPtr> getTokenList() const;
  [[nodiscard]] std::int64_t getTokenDecimals(const std::string& symbol) const;
  // Chain id -> contract address: the token list's, and the section's own
  // community token of that symbol on its chain.
  [[nodiscard]] std::map<std::int64_t, std::string> getContractAddressesForToken(
      const std::string& symbol) const;

  // Requests to join, with or without the user's password first.
  void requestToJoinCommunity(const std::string& communityId, const std::string& ensName);
  void authenticateToRequestToJoinCommunity(const std::string& communityId,
                                            const std::string& ensName);
  void authenticate(const std::string& keyUid = {});
  void requestToJoinCommunityAuthenticated(const std::string& password);
  // An empty id means that no request is waiting for the user's password, and an authentication
  // event is then ignored even if the requester name matches.
  [[nodiscard]] const std::string& pendingRequestToJoinCommunityId() const {
    return tmpRequestToJoinCommunityId_;
  }

  // Chats and unread counts.
  [[nodiscard]] std::pair<std::int64_t, std::int64_t> sectionUnreadMessagesAndMentionsCount(
      const std::string& communityId) const;
  // Returned by value: the caller holds a snapshot that later changes in the chat service do not
  // reach.
  [[nodiscard]] chat::ChatDto getChatDetails(const std::string& chatId) const;
  [[nodiscard]] bool chatsWithCategoryHaveUnreadMessages(const std::string& communityId,
                                                         const std::string& categoryId) const;
  void switchToOrCreateOneToOneChat(const std::string& chatId, const std::string& ensName);
  void leaveChat(const std::string& chatId);
  // The interval is handed to the chat service unchanged, so its unit and special values are those
  // of the service.
  void muteChat(const std::string& chatId, std::int64_t interval);
  void unmuteChat(const std::string& chatId);
  void markAllMessagesRead(const std::string& chatId);
  void clearChatHistory(const std::string& chatId);
  [[nodiscard]] std::string getCurrentFleet() const;
  [[nodiscard]] std::string getRenderedText(const std::vector<message::ParsedText>& parsedText,
                                            const std::vector<chat::ChatDto>& communityChats) const;

  // Contacts.
  [[nodiscard]] std::vector<contacts::ContactsDto> getContacts(contacts::ContactsGroup group) const;
  [[nodiscard]] contacts::ContactsDto getContactById(const std::string& publicKey) const;
  [[nodiscard]] contacts::ContactDetails getContactDetails(const std::string& publicKey) const;
  [[nodiscard]] core::DuduveUpdateDto getDuduveForContactWithId(const std::string& publicKey) const;
  // Needs the id of the request as well as the key of the contact, and both go to the contacts
  // service as they are.
  void acceptContactRequest(const std::string& publicKey, const std::string& contactRequestId);
  void dismissContactRequest(const std::string& publicKey, const std::string& contactRequestId);
  void blockContact(const std::string& publicKey);
  [[nodiscard]] visual_identity::ColorHashDto getColorHash(const std::string& publicKey) const;
  [[nodiscard]] std::int64_t getColorId(const std::string& publicKey) const;

  // One-to-one and group chats.
  void createOneToOneChat(const std::string& communityId, const std::string& chatId,
                          const std::string& ensName);
  void createGroupChat(const std::string& communityId, const std::string& groupName,
                       const std::vector<std::string>& pubKeys);
  void joinGroupChatFromInvitation(const std::string& groupName, const std::string& chatId,
                                   const std::string& adminPK);
  // Has no community id parameter, because groupCommunityId() supplies it. The same goes for
  // renaming a group and changing its details, while the removal commands and makeAdmin() expect
  // the id from the caller.
  void addGroupMembers(const std::string& chatId, const std::vector<std::string>& pubKeys);
  void removeMemberFromGroupChat(const std::string& communityId, const std::string& chatId,
                                 const std::string& pubKey);
  void removeMembersFromGroupChat(const std::string& communityId, const std::string& chatId,
                                  const std::vector<std::string>& pubKeys);
  void renameGroupChat(const std::string& chatId, const std::string& newName);
  void updateGroupChatDetails(const std::string& chatId, const std::string& newGroupName,
                              const std::string& newGroupColor, const std::string& newGroupImage);
  void makeAdmin(const std::string& communityId, const std::string& chatId,
                 const std::string& pubKey);

 private:
  // Reached through init() and kept apart by subject, so that each group of handlers can decide
  // for itself whether it applies to this kind of section.
  void registerEveryHandler();
  void registerContactAndChatHandlers();
  void registerPersonalHandlers();
  void registerHistoryHandlers();
  void registerCommunityHandlers();
  void registerPermissionHandlers();
  void registerMembershipHandlers();
  // Serves the update and creation events. The create and join commands call the module directly,
  // since they always pass the chat as one outside a community.
  void addOrUpdateChat(const chat::ChatDto& chat, bool setChatAsActive);
  // Changes the counts in the chat service first and informs the module second, so anything the
  // module reads from the service in response is already up to date.
  void onMessagesMarkedAsRead(const std::string& chatId, bool allMessagesMarked,
                              std::int64_t messagesCount, std::int64_t messagesWithMentionsCount);
  // The community id a group-chat command carries for this section.
  [[nodiscard]] std::string groupCommunityId() const;

  // Receives calls from inside event handlers, so it has to stay alive until dispose() has run.
  ChatSectionInterface& delegate_;
  // Compared with the community id of chats and the section id of events to decide what belongs
  // here; it is also the key under which the channel group is fetched.
  std::string sectionId_;
  bool isCommunitySection_ = false;
  // May be empty, which stands for no active chat; the message service is not asked to load
  // anything then.
  std::string activeItemId_;
  // Starts as false, so a chat chosen while the section is being built is remembered without its
  // messages being loaded.
  bool isCurrentSectionActive_ = false;
  // Declared before services_ and therefore initialised first, which is why the constructor must
  // not read services_ to build it.
  core::UniqueUUIDEventEmitter events_;
  main_module::SectionBuildingServices services_;
  // Doubles as the sign that this section has asked for the password, so it must be empty whenever
  // no request is waiting.
  std::string tmpRequestToJoinCommunityId_;
  std::string tmpRequestToJoinEnsName_;
};

}  // namespace velkor::chat_section
