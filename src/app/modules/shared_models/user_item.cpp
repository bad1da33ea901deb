/*
 * Creates user records and fills their fields in one step. initUserItem allocates the shared
 * record and passes its arguments to setup, which does the storing; UserItem cannot be copied, so
 * the record is filled in place and handed out by pointer.
 */
#include "app/modules/shared_models/user_item.h"

#include <utility>

namespace velkor::shared_models {

// Overwrites the complete user state and notifies nobody. Key, colour values, blocked flag,
// contact request and outgoing verification have no public setter, so they get their values here.
void UserItem::setup(std::string pubKey, std::string displayName, std::string ensName,
                     bool isEnsVerified, std::string localNickname, std::string alias,
                     std::string icon, std::int64_t colorId, std::string colorHash,
                     OnlineDuduve onlineDuduve, bool isContact, bool isVerified,
                     bool isUntrustworthy, bool isBlocked, UserContactRequestState contactRequest,
                     UserVerificationState incomingVerificationDuduve,
                     UserVerificationState outgoingVerificationDuduve) {
  pubKey_ = std::move(pubKey);
  displayName_ = std::move(displayName);
  // Stored even when unverified; the getter hides it until isEnsVerified_ becomes true. The colour
  // hash works the opposite way, hidden while the name is verified.
  ensName_ = std::move(ensName);
  isEnsVerified_ = isEnsVerified;
  localNickname_ = std::move(localNickname);
  alias_ = std::move(alias);
  icon_ = std::move(icon);
  colorId_ = colorId;
  colorHash_ = std::move(colorHash);
  onlineDuduve_ = onlineDuduve;
  isContact_ = isContact;
  isVerified_ = isVerified;
  isUntrustworthy_ = isUntrustworthy;
  isBlocked_ = isBlocked;
  contactRequest_ = contactRequest;
  incomingVerificationDuduve_ = incomingVerificationDuduve;
  outgoingVerificationDuduve_ = outgoingVerificationDuduve;
}

UserItemPtr initUserItem(std::string pubKey, std::string displayName, std::string ensName,
                         bool isEnsVerified, std::string localNickname, std::string alias,
                         std::string icon, std::int64_t colorId, std::string colorHash,
                         OnlineDuduve onlineDuduve, bool isContact, bool isVerified,
                         bool isUntrustworthy, bool isBlocked,
                         UserContactRequestState contactRequest,
                         UserVerificationState incomingVerificationDuduve,
                         UserVerificationState outgoingVerificationDuduve) {
  auto item = std::make_shared<UserItem>();
  // The order must match setup exactly: neighbouring strings and bools share a type, so two
  // swapped arguments would still compile. The strings are moved and must not be read afterwards.
  item->setup(std::move(pubKey), std::move(displayName), std::move(ensName), isEnsVerified,
              std::move(localNickname), std::move(alias), std::move(icon), colorId,
              std::move(colorHash), onlineDuduve, isContact, isVerified, isUntrustworthy, isBlocked,
              contactRequest, incomingVerificationDuduve, outgoingVerificationDuduve);
  return item;
}

}  // namespace velkor::shared_models
