#pragma once

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::activity_center {

// Keeps the activity centre's notifications. For now it is the least the app controller needs:
// built once with what it will work from, initialised after login and released at shutdown; the
// service proper replaces it. GUI thread only.
class ActivityCenterService {
 public:
  ActivityCenterService(core::EventEmitter& events, core::ThreadPool& threadpool);
  ActivityCenterService(const ActivityCenterService&) = delete;
  ActivityCenterService& operator=(const ActivityCenterService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::activity_center
