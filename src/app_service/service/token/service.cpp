#include "app_service/service/token/service.h"

namespace velkor::token {

void TokenService::init() { initialised_ = true; }

void TokenService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::token
