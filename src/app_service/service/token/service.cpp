#include "app_service/service/token/service.h"

namespace velkor::token {

TokenService::TokenService(core::EventEmitter& events, core::ThreadPool& threadpool,
                           network::NetworkService& networkService)
    : events_(events), threadpool_(threadpool), networkService_(networkService) {}

void TokenService::init() { initialised_ = true; }

void TokenService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::token
