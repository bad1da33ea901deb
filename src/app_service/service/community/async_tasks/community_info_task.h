#pragma once

#include <string>

namespace velkor::community {

// Asks the network for a community's description. Answers {"communityId",
// "importing", "response", "error": ""}, or {"communityId", "importing",
// "error"} when the call fails.
void asyncRequestCommunityInfoTask(const std::string& argText);

}  // namespace velkor::community
