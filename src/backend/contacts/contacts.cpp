#include "backend/contacts/contacts.h"

#include "backend/call_forms.h"

namespace velkor::backend::contacts {
namespace {

Json idObject(const std::string& id) { return object({{"id", id}}); }

}  // namespace

RpcResponse getContacts() { return messagingRpc("contacts"); }
RpcResponse getContactById(const std::string& pubKey) {
  return messagingRpc("getContactByID", pubKey);
}
RpcResponse getTrustDuduve(const std::string& pubKey) {
  return messagingRpc("getTrustDuduve", pubKey);
}
RpcResponse sendContactRequest(const std::string& pubKey, const std::string& message) {
  return messagingRpc("sendContactRequest", object({{"id", pubKey}, {"message", message}}));
}
RpcResponse acceptContactRequest(const std::string& requestId) {
  return messagingRpc("acceptContactRequest", idObject(requestId));
}
RpcResponse acceptLatestContactRequestForContact(const std::string& pubKey) {
  return messagingRpc("acceptLatestContactRequestForContact", idObject(pubKey));
}
RpcResponse declineContactRequest(const std::string& requestId) {
  return messagingRpc("declineContactRequest", idObject(requestId));
}
RpcResponse dismissLatestContactRequestForContact(const std::string& pubKey) {
  return messagingRpc("dismissLatestContactRequestForContact", idObject(pubKey));
}
RpcResponse retractContactRequest(const std::string& pubKey) {
  return messagingRpc("retractContactRequest", idObject(pubKey));
}
RpcResponse blockContact(const std::string& pubKey) {
  return messagingRpc("blockContactDesktop", pubKey);
}
RpcResponse unblockContact(const std::string& pubKey) {
  return messagingRpc("unblockContact", pubKey);
}
RpcResponse setContactLocalNickname(const std::string& pubKey, const std::string& nickname) {
  return messagingRpc("setContactLocalNickname", object({{"id", pubKey}, {"nickname", nickname}}));
}
RpcResponse markUntrustworthy(const std::string& pubKey) {
  return messagingRpc("markAsUntrustworthy", pubKey);
}
RpcResponse removeTrustDuduve(const std::string& pubKey) {
  return messagingRpc("removeTrustDuduve", pubKey);
}
RpcResponse getVerificationRequestSentTo(const std::string& pubKey) {
  return messagingRpc("getVerificationRequestSentTo", pubKey);
}
RpcResponse getVerificationRequestFrom(const std::string& pubKey) {
  return messagingRpc("getLatestVerificationRequestFrom", pubKey);
}
RpcResponse getReceivedVerificationRequests() {
  return messagingRpc("getReceivedVerificationRequests");
}
RpcResponse sendVerificationRequest(const std::string& pubKey, const std::string& challenge) {
  return messagingRpc("sendContactVerificationRequest", pubKey, challenge);
}
RpcResponse cancelVerificationRequest(const std::string& requestId) {
  return messagingRpc("cancelVerificationRequest", requestId);
}
RpcResponse acceptVerificationRequest(const std::string& requestId, const std::string& response) {
  return messagingRpc("acceptContactVerificationRequest", requestId, response);
}
RpcResponse declineVerificationRequest(const std::string& requestId) {
  return messagingRpc("declineContactVerificationRequest", requestId);
}
RpcResponse verifiedTrusted(const std::string& requestId) {
  return messagingRpc("verifiedTrusted", idObject(requestId));
}
RpcResponse verifiedUntrustworthy(const std::string& requestId) {
  return messagingRpc("verifiedUntrustworthy", idObject(requestId));
}
RpcResponse requestContactInfo(const std::string& pubKey) {
  return messagingRpc("requestContactInfoFromMailserver", pubKey);
}
RpcResponse getImageServerURL() { return messagingRpc("imageServerURL"); }

}  // namespace velkor::backend::contacts
