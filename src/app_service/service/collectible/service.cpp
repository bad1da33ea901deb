#include "app_service/service/collectible/service.h"

namespace velkor::collectible {

CollectibleService::CollectibleService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                       network::NetworkService& networkService)
    : events_(events), threadpool_(threadpool), networkService_(networkService) {}

void CollectibleService::init() { initialised_ = true; }

void CollectibleService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::collectible
