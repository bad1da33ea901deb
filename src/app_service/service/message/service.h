#pragma once

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::chat {
class ChatService;
}
namespace velkor::contacts {
class ContactsService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::token {
class TokenService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::message {

// Keeps the message operations. For now it is the least the app controller needs: built once
// with what it will work from, initialised after login and released at
// shutdown; the service proper replaces it. GUI thread only.
class MessageService {
 public:
  MessageService(core::EventEmitter& events, core::ThreadPool& threadpool,
                 chat::ChatService& chatService, contacts::ContactsService& contactsService,
                 token::TokenService& tokenService,
                 wallet_account::WalletAccountService& walletAccountService,
                 network::NetworkService& networkService);
  MessageService(const MessageService&) = delete;
  MessageService& operator=(const MessageService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  chat::ChatService& chatService_;
  contacts::ContactsService& contactsService_;
  token::TokenService& tokenService_;
  wallet_account::WalletAccountService& walletAccountService_;
  network::NetworkService& networkService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::message
