#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/custom_urls/deep_link.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/qb.h"

namespace velkor::core {

struct VelkorUrlArgs;

inline constexpr Event<VelkorUrlArgs> kVelkorUrlRequested{"velkorUrlRequested"};

// The deep-link manager: turns "velkor-app://u/…", "…//c/…" and "…//cc/…"
// links into "velkorUrlRequested" events. Links come from the OS (the
// URL-scheme event object), from a second start of the program (the
// single-instance object), from the command line and from the main module.
// Until the user has logged in only the last link is held; it is handled at
// login. Created and owned by the core foundation; GUI thread only.
class UrlsManager : public qml::Bridged<UrlsManager> {
 public:
  // Turns a compressed chat key into community-key form. The app controller
  // sets the accounts layer's conversion through the backend library; until
  // then community ids pass unchanged.
  using CommunityKeyCompression = std::function<std::string(const std::string&)>;

  UrlsManager(EventEmitter& events, std::string protocolUriOnStart);

  // Creates the manager and connects (queued) the URL-scheme object's
  // "urlActivated(QString)" and the single-instance object's
  // "eventReceived(QString)" to "onUrlActivated(QString)". Null sources are
  // skipped.
  [[nodiscard]] static std::shared_ptr<UrlsManager> create(EventEmitter& events,
                                                           QbObject* urlSchemeEvent,
                                                           QbObject* singleInstance,
                                                           std::string protocolUriOnStart);

  [[nodiscard]] static const qml::BridgedType<UrlsManager>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "urls-manager"; }

  // The slot; also called directly by the main module.
  void onUrlActivated(const std::string& urlRaw);
  void userLoggedIn();

  [[nodiscard]] static std::string convertExternalLinkToInternal(std::string_view link);
  [[nodiscard]] std::string prepareCommunityId(const std::string& communityId) const;

  // Replaces the conversion (an empty one lets community ids pass unchanged).
  void setCommunityKeyCompression(CommunityKeyCompression compression) {
    communityKeyCompression_ = std::move(compression);
  }

  [[nodiscard]] bool loggedIn() const { return loggedIn_; }
  [[nodiscard]] const std::string& protocolUriOnStart() const { return protocolUriOnStart_; }

 private:
  EventEmitter& events_;
  std::string protocolUriOnStart_;
  bool loggedIn_ = false;
  CommunityKeyCompression communityKeyCompression_;
};

}  // namespace velkor::core
