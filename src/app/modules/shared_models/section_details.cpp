/*
 * Publishes the held section to QML as one object with a fixed set of properties. bridgedType ties
 * each property to a getter slot, and the lists and the ban state also to a change signal.
 * setActiveSectionData replaces the held item and then sends the signals, upon which QML reads the
 * getters again. Changes to a single member take another path: they go through the held item into
 * its members model.
 */
#include "app/modules/shared_models/section_details.h"

#include <utility>

namespace velkor::shared_models {

const qml::BridgedType<SectionDetails>& SectionDetails::bridgedType() {
  using B = qml::BridgedType<SectionDetails>;
  using S = SectionDetails;
  using T = qml::QMetaType;
  // Properties name their getters by text, so renaming a slot means changing its property too.
  // Only the six lists and amIBanned have a notify signal; amIBanned uses the one of the banned
  // list because its answer is worked out from that list. hasMember takes an argument and is
  // therefore a slot without a property.
  static const B type{
      "SectionDetails",
      qml::QObject::staticMetaObject(),
      {B::signal(kMembersChanged), B::signal(kBannedMembersChanged),
       B::signal(kPendingRequestsToJoinChanged), B::signal(kPendingMemberRequestsChanged),
       B::signal(kDeclinedMemberRequestsChanged), B::signal(kCommunityTokensChanged)},
      {B::slot("getId", &S::getId),
       B::slot("getSectionType", &S::getSectionType),
       B::slot("getName", &S::getName),
       B::slot("getMemberRole", &S::getMemberRole),
       B::slot("description", &S::description),
       B::slot("introMessage", &S::introMessage),
       B::slot("outroMessage", &S::outroMessage),
       B::slot("getImage", &S::getImage),
       B::slot("getBannerImageData", &S::getBannerImageData),
       B::slot("getIcon", &S::getIcon),
       B::slot("getColor", &S::getColor),
       B::slot("getTags", &S::getTags),
       B::slot("getHasNotification", &S::getHasNotification),
       B::slot("getNotificationCount", &S::getNotificationCount),
       B::slot("canJoin", &S::canJoin),
       B::slot("canRequestAccess", &S::canRequestAccess),
       B::slot("canManageUsers", &S::canManageUsers),
       B::slot("getJoined", &S::getJoined),
       B::slot("getIsMember", &S::getIsMember),
       B::slot("access", &S::access),
       B::slot("ensOnly", &S::ensOnly),
       B::slot("historyArchiveSupportEnabled", &S::historyArchiveSupportEnabled),
       B::slot("pinMessageAllMembersEnabled", &S::pinMessageAllMembersEnabled),
       B::slot("encrypted", &S::encrypted),
       B::slot("members", &S::members),
       B::slot("bannedMembers", &S::bannedMembers),
       B::slot("communityTokens", &S::communityTokens),
       B::slot("amIBanned", &S::amIBanned),
       B::slot("pendingMemberRequests", &S::pendingMemberRequests),
       B::slot("declinedMemberRequests", &S::declinedMemberRequests),
       B::slot("hasMember", &S::hasMember, {"pubkey"}),
       B::slot("pendingRequestsToJoin", &S::pendingRequestsToJoin)},
      {B::property("id", T::QString, "getId"),
       B::property("sectionType", T::Int, "getSectionType"),
       B::property("name", T::QString, "getName"),
       B::property("memberRole", T::Int, "getMemberRole"),
       B::property("description", T::QString, "description"),
       B::property("introMessage", T::QString, "introMessage"),
       B::property("outroMessage", T::QString, "outroMessage"),
       B::property("image", T::QString, "getImage"),
       B::property("bannerImageData", T::QString, "getBannerImageData"),
       B::property("icon", T::QString, "getIcon"),
       B::property("color", T::QString, "getColor"),
       B::property("tags", T::QString, "getTags"),
       B::property("hasNotification", T::Bool, "getHasNotification"),
       B::property("notificationCount", T::Int, "getNotificationCount"),
       B::property("canJoin", T::Bool, "canJoin"),
       B::property("canRequestAccess", T::Bool, "canRequestAccess"),
       B::property("canManageUsers", T::Bool, "canManageUsers"),
       B::property("joined", T::Bool, "getJoined"),
       B::property("isMember", T::Bool, "getIsMember"),
       B::property("access", T::Int, "access"),
       B::property("ensOnly", T::Bool, "ensOnly"),
       B::property("historyArchiveSupportEnabled", T::Bool, "historyArchiveSupportEnabled"),
       B::property("pinMessageAllMembersEnabled", T::Bool, "pinMessageAllMembersEnabled"),
       B::property("encrypted", T::Bool, "encrypted"),
       B::property("members", T::QVariant, "members", {}, kMembersChanged),
       B::property("bannedMembers", T::QVariant, "bannedMembers", {}, kBannedMembersChanged),
       B::property("communityTokens", T::QVariant, "communityTokens", {}, kCommunityTokensChanged),
       B::property("amIBanned", T::Bool, "amIBanned", {}, kBannedMembersChanged),
       B::property("pendingMemberRequests", T::QVariant, "pendingMemberRequests", {},
                   kPendingMemberRequestsChanged),
       B::property("declinedMemberRequests", T::QVariant, "declinedMemberRequests", {},
                   kDeclinedMemberRequestsChanged),
       B::property("pendingRequestsToJoin", T::QVariant, "pendingRequestsToJoin", {},
                   kPendingRequestsToJoinChanged)}};
  return type;
}

// The new object holds a default-built item, which counts as no section, so the list getters give
// an empty text until setActiveSectionData is called.
std::shared_ptr<SectionDetails> SectionDetails::newActiveSection() {
  return qml::makeBridged<SectionDetails>();
}

qml::QVariant SectionDetails::modelVariant(const qml::QObject* model) const {
  // The id decides whether a section is held: an item with an empty id hands out no model, even if
  // it has one. The null check guards the dereference below, for an item that has an id but lacks
  // this model.
  if (item_.id().empty() || model == nullptr) return qml::QVariant(std::string_view());
  return qml::QVariant(*model);
}

void SectionDetails::setActiveSectionData(const SectionItem& item) {
  // Assigned before the first signal, because a directly connected listener reads the getters
  // during the emit and must find the new section there. Plain values such as the name are copied,
  // so a later change to the caller's row shows here only after another call; changes inside the
  // shared models show without one.
  item_ = item;
  // Old and new sections are not compared, so setting the same section again also makes QML read
  // the lists and amIBanned once more.
  emitSignal(kMembersChanged);
  emitSignal(kBannedMembersChanged);
  emitSignal(kPendingMemberRequestsChanged);
  emitSignal(kDeclinedMemberRequestsChanged);
  emitSignal(kPendingRequestsToJoinChanged);
  emitSignal(kCommunityTokensChanged);
}

void SectionDetails::setOnlineDuduveForMember(std::string_view publicKey, OnlineDuduve duduve) {
  // membersChanged is not sent, since the model stays the same object and only a row inside it
  // changes. The section row that item_ was copied from shares this model and so sees the change
  // as well.
  item_.setOnlineDuduveForMember(publicKey, duduve);
}

void SectionDetails::updateMember(std::string_view publicKey, std::string displayName,
                                  std::string ensName, bool isEnsVerified,
                                  std::string localNickname, std::string alias, std::string icon,
                                  bool isContact, bool isVerified, bool isUntrustworthy) {
  // The texts were taken by value and are moved on, so they must not be read after this call.
  // publicKey is only a view; the caller's text has to live until the call returns.
  item_.updateMember(publicKey, std::move(displayName), std::move(ensName), isEnsVerified,
                     std::move(localNickname), std::move(alias), std::move(icon), isContact,
                     isVerified, isUntrustworthy);
}

}  // namespace velkor::shared_models
