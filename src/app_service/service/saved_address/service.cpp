#include "app_service/service/saved_address/service.h"

namespace velkor::saved_address {

void SavedAddressService::init() { initialised_ = true; }

void SavedAddressService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::saved_address
