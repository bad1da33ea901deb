/*
 * Gates incoming links on login and turns them into bus events. Before userLoggedIn,
 * onUrlActivated just stores the raw text in the slot that also holds the start link, so a newer
 * link replaces it. Afterwards a link is cleaned, parsed, given its community id conversion and
 * emitted synchronously, so handlers have run by the time the slot returns.
 */
#include "app/core/custom_urls/urls_manager.h"

#include <optional>
#include <utility>

#include "app/core/custom_urls/deep_link.h"
#include "app/core/custom_urls/velkor_url_args.h"
#include "codecs/conversion.h"
#include "logging/cut_for_log.h"
#include "logging/logger.h"

namespace velkor::core {

namespace {

const logging::Logger kLog{"urls-manager"};

}  // namespace

UrlsManager::UrlsManager(EventEmitter& events, std::string protocolUriOnStart)
    : events_(events), protocolUriOnStart_(std::move(protocolUriOnStart)) {}

std::shared_ptr<UrlsManager> UrlsManager::create(EventEmitter& events, QbObject* urlSchemeEvent,
                                                 QbObject* singleInstance,
                                                 std::string protocolUriOnStart) {
  auto manager = qml::makeBridged<UrlsManager>(events, std::move(protocolUriOnStart));
  if (urlSchemeEvent != nullptr) {
    // Queued delivery runs the slot later from the event loop, not inside the sender's signal. Qt
    // matches these signatures as text, so the slot's must agree with the name and parameter
    // registered in bridgedType.
    qml::signalConnect(urlSchemeEvent, "urlActivated(QString)", manager->vptr(),
                       "onUrlActivated(QString)", qml::ConnectionType::Queued);
  }
  if (singleInstance != nullptr) {
    qml::signalConnect(singleInstance, "eventReceived(QString)", manager->vptr(),
                       "onUrlActivated(QString)", qml::ConnectionType::Queued);
  }
  return manager;
}

const qml::BridgedType<UrlsManager>& UrlsManager::bridgedType() {
  using B = qml::BridgedType<UrlsManager>;
  static const B type{
      "UrlsManager",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot(qml::SlotDefinition{"onUrlActivated",
                                   qml::QMetaType::Void,
                                   {qml::ParameterDefinition{"urlRaw", qml::QMetaType::QString}}},
               [](UrlsManager& manager, std::span<qml::QVariant> arguments) {
                 // Index 0 is the place of the return value, as in Qt's own slot calls, so the
                 // first parameter is at 1.
                 manager.onUrlActivated(arguments[1].stringVal());
               })},
      {}};
  return type;
}

void UrlsManager::onUrlActivated(const std::string& urlRaw) {
  if (!loggedIn_) {
    protocolUriOnStart_ = urlRaw;
    return;
  }
  const std::string link = cleanDeepLink(urlRaw);
  std::optional<VelkorUrlArgs> read = readDeepLink(link);
  if (!read) {
    // An unreadable link ends here with a log entry and no event; the text comes from outside, so
    // it is cut before logging.
    kLog.info("Unsupported deep link structure: ",
              {{"url", logging::cutForLog(link, logging::kMaxLoggedLinkText)}});
    return;
  }
  auto args = std::make_shared<VelkorUrlArgs>(std::move(*read));
  // The id is converted before the emit because handlers receive the payload as const.
  if (args->action == VelkorUrlAction::OpenCommunity) {
    args->communityId = prepareCommunityId(args->communityId);
  }
  events_.emit(kVelkorUrlRequested, std::move(args));
}

void UrlsManager::userLoggedIn() {
  // Must be set before the replay below, or onUrlActivated would store the held link again instead
  // of handling it.
  loggedIn_ = true;
  if (!protocolUriOnStart_.empty()) {
    // Taken out first: a handler may hand a new link in while this one runs.
    const std::string held = std::exchange(protocolUriOnStart_, std::string());
    onUrlActivated(held);
  }
}

std::string UrlsManager::convertExternalLinkToInternal(std::string_view link) {
  return webLinkToInternal(link);
}

std::string UrlsManager::prepareCommunityId(const std::string& communityId) const {
  // The second test matters because calling an empty std::function throws; without a conversion a
  // compressed id goes out as it came.
  if (common::isCompressedPubKey(communityId) && communityKeyCompression_) {
    return communityKeyCompression_(communityId);
  }
  return communityId;
}

}  // namespace velkor::core
