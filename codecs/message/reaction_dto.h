#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::message {

// One emoji reaction to a message.
struct ReactionDto {
  std::string id;
  std::int64_t clock = 0;
  std::string chatId;
  std::string localChatId;
  std::string from;  // the reacting user's public key
  std::string messageId;
  std::int64_t emojiId = 0;

  friend bool operator==(const ReactionDto&, const ReactionDto&) = default;
};

[[nodiscard]] ReactionDto toReactionDto(const nlohmann::ordered_json& value);

}  // namespace velkor::message
