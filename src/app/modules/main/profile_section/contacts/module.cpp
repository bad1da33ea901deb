/*
 * Keeps the four user lists of the contacts page in step with the contacts service. `load`
 * subscribes to events and loads the view, and `viewDidLoad` then fills the lists from the
 * service's groups. After that, an event either edits rows in place or takes the contact out of
 * every list and files it again by its current state. User actions are only forwarded to the
 * controller, and the lists change when the resulting events arrive.
 */
#include "app/modules/main/profile_section/contacts/module.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app_service/common/types/online_duduve.h"

namespace velkor::profile_section {

using contacts::ContactsGroup;
using global::GlobalSingleton;
using shared_models::UserItemPtr;
using shared_models::UserModel;
using shared_models::UserVerificationState;

// The view comes first because `viewVariant_` wraps it. The controller is built last, in the body,
// although its member is declared before the view's.
ContactsModule::ContactsModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                               contacts::ContactsService& contactsService,
                               chat::ChatService& chatService)
    : delegate_(delegate), view_(ContactsView::newView(*this)), viewVariant_(*view_) {
  controller_ = std::make_unique<ContactsController>(*this, events, contactsService, chatService);
}

// Covers an owner that never called `dispose`; if it did, the flag makes this call do nothing.
ContactsModule::~ContactsModule() { dispose(); }

void ContactsModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // No event may reach the released lists.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

// Subscribing comes first so that no contact change can slip by between the filling of the lists
// and the start of listening.
void ContactsModule::load() {
  controller_->init();
  view_->load();
}

// Fills the received list from two sources: pending contact requests, then identity verification
// requests. The flag is set before the delegate is told, so a delegate that asks `isLoaded` in its
// callback gets true.
void ContactsModule::viewDidLoad() {
  buildModel(view_->myMutualContactsModel(), ContactsGroup::MutualContacts);
  buildModel(view_->blockedContactsModel(), ContactsGroup::BlockedContacts);
  buildModel(view_->receivedContactRequestsModel(), ContactsGroup::PendingIncoming);
  buildModel(view_->sentContactRequestsModel(), ContactsGroup::PendingOutgoing);
  std::vector<UserItemPtr> verifications;
  for (const auto& request : controller_->getReceivedVerificationRequests()) {
    // A request in another state gets no row. With three requests, one `Verifying`, one `Verified`
    // and one in some third state, two rows are added.
    if (request.duduve != contacts::VerificationDuduve::Verifying &&
        request.duduve != contacts::VerificationDuduve::Verified) {
      continue;
    }
    // The cast carries the number over unchanged, so the two enums must keep equal values for
    // equal states.
    verifications.push_back(createItemFromPublicKey(
        request.fromID, static_cast<UserVerificationState>(request.duduve)));
  }
  view_->receivedContactRequestsModel().addItems(verifications);
  moduleLoaded_ = true;
  delegate_.contactsModuleDidLoad();
}

// Gathers the rows first and hands them to the list in one call. The group's entries lack the icon
// and colours, so each row is built from a fresh details query by id.
void ContactsModule::buildModel(UserModel& list, ContactsGroup group) {
  std::vector<UserItemPtr> rows;
  for (const auto& contact : controller_->getContacts(group)) {
    rows.push_back(createItemFromPublicKey(contact.id));
  }
  list.addItems(rows);
}

// Joins two queries, details and online state, into one row. `contact` refers into `details`,
// which must therefore stay alive until the row is made. The row's contact request state is always
// `None`; which list holds the row tells that instead.
UserItemPtr ContactsModule::createItemFromPublicKey(const std::string& publicKey,
                                                    UserVerificationState incoming) {
  const contacts::ContactDetails details = controller_->getContactDetails(publicKey);
  const contacts::ContactsDto& contact = details.dto;
  const auto onlineDuduve =
      common::toOnlineDuduve(controller_->getDuduveForContactWithId(publicKey).duduveType);
  return shared_models::initUserItem(
      contact.id, contact.displayName, contact.name, contact.ensVerified, contact.localNickname,
      contact.alias, details.icon, details.colorId, details.colorHash, onlineDuduve,
      contacts::isContact(contact), contacts::isContactVerified(contact),
      contacts::isContactUntrustworthy(contact), contacts::isBlocked(contact),
      shared_models::UserContactRequestState::None, incoming);
}

// Files a row by the contact's current state, asked from the controller because the row doesn't
// carry it. The user's own key is never listed. Blocking is tested first and wins: a blocked
// contact whose request state is `Mutual` goes to the blocked list alone.
void ContactsModule::addItemToAppropriateModel(const UserItemPtr& item) {
  if (item->pubKey() == GlobalSingleton::userProfile().getPubKey()) return;
  const contacts::ContactsDto contact = controller_->getContact(item->pubKey());
  if (contacts::isBlocked(contact)) {
    view_->blockedContactsModel().addItem(item);
    return;
  }
  switch (contact.contactRequestState) {
    case contacts::ContactRequestState::Mutual:
      view_->myMutualContactsModel().addItem(item);
      break;
    case contacts::ContactRequestState::Sent:
      view_->sentContactRequestsModel().addItem(item);
      break;
    case contacts::ContactRequestState::Received:
      view_->receivedContactRequestsModel().addItem(item);
      break;
    // Such a contact belongs to no list, so the row is dropped. There is no default label, which
    // lets a compiler with switch warnings point out a newly added state.
    case contacts::ContactRequestState::None:
    case contacts::ContactRequestState::Dismissed:
      break;
  }
}

// The caller knows only the key, not the list the contact was in, so all four are tried and a key
// missing from a list is a normal case.
void ContactsModule::removeItemWithPubKeyFromAllModels(const std::string& publicKey) {
  view_->myMutualContactsModel().removeItemById(publicKey);
  view_->receivedContactRequestsModel().removeItemById(publicKey);
  view_->sentContactRequestsModel().removeItemById(publicKey);
  view_->blockedContactsModel().removeItemById(publicKey);
}

// Removal must come first; the other way round it would delete the row just added. When a received
// request becomes `Mutual`, the row leaves the received list and a new one enters the mutual list.
void ContactsModule::removeIfExistsAndAddToAppropriateModel(const std::string& publicKey) {
  removeItemWithPubKeyFromAllModels(publicKey);
  addItemToAppropriateModel(createItemFromPublicKey(publicKey));
}

// A new nickname doesn't change which list a contact belongs to, so the names are rewritten in
// place and the row isn't rebuilt.
void ContactsModule::contactNicknameChanged(Key publicKey) {
  const contacts::ContactDetails details = controller_->getContactDetails(publicKey);
  const contacts::ContactsDto& contact = details.dto;
  for (UserModel* list : {&view_->myMutualContactsModel(), &view_->receivedContactRequestsModel(),
                          &view_->sentContactRequestsModel(), &view_->blockedContactsModel()}) {
    list->setName(publicKey, contact.displayName, contact.name, contact.localNickname);
  }
}

void ContactsModule::contactTrustDuduveChanged(Key publicKey, bool isUntrustworthy) {
  view_->myMutualContactsModel().updateTrustDuduve(publicKey, isUntrustworthy);
  view_->blockedContactsModel().updateTrustDuduve(publicKey, isUntrustworthy);
}

// Only the mutual list follows online state live. Rows in the other lists show the state they were
// built with.
void ContactsModule::contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& updates) {
  for (const auto& update : updates) {
    view_->myMutualContactsModel().setOnlineDuduve(update.publicKey,
                                                   common::toOnlineDuduve(update.duduveType));
  }
}

void ContactsModule::switchToOrCreateOneToOneChat(Key publicKey) {
  controller_->switchToOrCreateOneToOneChat(publicKey);
}
void ContactsModule::sendContactRequest(Key publicKey, const std::string& message) {
  controller_->sendContactRequest(publicKey, message);
}
// The row isn't moved here. It changes lists once the service reports the contact's new state
// through one of the event methods above.
void ContactsModule::acceptContactRequest(Key publicKey, const std::string& contactRequestId) {
  controller_->acceptContactRequest(publicKey, contactRequestId);
}
void ContactsModule::dismissContactRequest(Key publicKey, const std::string& contactRequestId) {
  controller_->dismissContactRequest(publicKey, contactRequestId);
}
void ContactsModule::changeContactNickname(Key publicKey, const std::string& nickname) {
  controller_->changeContactNickname(publicKey, nickname);
}
void ContactsModule::unblockContact(Key publicKey) { controller_->unblockContact(publicKey); }
void ContactsModule::blockContact(Key publicKey) { controller_->blockContact(publicKey); }
void ContactsModule::removeContact(Key publicKey) { controller_->removeContact(publicKey); }
void ContactsModule::markUntrustworthy(Key publicKey) { controller_->markUntrustworthy(publicKey); }
void ContactsModule::removeTrustDuduve(Key publicKey) { controller_->removeTrustDuduve(publicKey); }
void ContactsModule::requestContactInfo(Key publicKey) {
  controller_->requestContactInfo(publicKey);
}
void ContactsModule::onContactInfoRequestFinished(Key publicKey, bool ok) {
  view_->onContactInfoRequestFinished(publicKey, ok);
}

}  // namespace velkor::profile_section
