#pragma once

#include <string>

// The permission checks of the community service. Each answers
// {"response", "communityId", ["chatId",] "error": ""}, or
// {"communityId", ["chatId",] "error"} when the backend call fails.
namespace velkor::community {

void asyncCheckPermissionsToJoinTask(const std::string& argText);
void asyncCheckChannelPermissionsTask(const std::string& argText);
void asyncCheckAllChannelsPermissionsTask(const std::string& argText);

}  // namespace velkor::community
