#pragma once

#include <string>

// The task procedures of the community service. Each runs on a worker, reads
// its argument text and answers the slot the argument names.
namespace velkor::community {

// {"tags", "communities", "settings", "myPendingRequestsToJoin"} (each a
// whole reply) and an empty "error"; {"error"} when a call fails.
void asyncLoadCommunitiesDataTask(const std::string& argText);
// {"response", "communityId", "error": ""}; a failed call answers
// {"error", "communityId", "ensName"}.
void asyncRequestToJoinCommunityTask(const std::string& argText);
// {"communityId", "requestId", "response", "error": ""}; a failed call
// answers {"error", "communityId", "requestId"}.
void asyncAcceptRequestToJoinCommunityTask(const std::string& argText);
// {"communityId", "response", "channelGroups", "error": ""}: the spectate
// reply and, when it holds a result, the community's channel group as the
// chat service reads it (else null). A failed call answers {"communityId",
// "error"}.
void asyncSpectateCommunityTask(const std::string& argText);
// {"files", "error"}: "" once the backend has read the files (its answer
// comes as a signal), else the failure in words.
void asyncExtractDiscordTask(const std::string& argText);

}  // namespace velkor::community
