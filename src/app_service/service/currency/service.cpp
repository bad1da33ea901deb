#include "app_service/service/currency/service.h"

namespace velkor::currency {

CurrencyService::CurrencyService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                 token::TokenService& tokenService,
                                 settings::SettingsService& settingsService)
    : events_(events),
      threadpool_(threadpool),
      tokenService_(tokenService),
      settingsService_(settingsService) {}

void CurrencyService::init() { initialised_ = true; }

void CurrencyService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::currency
