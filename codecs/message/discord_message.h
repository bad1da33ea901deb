#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "codecs/message/discord_message_attachment.h"
#include "codecs/message/discord_message_author.h"

namespace velkor::message {

// A message imported from a Discord archive, as it stood there.
struct DiscordMessage {
  std::string id;
  std::string type;
  std::string timestamp;        // text, as Discord wrote it
  std::string timestampEdited;  // text, as Discord wrote it
  std::string content;
  DiscordMessageAuthor author;
  std::vector<DiscordMessageAttachment> attachments;

  friend bool operator==(const DiscordMessage&, const DiscordMessage&) = default;
};

[[nodiscard]] DiscordMessage toDiscordMessage(const nlohmann::ordered_json& value);

}  // namespace velkor::message
