#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velkor::visual_identity {

// The emoji hash of a chat key: one emoji text per element, in the backend's
// order. A plain value; the empty list stands for "no emoji hash".
using EmojiHashDto = std::vector<std::string>;

// An array gives the text of each element (a non-text element gives ""); any
// other value gives the empty list. Never fails.
[[nodiscard]] EmojiHashDto toEmojiHashDto(const nlohmann::ordered_json& value);

// "[" + the elements as JSON strings joined by ", " + "]".
[[nodiscard]] std::string toJsonText(const EmojiHashDto& emojiHash);

}  // namespace velkor::visual_identity
