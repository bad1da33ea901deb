// People: user rows, the incoming contact requests, the list of the user's
// contacts, contact changes on the chat list and the group-chat commands.
#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/module.h"
#include "app_service/common/types/online_duduve.h"

namespace velkor::chat_section {

// Builds the row shared by the contact list and the incoming requests, so a change here shows in
// both. The values are read at the moment of the call; later contact changes do not reach the row
// through this method.
shared_models::UserItemPtr ChatSectionModule::createItemFromPublicKey(
    const std::string& publicKey) {
  const contacts::ContactDetails details = controller_->getContactDetails(publicKey);
  const contacts::ContactsDto& contact = details.dto;
  // A contact with a verified ENS name gets an empty colour hash in its row, whatever hash the
  // details hold.
  const std::string colorHash = contact.ensVerified ? std::string() : details.colorHash;
  // The online state is not part of the contact's details and takes a lookup of its own.
  const auto onlineDuduve =
      common::toOnlineDuduve(controller_->getDuduveForContactWithId(publicKey).duduveType);
  const bool mutual = contacts::isContact(contact);
  const bool verified = contacts::isContactVerified(contact);
  const bool untrustworthy = contacts::isContactUntrustworthy(contact);
  const bool blocked = contacts::isBlocked(contact);
  return shared_models::initUserItem(contact.id, contact.displayName, contact.name,
                                     contact.ensVerified, contact.localNickname, contact.alias,
                                     details.icon, details.colorId, colorHash, onlineDuduve, mutual,
                                     verified, untrustworthy, blocked);
}

// The argument is ignored: the list is made of the mutual contacts the controller knows. Rows
// already there are kept, and clearListOfMyContacts is what empties them.
void ChatSectionModule::initListOfMyContacts(const std::string& /*pubKeys*/) {
  shared_models::UserModel& list = view_->listOfMyContacts();
  std::vector<shared_models::UserItemPtr> rows;
  for (const auto& contact : controller_->getContacts(contacts::ContactsGroup::MutualContacts)) {
    // Asked twice without a clear in between, the list still names each
    // contact once.
    if (list.isContactWithIdAdded(contact.id)) continue;
    rows.push_back(createItemFromPublicKey(contact.id));
  }
  // The new rows go in together after the loop, so the check above sees just those of earlier
  // calls, and the model gets one insertion in place of one for each contact.
  list.addItems(rows);
}

void ChatSectionModule::clearListOfMyContacts() { view_->listOfMyContacts().clear(); }

void ChatSectionModule::acceptContactRequest(const std::string& publicKey,
                                             const std::string& contactRequestId) {
  controller_->acceptContactRequest(publicKey, contactRequestId);
}

// The model supplies public keys but no request ids, so each request is accepted with an empty id.
// The rows are not removed here; that happens in onContactAdded.
void ChatSectionModule::acceptAllContactRequests() {
  for (const std::string& key : view_->contactRequestsModel().getItemIds()) {
    acceptContactRequest(key, "");
  }
}

void ChatSectionModule::dismissContactRequest(const std::string& publicKey,
                                              const std::string& contactRequestId) {
  controller_->dismissContactRequest(publicKey, contactRequestId);
}

// Works like acceptAllContactRequests, with an empty request id for each key. The rows go when
// onContactRejected is called.
void ChatSectionModule::dismissAllContactRequests() {
  for (const std::string& key : view_->contactRequestsModel().getItemIds()) {
    dismissContactRequest(key, "");
  }
}

void ChatSectionModule::blockContact(const std::string& publicKey) {
  controller_->blockContact(publicKey);
}

void ChatSectionModule::onContactAdded(const std::string& publicKey) {
  // The request row goes whatever state the contact is in, since an added contact has nothing left
  // to answer.
  view_->contactRequestsModel().removeItemById(publicKey);
  // A chat is opened once the contact counts as mutual, not when just one side has asked. In a
  // community section switchToOrCreateOneToOneChat returns early, so only the personal section
  // reacts.
  if (contacts::isContact(controller_->getContactById(publicKey))) {
    switchToOrCreateOneToOneChat(publicKey);
  }
}

void ChatSectionModule::onContactRejected(const std::string& publicKey) {
  view_->contactRequestsModel().removeItemById(publicKey);
}

void ChatSectionModule::onContactBlocked(const std::string& publicKey) {
  view_->contactRequestsModel().removeItemById(publicKey);
  // A one-to-one chat has the other person's public key as its id, so the key finds the row
  // directly.
  chatsModel().changeBlockedOnItemById(publicKey, true);
}

void ChatSectionModule::onContactUnblocked(const std::string& publicKey) {
  chatsModel().changeBlockedOnItemById(publicKey, false);
  // A request that was kept out while its sender was blocked may be due for the list again, so the
  // details are gone through once more.
  onContactDetailsUpdated(publicKey);
}

// Serves the personal section, which holds the contact requests and the one-to-one chats;
// community sections stop at the first line.
void ChatSectionModule::onContactDetailsUpdated(const std::string& publicKey) {
  if (controller_->isCommunity()) return;
  const contacts::ContactDetails details = controller_->getContactDetails(publicKey);
  shared_models::UserModel& requests = view_->contactRequestsModel();
  // A request counts as incoming when it was received, the user has sent none in return and the
  // sender is not blocked. The last test keeps a further update of the same contact from adding a
  // second row and showing the notification again.
  if (contacts::isContactRequestReceived(details.dto) &&
      !contacts::isContactRequestSent(details.dto) && !contacts::isBlocked(details.dto) &&
      !requests.isContactWithIdAdded(publicKey)) {
    requests.addItem(createItemFromPublicKey(publicKey));
    // The user's own key is passed because it is the id of the personal section.
    global::GlobalSingleton::globalEvents().showNewContactRequestNotification(
        "New contact request", details.defaultDisplayName + " added you as contact", myPubKey());
  }
  // Done for any change of the contact, request or not, so the name, icon and trust shown on the
  // chat follow the contact.
  chatsModel().updateItemDetailsById(publicKey, details.defaultDisplayName, details.icon,
                                     details.dto.trustDuduve);
}

// The updates come in a batch and are applied in order, so for a key named twice the later one
// stands. Each key doubles as the id of the one-to-one chat.
void ChatSectionModule::contactsDuduveUpdated(
    const std::vector<core::DuduveUpdateDto>& duduveUpdates) {
  for (const core::DuduveUpdateDto& update : duduveUpdates) {
    chatsModel().updateItemOnlineDuduveById(update.publicKey,
                                            common::toOnlineDuduve(update.duduveType));
  }
}

// Nothing is sent when the keys cannot be converted, so malformed text never reaches the
// controller. The same holds for removing several members and for creating a group from text.
void ChatSectionModule::addGroupMembers(const std::string& chatId, const std::string& pubKeys) {
  if (const auto keys = convertPubKeysToJson(pubKeys)) controller_->addGroupMembers(chatId, *keys);
}

void ChatSectionModule::removeMemberFromGroupChat(const std::string& communityID,
                                                  const std::string& chatId,
                                                  const std::string& pubKey) {
  controller_->removeMemberFromGroupChat(communityID, chatId, pubKey);
}

void ChatSectionModule::removeMembersFromGroupChat(const std::string& communityID,
                                                   const std::string& chatId,
                                                   const std::string& pubKeys) {
  if (const auto keys = convertPubKeysToJson(pubKeys)) {
    controller_->removeMembersFromGroupChat(communityID, chatId, *keys);
  }
}

// The chat's row is not changed here; onChatRenamed sets the new name when the change is reported.
void ChatSectionModule::renameGroupChat(const std::string& chatId, const std::string& newName) {
  controller_->renameGroupChat(chatId, newName);
}

void ChatSectionModule::updateGroupChatDetails(const std::string& chatId,
                                               const std::string& newGroupName,
                                               const std::string& newGroupColor,
                                               const std::string& newGroupImage) {
  controller_->updateGroupChatDetails(chatId, newGroupName, newGroupColor, newGroupImage);
}

void ChatSectionModule::makeAdmin(const std::string& communityID, const std::string& chatId,
                                  const std::string& pubKey) {
  controller_->makeAdmin(communityID, chatId, pubKey);
}

void ChatSectionModule::createGroupChat(const std::string& communityID,
                                        const std::string& groupName, const std::string& pubKeys) {
  if (const auto keys = convertPubKeysToJson(pubKeys)) {
    controller_->createGroupChat(communityID, groupName, *keys);
  }
}

// For callers that already hold the keys as a list: no conversion is needed, so none can fail, and
// the empty community id makes the group belong to no community.
void ChatSectionModule::createGroupChat(const std::string& groupName,
                                        const std::vector<std::string>& pubKeys) {
  controller_->createGroupChat("", groupName, pubKeys);
}

void ChatSectionModule::joinGroupChatFromInvitation(const std::string& groupName,
                                                    const std::string& chatId,
                                                    const std::string& adminPK) {
  controller_->joinGroupChatFromInvitation(groupName, chatId, adminPK);
}

void ChatSectionModule::onChatRenamed(const std::string& chatId, const std::string& newName) {
  chatsModel().renameItemById(chatId, newName);
}

// Sets name, colour and image together, so the event must carry all three, including those that
// did not change. A change of name alone goes through onChatRenamed.
void ChatSectionModule::onGroupChatDetailsUpdated(const std::string& chatId,
                                                  const std::string& newName,
                                                  const std::string& newColor,
                                                  const std::string& newImage) {
  chatsModel().updateNameColorIconOnItemById(chatId, newName, newColor, newImage);
}

}  // namespace velkor::chat_section
