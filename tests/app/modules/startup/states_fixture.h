#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app/core/support/log_capture.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state.h"
#include "app/modules/startup/io_interface.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/devices/service.h"
#include "app_service/service/general/service.h"
#include "app_service/service/keychain/service.h"
#include "app_service/service/mondrel/service.h"
#include "app_service/service/profile/service.h"
#include "app_service/service/settings/service.h"
#include "constants/process_values.h"
#include "support/test_paths.h"

// The startup controller over the real services and the backend and card
// stand-ins, with a recording startup module in front of it: the states and
// the controller are driven directly, one action or card response at a time.
// Card signals are not routed to the service, so only the responses a test
// hands in reach the states.
// Walk tables name only the fields a row needs; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace velkor::startup::test {

inline constexpr const char* kPin = "902718";
inline constexpr const char* kPuk = "123456789012";
inline constexpr const char* kPassword = "very secret password";
inline constexpr const char* kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

// Stands in for the startup module: records what the controller asks of it
// (no secrets) and keeps the card data and remaining attempts like the view.
class RecordingStartup : public StartupInterface {
 public:
  std::vector<std::string> calls;
  std::string mondrelData;
  std::int64_t remainingAttempts = -1;
  std::vector<std::string> loginErrors;
  std::vector<std::pair<std::string, StartupErrorType>> startupErrors;
  std::vector<std::string> nodeLogins;
  std::vector<std::string> keychainSecrets;
  std::vector<std::pair<std::string, mondrel::MondrelEvent>> cardResponses;
  std::vector<bool> popupTerminations;
  std::vector<std::pair<std::string, std::string>> uidPairs;

  [[nodiscard]] bool called(const std::string& name) const;
  void reset();

  void moveToLoadingAppState() override { calls.push_back("moveToLoadingAppState"); }
  void emitLogOut() override { calls.push_back("emitLogOut"); }
  void emitStartupError(const std::string& error, StartupErrorType type) override {
    calls.push_back("emitStartupError");
    startupErrors.emplace_back(error, type);
  }
  void importAccountSuccess() override { calls.push_back("importAccountSuccess"); }
  void onNodeLogin(const std::string& error) override {
    calls.push_back("onNodeLogin");
    nodeLogins.push_back(error);
  }
  void emitAccountLoginError(const std::string& error) override {
    calls.push_back("emitAccountLoginError");
    loginErrors.push_back(error);
  }
  void emitObtainingPasswordError(const std::string&, const std::string&) override {
    calls.push_back("emitObtainingPasswordError");
  }
  void emitObtainingPasswordSuccess(const std::string& password) override {
    calls.push_back("emitObtainingPasswordSuccess");
    keychainSecrets.push_back(password);
  }
  void onMondrelResponse(const std::string& flowType, const mondrel::MondrelEvent& event) override {
    cardResponses.emplace_back(flowType, event);
  }
  void onSharedMondreModuleFlowTerminated(bool lastStep) override {
    popupTerminations.push_back(lastStep);
  }
  void onDisplayMondrelSharedModuleFlow() override {
    calls.push_back("onDisplayMondrelSharedModuleFlow");
  }
  [[nodiscard]] std::string getMondrelData() override { return mondrelData; }
  void setMondrelData(const std::string& value) override { mondrelData = value; }
  void setRemainingAttempts(std::int64_t value) override { remainingAttempts = value; }
  void runFactoryResetPopup() override { calls.push_back("runFactoryResetPopup"); }
  void storeDefaultKeyPairForNewMondrelUser() override {
    calls.push_back("storeDefaultKeyPairForNewMondrelUser");
  }
  void syncMondrelBasedOnAppWalletStateAfterLogin() override {
    calls.push_back("syncMondrelBasedOnAppWalletStateAfterLogin");
  }
  void addToMondrelUidPairsToCheckForAChangeAfterLogin(const std::string& oldUid,
                                                       const std::string& newUid) override {
    uidPairs.emplace_back(oldUid, newUid);
  }
  void removeAllMondrelUidPairsForCheckingForAChangeAfterLogin() override {
    calls.push_back("removeAllMondrelUidPairs");
  }
  void finishAppLoading() override { calls.push_back("finishAppLoading"); }
  void checkFetchingDuduveAndProceedWithAppLoading() override {
    calls.push_back("checkFetchingDuduveAndProceedWithAppLoading");
  }
  void startAppAfterDelay() override { calls.push_back("startAppAfterDelay"); }
  void onLocalPairingDuduveUpdate(const devices::LocalPairingDuduve&) override {
    calls.push_back("onLocalPairingDuduveUpdate");
  }
  void onReencryptionProcessStarted() override { calls.push_back("onReencryptionProcessStarted"); }
  void onReencryptionProcessFinished() override {
    calls.push_back("onReencryptionProcessFinished");
  }
  void onFetchingFromZuvoMessageReceived(std::uint64_t, const std::string& section, std::int64_t,
                                         std::int64_t) override {
    calls.push_back("fetched:" + section);
  }
};

enum class Action : std::uint8_t { Back, Primary, Secondary, Tertiary, Quaternary, Quinary };

// A card event with the fields the screens read.
struct Card {
  std::string error;
  std::string keyUid;
  std::int64_t pinRetries = 3;
  std::int64_t pukRetries = 5;
  std::string instanceUID;
  std::vector<std::int64_t> seedPhraseIndexes = {};
  [[nodiscard]] mondrel::MondrelEvent event() const;
};

// One row of a walk: from the current state of a chain, one action or one
// card response, and what must follow.
struct Walk {
  const char* name;
  StartupFlowType flow;
  std::vector<StartupStateType> chain;  // oldest first; the last is current
  std::optional<Action> action;         // else the card response below
  std::string responseType = {};
  Card card = {};
  StartupStateType expectState = StartupStateType::NoState;  // NoState: the screen stays
  StartupFlowType expectFlow = StartupFlowType::General;
  StartupStateType expectBack = StartupStateType::NoState;  // NoState: no back state
  std::vector<std::string> expectCalls = {};
  std::function<void(StartupController&, RecordingStartup&)> setup = {};
  std::function<void(StartupController&, RecordingStartup&, const StatePtr&)> check = {};
};

class StartupStatesTest : public ::testing::Test {
 protected:
  // What the startup module does for a button: the command, then the next
  // state of the same state (for back: its back state). None keeps `state`.
  StatePtr act(const StatePtr& state, Action action);
  // What the module does for a card response.
  StatePtr respond(const StatePtr& state, const std::string& responseType, const Card& card);

  void SetUp() override;
  void TearDown() override;

  // Runs the walks, each from a fresh chain and fresh recorded calls.
  void runWalks(const std::vector<Walk>& walks);

  // A back chain built oldest first, all in `flow`; gives the newest state.
  [[nodiscard]] StatePtr chain(StartupFlowType flow, std::initializer_list<StartupStateType> types);
  // A password profile made from the generated key set; gives its key uid.
  std::string createPasswordProfile(const std::string& displayName);

  velkor::test::TempDir dir_{"startup-states-test"};
  velkor::test::LogCapture logs_;
  constants::ProcessValues savedValues_;
  core::EventEmitter events_;
  std::unique_ptr<core::ThreadPool> pool_;
  std::unique_ptr<core::FleetConfiguration> fleets_;
  std::shared_ptr<accounts::AccountsService> accounts_;
  std::shared_ptr<mondrel::MondrelService> mondrel_;
  std::shared_ptr<general::GeneralService> general_;
  std::shared_ptr<keychain::KeychainService> keychain_;
  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<profile::ProfileService> profile_;
  std::shared_ptr<devices::DevicesService> devices_;
  RecordingStartup startup_;
  std::shared_ptr<StartupController> controller_;
};

}  // namespace velkor::startup::test
