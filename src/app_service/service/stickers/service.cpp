#include "app_service/service/stickers/service.h"

namespace velkor::stickers {

void StickersService::init() { initialised_ = true; }

void StickersService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::stickers
