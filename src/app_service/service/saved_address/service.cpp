#include "app_service/service/saved_address/service.h"

namespace velkor::saved_address {

SavedAddressService::SavedAddressService(core::EventEmitter& events,
                                         network::NetworkService& networkService,
                                         settings::SettingsService& settingsService)
    : events_(events), networkService_(networkService), settingsService_(settingsService) {}

void SavedAddressService::init() { initialised_ = true; }

void SavedAddressService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::saved_address
