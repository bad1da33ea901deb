/*
 * Passes the communities page's three requests straight to the community service, with arguments
 * unchanged and unchecked.
 */
#include "app/modules/main/profile_section/communities/controller.h"

#include "app_service/service/community/service.h"

namespace velkor::profile_section {

// The service's text is returned as it is, so the caller tells success from failure by whether it
// is empty. The keys stay JSON text here; nothing parses them on the way.
std::string CommunitiesSettingsController::inviteUsersToCommunity(
    const std::string& communityID, const std::string& pubKeysJSON,
    const std::string& inviteMessage) {
  return communityService_.inviteUsersToCommunityById(communityID, pubKeysJSON, inviteMessage);
}

void CommunitiesSettingsController::leaveCommunity(const std::string& communityID) {
  communityService_.leaveCommunity(communityID);
}

void CommunitiesSettingsController::setCommunityMuted(const std::string& communityID, bool muted) {
  communityService_.setCommunityMuted(communityID, muted);
}

}  // namespace velkor::profile_section
