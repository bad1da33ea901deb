#include "app_service/service/contacts/service.h"

namespace velkor::contacts {

ContactsService::ContactsService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                 network::NetworkService& networkService,
                                 settings::SettingsService& settingsService,
                                 activity_center::ActivityCenterService& activityCenterService)
    : events_(events),
      threadpool_(threadpool),
      networkService_(networkService),
      settingsService_(settingsService),
      activityCenterService_(activityCenterService) {}

void ContactsService::init() { initialised_ = true; }

void ContactsService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::contacts
