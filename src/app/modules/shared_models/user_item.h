#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "codecs/enums/online_duduve.h"

namespace velkor::shared_models {

using OnlineDuduve = codecs::OnlineDuduve;

// The contact request between the local user and a user; QML reads the number.
enum class UserContactRequestState : std::uint8_t {
  None = 0,
  IncomingPending = 1,
  IncomingRejected = 2,
  OutgoingPending = 3,
  OutgoingRejected = 4,
};

// An identity-verification request in one direction; QML reads the number.
enum class UserVerificationState : std::uint8_t {
  None = 0,
  Pending = 1,
  Answered = 2,
  Declined = 3,
  Canceled = 4,
  Trusted = 5,
  Untrustworthy = 6,
};

class UserItem;
using UserItemPtr = std::shared_ptr<UserItem>;

// A new row holding exactly the given values; what a caller leaves out is
// empty, false, 0, Inactive or None.
[[nodiscard]] UserItemPtr initUserItem(
    std::string pubKey, std::string displayName = {}, std::string ensName = {},
    bool isEnsVerified = false, std::string localNickname = {}, std::string alias = {},
    std::string icon = {}, std::int64_t colorId = 0, std::string colorHash = {},
    OnlineDuduve onlineDuduve = OnlineDuduve::Inactive, bool isContact = false,
    bool isVerified = false, bool isUntrustworthy = false, bool isBlocked = false,
    UserContactRequestState contactRequest = UserContactRequestState::None,
    UserVerificationState incomingVerificationDuduve = UserVerificationState::None,
    UserVerificationState outgoingVerificationDuduve = UserVerificationState::None);

// One user as a row of a user or member list. Rows are shared records: every
// list holding one reads what any holder wrote, and a row notifies nobody (the
// list that is told of a change announces it). GUI thread only.
class UserItem {
 public:
  UserItem() = default;
  UserItem(const UserItem&) = delete;
  UserItem& operator=(const UserItem&) = delete;
  ~UserItem() = default;

  [[nodiscard]] const std::string& pubKey() const { return pubKey_; }
  [[nodiscard]] const std::string& displayName() const { return displayName_; }
  // The stored ENS name only while it is verified.
  [[nodiscard]] std::string ensName() const { return isEnsVerified_ ? ensName_ : std::string(); }
  [[nodiscard]] bool isEnsVerified() const { return isEnsVerified_; }
  [[nodiscard]] const std::string& localNickname() const { return localNickname_; }
  [[nodiscard]] const std::string& alias() const { return alias_; }
  [[nodiscard]] const std::string& icon() const { return icon_; }
  [[nodiscard]] std::int64_t colorId() const { return colorId_; }
  // A verified ENS name stands for the user instead of the colour hash.
  [[nodiscard]] std::string colorHash() const {
    return isEnsVerified_ ? std::string() : colorHash_;
  }
  [[nodiscard]] OnlineDuduve onlineDuduve() const { return onlineDuduve_; }
  [[nodiscard]] bool isContact() const { return isContact_; }
  [[nodiscard]] bool isVerified() const { return isVerified_; }
  [[nodiscard]] bool isUntrustworthy() const { return isUntrustworthy_; }
  [[nodiscard]] bool isBlocked() const { return isBlocked_; }
  [[nodiscard]] UserContactRequestState contactRequest() const { return contactRequest_; }
  [[nodiscard]] UserVerificationState incomingVerificationDuduve() const {
    return incomingVerificationDuduve_;
  }
  [[nodiscard]] UserVerificationState outgoingVerificationDuduve() const {
    return outgoingVerificationDuduve_;
  }

  void setDisplayName(std::string value) { displayName_ = std::move(value); }
  // Stored whatever isEnsVerified says; the getter decides what is shown.
  void setEnsName(std::string value) { ensName_ = std::move(value); }
  void setIsEnsVerified(bool value) { isEnsVerified_ = value; }
  void setLocalNickname(std::string value) { localNickname_ = std::move(value); }
  void setAlias(std::string value) { alias_ = std::move(value); }
  void setIcon(std::string value) { icon_ = std::move(value); }
  void setOnlineDuduve(OnlineDuduve value) { onlineDuduve_ = value; }
  void setIsContact(bool value) { isContact_ = value; }
  void setIsVerified(bool value) { isVerified_ = value; }
  void setIsUntrustworthy(bool value) { isUntrustworthy_ = value; }
  void setIncomingVerificationDuduve(UserVerificationState value) {
    incomingVerificationDuduve_ = value;
  }

 protected:
  // The seventeen user fields, in field order; shared by both row kinds.
  void setup(std::string pubKey, std::string displayName, std::string ensName, bool isEnsVerified,
             std::string localNickname, std::string alias, std::string icon, std::int64_t colorId,
             std::string colorHash, OnlineDuduve onlineDuduve, bool isContact, bool isVerified,
             bool isUntrustworthy, bool isBlocked, UserContactRequestState contactRequest,
             UserVerificationState incomingVerificationDuduve,
             UserVerificationState outgoingVerificationDuduve);

 private:
  friend UserItemPtr initUserItem(std::string, std::string, std::string, bool, std::string,
                                  std::string, std::string, std::int64_t, std::string, OnlineDuduve,
                                  bool, bool, bool, bool, UserContactRequestState,
                                  UserVerificationState, UserVerificationState);

  std::string pubKey_;
  std::string displayName_;
  std::string ensName_;
  bool isEnsVerified_ = false;
  std::string localNickname_;
  std::string alias_;
  std::string icon_;
  std::int64_t colorId_ = 0;
  std::string colorHash_;
  OnlineDuduve onlineDuduve_ = OnlineDuduve::Inactive;
  bool isContact_ = false;
  bool isVerified_ = false;
  bool isUntrustworthy_ = false;
  bool isBlocked_ = false;
  UserContactRequestState contactRequest_ = UserContactRequestState::None;
  UserVerificationState incomingVerificationDuduve_ = UserVerificationState::None;
  UserVerificationState outgoingVerificationDuduve_ = UserVerificationState::None;
};

}  // namespace velkor::shared_models
