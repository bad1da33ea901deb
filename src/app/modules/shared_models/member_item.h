#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/shared_models/user_item.h"
#include "codecs/enums/member_role.h"

namespace velkor::shared_models {

using MemberRole = codecs::MemberRole;

class MemberItem;
using MemberItemPtr = std::shared_ptr<MemberItem>;

// A new member row holding exactly the given values; what a caller leaves out
// is empty, false, 0, Inactive or None (a group-chat editor passes a key and a
// display name alone).
[[nodiscard]] MemberItemPtr initMemberItem(
    std::string pubKey, std::string displayName = {}, std::string ensName = {},
    bool isEnsVerified = false, std::string localNickname = {}, std::string alias = {},
    std::string icon = {}, std::int64_t colorId = 0, std::string colorHash = {},
    OnlineDuduve onlineDuduve = OnlineDuduve::Inactive, bool isContact = false,
    bool isVerified = false, bool isUntrustworthy = false, bool isBlocked = false,
    UserContactRequestState contactRequest = UserContactRequestState::None,
    UserVerificationState incomingVerificationDuduve = UserVerificationState::None,
    UserVerificationState outgoingVerificationDuduve = UserVerificationState::None,
    MemberRole memberRole = MemberRole::None, bool joined = false, std::string requestToJoinId = {},
    bool requestToJoinLoading = false);

// A user as a member of a chat or community: the user row plus the role,
// whether they joined, and their request to join. Shared like a UserItem and
// readable wherever one is.
class MemberItem : public UserItem {
 public:
  [[nodiscard]] MemberRole memberRole() const { return memberRole_; }
  [[nodiscard]] bool joined() const { return joined_; }
  // Empty where the row stands for no request.
  [[nodiscard]] const std::string& requestToJoinId() const { return requestToJoinId_; }
  // An accept or decline of the request is under way.
  [[nodiscard]] bool requestToJoinLoading() const { return requestToJoinLoading_; }

  void setMemberRole(MemberRole value) { memberRole_ = value; }
  void setJoined(bool value) { joined_ = value; }
  void setRequestToJoinLoading(bool value) { requestToJoinLoading_ = value; }

 private:
  friend MemberItemPtr initMemberItem(std::string, std::string, std::string, bool, std::string,
                                      std::string, std::string, std::int64_t, std::string,
                                      OnlineDuduve, bool, bool, bool, bool, UserContactRequestState,
                                      UserVerificationState, UserVerificationState, MemberRole,
                                      bool, std::string, bool);

  MemberRole memberRole_ = MemberRole::None;
  bool joined_ = false;
  std::string requestToJoinId_;
  bool requestToJoinLoading_ = false;
};

}  // namespace velkor::shared_models
