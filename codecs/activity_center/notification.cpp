/*
 * Turns backend JSON into activity-centre notifications and maps a group of the activity centre to
 * the type numbers it shows. A page goes through parseActivityCenterNotifications, which hands
 * each array element to toActivityCenterNotificationDto. That function first runs the field table
 * and then picks the nested messages, because the choice between them depends on the type the
 * table has just read.
 */
#include "codecs/activity_center/notification.h"

#include "codecs/lenient_fields.h"

namespace velkor::activity_center {

namespace {

using codecs::boolField;
using codecs::textField;
using Json = nlohmann::ordered_json;
using Type = ActivityCenterNotificationType;

// Out of range is no error here (unlike the contact records): the field
// keeps its first value.
template <auto Member>
void enumField(const Json& value, ActivityCenterNotificationDto& notification) {
  using Enum = std::remove_reference_t<decltype(notification.*Member)>;
  // Enum{} is the enumerator numbered 0, passed as the fallback. For "type", 11 gives
  // ContactRemoved, the highest value, while 12 gives NoType.
  notification.*Member = common::intToEnum(codecs::lenientInt(value), Enum{});
}

// "message", "lastMessage" and "replyMessage" are read after the table: the
// last message counts only for a new one-to-one chat.
constexpr codecs::LenientField<ActivityCenterNotificationDto> kFields[] = {
    {"id", textField<&ActivityCenterNotificationDto::id>},
    {"chatId", textField<&ActivityCenterNotificationDto::chatId>},
    {"communityId", textField<&ActivityCenterNotificationDto::communityId>},
    {"membershipDuduve", enumField<&ActivityCenterNotificationDto::membershipDuduve>},
    {"contactVerificationDuduve", enumField<&ActivityCenterNotificationDto::verificationDuduve>},
    {"author", textField<&ActivityCenterNotificationDto::author>},
    {"type", enumField<&ActivityCenterNotificationDto::notificationType>},
    {"timestamp", codecs::intField<&ActivityCenterNotificationDto::timestamp>},
    {"read", boolField<&ActivityCenterNotificationDto::read>},
    {"dismissed", boolField<&ActivityCenterNotificationDto::dismissed>},
    {"deleted", boolField<&ActivityCenterNotificationDto::deleted>},
    {"accepted", boolField<&ActivityCenterNotificationDto::accepted>},
};

// The member when it is present and not null.
const Json* present(const Json& value, std::string_view key) {
  const Json* member = codecs::lenientMember(value, key);
  // An explicit null counts as absent, so "message": null still lets a new one-to-one chat fall
  // back to "lastMessage".
  return member != nullptr && !member->is_null() ? member : nullptr;
}

}  // namespace

ActivityCenterNotificationDtoPtr toActivityCenterNotificationDto(const Json& value) {
  auto notification = std::make_shared<ActivityCenterNotificationDto>();
  codecs::readLenientFields<ActivityCenterNotificationDto>(value, kFields, *notification);
  // A "message" wins whatever the type is; "lastMessage" is then not looked at.
  if (const Json* message = present(value, "message")) {
    notification->message = message::toMessageDto(*message);
  } else if (notification->notificationType == Type::NewOneToOne) {
    if (const Json* last = present(value, "lastMessage")) {
      notification->message = message::toMessageDto(*last);
    }
  }
  if (const Json* reply = present(value, "replyMessage")) {
    notification->replyMessage = message::toMessageDto(*reply);
  }
  return notification;
}

std::pair<std::string, std::vector<ActivityCenterNotificationDtoPtr>>
parseActivityCenterNotifications(const Json& page) {
  std::pair<std::string, std::vector<ActivityCenterNotificationDtoPtr>> result;
  if (const Json* notifications = present(page, "notifications")) {
    // Runs before the array check, which is harmless: size() works on any JSON kind, and
    // requireArray still rejects a wrong kind before an element is read.
    result.second.reserve(notifications->size());
    for (const Json& element : codecs::requireArray(*notifications, "notifications")) {
      result.second.push_back(toActivityCenterNotificationDto(element));
    }
  }
  if (const Json* cursor = codecs::lenientMember(page, "cursor")) {
    result.first = codecs::lenientText(*cursor);
  }
  return result;
}

// The literals are the numbers of ActivityCenterNotificationType, so a new type must be added by
// hand to All and to each group that shows it. Groups may overlap: 8 (CommunityMembershipRequest)
// is in both Membership and Admin.
std::vector<std::int64_t> activityCenterNotificationTypesByGroup(ActivityCenterGroup group) {
  switch (group) {
    case ActivityCenterGroup::All:
      return {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    case ActivityCenterGroup::Mentions:
      return {3};
    case ActivityCenterGroup::Replies:
      return {4};
    case ActivityCenterGroup::Membership:
      return {2, 6, 7, 8, 9};
    case ActivityCenterGroup::Admin:
      return {8};
    case ActivityCenterGroup::ContactRequests:
      return {5, 11};
    case ActivityCenterGroup::IdentityVerification:
      return {10};
    case ActivityCenterGroup::Transactions:
    // No notification type belongs to these two groups, so their list is empty.
    case ActivityCenterGroup::System:
      return {};
  }
  return {};
}

}  // namespace velkor::activity_center
