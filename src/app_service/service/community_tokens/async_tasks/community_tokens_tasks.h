#pragma once

#include <string>

// The community token service's task procedures. Each decodes its argument
// and answers the slot it names with JSON text.
namespace velkor::community_tokens {

void fetchCollectibleOwnersTask(const std::string& argText);
void asyncGetMintFeesTask(const std::string& argText);
void asyncGetDeployFeesTask(const std::string& argText);
void asyncGetRemoteBurnFeesTask(const std::string& argText);
void asyncGetBurnFeesTask(const std::string& argText);

}  // namespace velkor::community_tokens
