#include <exception>

#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "backend/communities/community_membership.h"

namespace velkor::community {

void CommunityService::removeUserFromCommunity(const std::string& communityId,
                                               const std::string& pubKey) {
  try {
    (void)backend::communities::removeUserFromCommunity(communityId, pubKey);
    auto out = std::make_shared<CommunityMemberArgs>();
    out->communityId = communityId;
    out->pubKey = pubKey;
    events_.emit(kEventCommunityMemberRemoved, out);
  } catch (const std::exception& e) {
    kLog.error("Error removing user from community", {{"msg", e.what()}});
  }
}

void CommunityService::banUserFromCommunity(const std::string& communityId,
                                            const std::string& pubKey) {
  try {
    (void)backend::communities::banUserFromCommunity(communityId, pubKey);
  } catch (const std::exception& e) {
    kLog.error("Error banning user from community", {{"msg", e.what()}});
  }
}

void CommunityService::unbanUserFromCommunity(const std::string& communityId,
                                              const std::string& pubKey) {
  try {
    (void)backend::communities::unbanUserFromCommunity(communityId, pubKey);
  } catch (const std::exception& e) {
    kLog.error("", {{"msg", e.what()}});
  }
}

}  // namespace velkor::community
