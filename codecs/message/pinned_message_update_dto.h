#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::message {

// A pin or unpin notice of the "messages.new" signal. Its keys differ from
// the other message records: "chat_id", "message_id", "from" (who pinned),
// "identicon".
struct PinnedMessageUpdateDto {
  std::string chatId;
  std::string messageId;
  std::string localChatId;
  std::string pinnedBy;
  std::string icon;
  std::string alias;
  std::int64_t clock = 0;
  bool pinned = false;           // false: unpinned
  std::int64_t contentType = 0;  // the plain number, not converted

  friend bool operator==(const PinnedMessageUpdateDto&, const PinnedMessageUpdateDto&) = default;
};

[[nodiscard]] PinnedMessageUpdateDto toPinnedMessageUpdateDto(const nlohmann::ordered_json& value);

}  // namespace velkor::message
