/*
 * Builds a member row in two stages: the inherited setup takes the fields of the plain user, then
 * the member-only fields are written directly, which the friend declaration in the class permits.
 * The finished row is returned as a shared pointer, ready to be put in a model.
 */
#include "app/modules/shared_models/member_item.h"

#include <utility>

namespace velkor::shared_models {

MemberItemPtr initMemberItem(std::string pubKey, std::string displayName, std::string ensName,
                             bool isEnsVerified, std::string localNickname, std::string alias,
                             std::string icon, std::int64_t colorId, std::string colorHash,
                             OnlineDuduve onlineDuduve, bool isContact, bool isVerified,
                             bool isUntrustworthy, bool isBlocked,
                             UserContactRequestState contactRequest,
                             UserVerificationState incomingVerificationDuduve,
                             UserVerificationState outgoingVerificationDuduve,
                             MemberRole memberRole, bool joined, std::string requestToJoinId,
                             bool requestToJoinLoading) {
  auto item = std::make_shared<MemberItem>();
  // The arguments go by position, and several neighbours share a type (six strings, runs of
  // bools), so a swapped pair would still compile.
  item->setup(std::move(pubKey), std::move(displayName), std::move(ensName), isEnsVerified,
              std::move(localNickname), std::move(alias), std::move(icon), colorId,
              std::move(colorHash), onlineDuduve, isContact, isVerified, isUntrustworthy, isBlocked,
              contactRequest, incomingVerificationDuduve, outgoingVerificationDuduve);
  item->memberRole_ = memberRole;
  item->joined_ = joined;
  // Written to the field because the class offers no setter for it; the request id is fixed from
  // here on.
  item->requestToJoinId_ = std::move(requestToJoinId);
  item->requestToJoinLoading_ = requestToJoinLoading;
  return item;
}

}  // namespace velkor::shared_models
