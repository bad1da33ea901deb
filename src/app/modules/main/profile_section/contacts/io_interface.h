/*
 * Declares the calls that pass between the parts of the contacts page, in both directions. User
 * actions enter here from the view's slots and go on to the controller; service events enter from
 * the controller and end as changes to the view's lists. Each method has a default body that calls
 * `unimplemented`, and `ContactsModule` overrides them all.
 */
#pragma once

#include <string>
#include <vector>

#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/modules/shared/value_error.h"
#include "codecs/contacts/verification_request.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section {

using shared::unimplemented;

// The contacts page's access interface, through which its view, its
// controller and the settings root reach the page module. GUI thread only.
class ContactsInterface {
 public:
  // Has to be spelled out, because declaring the copy constructor below suppresses the implicit
  // default one.
  ContactsInterface() = default;
  // The view and the controller keep references to the one module object, so a copy would have
  // neither pointing at it. Deleting the copy operations also leaves the class without implicit
  // moves.
  ContactsInterface(const ContactsInterface&) = delete;
  ContactsInterface& operator=(const ContactsInterface&) = delete;
  virtual ~ContactsInterface() = default;

  using Key = const std::string&;

  // A default body instead of a pure virtual lets an implementation leave methods out and still
  // compile; the gap then shows only when the method is called. The value-returning methods have
  // no return statement, so `unimplemented` must not return.
  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  // The second half of loading: `load` starts it, and the lists are filled here. `isLoaded` stays
  // false until this is done.
  virtual void viewDidLoad() { unimplemented(); }
  // The controller calls the same argument `chatId`: a one-to-one chat is addressed by the other
  // user's public key.
  virtual void switchToOrCreateOneToOneChat(Key /*publicKey*/) { unimplemented(); }
  virtual void sendContactRequest(Key /*publicKey*/, const std::string& /*message*/) {
    unimplemented();
  }
  virtual void acceptContactRequest(Key /*publicKey*/, const std::string& /*contactRequestId*/) {
    unimplemented();
  }
  virtual void dismissContactRequest(Key /*publicKey*/, const std::string& /*contactRequestId*/) {
    unimplemented();
  }
  virtual void changeContactNickname(Key /*publicKey*/, const std::string& /*nickname*/) {
    unimplemented();
  }
  virtual void unblockContact(Key /*publicKey*/) { unimplemented(); }
  virtual void blockContact(Key /*publicKey*/) { unimplemented(); }
  virtual void removeContact(Key /*publicKey*/) { unimplemented(); }
  // From here to `contactsDuduveUpdated` the calls report changes that have already happened, so
  // an implementation updates its lists and doesn't call the service's actions again.
  virtual void contactAdded(Key /*publicKey*/) { unimplemented(); }
  virtual void contactBlocked(Key /*publicKey*/) { unimplemented(); }
  virtual void contactUnblocked(Key /*publicKey*/) { unimplemented(); }
  virtual void contactRemoved(Key /*publicKey*/) { unimplemented(); }
  virtual void contactNicknameChanged(Key /*publicKey*/) { unimplemented(); }
  virtual void contactTrustDuduveChanged(Key /*publicKey*/, bool /*isUntrustworthy*/) {
    unimplemented();
  }
  virtual void contactUpdated(Key /*publicKey*/) { unimplemented(); }
  // Takes a batch, so one call may concern several contacts.
  virtual void contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& /*updates*/) {
    unimplemented();
  }
  virtual void markUntrustworthy(Key /*publicKey*/) { unimplemented(); }
  virtual void removeTrustDuduve(Key /*publicKey*/) { unimplemented(); }
  [[nodiscard]] virtual std::string getSentVerificationDetailsAsJson(Key /*publicKey*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getVerificationDetailsFromAsJson(Key /*publicKey*/) {
    unimplemented();
  }
  virtual void sendVerificationRequest(Key /*publicKey*/, const std::string& /*challenge*/) {
    unimplemented();
  }
  virtual void cancelVerificationRequest(Key /*publicKey*/) { unimplemented(); }
  virtual void verifiedTrusted(Key /*publicKey*/) { unimplemented(); }
  virtual void verifiedUntrustworthy(Key /*publicKey*/) { unimplemented(); }
  virtual void declineVerificationRequest(Key /*publicKey*/) { unimplemented(); }
  virtual void acceptVerificationRequest(Key /*publicKey*/, const std::string& /*response*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::vector<contacts::VerificationRequest> getReceivedVerificationRequests()
      const {
    unimplemented();
  }
  // Kept apart from the cancelled case because `ContactsModule` removes the row here without a
  // check, while a cancellation must first find out what the row stands for.
  virtual void onVerificationRequestDeclined(Key /*publicKey*/) { unimplemented(); }
  virtual void onVerificationRequestCanceled(Key /*publicKey*/) { unimplemented(); }
  virtual void onVerificationRequestUpdatedOrAdded(
      const contacts::VerificationRequest& /*request*/) {
    unimplemented();
  }
  virtual void requestContactInfo(Key /*publicKey*/) { unimplemented(); }
  virtual void onContactInfoRequestFinished(Key /*publicKey*/, bool /*ok*/) { unimplemented(); }
};

}  // namespace velkor::profile_section
