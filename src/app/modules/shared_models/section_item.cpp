/*
 * Builds section rows and passes later changes on to the list models inside them. initItem stores
 * the plain values and gives the item six models of its own. The methods after it each work on one
 * of these models, and without that model they do nothing or answer false. As copies of an item
 * share its models, a change made through one copy shows in the others.
 */
#include "app/modules/shared_models/section_item.h"

#include <utility>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"

namespace velkor::shared_models {

// Eight flags in a row, from active to isMember, and long runs of texts mean that swapped
// arguments compile without complaint, so call sites must be checked against this order. Member
// lists come as references to vectors of shared pointers, while requests and tokens come by value
// and are moved into their models.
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
                     std::vector<CommunityTokenItem> communityTokens) {
  SectionItem item;
  item.id_ = std::move(id);
  item.sectionType_ = sectionType;
  item.name_ = std::move(name);
  item.memberRole_ = memberRole;
  item.description_ = std::move(description);
  item.introMessage_ = std::move(introMessage);
  item.outroMessage_ = std::move(outroMessage);
  item.image_ = std::move(image);
  item.bannerImageData_ = std::move(bannerImageData);
  item.icon_ = std::move(icon);
  item.color_ = std::move(color);
  item.tags_ = std::move(tags);
  item.hasNotification_ = hasNotification;
  item.notificationsCount_ = notificationsCount;
  item.active_ = active;
  item.enabled_ = enabled;
  item.joined_ = joined;
  item.canJoin_ = canJoin;
  item.spectated_ = spectated;
  item.canManageUsers_ = canManageUsers;
  item.canRequestAccess_ = canRequestAccess;
  item.isMember_ = isMember;
  item.access_ = access;
  item.ensOnly_ = ensOnly;
  item.muted_ = muted;
  item.historyArchiveSupportEnabled_ = historyArchiveSupportEnabled;
  item.pinMessageAllMembersEnabled_ = pinMessageAllMembersEnabled;
  item.encrypted_ = encrypted;

  // All six models are made even when the lists are empty, so an item built here can be updated
  // later without a model being missing. A seventh list would need its model made here and filled
  // below.
  item.membersModel_ = MemberModel::newModel();
  item.pendingRequestsToJoinModel_ = PendingRequestModel::newPendingRequestModel();
  item.bannedMembersModel_ = MemberModel::newModel();
  item.pendingMemberRequestsModel_ = MemberModel::newModel();
  item.declinedMemberRequestsModel_ = MemberModel::newModel();
  item.communityTokensModel_ = CommunityTokenModel::newTokenModel();
  // The models are filled before the item is returned, so whoever receives it finds the rows in
  // place.
  item.membersModel_->setItems(members);
  item.pendingRequestsToJoinModel_->setItems(std::move(pendingRequestsToJoin));
  item.bannedMembersModel_->setItems(bannedMembers);
  item.pendingMemberRequestsModel_->setItems(pendingMemberRequests);
  item.declinedMemberRequestsModel_->setItems(declinedMemberRequests);
  item.communityTokensModel_->setItems(std::move(communityTokens));
  return item;
}

bool SectionItem::amIBanned() const {
  // Without a banned list the user counts as not banned, and the profile is not read at all.
  if (bannedMembersModel_ == nullptr) return false;
  // The key is read from the user profile on each call and nothing is cached, so the answer
  // follows both the current profile and the current banned list.
  return bannedMembersModel_->isContactWithIdAdded(
      global::GlobalSingleton::userProfile().getPubKey());
}

bool SectionItem::hasMember(std::string_view pubKey) const {
  // Asks the members list only: a key found just in the pending, declined or banned list gives
  // false. A missing model gives false too, as && stops before the call.
  return membersModel_ != nullptr && membersModel_->isContactWithIdAdded(pubKey);
}

void SectionItem::setOnlineDuduveForMember(std::string_view pubKey, OnlineDuduve onlineDuduve) {
  // The change lands in the shared model, so it also shows in the copy that SectionDetails holds
  // of this section.
  if (membersModel_ != nullptr) membersModel_->setOnlineDuduve(pubKey, onlineDuduve);
}

void SectionItem::updateMember(std::string_view pubKey, std::string displayName,
                               std::string ensName, bool isEnsVerified, std::string localNickname,
                               std::string alias, std::string icon, bool isContact, bool isVerified,
                               bool isUntrustworthy) {
  // The model is null in an item that initItem did not fill, such as the one SectionDetails starts
  // with.
  if (membersModel_ == nullptr) return;
  membersModel_->updateItem(pubKey, std::move(displayName), std::move(ensName), isEnsVerified,
                            std::move(localNickname), std::move(alias), std::move(icon), isContact,
                            isVerified, isUntrustworthy);
}

void SectionItem::appendCommunityToken(CommunityTokenItem token) {
  // Without a model the token is dropped silently; the caller gets no sign of it.
  if (communityTokensModel_ != nullptr) communityTokensModel_->appendItem(std::move(token));
}

// Chain id and contract address name the token together, since the same address can occur on more
// than one chain. The three updates that follow pick their token by the same pair.
void SectionItem::setCommunityTokenOwners(std::int64_t chainId, std::string_view contractAddress,
                                          std::vector<collectible::CollectibleOwnerPtr> owners) {
  if (communityTokensModel_ != nullptr) {
    communityTokensModel_->setCommunityTokenOwners(chainId, contractAddress, std::move(owners));
  }
}

void SectionItem::updateCommunityTokenDeployState(std::int64_t chainId,
                                                  std::string_view contractAddress,
                                                  codecs::DeployState deployState) {
  if (communityTokensModel_ != nullptr) {
    communityTokensModel_->updateDeployState(chainId, contractAddress, deployState);
  }
}

// The number goes to the model as given, with no range check here; updateCommunityRemainingSupply
// does the same with its own number.
void SectionItem::updateCommunityTokenSupply(std::int64_t chainId, std::string_view contractAddress,
                                             std::int64_t supply) {
  if (communityTokensModel_ != nullptr) {
    communityTokensModel_->updateSupply(chainId, contractAddress, supply);
  }
}

void SectionItem::updateCommunityRemainingSupply(std::int64_t chainId,
                                                 std::string_view contractAddress,
                                                 std::int64_t remainingSupply) {
  if (communityTokensModel_ != nullptr) {
    communityTokensModel_->updateRemainingSupply(chainId, contractAddress, remainingSupply);
  }
}

// Works on the pending member rows and not on pendingRequestsToJoinModel_, whose
// PendingRequestItem rows have no loading state. The key is therefore that of the member, not the
// id of a request.
void SectionItem::updatePendingRequestLoadingState(std::string_view memberKey, bool loading) {
  if (pendingMemberRequestsModel_ != nullptr) {
    pendingMemberRequestsModel_->updateLoadingState(memberKey, loading);
  }
}

}  // namespace velkor::shared_models
