/*
 * Converts the emoji hash between the backend's JSON array and the list type, and writes the list
 * back as JSON text, with codecs::appendJsonString writing each element.
 */
#include "app_service/service/visual_identity/dto/emoji_hash_dto.h"

#include "codecs/json_text_writer.h"

namespace velkor::visual_identity {

EmojiHashDto toEmojiHashDto(const nlohmann::ordered_json& value) {
  EmojiHashDto hash;
  if (!value.is_array()) return hash;
  hash.reserve(value.size());
  for (const auto& element : value) {
    // A non-text element still takes a place, so positions match the array: ["a", 5, "b"] gives
    // "a", "", "b".
    hash.push_back(element.is_string() ? element.get<std::string>() : std::string());
  }
  return hash;
}

std::string toJsonText(const EmojiHashDto& emojiHash) {
  std::string out = "[";
  for (std::size_t i = 0; i < emojiHash.size(); ++i) {
    if (i > 0) out += ", ";
    codecs::appendJsonString(out, emojiHash[i]);
  }
  out += "]";
  return out;
}

}  // namespace velkor::visual_identity
