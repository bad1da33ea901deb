#include "app_service/service/ens/service.h"

namespace velkor::ens {

EnsService::EnsService(core::EventEmitter& events, core::ThreadPool& threadpool,
                       settings::SettingsService& settingsService,
                       wallet_account::WalletAccountService& walletAccountService,
                       transaction::TransactionService& transactionService,
                       network::NetworkService& networkService, token::TokenService& tokenService)
    : events_(events),
      threadpool_(threadpool),
      settingsService_(settingsService),
      walletAccountService_(walletAccountService),
      transactionService_(transactionService),
      networkService_(networkService),
      tokenService_(tokenService) {}

std::array<std::string, 3> EnsService::getResourceUrl(const std::string&) const { return {}; }

void EnsService::init() { initialised_ = true; }

void EnsService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::ens
