#pragma once

#include <string>

namespace velkor::community {

// Loads the community directory. Answers {"response", "error": ""}, or
// {"error"} when the call fails.
void asyncLoadCuratedCommunitiesTask(const std::string& argText);

}  // namespace velkor::community
