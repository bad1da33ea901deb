#include "app_service/service/network/service.h"

namespace velkor::network {

NetworkService::NetworkService(core::EventEmitter& events,
                               settings::SettingsService& settingsService)
    : events_(events), settingsService_(settingsService) {}

void NetworkService::init() { initialised_ = true; }

void NetworkService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::network
