/*
 * Ties one section's controller, its QML view and its chat content modules together. Requests such
 * as setActiveItem go down to the controller, while activeItemSet writes the chosen chat into the
 * row model, the view, the content modules and the saved settings. Badge changes update the rows
 * first and end in a report to the main module through delegate_. The chat list is built late, so
 * badge updates check chatsLoaded_ and a jump to a message can wait in heldJump_. Bulk changes run
 * between beginChatListChanges and endChatListChanges, which gather repeated work in held_.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/modules/main/chat_section/chat_content/module.h"
#include "app/modules/main/chat_section/controller.h"
#include "app/modules/main/chat_section/io_interface.h"
#include "app/modules/main/chat_section/view.h"
#include "app/modules/main/io_interface.h"
#include "app/modules/shared_models/release_later.h"
#include "app/modules/shared_models/token_permission_item.h"
#include "app/modules/shared_models/user_item.h"

namespace velkor::chat_section {

// The section of one channel group: the personal chats (the section whose id
// is the user's public key) or one community. It keeps the chat list with
// its category headers, the active chat, the badges, the message
// notifications and the incoming contact requests, and owns its controller,
// its view and one chat content module per chat. Owned by the main module;
// GUI thread only.
class ChatSectionModule final : public ChatSectionInterface {
 public:
  // The delegate is kept as a reference and must outlive this module. No member holds isCommunity:
  // the method of that name asks the controller each time, so the answer has one source.
  ChatSectionModule(main_module::MainInterface& delegate,
                    const main_module::SectionBuildingServices& services, std::string sectionId,
                    bool isCommunity);
  ~ChatSectionModule() override;

  using ChatSectionInterface::addNewChat;
  using ChatSectionInterface::addOrUpdateChat;
  using ChatSectionInterface::load;

  // The main module's form: the services are the module's own.
  void load(const chat::ChannelGroupDto& channelGroup);
  // A reference to the module's own string, good for as long as the module lives. The activation
  // code compares against controller_->getMySectionId() instead, so the two ids have to agree.
  [[nodiscard]] const std::string& sectionId() const { return sectionId_; }
  // Reads a plain flag and touches neither the controller nor the view.
  [[nodiscard]] bool isDisposed() const { return disposed_; }
  // Follows view_ without a check, so a view must be in place when this is called. The caller gets
  // no share in its ownership.
  [[nodiscard]] ChatSectionView& view() const { return *view_; }
  [[nodiscard]] ChatSectionController& controller() const { return *controller_; }
  // Gives a borrowed pointer, or null when the chat has no module, as is the case before the chat
  // list is built. Callers test for null and should not keep the pointer, because the module can
  // leave the section and is then released a turn later.
  [[nodiscard]] ChatContentModule* chatContentModule(const std::string& chatId) const;
  // Returns a copy, so a caller can walk the ids while chats are added to or removed from the
  // section.
  [[nodiscard]] std::vector<std::string> chatContentIds() const { return chatOrder_; }
  [[nodiscard]] const shared_models::ReleaseLater& retiredChatContents() const { return *retired_; }
  // This is the module's own flag. The decision to build the list is taken on
  // view_->getChatsLoaded() instead, so a change to one flag has to be considered together with
  // the other.
  [[nodiscard]] bool chatsAreLoaded() const { return chatsLoaded_; }

  // ---- construction, loading and the chat list ----
  void dispose() override;
  // A function declared here hides the interface's functions of the same name. The using
  // declarations above bring those back, so that both the interface's forms and the ones declared
  // in this class can be called on a ChatSectionModule.
  void load(const chat::ChannelGroupDto& channelGroup, core::EventEmitter& events,
            const ChatBuildingServices& services) override;
  void onChatsLoaded(const chat::ChannelGroupDto& channelGroup,
                     core::UniqueUUIDEventEmitter& events,
                     const ChatBuildingServices& services) override;
  // Tells about the module, not about its chats: a section can be loaded while its chat list still
  // waits for the first showing, which chatsAreLoaded() reports.
  bool isLoaded() override { return moduleLoaded_; }
  qml::QVariant getModuleAsVariant() override { return viewVariant_; }
  // The model is reached through the view each time and is not stored here, so it may be used only
  // while view_ is set.
  ChatSectionModel& chatsModel() override { return view_->chatsModel(); }
  // This and viewDidLoad run the same check, so it does not matter here which of them reports
  // first. The check must therefore bear being run several times, and also before everything is
  // ready.
  void chatContentDidLoad() override { checkIfModuleDidLoad(); }
  void viewDidLoad() override { checkIfModuleDidLoad(); }
  bool doesCatOrChatExist(const std::string& chatId) override;
  bool doesTopLevelChatExist(const std::string& chatId) override;
  ChatSectionItemPtr addOrUpdateChat(const chat::ChatDto& chat, bool belongsToCommunity,
                                     core::UniqueUUIDEventEmitter& events,
                                     const ChatBuildingServices& services, bool setChatAsActive,
                                     bool insertIntoModel) override;
  // Takes the channel group as well and is not part of the interface, so it can be called only
  // through this class and not through a ChatSectionInterface reference.
  ChatSectionItemPtr addOrUpdateChat(const chat::ChatDto& chat,
                                     const chat::ChannelGroupDto& channelGroup,
                                     bool belongsToCommunity, core::UniqueUUIDEventEmitter& events,
                                     const ChatBuildingServices& services, bool setChatAsActive,
                                     bool insertIntoModel);
  ChatSectionItemPtr addNewChat(const chat::ChatDto& chat,
                                const chat::ChannelGroupDto& channelGroup, bool belongsToCommunity,
                                core::EventEmitter& events, const ChatBuildingServices& services,
                                bool setChatAsActive, bool insertIntoModel);
  ChatSectionItemPtr addCategoryItem(const chat::Category& category, MemberRole memberRole,
                                     const std::string& communityId, bool insertIntoModel = true);
  // Much of the section's behaviour hangs on this answer: permission checks are started and
  // channels are switched by name only when it is true.
  bool isCommunity() override { return controller_->isCommunity(); }
  std::string getMySectionId() override { return controller_->getMySectionId(); }
  // Sets the same flag on the view as onJoinedCommunity and updateActiveChatMembership. The last
  // of these writes it only when the active chat is a private group chat, so in a community the
  // value set here stays when the user moves between channels.
  void onKickedFromCommunity() override { view_->setAmIMember(false); }
  void onJoinedCommunity() override { view_->setAmIMember(true); }
  // A JSON array of keys as a list; anything that is not JSON is logged and
  // gives no list.
  [[nodiscard]] static std::optional<std::vector<std::string>> convertPubKeysToJson(
      const std::string& pubKeys);

  // ---- active chat, section activation, chat loaders ----
  void setActiveItem(const std::string& itemId) override;
  // Applies a choice rather than asking for one. An empty id clears the view's active item and
  // removes the saved last chat of the section; an id without a row is logged and changes nothing.
  void activeItemSet(const std::string& itemId) override;
  // Besides asking for the chat, this saves it as the section's last open one straight away,
  // without waiting for activeItemSet to do so.
  void makeChatWithIdActive(const std::string& chatId) override;
  // Hands the message to the chat's messages, or holds it until the chat's
  // module is made: a section shown for the first time builds its chats
  // while the request that showed it is still being delivered.
  void scrollChatToMessage(const std::string& chatId, const std::string& messageId) override;
  // Takes the id of the section that is now active, which may be another one: a section that does
  // not find its own id marks itself inactive and does nothing more.
  void onActiveSectionChange(const std::string& sectionId) override;
  // Builds the chat list now when the section has not been shown yet, as
  // its first showing would.
  void loadChatListIfNeeded();
  // Picks the first row that is a chat, passing over category headers. With no rows at all it asks
  // for an empty id, which stands for no active chat; with headers alone it leaves the active chat
  // as it is.
  void setFirstChannelAsActive() override;
  // Looks a channel up by its name and works only in a community. Names are compared exactly and
  // the first match wins; without a match the active chat stays.
  void switchToChannel(const std::string& channelName) override;
  // Gives no value, and logs the id, when the chat has no content module. Callers have to handle
  // that before they use the result.
  std::optional<qml::QVariant> getChatContentModule(const std::string& chatId) override;
  void onDeactivateChatLoader(const std::string& chatId) override;

  // ---- badges and notifications ----
  void onNewMessagesReceived(const std::string& sectionId, const std::string& chatId,
                             chat::ChatType chatType, std::int64_t lastMessageTimestamp,
                             std::int64_t unviewedMessagesCount, std::int64_t unviewedMentionsCount,
                             const message::MessageDto& message) override;
  // Reacts to a chat that has been read: clears its badges and counts the section's badge again.
  // It does not ask for anything to be marked as read.
  void onMarkAllMessagesRead(const chat::ChatDto& chat) override;
  void updateLastMessageTimestamp(const std::string& chatId,
                                  std::int64_t lastMessageTimestamp) override;
  // Passes the request to the controller and leaves the badges alone; clearing them is the work of
  // onMarkAllMessagesRead.
  void markAllMessagesRead(const std::string& chatId) override;
  void clearChatHistory(const std::string& chatId) override;
  // Needs the chat's content module, since that module does the work; without one the request is
  // logged and dropped, not held for later as a jump to a message is.
  void downloadMessages(const std::string& chatId, const std::string& filePath) override;
  void setLoadingHistoryMessagesInProgress(bool isLoading) override;
  std::string getCurrentFleet() override { return controller_->getCurrentFleet(); }

  // ---- chat and category changes ----
  void changeMutedOnChat(const std::string& chatId, bool muted) override;
  void onCommunityChannelDeletedOrChatLeft(const std::string& chatId) override;
  void onCommunityChannelEdited(const chat::ChatDto& chat) override;
  void onReorderChat(const chat::ChatDto& chat) override;
  void onReorderChats(const std::vector<chat::ChatDto>& chats) override;
  void onReorderCategory(const std::string& categoryId, std::int64_t position) override;
  void onCommunityCategoryCreated(const chat::Category& category,
                                  const std::vector<chat::ChatDto>& chats,
                                  const std::string& communityId) override;
  void onCommunityCategoryDeleted(const chat::Category& category,
                                  const std::vector<chat::ChatDto>& chats) override;
  void onCommunityCategoryEdited(const chat::Category& category,
                                 const std::vector<chat::ChatDto>& chats) override;
  void onCategoryNameChanged(const chat::Category& category) override;
  void onCategoryMuted(const std::string& categoryId) override;
  // Each change still updates its row at once; the unread marks of the
  // categories, the section's badge and the chat to make active wait for
  // the outermost end.
  void beginChatListChanges() override;
  // Every begin needs its own end, also on an early return. With two begins and one end the depth
  // is still 1, so the held work goes on waiting; the second end brings it to 0.
  void endChatListChanges() override;
  void onCategoryUnmuted(const std::string& categoryId) override;
  // Only forwards. The row is not taken out here, so a caller must not expect the list to be
  // shorter when the call returns.
  void leaveChat(const std::string& id) override { controller_->leaveChat(id); }
  void muteChat(const std::string& chatId, std::int64_t interval) override;
  void muteCategory(const std::string& categoryId, std::int64_t interval) override;
  void unmuteCategory(const std::string& categoryId) override;
  // Only forwards, like leaveChat: the row's muted state is not touched here.
  void unmuteChat(const std::string& chatId) override { controller_->unmuteChat(chatId); }
  void removeCommunityChat(const std::string& chatId) override;
  void createOneToOneChat(const std::string& communityID, const std::string& chatId,
                          const std::string& ensName) override;
  void switchToOrCreateOneToOneChat(const std::string& chatId) override;

  // ---- contacts, contact requests and group chats ----
  [[nodiscard]] shared_models::UserItemPtr createItemFromPublicKey(const std::string& publicKey);
  void initListOfMyContacts(const std::string& pubKeys) override;
  void clearListOfMyContacts() override;
  void acceptContactRequest(const std::string& publicKey,
                            const std::string& contactRequestId) override;
  void acceptAllContactRequests() override;
  void dismissContactRequest(const std::string& publicKey,
                             const std::string& contactRequestId) override;
  void dismissAllContactRequests() override;
  void blockContact(const std::string& publicKey) override;
  void onContactAdded(const std::string& publicKey) override;
  void onContactRejected(const std::string& publicKey) override;
  void onContactBlocked(const std::string& publicKey) override;
  void onContactUnblocked(const std::string& publicKey) override;
  void onContactDetailsUpdated(const std::string& publicKey) override;
  void contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& duduveUpdates) override;
  void addGroupMembers(const std::string& chatId, const std::string& pubKeys) override;
  void removeMemberFromGroupChat(const std::string& communityID, const std::string& chatId,
                                 const std::string& pubKey) override;
  void removeMembersFromGroupChat(const std::string& communityID, const std::string& chatId,
                                  const std::string& pubKeys) override;
  void renameGroupChat(const std::string& chatId, const std::string& newName) override;
  void updateGroupChatDetails(const std::string& chatId, const std::string& newGroupName,
                              const std::string& newGroupColor,
                              const std::string& newGroupImage) override;
  void makeAdmin(const std::string& communityID, const std::string& chatId,
                 const std::string& pubKey) override;
  void createGroupChat(const std::string& communityID, const std::string& groupName,
                       const std::string& pubKeys) override;
  void createGroupChat(const std::string& groupName,
                       const std::vector<std::string>& pubKeys) override;
  void joinGroupChatFromInvitation(const std::string& groupName, const std::string& chatId,
                                   const std::string& adminPK) override;
  void onChatRenamed(const std::string& chatId, const std::string& newName) override;
  void onGroupChatDetailsUpdated(const std::string& chatId, const std::string& newName,
                                 const std::string& newColor, const std::string& newImage) override;

  // ---- community administration ----
  void acceptRequestToJoinCommunity(const std::string& requestId,
                                    const std::string& communityId) override;
  void declineRequestToJoinCommunity(const std::string& requestId,
                                     const std::string& communityId) override;
  void onAcceptRequestToJoinFailedNoPermission(const std::string& communityId,
                                               const std::string& pubKey,
                                               const std::string& requestId) override;
  void requestToJoinCommunity(const std::string& communityId, const std::string& ensName) override;
  void requestToJoinCommunityWithAuthentication(const std::string& communityId,
                                                const std::string& ensName) override;
  void onUserAuthenticated(const std::string& pin, const std::string& password,
                           const std::string& keyUid) override;
  void createCommunityChannel(const std::string& name, const std::string& description,
                              const std::string& emoji, const std::string& color,
                              const std::string& categoryId) override;
  void editCommunityChannel(const std::string& channelId, const std::string& name,
                            const std::string& description, const std::string& emoji,
                            const std::string& color, const std::string& categoryId,
                            std::int64_t position) override;
  void createCommunityCategory(const std::string& name,
                               const std::vector<std::string>& channels) override;
  void editCommunityCategory(const std::string& categoryId, const std::string& name,
                             const std::vector<std::string>& channels) override;
  void deleteCommunityCategory(const std::string& categoryId) override;
  void prepareEditCategoryModel(const std::string& categoryId) override;
  void reorderCommunityCategories(const std::string& categoryId,
                                  std::int64_t categoryPosition) override;
  void reorderCommunityChat(const std::string& categoryId, const std::string& chatId,
                            std::int64_t position) override;
  void leaveCommunity() override;
  void removeUserFromCommunity(const std::string& pubKey) override;
  void banUserFromCommunity(const std::string& pubKey) override;
  void unbanUserFromCommunity(const std::string& pubKey) override;
  void editCommunity(const std::string& name, const std::string& description,
                     const std::string& introMessage, const std::string& outroMessage,
                     std::int64_t access, const std::string& color, const std::string& tags,
                     const std::string& logoJsonData, const std::string& bannerJsonData,
                     bool historyArchiveSupportEnabled, bool pinMessageAllMembersEnabled) override;
  std::string exportCommunity() override;
  void setCommunityMuted(bool muted) override;
  std::string inviteUsersToCommunity(const std::string& pubKeysJSON,
                                     const std::string& inviteMessage) override;
  void joinSpectatedCommunity() override;

  // ---- token permissions and permission checks ----
  void buildTokenList();
  void reevaluateRequiresTokenPermissionToJoin();
  void rebuildCommunityTokenPermissionsModel();
  void initCommunityTokenPermissionsModel();
  void onWalletAccountTokensRebuilt() override;
  void onOwnedcollectiblesUpdated() override;
  void onCommunityTokenPermissionCreated(
      const std::string& communityId,
      const community::CommunityTokenPermissionDto& tokenPermission) override;
  void onCommunityTokenPermissionCreationFailed(const std::string& communityId) override;
  void onCommunityTokenPermissionUpdated(
      const std::string& communityId,
      const community::CommunityTokenPermissionDto& tokenPermission) override;
  void onCommunityTokenPermissionUpdateFailed(const std::string& communityId) override;
  void onCommunityTokenPermissionDeleted(const std::string& communityId,
                                         const std::string& permissionId) override;
  void onCommunityTokenPermissionDeletionFailed(const std::string& communityId) override;
  void onCommunityTokenMetadataAdded(
      const std::string& communityId,
      const community::CommunityTokensMetadataDto& tokenMetadata) override;
  void createOrEditCommunityTokenPermission(const std::string& communityId,
                                            const std::string& permissionId,
                                            std::int64_t permissionType,
                                            const std::string& tokenCriteriaJson,
                                            const std::vector<std::string>& channelIDs,
                                            bool isPrivate) override;
  void deleteCommunityTokenPermission(const std::string& communityId,
                                      const std::string& permissionId) override;
  void updateTokenPermissionModel(
      const std::unordered_map<std::string, community::CheckPermissionsResultDto>& results,
      const community::CommunityDto& community);
  void onCommunityCheckPermissionsToJoinResponse(
      const community::CheckPermissionsToJoinResponseDto& response) override;
  void updateChannelPermissionViewData(
      const std::string& chatId,
      const community::ViewOnlyOrViewAndPostPermissionsResponseDto& viewOnly,
      const community::ViewOnlyOrViewAndPostPermissionsResponseDto& viewAndPost,
      const community::CommunityDto& community);
  void onCommunityCheckChannelPermissionsResponse(
      const std::string& chatId,
      const community::CheckChannelPermissionsResponseDto& response) override;
  void onCommunityCheckAllChannelsPermissionsResponse(
      const community::CheckAllChannelsPermissionsResponseDto& response) override;

 private:
  // A permission record as a row; none (logged) when its amounts do not read.
  [[nodiscard]] static std::optional<shared_models::TokenPermissionItem> permissionRow(
      const community::CommunityTokenPermissionDto& permission);
  // Run from chatContentDidLoad and from viewDidLoad, so it is reached more than once while a
  // section loads.
  void checkIfModuleDidLoad();
  void buildChatSectionUI(const chat::ChannelGroupDto& channelGroup,
                          core::UniqueUUIDEventEmitter& events,
                          const ChatBuildingServices& services);
  void initContactRequestsModel();
  // Whatever this adds must go into chatOrder_ and chatContentModules_ alike, because
  // activeItemSet walks the first and looks each id up in the second with at(), which throws on a
  // missing key.
  void addSubmodule(const std::string& chatId, bool belongsToCommunity, bool isUsersListAvailable);
  // The counterpart of addSubmodule under the same rule: an id left behind in chatOrder_ alone
  // would make the next activeItemSet throw.
  void removeSubmodule(const std::string& chatId);
  // A chat's content module that left the section, released a turn later.
  void retire(std::unique_ptr<ChatContentModule> module);
  [[nodiscard]] MemberRole getUserMemberRole(const std::vector<chat::ChatMember>& members) const;
  // Meant to run once the controller knows the new active chat, since it takes the chat from the
  // controller and not from a parameter.
  void updateActiveChatMembership();
  // The mentions count is passed in, while the number of unread messages is taken from the chat
  // record, and counts as 0 when hasUnreadMessages is false.
  void updateBadgeNotifications(const chat::ChatDto& chat, bool hasUnreadMessages,
                                std::int64_t unviewedMentionsCount);
  // Counts and reports at once, even between begin and end. Code that reacts to a change of one
  // chat should go through countSectionBadge, which respects the held state.
  void updateParentBadgeNotifications();
  // The section's badge now, or at the end of the changes held.
  void countSectionBadge();
  // True from the first begin to the outermost end. Nested begins keep it true: depths 1 and 2
  // both hold, and only 0 does not.
  [[nodiscard]] bool holdingChanges() const { return held_.depth > 0; }
  void updateChatRequiresPermissions(const std::string& chatId);
  void updateChatLocked(const std::string& chatId);
  // Used to tell the user's own messages from those of others and to find the user among a group's
  // members.
  [[nodiscard]] static std::string myPubKey();
  // The chat's newest message as its row's line shows it.
  [[nodiscard]] static std::int64_t shownMessageTime(const chat::ChatDto& chat);
  // Serves the notifications too: onNewMessagesReceived takes the text of a group's system message
  // from here, so a change of wording shows in both places.
  [[nodiscard]] ChatSectionItem::LastMessageLine lastMessageLineOf(
      const chat::LastMessage& message) const;

  // A reference member cannot be pointed elsewhere later, so one module reports to the same main
  // module for its whole life.
  main_module::MainInterface& delegate_;
  main_module::SectionBuildingServices services_;
  std::string sectionId_;
  // Members are destroyed in reverse order of declaration, so by default the content modules go
  // first, then the users module, then the controller, and this pointer after them. Moving a
  // member in this list changes that order.
  std::shared_ptr<ChatSectionView> view_;
  // Handed out by getModuleAsVariant. Standing after view_, it is destroyed before the module lets
  // go of its share in the view.
  qml::QVariant viewVariant_;
  // Owned here alone and used without a null check by the inline methods above, so those may be
  // called only while it is set.
  std::unique_ptr<ChatSectionController> controller_;
  // A community's member list, shared by all its channels; none in the
  // personal section, whose chats keep their own.
  std::unique_ptr<UsersModule> usersModule_;
  // The chat content modules in the order they were made.
  std::vector<std::string> chatOrder_;
  // Owns the modules by chat id. The map has no useful order of its own, which is why chatOrder_
  // stands beside it; both must hold the same ids, and each id once.
  std::unordered_map<std::string, std::unique_ptr<ChatContentModule>> chatContentModules_;
  // Content modules of chats that left, until QML has let go of their views.
  shared_models::ReleaseLaterPtr retired_;
  // Returned by isLoaded and independent of chatsLoaded_.
  bool moduleLoaded_ = false;
  // While this is false, updateBadgeNotifications leaves rows, chat modules and category marks
  // alone and brings only the section's badge up to date.
  bool chatsLoaded_ = false;
  bool disposed_ = false;
  // A message asked for in a chat whose module is not made yet.
  struct HeldJump {
    // The chat the message belongs to. It need not be the active one when the jump is held.
    std::string chatId;
    // Not empty while a jump is held, because scrollChatToMessage turns an empty message id away.
    // An empty string here therefore means that nothing waits.
    std::string messageId;
  };
  // There is one place, not a queue. A jump held for chat A is lost when another is then held for
  // chat B, so the newest request wins.
  HeldJump heldJump_;
  // What the chat list changes under way hold back (beginChatListChanges).
  struct HeldChanges {
    // A count and not a flag, so that a change made of smaller changes, each with its own begin
    // and end, is still held as one.
    int depth = 0;
    std::string activeChat;     // the last chat a change asked to make active
    bool firstChannel = false;  // the active chat went: the first one takes over
    // Set by countSectionBadge while changes are held. Twenty changed chats set it twenty times,
    // yet the section needs to be counted only once at the end.
    bool sectionBadge = false;
    // A set, so that several changed chats of one category leave a single entry. Three chats in
    // one category and one in another make two categories to read again, not four.
    std::set<std::string> categories;  // whose unread mark to read again
  };
  // Belongs to the changes under way. Outside them the depth is 0 and the other fields are not
  // written by the badge code.
  HeldChanges held_;
};

}  // namespace velkor::chat_section

namespace velkor::main_module {
using ChatSectionModule = chat_section::ChatSectionModule;
}  // namespace velkor::main_module
