#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "codecs/community/discord_import_error.h"

namespace velkor::community {

// How far one task of a Discord archive import has come.
struct DiscordImportTaskProgress {
  std::string type;
  double progress = 0.0;  // shown only
  std::vector<DiscordImportError> errors;
  std::int64_t errorsCount = 0;
  std::int64_t warningsCount = 0;
  bool stopped = false;
  std::string state;

  friend bool operator==(const DiscordImportTaskProgress&,
                         const DiscordImportTaskProgress&) = default;
};

// Every member may be absent; an empty object gives an empty record.
[[nodiscard]] DiscordImportTaskProgress toDiscordImportTaskProgress(
    const nlohmann::ordered_json& value);

}  // namespace velkor::community
