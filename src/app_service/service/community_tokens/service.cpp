#include "app_service/service/community_tokens/service.h"

namespace velkor::community_tokens {

void CommunityTokensService::init() { initialised_ = true; }

void CommunityTokensService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::community_tokens
