#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/core/custom_urls/urls_manager.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app/core/signals/signals_manager.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "qml_bridge/qb.h"

namespace velkor::core {

// The core the application stands on: the event bus, the fleet
// configuration, the task pool, the signals manager and the deep-link
// manager, created in that order. The entry creates it before the GUI
// application and releases it after everything built on it is gone; the app
// controller hands its parts (not the aggregate) to the objects it builds.
// GUI thread only.
class VelkorFoundation {
 public:
  // Throws FleetConfigurationError when the fleets text cannot be read; then
  // neither the task pool nor the signals manager is created.
  explicit VelkorFoundation(std::string_view fleetsJson);
  ~VelkorFoundation();
  VelkorFoundation(const VelkorFoundation&) = delete;
  VelkorFoundation& operator=(const VelkorFoundation&) = delete;

  // Creates the deep-link manager, connected to the URL-scheme event object
  // and the single-instance object, holding the start link until login.
  void initUrlSchemeManager(QbObject* urlSchemeEvent, QbObject* singleInstance,
                            std::string startLink);

  // Once the user has logged in: a held deep link is handled now, and when
  // the login restored an account from a backup the backed-up-data signals
  // are let through from now on.
  void userLoggedIn(bool recoverAccount);

  // Tears the task pool down (waits for every queued and running task), then
  // releases the fleet configuration, the signals manager and the deep-link
  // manager, in this order. The event bus stays usable by whoever holds it.
  // Also run by the destructor; a second call does nothing.
  void release();

  [[nodiscard]] EventEmitter& events() const { return *events_; }
  [[nodiscard]] const std::shared_ptr<EventEmitter>& sharedEvents() const { return events_; }
  [[nodiscard]] const FleetConfiguration& fleetConfiguration() const {
    return *fleetConfiguration_;
  }
  [[nodiscard]] ThreadPool& threadpool() const { return *threadpool_; }
  [[nodiscard]] SignalsManager& signalsManager() const { return *signalsManager_; }
  // Null until initUrlSchemeManager has run.
  [[nodiscard]] UrlsManager* urlsManager() const { return urlsManager_.get(); }

 private:
  std::shared_ptr<EventEmitter> events_;
  std::unique_ptr<FleetConfiguration> fleetConfiguration_;
  std::unique_ptr<ThreadPool> threadpool_;
  std::shared_ptr<SignalsManager> signalsManager_;
  std::shared_ptr<UrlsManager> urlsManager_;
  bool released_ = false;
};

}  // namespace velkor::core
