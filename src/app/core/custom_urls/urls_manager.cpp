#include "app/core/custom_urls/urls_manager.h"

#include <array>
#include <utility>

#include "app/core/custom_urls/velkor_url_args.h"
#include "app/core/signals/remote_signals/signal_intake.h"
#include "codecs/conversion.h"
#include "logging/logger.h"

namespace velkor::core {

namespace {

const logging::Logger kLog{"urls-manager"};

constexpr std::string_view kUserPrefix = "velkor-app://u/";
constexpr std::string_view kCommunityPrefix = "velkor-app://c/";
constexpr std::string_view kChannelPrefix = "velkor-app://cc/";
// A link comes from outside and may be of any length; a log line shows its start.
constexpr std::size_t kMaxLoggedLinkText = 256;

// Links from the single-instance channel arrive with their line end; spaces
// never belong to a link.
std::string cleanLink(std::string_view raw) {
  std::string link;
  link.reserve(raw.size());
  for (const char c : raw) {
    if (c != ' ') link.push_back(c);
  }
  std::string withoutPairs;
  withoutPairs.reserve(link.size());
  for (std::size_t i = 0; i < link.size(); ++i) {
    if (link[i] == '\r' && i + 1 < link.size() && link[i + 1] == '\n') {
      ++i;
      continue;
    }
    withoutPairs.push_back(link[i]);
  }
  std::string cleaned;
  cleaned.reserve(withoutPairs.size());
  for (const char c : withoutPairs) {
    if (c != '\n') cleaned.push_back(c);
  }
  return cleaned;
}

}  // namespace

UrlsManager::UrlsManager(EventEmitter& events, std::string protocolUriOnStart)
    : events_(events), protocolUriOnStart_(std::move(protocolUriOnStart)) {}

std::shared_ptr<UrlsManager> UrlsManager::create(EventEmitter& events, QbObject* urlSchemeEvent,
                                                 QbObject* singleInstance,
                                                 std::string protocolUriOnStart) {
  auto manager = qml::makeBridged<UrlsManager>(events, std::move(protocolUriOnStart));
  if (urlSchemeEvent != nullptr) {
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
  auto args = std::make_shared<VelkorUrlArgs>();
  const std::string link = cleanLink(urlRaw);
  const std::string_view view = link;
  if (view.starts_with(kUserPrefix)) {
    args->action = VelkorUrlAction::DisplayUserProfile;
    args->userId = std::string(view.substr(kUserPrefix.size()));
  } else if (view.starts_with(kCommunityPrefix)) {
    args->action = VelkorUrlAction::OpenCommunity;
    args->communityId = prepareCommunityId(std::string(view.substr(kCommunityPrefix.size())));
  } else if (view.starts_with(kChannelPrefix)) {
    args->action = VelkorUrlAction::OpenCommunityChannel;
    args->chatId = std::string(view.substr(kChannelPrefix.size()));
  } else {
    kLog.info("Unsupported deep link structure: ", {{"url", cutForLog(link, kMaxLoggedLinkText)}});
    return;
  }
  events_.emit(kVelkorUrlRequested, std::move(args));
}

void UrlsManager::userLoggedIn() {
  loggedIn_ = true;
  if (!protocolUriOnStart_.empty()) {
    // Taken out first: a handler may hand a new link in while this one runs.
    const std::string held = std::exchange(protocolUriOnStart_, std::string());
    onUrlActivated(held);
  }
}

std::string UrlsManager::convertExternalLinkToInternal(std::string_view link) {
  const std::size_t at = link.find(kWebLinkDomain);
  if (at == std::string_view::npos) {
    return std::string(link);
  }
  return "velkor-app:/" + std::string(link.substr(at + kWebLinkDomain.size()));
}

std::string UrlsManager::prepareCommunityId(const std::string& communityId) const {
  if (common::isCompressedPubKey(communityId) && communityKeyCompression_) {
    return communityKeyCompression_(communityId);
  }
  return communityId;
}

}  // namespace velkor::core
