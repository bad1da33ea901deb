#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::community {

// One error or warning of a Discord archive import.
struct DiscordImportError {
  std::int64_t code = 0;
  std::string message;

  friend bool operator==(const DiscordImportError&, const DiscordImportError&) = default;
};

[[nodiscard]] DiscordImportError toDiscordImportError(const nlohmann::ordered_json& value);

}  // namespace velkor::community
