#include "app_service/service/currency/service.h"

namespace velkor::currency {

void CurrencyService::init() { initialised_ = true; }

void CurrencyService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::currency
