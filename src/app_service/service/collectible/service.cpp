#include "app_service/service/collectible/service.h"

namespace velkor::collectible {

void CollectibleService::init() { initialised_ = true; }

void CollectibleService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::collectible
