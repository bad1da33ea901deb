/*
 * Reads one emoji reaction from JSON through a table of text and integer fields.
 */
#include "codecs/message/reaction_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

using codecs::intField;
using codecs::textField;

// The emoji is kept as the plain number, and both chat ids are kept side by side, with neither
// replacing the other.
constexpr codecs::LenientField<ReactionDto> kFields[] = {
    {"id", textField<&ReactionDto::id>},
    {"clock", intField<&ReactionDto::clock>},
    {"chatId", textField<&ReactionDto::chatId>},
    {"localChatId", textField<&ReactionDto::localChatId>},
    {"from", textField<&ReactionDto::from>},
    {"messageId", textField<&ReactionDto::messageId>},
    {"emojiId", intField<&ReactionDto::emojiId>},
};

}  // namespace

ReactionDto toReactionDto(const nlohmann::ordered_json& value) {
  ReactionDto reaction;
  codecs::readLenientFields<ReactionDto>(value, kFields, reaction);
  return reaction;
}

}  // namespace velkor::message
