#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace velkor::standin::community::discord
