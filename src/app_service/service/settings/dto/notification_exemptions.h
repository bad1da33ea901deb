#pragma once

#include <string>

namespace velkor::settings {

// The delivery texts of the notification settings and exemptions.
inline constexpr const char* kSendAlerts = "SendAlerts";
inline constexpr const char* kDeliverQuietly = "DeliverQuietly";
inline constexpr const char* kTurnOff = "TurnOff";

// A chat's or community's own notification rules, overriding the profile's.
// The defaults stand for "no exemption"; the service checks none of the texts.
struct NotificationExemptions {
  bool muteAllMessages = false;
  std::string personalMentions = kSendAlerts;
  std::string globalMentions = kSendAlerts;
  std::string otherMessages = kTurnOff;

  friend bool operator==(const NotificationExemptions&, const NotificationExemptions&) = default;
};

}  // namespace velkor::settings
