// Running a community from its section: requests to join, channels,
// categories and their order, members, the community's settings, export,
// muting and invitations. The outcomes come back as community events.
#include <algorithm>

#include "app/modules/main/chat_section/module.h"

namespace velkor::chat_section {

namespace {

// A row of the edit-category dialog's channel list.
ChatSectionItemPtr editCategoryRow(const chat::ChatDto& chat, const std::string& categoryId) {
  // Fills the row from the channel's details alone. Fields not named below keep the defaults of
  // the struct.
  ChatSectionItem::Fields fields;
  fields.id = chat.id;
  fields.name = chat.name;
  fields.color = chat.color;
  fields.emoji = chat.emoji;
  fields.description = chat.description;
  fields.type = static_cast<std::int64_t>(chat.chatType);
  // Role and last-message time are fixed values and not looked up, so a row in this list must not
  // be read as the channel's real state for them.
  fields.memberRole = MemberRole::None;
  fields.lastMessageTimestamp = -1;
  fields.muted = chat.muted;
  fields.position = chat.position;
  // Taken from the caller and not from the chat, which is how prepareEditCategoryModel tells free
  // channels, with an empty id, from the category's own.
  fields.categoryId = categoryId;
  fields.categoryPosition = -1;
  fields.categoryOpened = true;
  return initItem(std::move(fields));
}

}  // namespace

// ---- requests to join ---------------------------------------------------------------

void ChatSectionModule::acceptRequestToJoinCommunity(const std::string& requestId,
                                                     const std::string& communityId) {
  controller_->acceptRequestToJoinCommunity(requestId, communityId);
}

void ChatSectionModule::declineRequestToJoinCommunity(const std::string& requestId,
                                                      const std::string& communityId) {
  controller_->declineRequestToJoinCommunity(requestId, communityId);
}

void ChatSectionModule::onAcceptRequestToJoinFailedNoPermission(const std::string& communityId,
                                                                const std::string& pubKey,
                                                                const std::string& requestId) {
  // Every community section hears the failure; one popup is enough, in the
  // section of the community it concerns.
  if (communityId != controller_->getMySectionId()) return;
  // The event carries ids, while the popup shows names, so the community and the person are looked
  // up here. The request id goes along unchanged, which ties the popup to the request that failed.
  const community::CommunityDto community = controller_->getCommunityById(communityId);
  const contacts::ContactsDto contact = controller_->getContactById(pubKey);
  view_->emitOpenNoPermissionsToJoinPopupSignal(community.name, contact.displayName, community.id,
                                                requestId);
}

// Sends the request without asking for a password. The variant with authentication below is the
// one to use when the user must confirm first.
void ChatSectionModule::requestToJoinCommunity(const std::string& communityId,
                                               const std::string& ensName) {
  controller_->requestToJoinCommunity(communityId, ensName);
}

// First half of a two-step request: this call starts the authentication, and onUserAuthenticated
// passes the password on to finish it.
void ChatSectionModule::requestToJoinCommunityWithAuthentication(const std::string& communityId,
                                                                 const std::string& ensName) {
  controller_->authenticateToRequestToJoinCommunity(communityId, ensName);
}

// The password alone is handed on, without a community or ENS name, so the controller must already
// know which request it completes. The PIN and the key id are not used, and an empty password is
// passed on like any other.
void ChatSectionModule::onUserAuthenticated(const std::string& /*pin*/, const std::string& password,
                                            const std::string& /*keyUid*/) {
  controller_->requestToJoinCommunityAuthenticated(password);
}

// ---- channels and categories ------------------------------------------------------------

void ChatSectionModule::createCommunityChannel(const std::string& name,
                                               const std::string& description,
                                               const std::string& emoji, const std::string& color,
                                               const std::string& categoryId) {
  controller_->createCommunityChannel(name, description, emoji, color, categoryId);
}

// The position goes to the controller as given, without the shift by one that reorderCommunityChat
// applies.
void ChatSectionModule::editCommunityChannel(const std::string& channelId, const std::string& name,
                                             const std::string& description,
                                             const std::string& emoji, const std::string& color,
                                             const std::string& categoryId, std::int64_t position) {
  controller_->editCommunityChannel(channelId, name, description, emoji, color, categoryId,
                                    position);
}

void ChatSectionModule::createCommunityCategory(const std::string& name,
                                                const std::vector<std::string>& channels) {
  controller_->createCommunityCategory(name, channels);
}

void ChatSectionModule::editCommunityCategory(const std::string& categoryId,
                                              const std::string& name,
                                              const std::vector<std::string>& channels) {
  controller_->editCommunityCategory(categoryId, name, channels);
}

void ChatSectionModule::deleteCommunityCategory(const std::string& categoryId) {
  controller_->deleteCommunityCategory(categoryId);
}

// Fills the dialog's model with the channels a category could hold: those in no category, marked
// by an empty category id, and those already in it. Channels of other categories are not listed.
void ChatSectionModule::prepareEditCategoryModel(const std::string& categoryId) {
  ChatSectionModel& channels = view_->editCategoryChannelsModel();
  // The view keeps one model for the dialog, so without this the rows of the category edited
  // before would remain.
  channels.clearItems();
  const std::string communityId = controller_->getMySectionId();
  // The free channels first, placed by position, then the category's own.
  for (const chat::ChatDto& chat : controller_->getChats(communityId, "")) {
    // The chat from the list serves for its id; the row is built from the details fetched for that
    // id.
    channels.appendItem(editCategoryRow(controller_->getChatDetails(chat.id), ""), false);
  }
  for (const chat::ChatDto& chat : controller_->getChats(communityId, categoryId)) {
    channels.appendItem(editCategoryRow(controller_->getChatDetails(chat.id), categoryId), true);
  }
}

void ChatSectionModule::reorderCommunityCategories(const std::string& categoryId,
                                                   std::int64_t categoryPosition) {
  // A negative position is raised to the first place: -1 is sent as 0, while 3 stays 3. The
  // template argument is needed because the literal 0 is an int and std::max wants both arguments
  // of one type.
  controller_->reorderCommunityCategories(categoryId, std::max<std::int64_t>(categoryPosition, 0));
}

// The first place on the screen, 0, is sent as 1, and the third, 2, as 3. Categories are sent
// without this shift, so the two commands must not share a position.
void ChatSectionModule::reorderCommunityChat(const std::string& categoryId,
                                             const std::string& chatId, std::int64_t position) {
  // The screens count from 0, the community from 1.
  controller_->reorderCommunityChat(categoryId, chatId, position + 1);
}

// ---- the community and its members ------------------------------------------------------

void ChatSectionModule::leaveCommunity() { controller_->leaveCommunity(); }

// This command and the two bans below name just the person; the community is left for the
// controller to supply. The member list is not touched here.
void ChatSectionModule::removeUserFromCommunity(const std::string& pubKey) {
  controller_->removeUserFromCommunity(pubKey);
}

void ChatSectionModule::banUserFromCommunity(const std::string& pubKey) {
  controller_->banUserFromCommunity(pubKey);
}

void ChatSectionModule::unbanUserFromCommunity(const std::string& pubKey) {
  controller_->unbanUserFromCommunity(pubKey);
}

// All settings travel in one call and none is filled in from the current record, so the caller
// must pass the unchanged values along with the changed ones.
void ChatSectionModule::editCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& logoJsonData, const std::string& bannerJsonData,
    bool historyArchiveSupportEnabled, bool pinMessageAllMembersEnabled) {
  controller_->editCommunity(name, description, introMessage, outroMessage, access, color, tags,
                             logoJsonData, bannerJsonData, historyArchiveSupportEnabled,
                             pinMessageAllMembersEnabled);
}

// The controller's text is returned as it is, so the caller has to deal with an empty or failing
// result.
std::string ChatSectionModule::exportCommunity() { return controller_->exportCommunity(); }

// One flag serves both directions. There is no interval here, unlike muteChat and muteCategory,
// which take one.
void ChatSectionModule::setCommunityMuted(bool muted) { controller_->setCommunityMuted(muted); }

// The keys stay JSON text all the way, whereas the group-chat commands convert theirs before
// sending. The returned string is the controller's own answer, neither parsed nor checked here.
std::string ChatSectionModule::inviteUsersToCommunity(const std::string& pubKeysJSON,
                                                      const std::string& inviteMessage) {
  return controller_->inviteUsersToCommunity(pubKeysJSON, inviteMessage);
}

// Sends no request; it just brings the member list up to date. The users module is optional, and a
// section without one has no list to refresh.
void ChatSectionModule::joinSpectatedCommunity() {
  if (usersModule_ != nullptr) usersModule_->updateMembersList();
}

}  // namespace velkor::chat_section
