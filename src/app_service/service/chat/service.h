#pragma once

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::contacts {
class ContactsService;
}

namespace velkor::chat {

// Keeps the channel groups, chats and message pages. For now it is the least the app controller
// needs: built once with what it will work from, initialised after login and released at shutdown;
// the service proper replaces it. GUI thread only.
class ChatService {
 public:
  ChatService(core::EventEmitter& events, core::ThreadPool& threadpool,
              contacts::ContactsService& contactsService);
  ChatService(const ChatService&) = delete;
  ChatService& operator=(const ChatService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  contacts::ContactsService& contactsService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::chat
