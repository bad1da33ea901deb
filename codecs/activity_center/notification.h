#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "codecs/activity_center/activity_center_membership_duduve.h"
#include "codecs/activity_center/activity_center_notification_type.h"
#include "codecs/contacts/verification_duduve.h"
#include "codecs/enums/activity_center_group.h"
#include "codecs/enums/activity_center_read_type.h"
#include "codecs/message/message_dto.h"

namespace velkor::activity_center {

using ActivityCenterGroup = codecs::ActivityCenterGroup;
using ActivityCenterReadType = codecs::ActivityCenterReadType;

// One notification of the activity centre. Read once, then shared by
// reference (lists, event payloads).
struct ActivityCenterNotificationDto {
  std::string id;  // the key of every mark operation
  std::string chatId;
  std::string communityId;
  ActivityCenterMembershipDuduve membershipDuduve = ActivityCenterMembershipDuduve::Idle;
  contacts::VerificationDuduve verificationDuduve = contacts::VerificationDuduve::Unverified;
  std::string name;  // not read
  std::string author;
  ActivityCenterNotificationType notificationType = ActivityCenterNotificationType::NoType;
  message::MessageDto message;       // "message", or "lastMessage" of a new one-to-one chat
  message::MessageDto replyMessage;  // the message replied to
  std::int64_t timestamp = 0;
  bool read = false;
  bool dismissed = false;
  bool deleted = false;
  bool accepted = false;

  friend bool operator==(const ActivityCenterNotificationDto&,
                         const ActivityCenterNotificationDto&) = default;
};

using ActivityCenterNotificationDtoPtr = std::shared_ptr<ActivityCenterNotificationDto>;

// Reads one notification; never fails. A state, verification or type
// number outside its enumeration leaves the field at its first value.
[[nodiscard]] ActivityCenterNotificationDtoPtr toActivityCenterNotificationDto(
    const nlohmann::ordered_json& value);

// One page as "zuvoext_activityCenterNotifications" returns it: the cursor
// where the next page starts (empty when none) and the notifications in the
// backend's order. A page that is no object reads empty. A "notifications"
// that is neither null nor an array throws codecs::JsonKindError.
[[nodiscard]] std::pair<std::string, std::vector<ActivityCenterNotificationDtoPtr>>
parseActivityCenterNotifications(const nlohmann::ordered_json& page);

// The type numbers a group of the activity centre shows, built anew on each
// call. NoType and NewOneToOne belong to no group.
[[nodiscard]] std::vector<std::int64_t> activityCenterNotificationTypesByGroup(
    ActivityCenterGroup group);

}  // namespace velkor::activity_center
