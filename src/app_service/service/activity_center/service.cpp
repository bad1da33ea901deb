#include "app_service/service/activity_center/service.h"

namespace velkor::activity_center {

void ActivityCenterService::init() { initialised_ = true; }

void ActivityCenterService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::activity_center
