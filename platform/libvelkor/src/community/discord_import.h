#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "json_util.h"

namespace velkor::standin {
class Backend;
}

// Imports of Discord exports into a community this profile just created:
// its categories and channels first, then the messages in chunks, each step
// reported as "community.discordCommunityImportProgress"; the end as
// "community.discordCommunityImportFinished". A fatal file error stops it,
// so does a cancel. Runs on a thread of its own, taking the backend lock per
// step.
namespace velkor::standin::community::discord {

// Messages stored per step; a cancel is seen between steps.
inline constexpr std::size_t kChunkSize = 100;

void startImport(const std::string& keyUid, const std::string& communityId,
                 const std::string& communityName, const std::vector<std::string>& files,
                 std::int64_t fromSeconds);
// False when no import of that community is running.
bool cancelImport(const std::string& communityId);

// The communities of the logged-in profile made from the server of
// `guildId` and still here, oldest first: [{"id", "name"}]. Backend lock held.
[[nodiscard]] Json importedFrom(Backend& b, const std::string& guildId);

}  // namespace velkor::standin::community::discord
