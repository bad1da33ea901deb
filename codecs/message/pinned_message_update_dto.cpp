/*
 * Reads a pin or unpin notice from JSON into a flat record, using one table that pairs each key
 * with its member.
 */
#include "codecs/message/pinned_message_update_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

using codecs::textField;

// The keys mix two styles, such as "chat_id" beside "localChatId", and "from" fills pinnedBy while
// "identicon" fills icon, so a key cannot be worked out from its member's name.
constexpr codecs::LenientField<PinnedMessageUpdateDto> kFields[] = {
    {"chat_id", textField<&PinnedMessageUpdateDto::chatId>},
    {"message_id", textField<&PinnedMessageUpdateDto::messageId>},
    {"localChatId", textField<&PinnedMessageUpdateDto::localChatId>},
    {"from", textField<&PinnedMessageUpdateDto::pinnedBy>},
    {"identicon", textField<&PinnedMessageUpdateDto::icon>},
    {"alias", textField<&PinnedMessageUpdateDto::alias>},
    {"clock", codecs::intField<&PinnedMessageUpdateDto::clock>},
    {"pinned", codecs::boolField<&PinnedMessageUpdateDto::pinned>},
    {"contentType", codecs::intField<&PinnedMessageUpdateDto::contentType>},
};

}  // namespace

PinnedMessageUpdateDto toPinnedMessageUpdateDto(const nlohmann::ordered_json& value) {
  PinnedMessageUpdateDto update;
  codecs::readLenientFields<PinnedMessageUpdateDto>(value, kFields, update);
  return update;
}

}  // namespace velkor::message
