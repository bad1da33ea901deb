#pragma once

#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::about {

struct VersionFetchedArgs;

inline constexpr core::Event<VersionFetchedArgs> kEventVersionFetched{"versionFetched"};
// The running version, also shown in the start-up log line.
inline constexpr std::string_view kAppVersion = "0.13.3";
// The ENS name under which desktop releases are published.
inline constexpr std::string_view kReleaseName = "desktop.velkor.eth";

struct VersionFetchedArgs : core::Args {
  bool available = false;
  std::string version;
  std::string url;
};

// Answers the about page: the application's and the backend node's version,
// and whether a newer release exists (asked of the backend, which answers
// with the signal "update.available", announced as "versionFetched").
// Created by the app controller, initialised after login; GUI thread only.
class AboutService : public qml::Bridged<AboutService> {
 public:
  AboutService(core::EventEmitter& events, core::ThreadPool& threadpool);

  [[nodiscard]] static const qml::BridgedType<AboutService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "about-service"; }

  void init();
  [[nodiscard]] std::string getAppVersion() const { return std::string(kAppVersion); }
  [[nodiscard]] std::string getNodeVersion() const;
  // False when the request could not be sent: no "versionFetched" follows.
  bool checkForUpdates();

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
};

}  // namespace velkor::about
