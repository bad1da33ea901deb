/*
 * Reads one pinned-message entry from JSON through a key table, handing the nested message to
 * toMessageDto.
 */
#include "codecs/message/pinned_message_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

// A member added to the record stays at its default until it has a row here.
constexpr codecs::LenientField<PinnedMessageDto> kFields[] = {
    {"pinnedAt", codecs::intField<&PinnedMessageDto::pinnedAt>},
    {"pinnedBy", codecs::textField<&PinnedMessageDto::pinnedBy>},
    {"message", codecs::recordField<&PinnedMessageDto::message, &toMessageDto>},
};

}  // namespace

PinnedMessageDto toPinnedMessageDto(const nlohmann::ordered_json& value) {
  PinnedMessageDto pinned;
  codecs::readLenientFields<PinnedMessageDto>(value, kFields, pinned);
  return pinned;
}

}  // namespace velkor::message
