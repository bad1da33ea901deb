/*
 * Registers the section's view with QML and carries calls and changes in both directions. A call
 * from QML goes either straight to the module's interface or through a method here that converts
 * arguments, reads the view's own state or emits a signal afterwards. In the other direction the
 * module fills the models and calls the setters, which store a value and then emit the matching
 * change signal. Construction, load() and dispose() are separate steps: load() reports to the
 * module that the view is up, and dispose() takes effect only once.
 */
#include "app/modules/main/chat_section/view.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace velkor::chat_section {

// Slots bound to ChatSectionInterface members run on the object that delegate() returns, with no
// code of this class in between; the others run on the view itself. A new call needs a method here
// only when something must be converted, remembered or signalled on the way.
const qml::BridgedType<ChatSectionView>& ChatSectionView::bridgedType() {
  using B = qml::BridgedType<ChatSectionView>;
  using T = qml::QMetaType;
  using V = ChatSectionView;
  // Built on the first call and shared by all views, as a function-local static. Properties name
  // their getter by string, and the compiler does not compare that string with the slot list, so a
  // renamed getter slot has to be changed in both places. No property names a setter: QML changes
  // state through slots. Those without a change signal, such as model, return a wrapper that is
  // set up in the constructor and never reassigned, so there is no new value to announce.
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
      {B::slot("isCommunity", &ChatSectionInterface::isCommunity),
       B::slot("getMySectionId", &ChatSectionInterface::getMySectionId),
       B::slot("getModel", &V::getModel),
       B::slot("getChatsLoaded", &V::getChatsLoaded),
       B::slot("getEditCategoryChannels", &V::getEditCategoryChannels),
       B::slot("getContactRequestsModel", &V::getContactRequestsModel),
       B::slot("populateMyContacts", &V::populateMyContacts, {"pubKeys"}),
       B::slot("clearMyContacts", &V::clearMyContacts),
       B::slot("getListOfMyContacts", &V::getListOfMyContacts),
       B::slot("getActiveItem", &V::getActiveItem),
       B::slot("setActiveItem", &ChatSectionInterface::setActiveItem, {"itemId"}),
       B::slot("switchToChannel", &ChatSectionInterface::switchToChannel, {"channelName"}),
       B::slot("prepareChatContentModuleForChatId", &V::prepareChatContentModuleForChatId,
               {"chatId"}),
       B::slot("getChatContentModule", &V::getChatContentModule),
       B::slot("createOneToOneChat", &ChatSectionInterface::createOneToOneChat,
               {"communityID", "chatId", "ensName"}),
       B::slot("leaveChat", &ChatSectionInterface::leaveChat, {"id"}),
       B::slot("getItemAsJson", &V::getItemAsJson, {"itemId"}),
       B::slot("muteChat", &ChatSectionInterface::muteChat, {"chatId", "interval"}),
       B::slot("unmuteChat", &ChatSectionInterface::unmuteChat, {"chatId"}),
       B::slot("muteCategory", &ChatSectionInterface::muteCategory, {"categoryId", "interval"}),
       B::slot("unmuteCategory", &ChatSectionInterface::unmuteCategory, {"categoryId"}),
       B::slot("markAllMessagesRead", &ChatSectionInterface::markAllMessagesRead, {"chatId"}),
       B::slot("clearChatHistory", &ChatSectionInterface::clearChatHistory, {"chatId"}),
       B::slot("getCurrentFleet", &ChatSectionInterface::getCurrentFleet),
       B::slot("acceptContactRequest", &ChatSectionInterface::acceptContactRequest,
               {"publicKey", "contactRequestId"}),
       B::slot("acceptAllContactRequests", &ChatSectionInterface::acceptAllContactRequests),
       B::slot("dismissContactRequest", &ChatSectionInterface::dismissContactRequest,
               {"publicKey", "contactRequestId"}),
       B::slot("dismissAllContactRequests", &ChatSectionInterface::dismissAllContactRequests),
       B::slot("blockContact", &ChatSectionInterface::blockContact, {"publicKey"}),
       B::slot("removeCommunityChat", &ChatSectionInterface::removeCommunityChat, {"chatId"}),
       B::slot("addGroupMembers", &ChatSectionInterface::addGroupMembers, {"chatId", "pubKeys"}),
       B::slot("removeMemberFromGroupChat", &ChatSectionInterface::removeMemberFromGroupChat,
               {"communityID", "chatId", "pubKey"}),
       B::slot("removeMembersFromGroupChat", &ChatSectionInterface::removeMembersFromGroupChat,
               {"communityID", "chatId", "pubKeys"}),
       B::slot("renameGroupChat", &ChatSectionInterface::renameGroupChat, {"chatId", "newName"}),
       B::slot("updateGroupChatDetails", &ChatSectionInterface::updateGroupChatDetails,
               {"chatId", "newGroupName", "newGroupColor", "newGroupImage"}),
       B::slot("makeAdmin", &ChatSectionInterface::makeAdmin, {"communityID", "chatId", "pubKey"}),
       B::slot("createGroupChat", &V::createGroupChat, {"communityID", "groupName", "pubKeys"}),
       B::slot("requestToJoinCommunity", &ChatSectionInterface::requestToJoinCommunity,
               {"communityId", "ensName"}),
       B::slot("requestToJoinCommunityWithAuthentication",
               &ChatSectionInterface::requestToJoinCommunityWithAuthentication,
               {"communityId", "ensName"}),
       B::slot("joinGroupChatFromInvitation", &ChatSectionInterface::joinGroupChatFromInvitation,
               {"groupName", "chatId", "adminPK"}),
       B::slot("acceptRequestToJoinCommunity", &ChatSectionInterface::acceptRequestToJoinCommunity,
               {"requestId", "communityId"}),
       B::slot("declineRequestToJoinCommunity",
               &ChatSectionInterface::declineRequestToJoinCommunity, {"requestId", "communityId"}),
       B::slot("createCommunityChannel", &ChatSectionInterface::createCommunityChannel,
               {"name", "description", "emoji", "color", "categoryId"}),
       B::slot("editCommunityChannel", &ChatSectionInterface::editCommunityChannel,
               {"channelId", "name", "description", "emoji", "color", "categoryId", "position"}),
       B::slot("leaveCommunity", &ChatSectionInterface::leaveCommunity),
       B::slot("removeUserFromCommunity", &ChatSectionInterface::removeUserFromCommunity,
               {"pubKey"}),
       B::slot("banUserFromCommunity", &ChatSectionInterface::banUserFromCommunity, {"pubKey"}),
       B::slot("editCommunity", &ChatSectionInterface::editCommunity,
               {"name", "description", "introMessage", "outroMessage", "access", "color", "tags",
                "logoJsonData", "bannerJsonData", "historyArchiveSupportEnabled",
                "pinMessageAllMembersEnabled"}),
       B::slot("unbanUserFromCommunity", &ChatSectionInterface::unbanUserFromCommunity, {"pubKey"}),
       B::slot("exportCommunity", &ChatSectionInterface::exportCommunity),
       B::slot("setCommunityMuted", &ChatSectionInterface::setCommunityMuted, {"muted"}),
       B::slot("inviteUsersToCommunity", &ChatSectionInterface::inviteUsersToCommunity,
               {"pubKeysJSON", "inviteMessage"}),
       B::slot("createCommunityCategory", &V::createCommunityCategory, {"name", "channels"}),
       B::slot("editCommunityCategory", &V::editCommunityCategory,
               {"categoryId", "name", "channels"}),
       B::slot("deleteCommunityCategory", &ChatSectionInterface::deleteCommunityCategory,
               {"categoryId"}),
       B::slot("prepareEditCategoryModel", &ChatSectionInterface::prepareEditCategoryModel,
               {"categoryId"}),
       B::slot("reorderCommunityCategories", &ChatSectionInterface::reorderCommunityCategories,
               {"categoryId", "categoryPosition"}),
       B::slot("reorderCommunityChat", &ChatSectionInterface::reorderCommunityChat,
               {"categoryId", "chatId", "position"}),
       B::slot("getLoadingHistoryMessagesInProgress", &V::getLoadingHistoryMessagesInProgress),
       B::slot("downloadMessages", &ChatSectionInterface::downloadMessages, {"chatId", "filePath"}),
       B::slot("getTokenListModel", &V::getTokenListModel),
       B::slot("getCollectiblesListModel", &V::getCollectiblesListModel),
       B::slot("getTokenPermissionsModel", &V::getTokenPermissionsModel),
       B::slot("createOrEditCommunityTokenPermission", &V::createOrEditCommunityTokenPermission,
               {"communityId", "permissionId", "permissionType", "tokenCriteriaJson", "channelIDs",
                "isPrivate"}),
       B::slot("deleteCommunityTokenPermission",
               &ChatSectionInterface::deleteCommunityTokenPermission,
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

// Only builds the object; the module hears nothing until load() is called. The delegate is kept by
// reference, so it must outlive the view.
std::shared_ptr<ChatSectionView> ChatSectionView::newView(ChatSectionInterface& delegate) {
  return qml::makeBridged<ChatSectionView>(delegate);
}

// Each wrapper is built from the object that the preceding pointer holds, so the pointer has to be
// initialised first. Members are initialised in the order the header declares them, whatever the
// order of this list, so moving a wrapper above its pointer there would dereference a pointer that
// does not exist yet.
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

// Kept out of the constructor so that the module is called back when the view is complete and its
// models can be used.
void ChatSectionView::load() { delegate_.viewDidLoad(); }

// The flag is set before any other work, so a repeated or nested call returns at once and nothing
// is disposed twice. Each model is disposed just before its wrapper, and the base object comes
// last. The shared pointers are not reset, so the references given out by the accessors still
// point at existing, though disposed, objects until the view is destroyed.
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

// The wrapper that QML holds stays the same and only the data behind it changes, so the signal is
// what tells bindings to read again. It is emitted on each call, even when the same item is set
// twice, and after the data is in place, so a handler sees the new item.
void ChatSectionView::activeItemSet(const ChatSectionItemPtr& item) {
  activeItem_->setActiveItemData(item);
  emitSignal(kActiveItemChanged);
}

// A one-way switch: nothing here sets the flag back to false. Unlike the setters below, it has no
// check for an unchanged value, so a second call emits the signal again.
void ChatSectionView::chatsLoaded() {
  chatsLoaded_ = true;
  emitSignal(kChatsLoadedChanged);
}

// The new value is stored before the signal goes out, because a binding that reacts to it reads
// the getter at once and would otherwise get the old value. An equal value returns early: with the
// flag at its initial false, the calls false, true, true, false emit twice, for the second and the
// fourth.
void ChatSectionView::setLoadingHistoryMessagesInProgress(bool value) {
  if (loadingHistoryMessagesInProgress_ == value) return;
  loadingHistoryMessagesInProgress_ = value;
  emitSignal(kLoadingHistoryMessagesInProgressChanged);
}

// The flag starts as false, so a first call with false is silent; QML already gets that value from
// the getter.
void ChatSectionView::setRequiresTokenPermissionToJoin(bool value) {
  if (requiresTokenPermissionToJoin_ == value) return;
  requiresTokenPermissionToJoin_ = value;
  emitSignal(kRequiresTokenPermissionToJoinChanged);
}

// Holds what the module last reported; membership is not worked out here, so the module has to
// call this whenever it changes.
void ChatSectionView::setAmIMember(bool value) {
  if (amIMember_ == value) return;
  amIMember_ = value;
  emitSignal(kAmIMemberChanged);
}

// Independent of setRequiresTokenPermissionToJoin(): neither setter touches the other's flag, so a
// caller that changes both emits two signals, and a handler of the first still reads the old value
// of the second.
void ChatSectionView::setAllTokenRequirementsMet(bool value) {
  if (allTokenRequirementsMet_ == value) return;
  allTokenRequirementsMet_ = value;
  emitSignal(kAllTokenRequirementsMetChanged);
}

void ChatSectionView::emitOpenNoPermissionsToJoinPopupSignal(const std::string& communityName,
                                                             const std::string& userName,
                                                             const std::string& communityId,
                                                             const std::string& requestId) {
  // The values must follow the parameter order declared for this signal in bridgedType(). All four
  // are strings, so swapping two would still compile and QML would receive them under the wrong
  // names.
  emitSignal(kOpenNoPermissionsToJoinPopup, {qml::QVariant(communityName), qml::QVariant(userName),
                                             qml::QVariant(communityId), qml::QVariant(requestId)});
}

std::vector<std::string> ChatSectionView::channelIdsOf(const std::string& channels) {
  std::vector<std::string> ids;
  // With exceptions turned off, malformed text yields a discarded value in place of a throw. That
  // value is not an array, so the check below covers broken JSON and valid JSON of another kind
  // alike.
  const auto parsed = nlohmann::ordered_json::parse(channels, nullptr, false);
  if (!parsed.is_array()) return ids;
  for (const auto& element : parsed) {
    // An element that is not a string still takes its place, so the result has as many entries as
    // the array and the positions match: ["a", 5, "b"] gives "a", an empty id and "b".
    ids.push_back(element.is_string() ? element.get<std::string>() : std::string());
  }
  return ids;
}

std::vector<std::string> ChatSectionView::splitChannelIds(const std::string& channelIDs) {
  std::vector<std::string> ids;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = channelIDs.find(',', start);
    // For the last piece comma is npos, and npos - start is still larger than what remains, so
    // substr stops at the end of the text. With "a,,b" the pieces are "a", an empty one and "b".
    // With "a," start ends up equal to the length, which substr accepts, and the last piece is
    // empty. Empty text gives one empty piece, so the list is never empty.
    ids.push_back(channelIDs.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return ids;
}

// ---- QML slots ---------------------------------------------------------------------

void ChatSectionView::populateMyContacts(const std::string& pubKeys) {
  // The module does its work before the signal, so a handler that reads listOfMyContacts finds the
  // result. The signal is sent whether or not the list changed.
  delegate_.initListOfMyContacts(pubKeys);
  emitSignal(kListOfMyContactsChanged);
}

// Same order as in populateMyContacts(): the module clears first and QML is told afterwards.
void ChatSectionView::clearMyContacts() {
  delegate_.clearListOfMyContacts();
  emitSignal(kListOfMyContactsChanged);
}

qml::QVariant ChatSectionView::getChatContentModule() {
  // Takes the id stored by prepareChatContentModuleForChatId() and empties the field in one step,
  // so each prepared id serves one call; a second call without a new prepare asks the module with
  // an empty id. As the field is cleared before the module runs, an id prepared during that call
  // is kept for the next one.
  const std::string chatId = std::exchange(tmpChatId_, {});
  std::optional<qml::QVariant> answer = delegate_.getChatContentModule(chatId);
  // When the module has no answer, QML gets a default-constructed variant, so callers must check
  // the result before using it.
  return answer ? *answer : qml::QVariant();
}

// An id that the model does not find gives an empty string, which is not valid JSON, so a caller
// has to test for it before parsing.
std::string ChatSectionView::getItemAsJson(const std::string& itemId) const {
  const auto json = model_->getItemByIdAsJson(itemId);
  return json ? json->dump() : std::string();
}
// The keys go on as the text QML sent; unlike the category channels below, they are not parsed
// here.
void ChatSectionView::createGroupChat(const std::string& communityID, const std::string& groupName,
                                      const std::string& pubKeys) {
  delegate_.createGroupChat(communityID, groupName, pubKeys);
}
// The module gets a list, not JSON text. Broken text and an empty array both arrive as an empty
// list, so the module cannot tell them apart.
void ChatSectionView::createCommunityCategory(const std::string& name,
                                              const std::string& channels) {
  delegate_.createCommunityCategory(name, channelIdsOf(channels));
}
// The channel text has the same JSON form as in createCommunityCategory(), so one format serves
// both creating and editing.
void ChatSectionView::editCommunityCategory(const std::string& categoryId, const std::string& name,
                                            const std::string& channels) {
  delegate_.editCommunityCategory(categoryId, name, channelIdsOf(channels));
}
// Here channelIDs is plain text separated by commas, not the JSON array that the category slots
// take; JSON passed here would be cut at its commas with brackets and quotes left in. Empty text
// reaches the module as a list with one empty id, not as an empty list. The token criteria go on
// as unparsed JSON text.
void ChatSectionView::createOrEditCommunityTokenPermission(
    const std::string& communityId, const std::string& permissionId, std::int64_t permissionType,
    const std::string& tokenCriteriaJson, const std::string& channelIDs, bool isPrivate) {
  delegate_.createOrEditCommunityTokenPermission(communityId, permissionId, permissionType,
                                                 tokenCriteriaJson, splitChannelIds(channelIDs),
                                                 isPrivate);
}

}  // namespace velkor::chat_section
