/*
 * Turns notification details into JSON text and back, so that a click on an OS notification can be
 * traced to its target. Writing goes through toJsonNode to toIdentifier; reading starts in
 * notificationDetailsFromIdentifier, which guards the parse, and ends in toNotificationDetails,
 * which checks the shape. Input that cannot be used comes back as default details, which isEmpty
 * recognises by their type.
 */
#include "app/core/notifications/notification_details.h"

#include <array>
#include <string_view>

#include "app/core/common/json_depth.h"

namespace velkor::core {

namespace {

using Json = nlohmann::ordered_json;

// Must match the keys toJsonNode writes: one listed here but not written there would make every
// identifier read back as empty.
constexpr std::array<std::string_view, 9> kKeys = {
    "notificationType", "sectionId",  "isCommunitySection", "sectionActive", "chatId",
    "chatActive",       "isOneToOne", "isGroupChat",        "messageId",
};

std::string textOr(const Json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

bool flagOr(const Json& value) { return value.is_boolean() && value.get<bool>(); }

}  // namespace

Json toJsonNode(const NotificationDetails& details) {
  Json node = Json::object();
  node["notificationType"] = static_cast<int>(details.notificationType);
  node["sectionId"] = details.sectionId;
  node["isCommunitySection"] = details.isCommunitySection;
  node["sectionActive"] = details.sectionActive;
  node["chatId"] = details.chatId;
  node["chatActive"] = details.chatActive;
  node["isOneToOne"] = details.isOneToOne;
  node["isGroupChat"] = details.isGroupChat;
  node["messageId"] = details.messageId;
  return node;
}

std::string toIdentifier(const NotificationDetails& details) {
  // Indent -1 gives a single line; the replace handler substitutes U+FFFD for invalid UTF-8, where
  // the default handler would throw.
  return toJsonNode(details).dump(-1, ' ', false, Json::error_handler_t::replace);
}

NotificationDetails toNotificationDetails(const Json& value) {
  if (!value.is_object()) {
    return {};
  }
  // Checked up front so that no at() call below can throw for a missing key.
  for (const std::string_view key : kKeys) {
    if (value.find(key) == value.end()) {
      return {};
    }
  }
  NotificationDetails details;
  details.sectionId = textOr(value.at("sectionId"));
  details.isCommunitySection = flagOr(value.at("isCommunitySection"));
  details.sectionActive = flagOr(value.at("sectionActive"));
  details.chatId = textOr(value.at("chatId"));
  details.chatActive = flagOr(value.at("chatActive"));
  details.isOneToOne = flagOr(value.at("isOneToOne"));
  details.isGroupChat = flagOr(value.at("isGroupChat"));
  details.messageId = textOr(value.at("messageId"));

  const Json& type = value.at("notificationType");
  // A type that is not an integer, such as "3" or 3.0, skips this block: the type stays
  // UnknownNotification but the other fields are kept.
  if (type.is_number_integer()) {
    // Compared while still unsigned, before the conversion to signed: with 16 as the last type, 17
    // becomes -1 and is refused, while 5 goes through unchanged.
    const bool huge = type.is_number_unsigned() &&
                      type.get<std::uint64_t>() > static_cast<std::uint64_t>(kLastNotificationType);
    const long long number = huge ? -1 : static_cast<long long>(type.get<std::int64_t>());
    if (!isNotificationType(number)) {
      // Never written by this system: take the user nowhere.
      return {};
    }
    details.notificationType = static_cast<NotificationType>(number);
  }
  return details;
}

NotificationDetails notificationDetailsFromIdentifier(const std::string& identifier) {
  if (exceedsJsonNesting(identifier)) {
    return {};
  }
  // With exceptions turned off, a syntax error yields a discarded value, tested next.
  const Json value = Json::parse(identifier, nullptr, false);
  if (value.is_discarded()) {
    return {};
  }
  return toNotificationDetails(value);
}

bool isEmpty(const NotificationDetails& details) {
  return details.notificationType == NotificationType::UnknownNotification;
}

}  // namespace velkor::core
