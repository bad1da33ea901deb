#pragma once

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::activity_center {
class ActivityCenterService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::settings {
class SettingsService;
}

namespace velkor::contacts {

// Keeps the table of every known user. For now it is the least the app controller needs: built once
// with what it will work from, initialised after login and released at
// shutdown; the service proper replaces it. GUI thread only.
class ContactsService {
 public:
  ContactsService(core::EventEmitter& events, core::ThreadPool& threadpool,
                  network::NetworkService& networkService,
                  settings::SettingsService& settingsService,
                  activity_center::ActivityCenterService& activityCenterService);
  ContactsService(const ContactsService&) = delete;
  ContactsService& operator=(const ContactsService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  network::NetworkService& networkService_;
  settings::SettingsService& settingsService_;
  activity_center::ActivityCenterService& activityCenterService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::contacts
