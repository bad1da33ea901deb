#include "app_service/service/community/service.h"

namespace velkor::community {

void CommunityService::init() { initialised_ = true; }

void CommunityService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::community
