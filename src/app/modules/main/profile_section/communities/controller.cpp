#include "app/modules/main/profile_section/communities/controller.h"

#include "app_service/service/community/service.h"

namespace velkor::profile_section {

std::string CommunitiesSettingsController::inviteUsersToCommunity(
    const std::string& communityId, const std::string& pubKeysJson,
    const std::string& inviteMessage) {
  return communityService_.inviteUsersToCommunityById(communityId, pubKeysJson, inviteMessage);
}

void CommunitiesSettingsController::leaveCommunity(const std::string& communityId) {
  communityService_.leaveCommunity(communityId);
}

void CommunitiesSettingsController::setCommunityMuted(const std::string& communityId, bool muted) {
  communityService_.setCommunityMuted(communityId, muted);
}

}  // namespace velkor::profile_section
