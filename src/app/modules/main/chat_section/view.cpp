#include "app/modules/main/chat_section/view.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace velkor::chat_section {

const qml::BridgedType<ChatSectionView>& ChatSectionView::bridgedType() {
  using B = qml::BridgedType<ChatSectionView>;
  using T = qml::QMetaType;
  using V = ChatSectionView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kChatsLoadedChanged), B::signal(kListOfMyContactsChanged),
       B::signal(kActiveItemChanged),
       B::signal(kOpenNoPermissionsToJoinPopup, {{"communityName", T::QString},
                                                 {"userName", T::QString},
                                                 {"communityId", T::QString},
                                                 {"requestId", T::QString}}),
       B::signal(kLoadingHistoryMessagesInProgressChanged),
       B::signal(kRequiresTokenPermissionToJoinChanged), B::signal(kAmIMemberChanged),
       B::signal(kAllTokenRequirementsMetChanged)},
      {B::slot("isCommunity", &V::isCommunity),
       B::slot("getMySectionId", &V::getMySectionId),
       B::slot("getModel", &V::getModel),
       B::slot("getChatsLoaded", &V::getChatsLoaded),
       B::slot("getEditCategoryChannels", &V::getEditCategoryChannels),
       B::slot("getContactRequestsModel", &V::getContactRequestsModel),
       B::slot("populateMyContacts", &V::populateMyContacts, {"pubKeys"}),
       B::slot("clearMyContacts", &V::clearMyContacts),
       B::slot("getListOfMyContacts", &V::getListOfMyContacts),
       B::slot("getActiveItem", &V::getActiveItem),
       B::slot("setActiveItem", &V::setActiveItem, {"itemId"}),
       B::slot("switchToChannel", &V::switchToChannel, {"channelName"}),
       B::slot("prepareChatContentModuleForChatId", &V::prepareChatContentModuleForChatId,
               {"chatId"}),
       B::slot("getChatContentModule", &V::getChatContentModule),
       B::slot("createOneToOneChat", &V::createOneToOneChat, {"communityID", "chatId", "ensName"}),
       B::slot("leaveChat", &V::leaveChat, {"id"}),
       B::slot("getItemAsJson", &V::getItemAsJson, {"itemId"}),
       B::slot("muteChat", &V::muteChat, {"chatId", "interval"}),
       B::slot("unmuteChat", &V::unmuteChat, {"chatId"}),
       B::slot("muteCategory", &V::muteCategory, {"categoryId", "interval"}),
       B::slot("unmuteCategory", &V::unmuteCategory, {"categoryId"}),
       B::slot("markAllMessagesRead", &V::markAllMessagesRead, {"chatId"}),
       B::slot("clearChatHistory", &V::clearChatHistory, {"chatId"}),
       B::slot("getCurrentFleet", &V::getCurrentFleet),
       B::slot("acceptContactRequest", &V::acceptContactRequest, {"publicKey", "contactRequestId"}),
       B::slot("acceptAllContactRequests", &V::acceptAllContactRequests),
       B::slot("dismissContactRequest", &V::dismissContactRequest,
               {"publicKey", "contactRequestId"}),
       B::slot("dismissAllContactRequests", &V::dismissAllContactRequests),
       B::slot("blockContact", &V::blockContact, {"publicKey"}),
       B::slot("removeCommunityChat", &V::removeCommunityChat, {"chatId"}),
       B::slot("addGroupMembers", &V::addGroupMembers, {"chatId", "pubKeys"}),
       B::slot("removeMemberFromGroupChat", &V::removeMemberFromGroupChat,
               {"communityID", "chatId", "pubKey"}),
       B::slot("removeMembersFromGroupChat", &V::removeMembersFromGroupChat,
               {"communityID", "chatId", "pubKeys"}),
       B::slot("renameGroupChat", &V::renameGroupChat, {"chatId", "newName"}),
       B::slot("updateGroupChatDetails", &V::updateGroupChatDetails,
               {"chatId", "newGroupName", "newGroupColor", "newGroupImage"}),
       B::slot("makeAdmin", &V::makeAdmin, {"communityID", "chatId", "pubKey"}),
       B::slot("createGroupChat", &V::createGroupChat, {"communityID", "groupName", "pubKeys"}),
       B::slot("requestToJoinCommunity", &V::requestToJoinCommunity, {"communityId", "ensName"}),
       B::slot("requestToJoinCommunityWithAuthentication",
               &V::requestToJoinCommunityWithAuthentication, {"communityId", "ensName"}),
       B::slot("joinGroupChatFromInvitation", &V::joinGroupChatFromInvitation,
               {"groupName", "chatId", "adminPK"}),
       B::slot("acceptRequestToJoinCommunity", &V::acceptRequestToJoinCommunity,
               {"requestId", "communityId"}),
       B::slot("declineRequestToJoinCommunity", &V::declineRequestToJoinCommunity,
               {"requestId", "communityId"}),
       B::slot("createCommunityChannel", &V::createCommunityChannel,
               {"name", "description", "emoji", "color", "categoryId"}),
       B::slot("editCommunityChannel", &V::editCommunityChannel,
               {"channelId", "name", "description", "emoji", "color", "categoryId", "position"}),
       B::slot("leaveCommunity", &V::leaveCommunity),
       B::slot("removeUserFromCommunity", &V::removeUserFromCommunity, {"pubKey"}),
       B::slot("banUserFromCommunity", &V::banUserFromCommunity, {"pubKey"}),
       B::slot("editCommunity", &V::editCommunity,
               {"name", "description", "introMessage", "outroMessage", "access", "color", "tags",
                "logoJsonData", "bannerJsonData", "historyArchiveSupportEnabled",
                "pinMessageAllMembersEnabled"}),
       B::slot("unbanUserFromCommunity", &V::unbanUserFromCommunity, {"pubKey"}),
       B::slot("exportCommunity", &V::exportCommunity),
       B::slot("setCommunityMuted", &V::setCommunityMuted, {"muted"}),
       B::slot("inviteUsersToCommunity", &V::inviteUsersToCommunity,
               {"pubKeysJSON", "inviteMessage"}),
       B::slot("createCommunityCategory", &V::createCommunityCategory, {"name", "channels"}),
       B::slot("editCommunityCategory", &V::editCommunityCategory,
               {"categoryId", "name", "channels"}),
       B::slot("deleteCommunityCategory", &V::deleteCommunityCategory, {"categoryId"}),
       B::slot("prepareEditCategoryModel", &V::prepareEditCategoryModel, {"categoryId"}),
       B::slot("reorderCommunityCategories", &V::reorderCommunityCategories,
               {"categoryId", "categoryPosition"}),
       B::slot("reorderCommunityChat", &V::reorderCommunityChat,
               {"categoryId", "chatId", "position"}),
       B::slot("getLoadingHistoryMessagesInProgress", &V::getLoadingHistoryMessagesInProgress),
       B::slot("downloadMessages", &V::downloadMessages, {"chatId", "filePath"}),
       B::slot("getTokenListModel", &V::getTokenListModel),
       B::slot("getCollectiblesListModel", &V::getCollectiblesListModel),
       B::slot("getTokenPermissionsModel", &V::getTokenPermissionsModel),
       B::slot("createOrEditCommunityTokenPermission", &V::createOrEditCommunityTokenPermission,
               {"communityId", "permissionId", "permissionType", "tokenCriteriaJson", "channelIDs",
                "isPrivate"}),
       B::slot("deleteCommunityTokenPermission", &V::deleteCommunityTokenPermission,
               {"communityId", "permissionId"}),
       B::slot("getRequiresTokenPermissionToJoin", &V::getRequiresTokenPermissionToJoin),
       B::slot("getAmIMember", &V::getAmIMember),
       B::slot("getAllTokenRequirementsMet", &V::getAllTokenRequirementsMet)},
      {B::property("model", T::QVariant, "getModel"),
       B::property("chatsLoaded", T::Bool, "getChatsLoaded", {}, kChatsLoadedChanged),
       B::property("editCategoryChannelsModel", T::QVariant, "getEditCategoryChannels"),
       B::property("contactRequestsModel", T::QVariant, "getContactRequestsModel"),
       B::property("listOfMyContacts", T::QVariant, "getListOfMyContacts", {},
                   kListOfMyContactsChanged),
       B::property("activeItem", T::QVariant, "getActiveItem", {}, kActiveItemChanged),
       B::property("loadingHistoryMessagesInProgress", T::Bool,
                   "getLoadingHistoryMessagesInProgress", {},
                   kLoadingHistoryMessagesInProgressChanged),
       B::property("tokenList", T::QVariant, "getTokenListModel"),
       B::property("collectiblesModel", T::QVariant, "getCollectiblesListModel"),
       B::property("permissionsModel", T::QVariant, "getTokenPermissionsModel"),
       B::property("requiresTokenPermissionToJoin", T::Bool, "getRequiresTokenPermissionToJoin", {},
                   kRequiresTokenPermissionToJoinChanged),
       B::property("amIMember", T::Bool, "getAmIMember", {}, kAmIMemberChanged),
       B::property("allTokenRequirementsMet", T::Bool, "getAllTokenRequirementsMet", {},
                   kAllTokenRequirementsMetChanged)}};
  return type;
}

std::shared_ptr<ChatSectionView> ChatSectionView::newView(ChatSectionInterface& delegate) {
  return qml::makeBridged<ChatSectionView>(delegate);
}

ChatSectionView::ChatSectionView(ChatSectionInterface& delegate)
    : delegate_(delegate),
      model_(ChatSectionModel::newModel()),
      modelVariant_(*model_),
      editCategoryChannels_(ChatSectionModel::newModel()),
      editCategoryVariant_(*editCategoryChannels_),
      activeItem_(ActiveItem::newActiveItem()),
      activeItemVariant_(*activeItem_),
      contactRequests_(shared_models::UserModel::newModel()),
      contactRequestsVariant_(*contactRequests_),
      listOfMyContacts_(shared_models::UserModel::newModel()),
      listOfMyContactsVariant_(*listOfMyContacts_),
      tokenPermissions_(shared_models::TokenPermissionsModel::newTokenPermissionsModel()),
      tokenPermissionsVariant_(*tokenPermissions_),
      tokenList_(shared_models::TokenListModel::newTokenListModel()),
      tokenListVariant_(*tokenList_),
      collectibles_(shared_models::TokenListModel::newTokenListModel()),
      collectiblesVariant_(*collectibles_) {}

void ChatSectionView::load() { delegate_.viewDidLoad(); }

void ChatSectionView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  model_->dispose();
  modelVariant_.dispose();
  activeItem_->dispose();
  activeItemVariant_.dispose();
  contactRequests_->dispose();
  contactRequestsVariant_.dispose();
  listOfMyContacts_->dispose();
  listOfMyContactsVariant_.dispose();
  editCategoryChannels_->dispose();
  editCategoryVariant_.dispose();
  tokenPermissions_->dispose();
  tokenPermissionsVariant_.dispose();
  tokenList_->dispose();
  tokenListVariant_.dispose();
  collectibles_->dispose();
  collectiblesVariant_.dispose();
  qml::QObject::dispose();
}

void ChatSectionView::activeItemSet(const ChatSectionItemPtr& item) {
  activeItem_->setActiveItemData(item);
  emitSignal(kActiveItemChanged);
}

void ChatSectionView::chatsLoaded() {
  chatsLoaded_ = true;
  emitSignal(kChatsLoadedChanged);
}

void ChatSectionView::setLoadingHistoryMessagesInProgress(bool value) {
  if (loadingHistoryMessagesInProgress_ == value) return;
  loadingHistoryMessagesInProgress_ = value;
  emitSignal(kLoadingHistoryMessagesInProgressChanged);
}

void ChatSectionView::setRequiresTokenPermissionToJoin(bool value) {
  if (requiresTokenPermissionToJoin_ == value) return;
  requiresTokenPermissionToJoin_ = value;
  emitSignal(kRequiresTokenPermissionToJoinChanged);
}

void ChatSectionView::setAmIMember(bool value) {
  if (amIMember_ == value) return;
  amIMember_ = value;
  emitSignal(kAmIMemberChanged);
}

void ChatSectionView::setAllTokenRequirementsMet(bool value) {
  if (allTokenRequirementsMet_ == value) return;
  allTokenRequirementsMet_ = value;
  emitSignal(kAllTokenRequirementsMetChanged);
}

void ChatSectionView::emitOpenNoPermissionsToJoinPopupSignal(const std::string& communityName,
                                                             const std::string& userName,
                                                             const std::string& communityId,
                                                             const std::string& requestId) {
  emitSignal(kOpenNoPermissionsToJoinPopup, {qml::QVariant(communityName), qml::QVariant(userName),
                                             qml::QVariant(communityId), qml::QVariant(requestId)});
}

std::vector<std::string> ChatSectionView::channelIdsOf(const std::string& channels) {
  std::vector<std::string> ids;
  const auto parsed = nlohmann::ordered_json::parse(channels, nullptr, false);
  if (!parsed.is_array()) return ids;
  for (const auto& element : parsed) {
    ids.push_back(element.is_string() ? element.get<std::string>() : std::string());
  }
  return ids;
}

std::vector<std::string> ChatSectionView::splitChannelIds(const std::string& channelIDs) {
  std::vector<std::string> ids;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = channelIDs.find(',', start);
    ids.push_back(channelIDs.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return ids;
}

// ---- QML slots ---------------------------------------------------------------------

bool ChatSectionView::isCommunity() { return delegate_.isCommunity(); }
std::string ChatSectionView::getMySectionId() { return delegate_.getMySectionId(); }

void ChatSectionView::populateMyContacts(const std::string& pubKeys) {
  delegate_.initListOfMyContacts(pubKeys);
  emitSignal(kListOfMyContactsChanged);
}

void ChatSectionView::clearMyContacts() {
  delegate_.clearListOfMyContacts();
  emitSignal(kListOfMyContactsChanged);
}

void ChatSectionView::setActiveItem(const std::string& itemId) { delegate_.setActiveItem(itemId); }
void ChatSectionView::switchToChannel(const std::string& channelName) {
  delegate_.switchToChannel(channelName);
}

qml::QVariant ChatSectionView::getChatContentModule() {
  const std::string chatId = std::exchange(tmpChatId_, {});
  std::optional<qml::QVariant> answer = delegate_.getChatContentModule(chatId);
  return answer ? *answer : qml::QVariant();
}

void ChatSectionView::createOneToOneChat(const std::string& communityID, const std::string& chatId,
                                         const std::string& ensName) {
  delegate_.createOneToOneChat(communityID, chatId, ensName);
}
void ChatSectionView::leaveChat(const std::string& id) { delegate_.leaveChat(id); }

std::string ChatSectionView::getItemAsJson(const std::string& itemId) const {
  const auto json = model_->getItemByIdAsJson(itemId);
  return json ? json->dump() : std::string();
}

void ChatSectionView::muteChat(const std::string& chatId, std::int64_t interval) {
  delegate_.muteChat(chatId, interval);
}
void ChatSectionView::unmuteChat(const std::string& chatId) { delegate_.unmuteChat(chatId); }
void ChatSectionView::muteCategory(const std::string& categoryId, std::int64_t interval) {
  delegate_.muteCategory(categoryId, interval);
}
void ChatSectionView::unmuteCategory(const std::string& categoryId) {
  delegate_.unmuteCategory(categoryId);
}
void ChatSectionView::markAllMessagesRead(const std::string& chatId) {
  delegate_.markAllMessagesRead(chatId);
}
void ChatSectionView::clearChatHistory(const std::string& chatId) {
  delegate_.clearChatHistory(chatId);
}
std::string ChatSectionView::getCurrentFleet() { return delegate_.getCurrentFleet(); }
void ChatSectionView::acceptContactRequest(const std::string& publicKey,
                                           const std::string& contactRequestId) {
  delegate_.acceptContactRequest(publicKey, contactRequestId);
}
void ChatSectionView::acceptAllContactRequests() { delegate_.acceptAllContactRequests(); }
void ChatSectionView::dismissContactRequest(const std::string& publicKey,
                                            const std::string& contactRequestId) {
  delegate_.dismissContactRequest(publicKey, contactRequestId);
}
void ChatSectionView::dismissAllContactRequests() { delegate_.dismissAllContactRequests(); }
void ChatSectionView::blockContact(const std::string& publicKey) {
  delegate_.blockContact(publicKey);
}
void ChatSectionView::removeCommunityChat(const std::string& chatId) {
  delegate_.removeCommunityChat(chatId);
}
void ChatSectionView::addGroupMembers(const std::string& chatId, const std::string& pubKeys) {
  delegate_.addGroupMembers(chatId, pubKeys);
}
void ChatSectionView::removeMemberFromGroupChat(const std::string& communityID,
                                                const std::string& chatId,
                                                const std::string& pubKey) {
  delegate_.removeMemberFromGroupChat(communityID, chatId, pubKey);
}
void ChatSectionView::removeMembersFromGroupChat(const std::string& communityID,
                                                 const std::string& chatId,
                                                 const std::string& pubKeys) {
  delegate_.removeMembersFromGroupChat(communityID, chatId, pubKeys);
}
void ChatSectionView::renameGroupChat(const std::string& chatId, const std::string& newName) {
  delegate_.renameGroupChat(chatId, newName);
}
void ChatSectionView::updateGroupChatDetails(const std::string& chatId,
                                             const std::string& newGroupName,
                                             const std::string& newGroupColor,
                                             const std::string& newGroupImage) {
  delegate_.updateGroupChatDetails(chatId, newGroupName, newGroupColor, newGroupImage);
}
void ChatSectionView::makeAdmin(const std::string& communityID, const std::string& chatId,
                                const std::string& pubKey) {
  delegate_.makeAdmin(communityID, chatId, pubKey);
}
void ChatSectionView::createGroupChat(const std::string& communityID, const std::string& groupName,
                                      const std::string& pubKeys) {
  delegate_.createGroupChat(communityID, groupName, pubKeys);
}
void ChatSectionView::requestToJoinCommunity(const std::string& communityId,
                                             const std::string& ensName) {
  delegate_.requestToJoinCommunity(communityId, ensName);
}
void ChatSectionView::requestToJoinCommunityWithAuthentication(const std::string& communityId,
                                                               const std::string& ensName) {
  delegate_.requestToJoinCommunityWithAuthentication(communityId, ensName);
}
void ChatSectionView::joinGroupChatFromInvitation(const std::string& groupName,
                                                  const std::string& chatId,
                                                  const std::string& adminPK) {
  delegate_.joinGroupChatFromInvitation(groupName, chatId, adminPK);
}
void ChatSectionView::acceptRequestToJoinCommunity(const std::string& requestId,
                                                   const std::string& communityId) {
  delegate_.acceptRequestToJoinCommunity(requestId, communityId);
}
void ChatSectionView::declineRequestToJoinCommunity(const std::string& requestId,
                                                    const std::string& communityId) {
  delegate_.declineRequestToJoinCommunity(requestId, communityId);
}
void ChatSectionView::createCommunityChannel(const std::string& name,
                                             const std::string& description,
                                             const std::string& emoji, const std::string& color,
                                             const std::string& categoryId) {
  delegate_.createCommunityChannel(name, description, emoji, color, categoryId);
}
void ChatSectionView::editCommunityChannel(const std::string& channelId, const std::string& name,
                                           const std::string& description, const std::string& emoji,
                                           const std::string& color, const std::string& categoryId,
                                           std::int64_t position) {
  delegate_.editCommunityChannel(channelId, name, description, emoji, color, categoryId, position);
}
void ChatSectionView::leaveCommunity() { delegate_.leaveCommunity(); }
void ChatSectionView::removeUserFromCommunity(const std::string& pubKey) {
  delegate_.removeUserFromCommunity(pubKey);
}
void ChatSectionView::banUserFromCommunity(const std::string& pubKey) {
  delegate_.banUserFromCommunity(pubKey);
}
void ChatSectionView::editCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& logoJsonData, const std::string& bannerJsonData,
    bool historyArchiveSupportEnabled, bool pinMessageAllMembersEnabled) {
  delegate_.editCommunity(name, description, introMessage, outroMessage, access, color, tags,
                          logoJsonData, bannerJsonData, historyArchiveSupportEnabled,
                          pinMessageAllMembersEnabled);
}
void ChatSectionView::unbanUserFromCommunity(const std::string& pubKey) {
  delegate_.unbanUserFromCommunity(pubKey);
}
std::string ChatSectionView::exportCommunity() { return delegate_.exportCommunity(); }
void ChatSectionView::setCommunityMuted(bool muted) { delegate_.setCommunityMuted(muted); }
std::string ChatSectionView::inviteUsersToCommunity(const std::string& pubKeysJSON,
                                                    const std::string& inviteMessage) {
  return delegate_.inviteUsersToCommunity(pubKeysJSON, inviteMessage);
}
void ChatSectionView::createCommunityCategory(const std::string& name,
                                              const std::string& channels) {
  delegate_.createCommunityCategory(name, channelIdsOf(channels));
}
void ChatSectionView::editCommunityCategory(const std::string& categoryId, const std::string& name,
                                            const std::string& channels) {
  delegate_.editCommunityCategory(categoryId, name, channelIdsOf(channels));
}
void ChatSectionView::deleteCommunityCategory(const std::string& categoryId) {
  delegate_.deleteCommunityCategory(categoryId);
}
void ChatSectionView::prepareEditCategoryModel(const std::string& categoryId) {
  delegate_.prepareEditCategoryModel(categoryId);
}
void ChatSectionView::reorderCommunityCategories(const std::string& categoryId,
                                                 std::int64_t categoryPosition) {
  delegate_.reorderCommunityCategories(categoryId, categoryPosition);
}
void ChatSectionView::reorderCommunityChat(const std::string& categoryId, const std::string& chatId,
                                           std::int64_t position) {
  delegate_.reorderCommunityChat(categoryId, chatId, position);
}
void ChatSectionView::downloadMessages(const std::string& chatId, const std::string& filePath) {
  delegate_.downloadMessages(chatId, filePath);
}
void ChatSectionView::createOrEditCommunityTokenPermission(
    const std::string& communityId, const std::string& permissionId, std::int64_t permissionType,
    const std::string& tokenCriteriaJson, const std::string& channelIDs, bool isPrivate) {
  delegate_.createOrEditCommunityTokenPermission(communityId, permissionId, permissionType,
                                                 tokenCriteriaJson, splitChannelIds(channelIDs),
                                                 isPrivate);
}
void ChatSectionView::deleteCommunityTokenPermission(const std::string& communityId,
                                                     const std::string& permissionId) {
  delegate_.deleteCommunityTokenPermission(communityId, permissionId);
}

}  // namespace velkor::chat_section
