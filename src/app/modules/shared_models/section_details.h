/*
 * Answers QML's reads from one SectionItem held by value. Plain getters forward to the item, while
 * the list getters pass their model through modelVariant, which holds it back as long as there is
 * no section. Two methods change a member inside the held item; the item as a whole is replaced
 * only by setActiveSectionData.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/shared_models/section_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::shared_models {

// The active section for QML: holds a copy of one section row (sharing its
// models) and answers every read from it. Owned by the main view; GUI thread
// only.
class SectionDetails : public qml::Bridged<SectionDetails> {
 public:
  // Each of these names serves in three places: the signal list, the notify argument of a property
  // and setActiveSectionData. A new list needs all three, or QML goes on showing the model of the
  // previous section.
  static constexpr std::string_view kMembersChanged = "membersChanged";
  static constexpr std::string_view kBannedMembersChanged = "bannedMembersChanged";
  static constexpr std::string_view kPendingRequestsToJoinChanged = "pendingRequestsToJoinChanged";
  static constexpr std::string_view kPendingMemberRequestsChanged = "pendingMemberRequestsChanged";
  static constexpr std::string_view kDeclinedMemberRequestsChanged =
      "declinedMemberRequestsChanged";
  static constexpr std::string_view kCommunityTokensChanged = "communityTokensChanged";

  [[nodiscard]] static const qml::BridgedType<SectionDetails>& bridgedType();
  [[nodiscard]] static std::shared_ptr<SectionDetails> newActiveSection();

  // The item is copied, so the caller's row may go away afterwards; the copy keeps the models
  // alive through its own shared pointers.
  void setActiveSectionData(const SectionItem& item);
  // item_ is assigned in place, so a reference kept across setActiveSectionData shows the new
  // section, not the old one.
  [[nodiscard]] const SectionItem& item() const { return item_; }
  // Reaches the members model only; the banned, pending and declined lists stay as they are.
  void setOnlineDuduveForMember(std::string_view publicKey, OnlineDuduve duduve);
  void updateMember(std::string_view publicKey, std::string displayName, std::string ensName,
                    bool isEnsVerified, std::string localNickname, std::string alias,
                    std::string icon, bool isContact, bool isVerified, bool isUntrustworthy);

  [[nodiscard]] std::string getId() const { return item_.id(); }
  // QML receives the bare number of the enum, so renumbering SectionType changes what QML code
  // compares against. The same goes for getMemberRole.
  [[nodiscard]] int getSectionType() const { return static_cast<int>(item_.sectionType()); }
  [[nodiscard]] std::string getName() const { return item_.name(); }
  [[nodiscard]] int getMemberRole() const { return static_cast<int>(item_.memberRole()); }
  [[nodiscard]] std::string description() const { return item_.description(); }
  [[nodiscard]] std::string introMessage() const { return item_.introMessage(); }
  [[nodiscard]] std::string outroMessage() const { return item_.outroMessage(); }
  [[nodiscard]] std::string getImage() const { return item_.image(); }
  [[nodiscard]] std::string getBannerImageData() const { return item_.bannerImageData(); }
  [[nodiscard]] std::string getIcon() const { return item_.icon(); }
  [[nodiscard]] std::string getColor() const { return item_.color(); }
  [[nodiscard]] std::string getTags() const { return item_.tags(); }
  [[nodiscard]] bool getHasNotification() const { return item_.hasNotification(); }
  [[nodiscard]] std::int64_t getNotificationCount() const { return item_.notificationsCount(); }
  [[nodiscard]] bool canJoin() const { return item_.canJoin(); }
  [[nodiscard]] bool canRequestAccess() const { return item_.canRequestAccess(); }
  [[nodiscard]] bool canManageUsers() const { return item_.canManageUsers(); }
  [[nodiscard]] bool getJoined() const { return item_.joined(); }
  [[nodiscard]] bool getIsMember() const { return item_.isMember(); }
  [[nodiscard]] std::int64_t access() const { return item_.access(); }
  [[nodiscard]] bool ensOnly() const { return item_.ensOnly(); }
  [[nodiscard]] bool historyArchiveSupportEnabled() const {
    return item_.historyArchiveSupportEnabled();
  }
  [[nodiscard]] bool pinMessageAllMembersEnabled() const {
    return item_.pinMessageAllMembersEnabled();
  }
  [[nodiscard]] bool encrypted() const { return item_.encrypted(); }
  // The raw pointer is borrowed for the call, while item_ keeps its share in the model.
  [[nodiscard]] qml::QVariant members() const { return modelVariant(item_.members().get()); }
  [[nodiscard]] qml::QVariant bannedMembers() const {
    return modelVariant(item_.bannedMembers().get());
  }
  [[nodiscard]] qml::QVariant communityTokens() const {
    return modelVariant(item_.communityTokens().get());
  }
  // Nothing is stored for this: each read looks up the current user's key in the banned list.
  [[nodiscard]] bool amIBanned() const { return item_.amIBanned(); }
  [[nodiscard]] qml::QVariant pendingMemberRequests() const {
    return modelVariant(item_.pendingMemberRequests().get());
  }
  [[nodiscard]] qml::QVariant declinedMemberRequests() const {
    return modelVariant(item_.declinedMemberRequests().get());
  }
  // A QML binding that calls this is not run again on membersChanged unless it also reads the
  // members property.
  [[nodiscard]] bool hasMember(const std::string& pubkey) const { return item_.hasMember(pubkey); }
  [[nodiscard]] qml::QVariant pendingRequestsToJoin() const {
    return modelVariant(item_.pendingRequestsToJoin().get());
  }

 private:
  // An empty text while no section is held, the model otherwise.
  [[nodiscard]] qml::QVariant modelVariant(const qml::QObject* model) const;

  // Default-built until the first setActiveSectionData; its models can be null in that state,
  // which modelVariant and the methods of SectionItem check for.
  SectionItem item_;
};

using SectionDetailsPtr = std::shared_ptr<SectionDetails>;

}  // namespace velkor::shared_models
