#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "app_service/service/mondrel/dto/mondrel_flow_type.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::mondrel {

struct MondrelResponseArgs;

inline constexpr core::Event<MondrelResponseArgs> kMondrelResponse{"mondrelResponse"};

// The one owner of the conversation with the smart-card library: starts,
// resumes, cancels and re-runs card flows, keeps every parameter given to the
// current flow (so a re-run needs no new input), and publishes each library
// signal on the event bus as "mondrelResponse" with a MondrelResponseArgs.
// It does not interpret the responses; the startup and popup state machines
// do. Created, initialised and disposed by the app controller; the entry
// routes the library's signal callback to the slot "receiveMondrelSignal".
// GUI thread only; not shown to QML.
class MondrelService : public qml::Bridged<MondrelService> {
 public:
  static constexpr std::int64_t kReRunDelayMs = 3000;

  // `pairingsFilePath` is the process-wide smart-card pairings file
  // ("<data folder>/data/mondrel/pairings.json"). `reRunDelayMs` is the wait
  // of reRunCurrentFlowLater.
  [[nodiscard]] static std::shared_ptr<MondrelService> newService(
      core::EventEmitter& events, core::ThreadPool& threadpool, std::string pairingsFilePath,
      std::int64_t reRunDelayMs = kReRunDelayMs);

  MondrelService(core::EventEmitter& events, core::ThreadPool& threadpool,
                 std::string pairingsFilePath, std::int64_t reRunDelayMs = kReRunDelayMs);
  ~MondrelService() override;

  [[nodiscard]] static const qml::BridgedType<MondrelService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "mondrel-service"; }

  // Hands the pairings file to the library. Answers "" when the library took
  // it, else the error (a missing file is created by the library; a file it
  // cannot read, or an unreadable reply, is an error, logged here too).
  std::string init();
  // As init, but later: at the first flow started or resumed, or at
  // initIfDue, whichever comes first; at once when the library is loaded
  // already. Loading the library is a good part of a start, and a start
  // without a card account uses no card before the first screen is up.
  void deferInit();
  // The init deferInit put off, if it is still due.
  void initIfDue();
  // From now on no pending re-run restarts anything; releases the bridged
  // object. Also run by the destructor; a second call does nothing more.
  void dispose() noexcept;

  // ---- flow control --------------------------------------------------------
  void cancelCurrentFlow();
  // Cancels and restarts the current flow at once with every parameter it
  // was given; with no flow current it only cancels.
  void reRunCurrentFlow();
  // Cancels now and restarts the same flow after the re-run delay, unless by
  // then it was cancelled, another flow was started or the service is gone.
  void reRunCurrentFlowLater();
  [[nodiscard]] MondrelFlowType getCurrentFlow() const { return currentFlow_; }
  // A copy of the last relayed (response type, event).
  [[nodiscard]] std::pair<std::string, MondrelEvent> getLastReceivedMondrelData() const {
    return lastReceivedMondrelData_;
  }
  void cleanReceivedMondrelData();
  // Overwrites and drops what the card flows left here: the last event (it
  // may hold exported private keys) and the current flow's parameters (PIN,
  // PUK, seed phrase). After it a re-run of the current flow starts nothing.
  // For when the profile is stored and logged in, and at the end.
  void forgetFlowSecrets();

  // ---- starting flows --------------------------------------------------------
  void startGetAppInfoFlow(bool factoryReset);
  void startLoginFlow();
  void startLoginFlowAutomatically(const std::string& pin);
  void startLoadAccountFlow(std::int64_t seedPhraseLength, const std::string& seedPhrase,
                            const std::string& pin, const std::string& puk, bool factoryReset);
  void startRecoverAccountFlow(std::int64_t seedPhraseLength, const std::string& seedPhrase,
                               const std::string& puk, bool factoryReset);
  void startGetMetadataFlow(bool resolveAddress, bool exportMasterAddress, const std::string& pin);
  void startStoreMetadataFlow(const std::string& cardName, const std::string& pin,
                              const std::vector<std::string>& walletPaths);
  // Both forms refuse (log, start nothing, change nothing) a private export
  // at a path outside the EIP-1581 tree.
  void startExportPublicFlow(const std::vector<std::string>& paths, bool exportMasterAddress,
                             bool exportPrivateAddress, const std::string& pin);
  void startExportPublicFlow(const std::string& path, bool exportMasterAddress,
                             bool exportPrivateAddress, const std::string& pin);
  void startChangePinFlow();
  void startChangePukFlow();
  void startChangePairingFlow();

  // ---- input for the running flow (empty input is logged, nothing sent) ----
  void enterPin(const std::string& pin);
  void enterPuk(const std::string& puk);
  void storePin(const std::string& pin, const std::string& puk);
  void storePuk(const std::string& puk);
  void storePairingCode(const std::string& pairingCode);
  void storeSeedPhrase(std::int64_t seedPhraseLength, const std::string& seedPhrase);

  // ---- helpers -------------------------------------------------------------
  [[nodiscard]] static std::string generateRandomPUK();
  // The BIP-39 English word at each index, in order; an index outside the
  // list gives an empty word in its place (and an error line).
  [[nodiscard]] static std::vector<std::string> buildSeedPhrasesFromIndexes(
      const std::vector<std::int64_t>& seedPhraseIndexes);

  // ---- slots -------------------------------------------------------------
  void receiveMondrelSignal(const std::string& signal);
  void onTimeout(const std::string& response);

 private:
  using Json = nlohmann::ordered_json;

  // Sets the flow that a start operation begins; every pending delayed
  // re-run belongs to the flow before it and is dropped.
  void beginFlow(MondrelFlowType flow);
  void startFlow(Json payload);
  void resumeFlow(const Json& payload);
  void updateLocalPayloadForCurrentFlow(const Json& payload, bool cleanCurrent);
  void cancelLibraryFlow();
  void runTimer();

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  std::string pairingsFilePath_;
  std::int64_t reRunDelayMs_;
  bool closingApp_ = false;
  bool initDue_ = false;
  MondrelFlowType currentFlow_ = MondrelFlowType::NoFlow;
  std::pair<std::string, MondrelEvent> lastReceivedMondrelData_;
  std::optional<Json> setPayloadForCurrentFlow_;
  // Bumped by every start operation and every cancel from outside; a delayed
  // re-run fires only when the number it was scheduled under still holds.
  std::uint64_t flowGeneration_ = 0;
  // The generation of each timer on its way, oldest first (all timers wait
  // the same delay, so they answer in this order).
  std::deque<std::uint64_t> pendingReRuns_;
};

}  // namespace velkor::mondrel
