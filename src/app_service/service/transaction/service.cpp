#include "app_service/service/transaction/service.h"

namespace velkor::transaction {

TransactionService::TransactionService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                       network::NetworkService& networkService,
                                       settings::SettingsService& settingsService,
                                       token::TokenService& tokenService)
    : events_(events),
      threadpool_(threadpool),
      networkService_(networkService),
      settingsService_(settingsService),
      tokenService_(tokenService) {}

void TransactionService::init() { initialised_ = true; }

void TransactionService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::transaction
