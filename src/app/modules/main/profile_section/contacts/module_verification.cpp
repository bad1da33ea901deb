// Identity verification on the contacts page: the requests other users sent
// us as rows of the received-requests list, and the details of one request
// for QML.
#include <nlohmann/json.hpp>

#include "app/modules/main/profile_section/contacts/module.h"

namespace velkor::profile_section {

namespace {

using contacts::VerificationDuduve;
using shared_models::UserVerificationState;

// The two states in which a request from another user keeps its row in the received list, the same
// pair `viewDidLoad` lets through.
bool awaitsOrAnswered(VerificationDuduve duduve) {
  return duduve == VerificationDuduve::Verifying || duduve == VerificationDuduve::Verified;
}

}  // namespace

// Builds the details object for both directions of a request. `publicKey` is the other user in
// either case, so the name and images are theirs even when the request is ours.
std::string ContactsModule::verificationDetailsJson(const std::string& publicKey,
                                                    const contacts::VerificationRequest& request,
                                                    bool withFrom) {
  const auto [name, icon, largeImage] = controller_->getContactNameAndImage(publicKey);
  // The ordered variant writes keys in the order they are inserted; the plain one would sort them.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  if (withFrom) json["from"] = request.fromID;
  json["challenge"] = request.challenge;
  json["response"] = request.response;
  json["requestedAt"] = request.requestedAt;
  // Sent as a number, so the QML side depends on the enum's numeric values.
  json["requestDuduve"] = static_cast<std::int64_t>(request.duduve);
  json["repliedAt"] = request.repliedAt;
  json["icon"] = icon;
  json["largeImage"] = largeImage;
  json["displayName"] = name;
  // An indent of -1 gives one compact line, and `false` leaves non-ASCII text unescaped. The last
  // argument matters most: names, challenges and responses may hold invalid UTF-8, on which the
  // default handler throws, while `replace` puts in a substitution character.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ContactsModule::getSentVerificationDetailsAsJson(Key publicKey) {
  return verificationDetailsJson(publicKey, controller_->getVerificationRequestSentTo(publicKey),
                                 false);
}

std::string ContactsModule::getVerificationDetailsFromAsJson(Key publicKey) {
  return verificationDetailsJson(publicKey, controller_->getVerificationRequestFrom(publicKey),
                                 true);
}

void ContactsModule::sendVerificationRequest(Key publicKey, const std::string& challenge) {
  controller_->sendVerificationRequest(publicKey, challenge);
}
void ContactsModule::cancelVerificationRequest(Key publicKey) {
  controller_->cancelVerificationRequest(publicKey);
}
void ContactsModule::verifiedTrusted(Key publicKey) { controller_->verifiedTrusted(publicKey); }
void ContactsModule::verifiedUntrustworthy(Key publicKey) {
  controller_->verifiedUntrustworthy(publicKey);
}
void ContactsModule::declineVerificationRequest(Key publicKey) {
  controller_->declineVerificationRequest(publicKey);
}
void ContactsModule::acceptVerificationRequest(Key publicKey, const std::string& response) {
  controller_->acceptVerificationRequest(publicKey, response);
}
std::vector<contacts::VerificationRequest> ContactsModule::getReceivedVerificationRequests() const {
  return controller_->getReceivedVerificationRequests();
}

// Removes the row without looking at its verification state, unlike the cancel handler below.
void ContactsModule::onVerificationRequestDeclined(Key publicKey) {
  view_->receivedContactRequestsModel().removeItemById(publicKey);
}

void ContactsModule::onVerificationRequestCanceled(Key publicKey) {
  // The same event follows our own cancelled request to that user: their row
  // here then stands for their contact request, which stays.
  shared_models::UserModel& received = view_->receivedContactRequestsModel();
  // A negative index means the user has no row. It has to be ruled out before the cast below,
  // which would turn -1 into a huge index.
  const int row = received.findIndexByPubKey(publicKey);
  if (row < 0) return;
  // `None` identifies a row made from a contact request. A row with `Verifying` passes this test
  // and is removed.
  if (received.items()[static_cast<std::size_t>(row)]->incomingVerificationDuduve() ==
      UserVerificationState::None) {
    return;
  }
  received.removeItemById(publicKey);
}

// Brings the received list in line with one request. If the sender already has a row, `Verifying`
// or `Verified` updates its state in place and another state removes it, so a sender doesn't get a
// second row.
void ContactsModule::onVerificationRequestUpdatedOrAdded(
    const contacts::VerificationRequest& request) {
  // The row is built before the lookup because its `pubKey`, taken from the contact's details, is
  // the key used for the list from here on.
  const auto item =
      createItemFromPublicKey(request.fromID, static_cast<UserVerificationState>(request.duduve));
  shared_models::UserModel& received = view_->receivedContactRequestsModel();
  if (received.containsItemWithPubKey(item->pubKey())) {
    if (awaitsOrAnswered(request.duduve)) {
      received.updateIncomingRequestDuduve(item->pubKey(),
                                           static_cast<UserVerificationState>(request.duduve));
    } else {
      received.removeItemById(item->pubKey());
    }
    return;
  }
  received.addItem(item);
}

}  // namespace velkor::profile_section
