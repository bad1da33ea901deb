/*
 * Stands between the contacts page and the contacts and chat services. In one direction, init()
 * subscribes to the contact events and turns each into a call on the page's delegate, reduced to
 * the id, flag or request the delegate needs. In the other, the page's reads and requests are
 * passed on to a service with their arguments unchanged. The requests return nothing, so the page
 * hears of later changes through the events and not from the call itself.
 */
#include "app/modules/main/profile_section/contacts/controller.h"

#include "app_service/service/chat/service.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"

namespace velkor::profile_section {

using contacts::ContactArgs;

// Only stores references, so the delegate, the bus and both services must outlive the controller.
// No event arrives before init() is called.
ContactsController::ContactsController(ContactsInterface& delegate, core::EventEmitter& events,
                                       contacts::ContactsService& contactsService,
                                       chat::ChatService& chatService)
    : delegate_(delegate),
      events_(events),
      contactsService_(contactsService),
      chatService_(chatService) {}

// Call it once, since it has no guard against registering the handlers again. The handlers hold a
// bare this, so none may run after the controller is gone.
void ContactsController::init() {
  using Call = void (ContactsInterface::*)(const std::string&);
  // Serves the events whose handler needs only the contact id. The member pointer still dispatches
  // virtually, so the delegate's override runs. The inner lambda copies call, because the
  // parameter is gone by the time an event arrives.
  const auto onContact = [this](const core::Event<ContactArgs>& event, Call call) {
    events_.on(event,
               [this, call](const ContactArgs& value) { (delegate_.*call)(value.contactId); });
  };
  // Passes on the key and the flag from the event, but not which of the trust events fired.
  const auto onTrust = [this](const core::Event<contacts::TrustArgs>& event) {
    events_.on(event, [this](const contacts::TrustArgs& value) {
      delegate_.contactTrustDuduveChanged(value.publicKey, value.isUntrustworthy);
    });
  };
  // Hands over the whole request, so the delegate need not ask the service for it again.
  const auto onRequest = [this](const core::Event<contacts::VerificationRequestArgs>& event) {
    events_.on(event, [this](const contacts::VerificationRequestArgs& value) {
      delegate_.onVerificationRequestUpdatedOrAdded(value.verificationRequest);
    });
  };
  onContact(contacts::kEventContactAdded, &ContactsInterface::contactAdded);
  onContact(contacts::kEventContactBlocked, &ContactsInterface::contactBlocked);
  onContact(contacts::kEventContactUnblocked, &ContactsInterface::contactUnblocked);
  onContact(contacts::kEventContactRemoved, &ContactsInterface::contactRemoved);
  onContact(contacts::kEventContactNicknameChanged, &ContactsInterface::contactNicknameChanged);
  // Three events share one delegate call. Trusted and removed marks are therefore told apart from
  // an untrustworthy one only by the flag the service put into the event.
  onTrust(contacts::kEventContactUntrustworthy);
  onTrust(contacts::kEventContactTrusted);
  onTrust(contacts::kEventRemovedTrustDuduve);
  onContact(contacts::kEventContactUpdated, &ContactsInterface::contactUpdated);
  // This event carries a collection of updates, which goes to the delegate in one call instead of
  // one call per contact.
  events_.on(contacts::kEventContactsDuduveUpdated,
             [this](const contacts::ContactsDuduveUpdatedArgs& value) {
               delegate_.contactsDuduveUpdated(value.duduveUpdates);
             });
  // Declined and cancelled requests reach the delegate as an id alone, unlike the added, updated
  // and accepted ones below, which carry the request.
  onContact(contacts::kEventVerificationRequestDeclined,
            &ContactsInterface::onVerificationRequestDeclined);
  onContact(contacts::kEventVerificationRequestCancelled,
            &ContactsInterface::onVerificationRequestCanceled);
  // Added, updated and accepted all end in onVerificationRequestUpdatedOrAdded, so the delegate
  // has to cope with a request it already knows as well as a new one.
  onRequest(contacts::kEventVerificationRequestAdded);
  onRequest(contacts::kEventVerificationRequestUpdated);
  onRequest(contacts::kEventVerificationRequestAccepted);
  // Reports failure too: ok travels with the key, so the delegate can end its wait for that
  // contact either way.
  events_.on(contacts::kEventContactInfoRequestFinished,
             [this](const contacts::ContactInfoRequestArgs& value) {
               delegate_.onContactInfoRequestFinished(value.publicKey, value.ok);
             });
}

// The list is returned by value, so the caller may change its vector without touching the
// service's own.
std::vector<contacts::ContactsDto> ContactsController::getContacts(
    contacts::ContactsGroup group) const {
  return contactsService_.getContactsByGroup(group);
}
contacts::ContactDetails ContactsController::getContactDetails(const std::string& publicKey) {
  return contactsService_.getContactDetails(publicKey);
}
core::DuduveUpdateDto ContactsController::getDuduveForContactWithId(const std::string& publicKey) {
  return contactsService_.getDuduveForContactWithId(publicKey);
}
std::vector<contacts::VerificationRequest> ContactsController::getReceivedVerificationRequests()
    const {
  return contactsService_.getReceivedVerificationRequests();
}
// Nothing is checked here; an empty message or an unknown key goes to the service as given.
void ContactsController::sendContactRequest(const std::string& publicKey,
                                            const std::string& message) {
  contactsService_.sendContactRequest(publicKey, message);
}
// Needs the request's id besides the key, as dismissing does.
void ContactsController::acceptContactRequest(const std::string& publicKey,
                                              const std::string& requestId) {
  contactsService_.acceptContactRequest(publicKey, requestId);
}
void ContactsController::dismissContactRequest(const std::string& publicKey,
                                               const std::string& requestId) {
  contactsService_.dismissContactRequest(publicKey, requestId);
}
// Goes to the chat service alone; the contacts service is not told.
void ContactsController::switchToOrCreateOneToOneChat(const std::string& chatId) {
  chatService_.switchToOrCreateOneToOneChat(chatId, "");
}
void ContactsController::unblockContact(const std::string& publicKey) {
  contactsService_.unblockContact(publicKey);
}
void ContactsController::blockContact(const std::string& publicKey) {
  contactsService_.blockContact(publicKey);
}
// The only request here that involves both services. The contacts service must go first, because
// its response is what the chat service then processes; the result of that processing is dropped
// on purpose.
void ContactsController::removeContact(const std::string& publicKey) {
  const codecs::RpcResponse response = contactsService_.removeContact(publicKey);
  (void)chatService_.processMessageUpdateAfterSend(response);
}
void ContactsController::changeContactNickname(const std::string& publicKey,
                                               const std::string& nickname) {
  contactsService_.changeContactNickname(publicKey, nickname);
}
contacts::ContactsDto ContactsController::getContact(const std::string& publicKey) {
  return contactsService_.getContactById(publicKey);
}
// A separate service call from verifiedUntrustworthy below; keep the two apart when changing
// either.
void ContactsController::markUntrustworthy(const std::string& publicKey) {
  contactsService_.markUntrustworthy(publicKey);
}
void ContactsController::removeTrustDuduve(const std::string& publicKey) {
  contactsService_.removeTrustDuduve(publicKey);
}
// Looks up the request sent to this contact; getVerificationRequestFrom is the opposite direction,
// with the same result type, so mixing them up would still compile.
contacts::VerificationRequest ContactsController::getVerificationRequestSentTo(
    const std::string& publicKey) {
  return contactsService_.getVerificationRequestSentTo(publicKey);
}
// All three parts are strings, so their order is fixed only by the service; a caller that unpacks
// them in another order gets no compile error.
std::tuple<std::string, std::string, std::string> ContactsController::getContactNameAndImage(
    const std::string& publicKey) {
  return contactsService_.getContactNameAndImage(publicKey);
}
contacts::VerificationRequest ContactsController::getVerificationRequestFrom(
    const std::string& publicKey) {
  return contactsService_.getVerificationRequestFrom(publicKey);
}
void ContactsController::sendVerificationRequest(const std::string& publicKey,
                                                 const std::string& challenge) {
  contactsService_.sendVerificationRequest(publicKey, challenge);
}
void ContactsController::cancelVerificationRequest(const std::string& publicKey) {
  contactsService_.cancelVerificationRequest(publicKey);
}
void ContactsController::verifiedTrusted(const std::string& publicKey) {
  contactsService_.verifiedTrusted(publicKey);
}
void ContactsController::verifiedUntrustworthy(const std::string& publicKey) {
  contactsService_.verifiedUntrustworthy(publicKey);
}
void ContactsController::declineVerificationRequest(const std::string& publicKey) {
  contactsService_.declineVerificationRequest(publicKey);
}
// The answer travels with the acceptance in one call, and the accepted event subscribed in init()
// brings the request back to the delegate.
void ContactsController::acceptVerificationRequest(const std::string& publicKey,
                                                   const std::string& response) {
  contactsService_.acceptVerificationRequest(publicKey, response);
}
// Returns without the info; onContactInfoRequestFinished later gives the delegate the key and
// whether it worked.
void ContactsController::requestContactInfo(const std::string& publicKey) {
  contactsService_.requestContactInfo(publicKey);
}

}  // namespace velkor::profile_section
