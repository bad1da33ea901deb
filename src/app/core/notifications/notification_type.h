#pragma once

namespace velkor::core {

// What a notification is about. The numbers are written into the JSON of
// OS-notification identifiers, so never renumber.
enum class NotificationType : int {
  UnknownNotification = 0,
  TestNotification = 1,
  NewContactRequest = 2,
  AcceptedContactRequest = 3,
  JoinCommunityRequest = 4,
  MyRequestToJoinCommunityAccepted = 5,
  MyRequestToJoinCommunityRejected = 6,
  NewMessage = 7,
  NewMessageWithPersonalMention = 8,
  NewMessageWithGlobalMention = 9,
  IdentityVerificationRequest = 10,
  CommunityTokenPermissionCreated = 11,
  CommunityTokenPermissionUpdated = 12,
  CommunityTokenPermissionDeleted = 13,
  CommunityTokenPermissionCreationFailed = 14,
  CommunityTokenPermissionUpdateFailed = 15,
  CommunityTokenPermissionDeletionFailed = 16,
};

inline constexpr int kLastNotificationType = 16;

// Whether the number is one of the enumeration's values (0 to 16).
[[nodiscard]] constexpr bool isNotificationType(long long number) {
  return number >= 0 && number <= kLastNotificationType;
}

}  // namespace velkor::core
