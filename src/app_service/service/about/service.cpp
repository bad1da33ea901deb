/*
 * Asks the backend for its version and for newer releases, and passes update news on to the
 * application. The reply to an update request is dropped; the verdict arrives separately as a
 * signal, which init() repackages as kEventVersionFetched. Exceptions from either backend call are
 * logged and become an empty version or false.
 */
#include "app_service/service/about/service.h"

#include <exception>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "backend/about/about.h"
#include "logging/logger.h"

namespace velkor::about {

namespace {
const logging::Logger kLog{"about-service"};
}  // namespace

const qml::BridgedType<AboutService>& AboutService::bridgedType() {
  using B = qml::BridgedType<AboutService>;
  static const B type{"Service", qml::QObject::staticMetaObject(), {}, {}, {}};
  return type;
}

AboutService::AboutService(core::EventEmitter& events, core::ThreadPool& threadpool)
    : events_(events), threadpool_(threadpool) {}

void AboutService::init() {
  // Subscribing comes before the first request, so that its answer finds a listener. The handler
  // holds a bare this, so the service must outlive every delivery.
  events_.on(core::signalEvent<core::UpdateAvailableSignal>(core::SignalType::UpdateAvailable),
             [this](const core::UpdateAvailableSignal& signal) {
               auto fetched = std::make_shared<VersionFetchedArgs>();
               fetched->available = signal.available;
               fetched->version = signal.version;
               fetched->url = signal.url;
               events_.emit(kEventVersionFetched, fetched);
             });
  (void)checkForUpdates();
}

std::string AboutService::getNodeVersion() const {
  try {
    // A reply without a result becomes a JSON null, which fails the string test and gives an empty
    // version with no log entry.
    const auto result = backend::about::clientVersion().result.value_or(backend::Json());
    return result.is_string() ? result.get<std::string>() : std::string();
  } catch (const std::exception&) {
    kLog.error("Error getting Node version");
    return {};
  }
}

bool AboutService::checkForUpdates() {
  try {
    (void)backend::about::checkForUpdates(1, std::string(kReleaseName), std::string(kAppVersion));
    return true;
  } catch (const std::exception& e) {
    kLog.error("Error checking for updates", {{"msg", e.what()}});
    return false;
  }
}

}  // namespace velkor::about
