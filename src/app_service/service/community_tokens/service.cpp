#include "app_service/service/community_tokens/service.h"

namespace velkor::community_tokens {

CommunityTokensService::CommunityTokensService(
    core::EventEmitter& events, core::ThreadPool& threadpool,
    transaction::TransactionService& transactionService, token::TokenService& tokenService,
    settings::SettingsService& settingsService,
    wallet_account::WalletAccountService& walletAccountService)
    : events_(events),
      threadpool_(threadpool),
      transactionService_(transactionService),
      tokenService_(tokenService),
      settingsService_(settingsService),
      walletAccountService_(walletAccountService) {}

void CommunityTokensService::init() { initialised_ = true; }

void CommunityTokensService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::community_tokens
