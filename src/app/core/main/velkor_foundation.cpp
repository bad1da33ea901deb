/*
 * Builds the core objects in member declaration order, which puts the bus before the signals
 * manager that takes it, and shuts them down through one guarded release.
 */
#include "app/core/main/velkor_foundation.h"

#include <utility>

namespace velkor::core {

VelkorFoundation::VelkorFoundation(std::string_view fleetsJson)
    : events_(std::make_shared<EventEmitter>()),
      fleetConfiguration_(std::make_unique<FleetConfiguration>(fleetsJson)),
      threadpool_(std::make_unique<ThreadPool>()),
      signalsManager_(qml::makeBridged<SignalsManager>(*events_)) {}

VelkorFoundation::~VelkorFoundation() { release(); }

void VelkorFoundation::initUrlSchemeManager(QbObject* urlSchemeEvent, QbObject* singleInstance,
                                            std::string startLink) {
  urlsManager_ =
      UrlsManager::create(*events_, urlSchemeEvent, singleInstance, std::move(startLink));
}

void VelkorFoundation::userLoggedIn(bool recoverAccount) {
  if (urlsManager_ != nullptr) {
    urlsManager_->userLoggedIn();
  }
  if (recoverAccount) {
    signalsManager_->doHandlingForDataComingFromZuvoBackup();
  }
}

void VelkorFoundation::release() {
  if (released_) {
    return;
  }
  released_ = true;
  // Teardown waits for the tasks, so it comes before anything they might still use is released.
  threadpool_->teardown();
  // From here on fleetConfiguration() would dereference null, so it must not be called after
  // release.
  fleetConfiguration_.reset();
  signalsManager_->dispose();
  if (urlsManager_ != nullptr) {
    urlsManager_->dispose();
  }
}

}  // namespace velkor::core
