#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "codecs/enums/content_type.h"
#include "codecs/message/parsed_text.h"

namespace velkor::chat {

// The newest message of a chat, as the chat record carries it ("lastMessage"),
// for the one line a chat list shows under the chat's name. Only what that
// line needs; an empty id means the chat has no message.
struct LastMessage {
  std::string id;
  std::string from;  // sender's public key
  common::ContentType contentType = common::ContentType::Unknown;
  std::int64_t timestamp = 0;
  std::string text;
  std::vector<message::ParsedText> parsedText;

  friend bool operator==(const LastMessage&, const LastMessage&) = default;
};

// Reads a message object; null or any other kind gives the empty record.
[[nodiscard]] LastMessage toLastMessage(const nlohmann::ordered_json& value);

}  // namespace velkor::chat
