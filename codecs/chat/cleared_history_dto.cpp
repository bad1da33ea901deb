/*
 * Reads the record of a cleared chat history by running a two-entry field table over a default
 * record, which supplies an empty chat id and time 0.
 */
#include "codecs/chat/cleared_history_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::chat {

namespace {

constexpr codecs::LenientField<ClearedHistoryDto> kFields[] = {
    {"chatId", codecs::textField<&ClearedHistoryDto::chatId>},
    {"clearedAt", codecs::intField<&ClearedHistoryDto::clearedAt>},
};

}  // namespace

ClearedHistoryDto toClearedHistoryDto(const nlohmann::ordered_json& value) {
  ClearedHistoryDto cleared;
  codecs::readLenientFields<ClearedHistoryDto>(value, kFields, cleared);
  return cleared;
}

}  // namespace velkor::chat
