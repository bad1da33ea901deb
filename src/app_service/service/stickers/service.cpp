#include "app_service/service/stickers/service.h"

namespace velkor::stickers {

StickersService::StickersService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                 settings::SettingsService& settingsService,
                                 wallet_account::WalletAccountService& walletAccountService,
                                 transaction::TransactionService& transactionService,
                                 network::NetworkService& networkService,
                                 chat::ChatService& chatService, token::TokenService& tokenService)
    : events_(events),
      threadpool_(threadpool),
      settingsService_(settingsService),
      walletAccountService_(walletAccountService),
      transactionService_(transactionService),
      networkService_(networkService),
      chatService_(chatService),
      tokenService_(tokenService) {}

void StickersService::init() { initialised_ = true; }

void StickersService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::stickers
