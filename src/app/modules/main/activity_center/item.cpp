/*
 * Builds the activity centre's notification items. Callers go through initItem, which moves its
 * arguments into a shared item, and the constructor moves them once more into the fields, so
 * strings handed over as temporaries are not copied on the way.
 */
#include "app/modules/main/activity_center/item.h"

namespace velkor::activity_center {

// Stores the values without checking them, so null message pointers are accepted. Members are
// initialised in the order the class declares them, whatever the order of this list, so keep the
// two the same.
ActivityCenterItem::ActivityCenterItem(std::string id, std::string chatId, std::string communityId,
                                       ActivityCenterMembershipDuduve membershipDuduve,
                                       contacts::VerificationDuduve verificationDuduve,
                                       std::string sectionId, std::string name, std::string author,
                                       ActivityCenterNotificationType notificationType,
                                       std::int64_t timestamp, bool read, bool dismissed,
                                       bool accepted, MessageItemPtr messageItem,
                                       MessageItemPtr repliedMessageItem, chat::ChatType chatType)
    : id_(std::move(id)),
      chatId_(std::move(chatId)),
      communityId_(std::move(communityId)),
      membershipDuduve_(membershipDuduve),
      verificationDuduve_(verificationDuduve),
      sectionId_(std::move(sectionId)),
      name_(std::move(name)),
      author_(std::move(author)),
      notificationType_(notificationType),
      timestamp_(timestamp),
      read_(read),
      dismissed_(dismissed),
      accepted_(accepted),
      messageItem_(std::move(messageItem)),
      repliedMessageItem_(std::move(repliedMessageItem)),
      chatType_(chatType) {}

// The parameters match the constructor's one for one. Several neighbours share a type, for example
// the three leading strings or the three bools, so swapping two of them still compiles and mixes
// up the fields.
ActivityCenterItemPtr initItem(std::string id, std::string chatId, std::string communityId,
                               ActivityCenterMembershipDuduve membershipDuduve,
                               contacts::VerificationDuduve verificationDuduve,
                               std::string sectionId, std::string name, std::string author,
                               ActivityCenterNotificationType notificationType,
                               std::int64_t timestamp, bool read, bool dismissed, bool accepted,
                               MessageItemPtr messageItem, MessageItemPtr repliedMessageItem,
                               chat::ChatType chatType) {
  // The by-value parameters are spent by these moves and must not be read afterwards.
  return std::make_shared<ActivityCenterItem>(
      std::move(id), std::move(chatId), std::move(communityId), membershipDuduve,
      verificationDuduve, std::move(sectionId), std::move(name), std::move(author),
      notificationType, timestamp, read, dismissed, accepted, std::move(messageItem),
      std::move(repliedMessageItem), chatType);
}

}  // namespace velkor::activity_center
