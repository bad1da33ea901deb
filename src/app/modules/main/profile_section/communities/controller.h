#pragma once

#include <string>

#include "app/modules/main/profile_section/communities/io_interface.h"

namespace velkor::community {
class CommunityService;
}

namespace velkor::profile_section {

// The communities settings page's road to the community service: one call
// each, no state, no subscriptions.
class CommunitiesSettingsController {
 public:
  CommunitiesSettingsController(CommunitiesSettingsInterface& delegate,
                                community::CommunityService& communityService)
      : delegate_(delegate), communityService_(communityService) {}

  // The empty text on success, otherwise "Error sharing community: " and why.
  [[nodiscard]] std::string inviteUsersToCommunity(const std::string& communityID,
                                                   const std::string& pubKeysJSON,
                                                   const std::string& inviteMessage);
  void leaveCommunity(const std::string& communityID);
  void setCommunityMuted(const std::string& communityID, bool muted);

 private:
  CommunitiesSettingsInterface& delegate_;
  community::CommunityService& communityService_;
};

}  // namespace velkor::profile_section
