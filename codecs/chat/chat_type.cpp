/*
 * Checks a backend chat number before casting it to ChatType.
 */
#include "codecs/chat/chat_type.h"

#include "codecs/lenient_fields.h"

namespace velkor::chat {

ChatType toChatType(std::int64_t number) {
  return static_cast<ChatType>(codecs::inRangeOrThrow(number, 0, 6));
}

}  // namespace velkor::chat
