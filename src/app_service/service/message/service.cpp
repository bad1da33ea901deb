#include "app_service/service/message/service.h"

namespace velkor::message {

MessageService::MessageService(core::EventEmitter& events, core::ThreadPool& threadpool,
                               chat::ChatService& chatService,
                               contacts::ContactsService& contactsService,
                               token::TokenService& tokenService,
                               wallet_account::WalletAccountService& walletAccountService,
                               network::NetworkService& networkService)
    : events_(events),
      threadpool_(threadpool),
      chatService_(chatService),
      contactsService_(contactsService),
      tokenService_(tokenService),
      walletAccountService_(walletAccountService),
      networkService_(networkService) {}

void MessageService::init() { initialised_ = true; }

void MessageService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::message
