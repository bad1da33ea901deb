#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::message {

// A file attached to a message imported from a Discord archive.
struct DiscordMessageAttachment {
  std::string id;
  std::string fileUrl;  // key "url"
  std::string fileName;
  std::string localUrl;
  std::string contentType;  // the file's type as text

  friend bool operator==(const DiscordMessageAttachment&,
                         const DiscordMessageAttachment&) = default;
};

[[nodiscard]] DiscordMessageAttachment toDiscordMessageAttachment(
    const nlohmann::ordered_json& value);

}  // namespace velkor::message
