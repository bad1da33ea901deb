#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "codecs/accounts/identity_image.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::general {

inline constexpr core::Event<core::NoPayload> kTimeoutSignal{"timeoutSignal"};

// The small operations around login and the profile that belong to no other
// service: password strength, identity images cut from a picture, a backup to
// the messaging network, the request for all historic messages, starting the
// messenger, logging out, and the countdown that tells the startup screens a
// wait has run out ("timeoutSignal"). Created, initialised and disposed by the
// app controller; a bridged object only so that its countdown ticks can
// answer it. GUI thread only; not shown to QML.
class GeneralService : public qml::Bridged<GeneralService> {
 public:
  static constexpr std::int64_t kTickMs = 1000;

  // `rootKeyStoreDir` is the process-wide "<data folder>/data/keystore".
  // `tickMs` is the length of one countdown tick.
  [[nodiscard]] static std::shared_ptr<GeneralService> newService(core::EventEmitter& events,
                                                                  core::ThreadPool& threadpool,
                                                                  std::string rootKeyStoreDir,
                                                                  std::int64_t tickMs = kTickMs);

  GeneralService(core::EventEmitter& events, core::ThreadPool& threadpool,
                 std::string rootKeyStoreDir, std::int64_t tickMs = kTickMs);
  ~GeneralService() override;

  [[nodiscard]] static const qml::BridgedType<GeneralService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "general-app-service"; }

  // Creates the root key-store folder (and its parents) when missing; throws
  // std::filesystem::filesystem_error when it cannot.
  void init();
  // Both throw backend::RpcException when the backend call fails.
  void startMessenger();
  void logout();

  // The backend's strength score of the password, judged against the user
  // name; 0 when there is none.
  [[nodiscard]] std::int64_t getPasswordStrengthScore(const std::string& password,
                                                      const std::string& userName);
  // The identity images made from the picture file, cropped to the rectangle
  // from (aX, aY) to (bX, bY); empty (or the ones read before a failure).
  [[nodiscard]] std::vector<accounts::IdentityImage> generateImages(
      const std::string& image, std::int64_t aX, std::int64_t aY, std::int64_t bX, std::int64_t bY);
  // The backend's answer to a backup request; 0 on failure.
  [[nodiscard]] std::int64_t backupData();
  void fetchZuvoMessages();

  // Starts a countdown of ceil(t / tick) ticks (at least one) that ends with
  // "timeoutSignal". A countdown started while another runs replaces it: only
  // the newer one ends with the event.
  void runTimer(std::int64_t timeoutInMilliseconds);

  // The slot each tick answers.
  void onTimeout(const std::string& response);

  // Releases the bridged object; ticks still on their way are dropped.
  void dispose() noexcept;

 private:
  void startTick();

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  std::string rootKeyStoreDir_;
  std::int64_t tickMs_;
  std::int64_t timeoutInMilliseconds_ = 0;
  // Bumped by every runTimer; each tick on its way remembers the countdown it
  // belongs to (ticks answer in the order they were started).
  std::uint64_t countdown_ = 0;
  std::deque<std::uint64_t> pendingTicks_;
};

}  // namespace velkor::general
