/*
 * Declares the record of a quoted message together with the function that fills it from JSON.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "codecs/enums/content_type.h"
#include "codecs/message/discord_message.h"
#include "codecs/message/parsed_text.h"

namespace velkor::message {

// The message a reply answers, as the reply quotes it.
struct QuotedMessage {
  std::string from;
  std::string text;
  std::vector<ParsedText> parsedText;
  // Stays Unknown until a content type is read.
  common::ContentType contentType = common::ContentType::Unknown;
  bool deleted = false;
  DiscordMessage discordMessage;

  // Compares member by member, going down through the whole parsedText tree.
  friend bool operator==(const QuotedMessage&, const QuotedMessage&) = default;
};

[[nodiscard]] QuotedMessage toQuotedMessage(const nlohmann::ordered_json& value);

}  // namespace velkor::message
