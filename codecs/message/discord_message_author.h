#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::message {

// The author of a message imported from a Discord archive; a bot's own
// answers are marked as a bot's.
struct DiscordMessageAuthor {
  std::string id;
  std::string name;
  std::string nickname;
  std::string avatarUrl;
  std::string localUrl;
  bool isBot = false;

  friend bool operator==(const DiscordMessageAuthor&, const DiscordMessageAuthor&) = default;
};

[[nodiscard]] DiscordMessageAuthor toDiscordMessageAuthor(const nlohmann::ordered_json& value);

}  // namespace velkor::message
