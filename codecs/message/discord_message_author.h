#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::message {

// The author of a message imported from a Discord archive.
struct DiscordMessageAuthor {
  std::string id;
  std::string name;
  std::string nickname;
  std::string avatarUrl;
  std::string localUrl;

  friend bool operator==(const DiscordMessageAuthor&, const DiscordMessageAuthor&) = default;
};

[[nodiscard]] DiscordMessageAuthor toDiscordMessageAuthor(const nlohmann::ordered_json& value);

}  // namespace velkor::message
