/*
 * Exposes the contacts page to QML: four user lists as properties, lookups by public key, and the
 * page's actions. The view answers list getters and lookups from its own models, while action
 * slots are bound to `ContactsInterface` methods, so they have no body here. It makes no decision
 * on what the lists hold; the module fills and edits them through the view's model accessors.
 */
#include "app/modules/main/profile_section/contacts/view.h"

namespace velkor::profile_section {

// The table is a function-local static, built on the first call and shared by all views after
// that. Initialisation of such a static is thread-safe in C++.
const qml::BridgedType<ContactsView>& ContactsView::bridgedType() {
  using B = qml::BridgedType<ContactsView>;
  using T = qml::QMetaType;
  using V = ContactsView;
  // The quoted names are what QML binds to, so renaming a C++ method leaves QML working, but
  // changing a string breaks it with no compile error. Argument names are listed in parameter
  // order. Each property names its getter by string, which must match a slot in the list above it.
  // Pointers to `V` methods are the view's own; those to `ContactsInterface` belong to the
  // delegate's type.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kMyMutualContactsModelChanged), B::signal(kBlockedContactsModelChanged),
       B::signal(kReceivedContactRequestsModelChanged), B::signal(kSentContactRequestsModelChanged),
       B::signal(kContactInfoRequestFinished, {{"publicKey", T::QString}, {"ok", T::Bool}})},
      {B::slot("getMyMutualContactsModel", &V::getMyMutualContactsModel),
       B::slot("getBlockedContactsModel", &V::getBlockedContactsModel),
       B::slot("getReceivedContactRequestsModel", &V::getReceivedContactRequestsModel),
       B::slot("getSentContactRequestsModel", &V::getSentContactRequestsModel),
       B::slot("isMyMutualContact", &V::isMyMutualContact, {"publicKey"}),
       B::slot("isBlockedContact", &V::isBlockedContact, {"publicKey"}),
       B::slot("hasPendingContactRequest", &V::hasPendingContactRequest, {"publicKey"}),
       B::slot("sendContactRequest", &ContactsInterface::sendContactRequest,
               {"publicKey", "message"}),
       B::slot("switchToOrCreateOneToOneChat", &ContactsInterface::switchToOrCreateOneToOneChat,
               {"publicKey"}),
       B::slot("acceptContactRequest", &ContactsInterface::acceptContactRequest,
               {"publicKey", "contactRequestId"}),
       B::slot("dismissContactRequest", &ContactsInterface::dismissContactRequest,
               {"publicKey", "contactRequestId"}),
       B::slot("changeContactNickname", &ContactsInterface::changeContactNickname,
               {"publicKey", "nickname"}),
       B::slot("unblockContact", &ContactsInterface::unblockContact, {"publicKey"}),
       B::slot("blockContact", &ContactsInterface::blockContact, {"publicKey"}),
       B::slot("removeContact", &ContactsInterface::removeContact, {"publicKey"}),
       B::slot("markUntrustworthy", &ContactsInterface::markUntrustworthy, {"publicKey"}),
       B::slot("removeTrustDuduve", &ContactsInterface::removeTrustDuduve, {"publicKey"}),
       B::slot("getSentVerificationDetailsAsJson",
               &ContactsInterface::getSentVerificationDetailsAsJson, {"publicKey"}),
       B::slot("getVerificationDetailsFromAsJson",
               &ContactsInterface::getVerificationDetailsFromAsJson, {"publicKey"}),
       B::slot("sendVerificationRequest", &ContactsInterface::sendVerificationRequest,
               {"publicKey", "challenge"}),
       B::slot("cancelVerificationRequest", &ContactsInterface::cancelVerificationRequest,
               {"publicKey"}),
       B::slot("verifiedTrusted", &ContactsInterface::verifiedTrusted, {"publicKey"}),
       B::slot("verifiedUntrustworthy", &ContactsInterface::verifiedUntrustworthy, {"publicKey"}),
       B::slot("declineVerificationRequest", &ContactsInterface::declineVerificationRequest,
               {"publicKey"}),
       B::slot("acceptVerificationRequest", &ContactsInterface::acceptVerificationRequest,
               {"publicKey", "response"}),
       B::slot("requestContactInfo", &ContactsInterface::requestContactInfo, {"publicKey"}),
       B::slot("onContactInfoRequestFinished", &V::onContactInfoRequestFinished,
               {"publicKey", "ok"})},
      {B::property("myMutualContactsModel", T::QVariant, "getMyMutualContactsModel", {},
                   kMyMutualContactsModelChanged),
       B::property("blockedContactsModel", T::QVariant, "getBlockedContactsModel", {},
                   kBlockedContactsModelChanged),
       B::property("receivedContactRequestsModel", T::QVariant, "getReceivedContactRequestsModel",
                   {}, kReceivedContactRequestsModelChanged),
       B::property("sentContactRequestsModel", T::QVariant, "getSentContactRequestsModel", {},
                   kSentContactRequestsModelChanged)}};
  return type;
}

// Views are created here through `makeBridged` and held by shared pointer. The delegate is taken
// by reference and must outlive the view.
std::shared_ptr<ContactsView> ContactsView::newView(ContactsInterface& delegate) {
  return qml::makeBridged<ContactsView>(delegate);
}

// Each variant wraps the model named just before it, so the model has to exist first. The real
// order is that of the member declarations, which must keep these pairs. The delegate is only
// stored, as the module is still under construction at this point.
ContactsView::ContactsView(ContactsInterface& delegate)
    : delegate_(delegate),
      mutual_(shared_models::UserModel::newModel()),
      mutualVariant_(*mutual_),
      blocked_(shared_models::UserModel::newModel()),
      blockedVariant_(*blocked_),
      received_(shared_models::UserModel::newModel()),
      receivedVariant_(*received_),
      sent_(shared_models::UserModel::newModel()),
      sentVariant_(*sent_) {}

// Releases each list together with its variant, then the view's own base object last. The flag
// makes a second call harmless, which matters because the individual `dispose` calls would
// otherwise be repeated. Being `noexcept`, it would end the program if one of them threw.
void ContactsView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  mutual_->dispose();
  mutualVariant_.dispose();
  blocked_->dispose();
  blockedVariant_.dispose();
  received_->dispose();
  receivedVariant_.dispose();
  sent_->dispose();
  sentVariant_.dispose();
  // The qualified name is needed: a plain `dispose()` would call this same method, which would
  // return at the flag and leave the base undisposed.
  qml::QObject::dispose();
}

// The answer comes from the list's current rows, not from the service, so it is false for everyone
// until `viewDidLoad` has filled the list.
bool ContactsView::isMyMutualContact(const std::string& publicKey) const {
  return mutual_->isContactWithIdAdded(publicKey);
}
bool ContactsView::isBlockedContact(const std::string& publicKey) const {
  return blocked_->isContactWithIdAdded(publicKey);
}
// Looks at requests we sent. A user who is waiting for our answer is in the received list only, so
// this returns false for them.
bool ContactsView::hasPendingContactRequest(const std::string& publicKey) const {
  return sent_->isContactWithIdAdded(publicKey);
}
// Turns the outcome of `requestContactInfo` into a signal. The module calls it when the event
// arrives, and it is also in the slot table, so QML can call it too.
void ContactsView::onContactInfoRequestFinished(const std::string& publicKey, bool ok) {
  // Values are matched to the signal's declared parameters by position: the key first, then the
  // success flag.
  emitSignal(kContactInfoRequestFinished, {qml::QVariant(publicKey), qml::QVariant(ok)});
}

}  // namespace velkor::profile_section
