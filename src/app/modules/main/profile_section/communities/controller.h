#pragma once

#include <string>

namespace velkor::community {
class CommunityService;
}

namespace velkor::profile_section {

// The communities settings page's road to the community service: one call
// each, no state, no subscriptions.
class CommunitiesSettingsController {
 public:
  explicit CommunitiesSettingsController(community::CommunityService& communityService)
      : communityService_(communityService) {}

  // The empty text on success, otherwise "Error sharing community: " and why.
  [[nodiscard]] std::string inviteUsersToCommunity(const std::string& communityId,
                                                   const std::string& pubKeysJson,
                                                   const std::string& inviteMessage);
  void leaveCommunity(const std::string& communityId);
  void setCommunityMuted(const std::string& communityId, bool muted);

 private:
  community::CommunityService& communityService_;
};

}  // namespace velkor::profile_section
