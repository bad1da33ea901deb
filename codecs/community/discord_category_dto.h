#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace velkor::community {

// A category found in a Discord archive being imported.
struct DiscordCategoryDto {
  std::string id;
  std::string name;

  friend bool operator==(const DiscordCategoryDto&, const DiscordCategoryDto&) = default;
};

[[nodiscard]] DiscordCategoryDto toDiscordCategoryDto(const nlohmann::ordered_json& value);

// The payload's "discordCategories" array; empty when that member is no
// array. Throws codecs::JsonKeyError when the payload is no object or lacks
// the member.
[[nodiscard]] std::vector<DiscordCategoryDto> parseDiscordCategories(
    const nlohmann::ordered_json& payload);

}  // namespace velkor::community
