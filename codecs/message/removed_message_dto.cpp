/*
 * Reads the notice of a removed message from JSON.
 */
#include "codecs/message/removed_message_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

// Both ids are read as text, and neither is checked here for being empty.
constexpr codecs::LenientField<RemovedMessageDto> kFields[] = {
    {"chatId", codecs::textField<&RemovedMessageDto::chatId>},
    {"messageId", codecs::textField<&RemovedMessageDto::messageId>},
};

}  // namespace

RemovedMessageDto toRemovedMessageDto(const nlohmann::ordered_json& value) {
  RemovedMessageDto removed;
  codecs::readLenientFields<RemovedMessageDto>(value, kFields, removed);
  return removed;
}

}  // namespace velkor::message
