#include <algorithm>
#include <exception>

#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "backend/communities/communities.h"
#include "backend/communities/community_channels.h"

namespace velkor::community {

// Each mute operation also writes the accepted state into the stored record:
// otherwise a row rebuilt from the table before the backend publishes the
// community again would show the old state.

void CommunityService::setCommunityMuted(const std::string& communityId, bool muted) {
  try {
    (void)backend::communities::setCommunityMuted(communityId, muted);
    const auto it = communities_.find(communityId);
    if (it != communities_.end()) it->second.muted = muted;
    auto out = std::make_shared<CommunityMutedArgs>();
    out->communityId = communityId;
    out->muted = muted;
    events_.emit(kEventCommunityMuted, out);
  } catch (const std::exception& e) {
    kLog.error("Error setting community un/muted", {{"msg", e.what()}});
  }
}

void CommunityService::muteCategory(const std::string& communityId, const std::string& categoryId,
                                    std::int64_t interval) {
  try {
    (void)backend::communities::muteCategory(communityId, categoryId, interval);
    const auto it = communities_.find(communityId);
    if (it != communities_.end()) {
      auto& mutedIds = it->second.settings.categoriesMuted;
      if (std::find(mutedIds.begin(), mutedIds.end(), categoryId) == mutedIds.end()) {
        mutedIds.push_back(categoryId);
      }
    }
    auto out = std::make_shared<CommunityCategoryMuteArgs>();
    out->communityId = communityId;
    out->categoryId = categoryId;
    events_.emit(kEventCategoryMuted, out);
  } catch (const std::exception& e) {
    kLog.error("Error muting category", {{"msg", e.what()}});
  }
}

void CommunityService::unmuteCategory(const std::string& communityId,
                                      const std::string& categoryId) {
  try {
    (void)backend::communities::unmuteCategory(communityId, categoryId);
    const auto it = communities_.find(communityId);
    if (it != communities_.end()) std::erase(it->second.settings.categoriesMuted, categoryId);
    auto out = std::make_shared<CommunityCategoryMuteArgs>();
    out->communityId = communityId;
    out->categoryId = categoryId;
    events_.emit(kEventCategoryUnmuted, out);
  } catch (const std::exception& e) {
    kLog.error("Error unmuting category", {{"msg", e.what()}});
  }
}

}  // namespace velkor::community
