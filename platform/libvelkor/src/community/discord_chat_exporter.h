#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "community/discord_export.h"

// DiscordChatExporter's JSON, the export a person brings from Discord.
namespace velkor::standin::community::discord {

// Whether a parsed export file is in DiscordChatExporter's shape (it names
// its server first).
[[nodiscard]] bool isChatExporterDocument(const Json& doc);

// Reads the channel and its messages of such a document into `c`; `folder`
// is the export file's own folder, where the exporter keeps downloaded media.
void readChatExporterChannel(const Json& doc, const std::filesystem::path& folder, Channel& c);

// Seconds since 1970 of an ISO 8601 time such as "2023-01-02T10:20:30.123+01:00"
// or "…Z" (no offset: UTC); nullopt for any other text.
[[nodiscard]] std::optional<std::int64_t> isoSeconds(std::string_view text);

}  // namespace velkor::standin::community::discord
