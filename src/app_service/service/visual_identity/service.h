#pragma once

#include <cstdint>
#include <string>

#include "app_service/service/visual_identity/dto/emoji_hash_dto.h"
#include "codecs/visual_identity/color_hash_dto.h"

// The visual identity of a chat key (emoji hash, colour hash, colour id) as
// the backend library computes it. Stateless functions: every call asks the
// library again, nothing is cached, and no failure leaves them: a failure is
// logged (without a topic) and gives the empty answer ([] or 0). Main thread.
namespace velkor::visual_identity {

[[nodiscard]] EmojiHashDto emojiHashOf(const std::string& publicKey);
// The emoji hash as JSON text for QML: ["a", "b"] (a blank after each comma).
[[nodiscard]] std::string getEmojiHashAsJson(const std::string& publicKey);

[[nodiscard]] ColorHashDto colorHashOf(const std::string& publicKey);
// ColorHashDto::toJson of colorHashOf: [{"segmentLength":1,"colorId":5}].
[[nodiscard]] std::string getColorHashAsJson(const std::string& publicKey);

[[nodiscard]] std::int64_t colorIdOf(const std::string& publicKey);

}  // namespace velkor::visual_identity
