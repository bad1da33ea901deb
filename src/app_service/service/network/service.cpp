#include "app_service/service/network/service.h"

namespace velkor::network {

void NetworkService::init() { initialised_ = true; }

void NetworkService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::network
