/*
 * Holds one navigation section as a value: plain fields for texts, flags and counts, plus pointers
 * to the list models behind it. The default constructor makes the empty item, and initItem builds
 * a filled one. SectionModel keeps these items as its rows, reads the getters through its role
 * table and hands out copies. The setters touch just the copy they are called on, whereas the
 * pointed-to models are common to the copies. The other plain fields have no setter: to change
 * one, build a new item and pass it to SectionModel::editItem.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/global/section_type.h"
#include "app/modules/shared_models/community_token_model.h"
#include "app/modules/shared_models/member_model.h"
#include "app/modules/shared_models/pending_request_model.h"

namespace velkor::shared_models {

using SectionType = global::SectionType;

// One section of the navigation: a fixed part of the application or a
// channel group (the personal chats or one community). A value: copies share
// the six list models, so a member change made through one copy is seen
// through all of them. The item with an empty id stands for "not found" and
// has no models. GUI thread only.
class SectionItem {
 public:
  // Gives the empty item. Its type still reads Chat, the field's default, so test a looked-up item
  // with isEmpty and not by its type.
  SectionItem() = default;

  [[nodiscard]] SectionType sectionType() const { return sectionType_; }
  // The texts come out as copies, so a caller may keep one after the row it came from is edited or
  // removed.
  [[nodiscard]] std::string id() const { return id_; }
  [[nodiscard]] std::string name() const { return name_; }
  [[nodiscard]] MemberRole memberRole() const { return memberRole_; }
  [[nodiscard]] std::string description() const { return description_; }
  [[nodiscard]] std::string introMessage() const { return introMessage_; }
  [[nodiscard]] std::string outroMessage() const { return outroMessage_; }
  [[nodiscard]] std::string image() const { return image_; }
  [[nodiscard]] std::string bannerImageData() const { return bannerImageData_; }
  [[nodiscard]] std::string icon() const { return icon_; }
  [[nodiscard]] std::string color() const { return color_; }
  [[nodiscard]] std::string tags() const { return tags_; }
  [[nodiscard]] bool hasNotification() const { return hasNotification_; }
  // Independent of hasNotification: neither is worked out from the other, so a writer sets both,
  // as SectionModel::updateNotifications does.
  [[nodiscard]] std::int64_t notificationsCount() const { return notificationsCount_; }
  [[nodiscard]] bool active() const { return active_; }
  [[nodiscard]] bool enabled() const { return enabled_; }
  [[nodiscard]] bool isMember() const { return isMember_; }
  [[nodiscard]] bool joined() const { return joined_; }
  [[nodiscard]] bool canJoin() const { return canJoin_; }
  [[nodiscard]] bool spectated() const { return spectated_; }
  [[nodiscard]] bool canManageUsers() const { return canManageUsers_; }
  [[nodiscard]] bool canRequestAccess() const { return canRequestAccess_; }
  [[nodiscard]] std::int64_t access() const { return access_; }
  [[nodiscard]] bool ensOnly() const { return ensOnly_; }
  [[nodiscard]] bool muted() const { return muted_; }
  [[nodiscard]] bool historyArchiveSupportEnabled() const { return historyArchiveSupportEnabled_; }
  [[nodiscard]] bool pinMessageAllMembersEnabled() const { return pinMessageAllMembersEnabled_; }
  [[nodiscard]] bool encrypted() const { return encrypted_; }

  // The shared models; null on the empty item.
  [[nodiscard]] const MemberModelPtr& members() const { return membersModel_; }
  // The model getters return a reference to the pointer inside the item. On a temporary item, such
  // as the result of SectionModel::getItemById, that reference dies with the full expression, so
  // copy the pointer to keep the model longer.
  [[nodiscard]] const PendingRequestModelPtr& pendingRequestsToJoin() const {
    return pendingRequestsToJoinModel_;
  }
  [[nodiscard]] const MemberModelPtr& bannedMembers() const { return bannedMembersModel_; }
  [[nodiscard]] const MemberModelPtr& pendingMemberRequests() const {
    return pendingMemberRequestsModel_;
  }
  [[nodiscard]] const MemberModelPtr& declinedMemberRequests() const {
    return declinedMemberRequestsModel_;
  }
  [[nodiscard]] const CommunityTokenModelPtr& communityTokens() const {
    return communityTokensModel_;
  }

  // The setters announce nothing. For a listed section, SectionModel calls them on its own row and
  // then signals the role; a call on an item returned by getItemById leaves the row as it was.
  void setActive(bool value) { active_ = value; }
  void setEnabled(bool value) { enabled_ = value; }
  void setMuted(bool value) { muted_ = value; }
  void setHasNotification(bool value) { hasNotification_ = value; }
  void setNotificationsCount(std::int64_t value) { notificationsCount_ = value; }

  // Looks at the id alone: an item with a blank name is still a real section.
  [[nodiscard]] bool isEmpty() const { return id_.empty(); }
  // The logged-in user's key is among the banned members, asked now.
  [[nodiscard]] bool amIBanned() const;
  [[nodiscard]] bool hasMember(std::string_view pubKey) const;
  void setOnlineDuduveForMember(std::string_view pubKey, OnlineDuduve onlineDuduve);
  // Five texts and four flags follow the key, so the compiler accepts swapped neighbours. Check
  // the order at the call, above all for isContact, isVerified and isUntrustworthy.
  void updateMember(std::string_view pubKey, std::string displayName, std::string ensName,
                    bool isEnsVerified, std::string localNickname, std::string alias,
                    std::string icon, bool isContact, bool isVerified, bool isUntrustworthy);
  void appendCommunityToken(CommunityTokenItem token);
  // A token is named by chain and contract address together, since the same address can exist on
  // two chains.
  void setCommunityTokenOwners(std::int64_t chainId, std::string_view contractAddress,
                               std::vector<collectible::CollectibleOwnerPtr> owners);
  void updateCommunityTokenDeployState(std::int64_t chainId, std::string_view contractAddress,
                                       codecs::DeployState deployState);
  void updateCommunityTokenSupply(std::int64_t chainId, std::string_view contractAddress,
                                  std::int64_t supply);
  void updateCommunityRemainingSupply(std::int64_t chainId, std::string_view contractAddress,
                                      std::int64_t remainingSupply);
  void updatePendingRequestLoadingState(std::string_view memberKey, bool loading);

  // A friend because it fills private fields that have no setter. The parameter types must match
  // the declaration after the class exactly; with a difference this would befriend another
  // overload, and the real function would lose its access.
  friend SectionItem initItem(std::string id, SectionType sectionType, std::string name,
                              MemberRole memberRole, std::string description,
                              std::string introMessage, std::string outroMessage, std::string image,
                              std::string bannerImageData, std::string icon, std::string color,
                              std::string tags, bool hasNotification,
                              std::int64_t notificationsCount, bool active, bool enabled,
                              bool joined, bool canJoin, bool spectated, bool canManageUsers,
                              bool canRequestAccess, bool isMember, std::int64_t access,
                              bool ensOnly, bool muted, const std::vector<MemberItemPtr>& members,
                              std::vector<PendingRequestItem> pendingRequestsToJoin,
                              bool historyArchiveSupportEnabled, bool pinMessageAllMembersEnabled,
                              const std::vector<MemberItemPtr>& bannedMembers,
                              const std::vector<MemberItemPtr>& pendingMemberRequests,
                              const std::vector<MemberItemPtr>& declinedMemberRequests,
                              bool encrypted, std::vector<CommunityTokenItem> communityTokens);

 private:
  SectionType sectionType_ = SectionType::Chat;
  std::string id_;
  std::string name_;
  MemberRole memberRole_ = MemberRole::None;
  std::string description_;
  std::string introMessage_;
  std::string outroMessage_;
  std::string image_;
  std::string bannerImageData_;
  std::string icon_;
  std::string color_;
  std::string tags_;
  bool hasNotification_ = false;
  std::int64_t notificationsCount_ = 0;
  bool active_ = false;
  bool enabled_ = false;
  bool isMember_ = false;
  bool joined_ = false;
  bool canJoin_ = false;
  bool spectated_ = false;
  bool canManageUsers_ = false;
  bool canRequestAccess_ = false;
  std::int64_t access_ = 0;
  bool ensOnly_ = false;
  bool muted_ = false;
  // Null on a default item, so code that may meet one checks first, as
  // SectionModel::getSectionByIdJson does before it counts the members.
  MemberModelPtr membersModel_;
  PendingRequestModelPtr pendingRequestsToJoinModel_;
  bool historyArchiveSupportEnabled_ = false;
  bool pinMessageAllMembersEnabled_ = false;
  MemberModelPtr bannedMembersModel_;
  MemberModelPtr pendingMemberRequestsModel_;
  MemberModelPtr declinedMemberRequestsModel_;
  bool encrypted_ = false;
  CommunityTokenModelPtr communityTokensModel_;
};

// Needed besides the friend declaration, which ordinary name lookup does not see. Eight texts in a
// row run from description to tags and eight flags from active to isMember, so a swapped pair
// still compiles. isMember comes last in its run here, while the fields have it right after
// enabled_.
SectionItem initItem(std::string id, SectionType sectionType, std::string name,
                     MemberRole memberRole, std::string description, std::string introMessage,
                     std::string outroMessage, std::string image, std::string bannerImageData,
                     std::string icon, std::string color, std::string tags, bool hasNotification,
                     std::int64_t notificationsCount, bool active, bool enabled, bool joined,
                     bool canJoin, bool spectated, bool canManageUsers, bool canRequestAccess,
                     bool isMember, std::int64_t access, bool ensOnly, bool muted,
                     const std::vector<MemberItemPtr>& members,
                     std::vector<PendingRequestItem> pendingRequestsToJoin,
                     bool historyArchiveSupportEnabled, bool pinMessageAllMembersEnabled,
                     const std::vector<MemberItemPtr>& bannedMembers,
                     const std::vector<MemberItemPtr>& pendingMemberRequests,
                     const std::vector<MemberItemPtr>& declinedMemberRequests, bool encrypted,
                     std::vector<CommunityTokenItem> communityTokens);

}  // namespace velkor::shared_models
