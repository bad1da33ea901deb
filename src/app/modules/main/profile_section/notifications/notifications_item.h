/*
 * Defines the value record behind one row of the exemptions list, with its identity, its look and
 * its rules, and a function that builds it from single values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velkor::profile_section::notifications {

// The written-out values keep each number fixed if entries are reordered.
enum class NotificationsItemType : std::uint8_t { Community = 0, OneToOneChat = 1, GroupChat = 2 };

// One community or chat with its own notification rules.
struct NotificationsItem {
  std::string id;
  std::string name;
  std::string image;
  std::string color;
  // The sort key of the first fill, newest first; the module passes 0 for communities.
  std::int64_t joinedTimestamp = 0;
  NotificationsItemType itemType = NotificationsItemType::Community;
  bool muteAllMessages = false;
  std::string personalMentions;
  std::string globalMentions;
  std::string otherMessages;

  // Any rule other than the defaults (nothing muted, alerts for mentions,
  // nothing for other messages).
  [[nodiscard]] bool customized() const {
    // The rules are compared as exact strings. Unmuted with "SendAlerts", "SendAlerts" and
    // "TurnOff" gives false; "SendAlerts" for other messages gives true. A default-constructed
    // item has empty rules and so counts as customized.
    return muteAllMessages || personalMentions != "SendAlerts" || globalMentions != "SendAlerts" ||
           otherMessages != "TurnOff";
  }
};

[[nodiscard]] inline NotificationsItem initItem(std::string id, std::string name, std::string image,
                                                std::string color, std::int64_t joinedTimestamp,
                                                NotificationsItemType itemType,
                                                bool muteAllMessages, std::string personalMentions,
                                                std::string globalMentions,
                                                std::string otherMessages) {
  // Values are matched to members by position, so this order must follow the declaration; two
  // swapped strings would still compile.
  return {std::move(id),
          std::move(name),
          std::move(image),
          std::move(color),
          joinedTimestamp,
          itemType,
          muteAllMessages,
          std::move(personalMentions),
          std::move(globalMentions),
          std::move(otherMessages)};
}

}  // namespace velkor::profile_section::notifications
