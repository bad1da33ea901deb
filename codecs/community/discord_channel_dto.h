#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace velkor::community {

// A channel found in a Discord archive being imported.
struct DiscordChannelDto {
  std::string id;
  std::string categoryId;
  std::string name;
  std::string description;  // key "topic"
  std::string filePath;
  // Every file the channel came in, `filePath` first; empty from a backend
  // that names one file only.
  std::vector<std::string> filePaths;

  friend bool operator==(const DiscordChannelDto&, const DiscordChannelDto&) = default;
};

[[nodiscard]] DiscordChannelDto toDiscordChannelDto(const nlohmann::ordered_json& value);

// The payload's "discordChannels" array; empty when that member is no array.
// Throws codecs::JsonKeyError when the payload is no object or lacks the
// member.
[[nodiscard]] std::vector<DiscordChannelDto> parseDiscordChannels(
    const nlohmann::ordered_json& payload);

}  // namespace velkor::community
