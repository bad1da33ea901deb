#pragma once

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::activity_center {
class ActivityCenterService;
}
namespace velkor::chat {
class ChatService;
}
namespace velkor::message {
class MessageService;
}

namespace velkor::community {

// Keeps the known communities. For now it is the least the app controller needs: built once
// with what it will work from, initialised after login and released at
// shutdown; the service proper replaces it. GUI thread only.
class CommunityService {
 public:
  CommunityService(core::EventEmitter& events, core::ThreadPool& threadpool,
                   chat::ChatService& chatService,
                   activity_center::ActivityCenterService& activityCenterService,
                   message::MessageService& messageService);
  CommunityService(const CommunityService&) = delete;
  CommunityService& operator=(const CommunityService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  chat::ChatService& chatService_;
  activity_center::ActivityCenterService& activityCenterService_;
  message::MessageService& messageService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::community
