/*
 * Reads the channels of a Discord import. `parseDiscordChannels` throws when the list's key is
 * missing, gives an empty list when its value is no array, and otherwise converts the elements in
 * order.
 */
#include "codecs/community/discord_channel_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

namespace {

using codecs::textField;

// "topic" fills `description`. "filePath" and "filePaths" are separate keys with separate members;
// neither is derived from the other, so a payload with one leaves the other empty.
constexpr codecs::LenientField<DiscordChannelDto> kFields[] = {
    {"id", textField<&DiscordChannelDto::id>},
    {"categoryId", textField<&DiscordChannelDto::categoryId>},
    {"name", textField<&DiscordChannelDto::name>},
    {"topic", textField<&DiscordChannelDto::description>},
    {"filePath", textField<&DiscordChannelDto::filePath>},
    {"filePaths", codecs::textListField<&DiscordChannelDto::filePaths>},
};

}  // namespace

DiscordChannelDto toDiscordChannelDto(const nlohmann::ordered_json& value) {
  DiscordChannelDto channel;
  codecs::readLenientFields<DiscordChannelDto>(value, kFields, channel);
  return channel;
}

std::vector<DiscordChannelDto> parseDiscordChannels(const nlohmann::ordered_json& payload) {
  const auto& channels = codecs::requireMember(payload, "discordChannels");
  std::vector<DiscordChannelDto> list;
  if (!channels.is_array()) return list;
  list.reserve(channels.size());
  for (const auto& channel : channels) list.push_back(toDiscordChannelDto(channel));
  return list;
}

}  // namespace velkor::community
