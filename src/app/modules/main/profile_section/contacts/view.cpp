#include "app/modules/main/profile_section/contacts/view.h"

namespace velkor::profile_section {

const qml::BridgedType<ContactsView>& ContactsView::bridgedType() {
  using B = qml::BridgedType<ContactsView>;
  using T = qml::QMetaType;
  using V = ContactsView;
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
       B::slot("sendContactRequest", &V::sendContactRequest, {"publicKey", "message"}),
       B::slot("switchToOrCreateOneToOneChat", &V::switchToOrCreateOneToOneChat, {"publicKey"}),
       B::slot("acceptContactRequest", &V::acceptContactRequest, {"publicKey", "contactRequestId"}),
       B::slot("dismissContactRequest", &V::dismissContactRequest,
               {"publicKey", "contactRequestId"}),
       B::slot("changeContactNickname", &V::changeContactNickname, {"publicKey", "nickname"}),
       B::slot("unblockContact", &V::unblockContact, {"publicKey"}),
       B::slot("blockContact", &V::blockContact, {"publicKey"}),
       B::slot("removeContact", &V::removeContact, {"publicKey"}),
       B::slot("markUntrustworthy", &V::markUntrustworthy, {"publicKey"}),
       B::slot("removeTrustDuduve", &V::removeTrustDuduve, {"publicKey"}),
       B::slot("getSentVerificationDetailsAsJson", &V::getSentVerificationDetailsAsJson,
               {"publicKey"}),
       B::slot("getVerificationDetailsFromAsJson", &V::getVerificationDetailsFromAsJson,
               {"publicKey"}),
       B::slot("sendVerificationRequest", &V::sendVerificationRequest, {"publicKey", "challenge"}),
       B::slot("cancelVerificationRequest", &V::cancelVerificationRequest, {"publicKey"}),
       B::slot("verifiedTrusted", &V::verifiedTrusted, {"publicKey"}),
       B::slot("verifiedUntrustworthy", &V::verifiedUntrustworthy, {"publicKey"}),
       B::slot("declineVerificationRequest", &V::declineVerificationRequest, {"publicKey"}),
       B::slot("acceptVerificationRequest", &V::acceptVerificationRequest,
               {"publicKey", "response"}),
       B::slot("requestContactInfo", &V::requestContactInfo, {"publicKey"}),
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

std::shared_ptr<ContactsView> ContactsView::newView(ContactsInterface& delegate) {
  return qml::makeBridged<ContactsView>(delegate);
}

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
  qml::QObject::dispose();
}

bool ContactsView::isMyMutualContact(const std::string& publicKey) const {
  return mutual_->isContactWithIdAdded(publicKey);
}
bool ContactsView::isBlockedContact(const std::string& publicKey) const {
  return blocked_->isContactWithIdAdded(publicKey);
}
bool ContactsView::hasPendingContactRequest(const std::string& publicKey) const {
  return sent_->isContactWithIdAdded(publicKey);
}
void ContactsView::sendContactRequest(const std::string& publicKey, const std::string& message) {
  delegate_.sendContactRequest(publicKey, message);
}
void ContactsView::switchToOrCreateOneToOneChat(const std::string& publicKey) {
  delegate_.switchToOrCreateOneToOneChat(publicKey);
}
void ContactsView::acceptContactRequest(const std::string& publicKey,
                                        const std::string& contactRequestId) {
  delegate_.acceptContactRequest(publicKey, contactRequestId);
}
void ContactsView::dismissContactRequest(const std::string& publicKey,
                                         const std::string& contactRequestId) {
  delegate_.dismissContactRequest(publicKey, contactRequestId);
}
void ContactsView::changeContactNickname(const std::string& publicKey,
                                         const std::string& nickname) {
  delegate_.changeContactNickname(publicKey, nickname);
}
void ContactsView::unblockContact(const std::string& publicKey) {
  delegate_.unblockContact(publicKey);
}
void ContactsView::blockContact(const std::string& publicKey) { delegate_.blockContact(publicKey); }
void ContactsView::removeContact(const std::string& publicKey) {
  delegate_.removeContact(publicKey);
}
void ContactsView::markUntrustworthy(const std::string& publicKey) {
  delegate_.markUntrustworthy(publicKey);
}
void ContactsView::removeTrustDuduve(const std::string& publicKey) {
  delegate_.removeTrustDuduve(publicKey);
}
std::string ContactsView::getSentVerificationDetailsAsJson(const std::string& publicKey) {
  return delegate_.getSentVerificationDetailsAsJson(publicKey);
}
std::string ContactsView::getVerificationDetailsFromAsJson(const std::string& publicKey) {
  return delegate_.getVerificationDetailsFromAsJson(publicKey);
}
void ContactsView::sendVerificationRequest(const std::string& publicKey,
                                           const std::string& challenge) {
  delegate_.sendVerificationRequest(publicKey, challenge);
}
void ContactsView::cancelVerificationRequest(const std::string& publicKey) {
  delegate_.cancelVerificationRequest(publicKey);
}
void ContactsView::verifiedTrusted(const std::string& publicKey) {
  delegate_.verifiedTrusted(publicKey);
}
void ContactsView::verifiedUntrustworthy(const std::string& publicKey) {
  delegate_.verifiedUntrustworthy(publicKey);
}
void ContactsView::declineVerificationRequest(const std::string& publicKey) {
  delegate_.declineVerificationRequest(publicKey);
}
void ContactsView::acceptVerificationRequest(const std::string& publicKey,
                                             const std::string& response) {
  delegate_.acceptVerificationRequest(publicKey, response);
}
void ContactsView::requestContactInfo(const std::string& publicKey) {
  delegate_.requestContactInfo(publicKey);
}
void ContactsView::onContactInfoRequestFinished(const std::string& publicKey, bool ok) {
  emitSignal(kContactInfoRequestFinished, {qml::QVariant(publicKey), qml::QVariant(ok)});
}

}  // namespace velkor::profile_section
