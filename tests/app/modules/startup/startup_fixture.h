#pragma once

#include <gtest/gtest.h>
#include <libvelkor_testing.h>

#include <QObject>
#include <QSignalSpy>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot/app_controller.h"
#include "app/core/main/velkor_foundation.h"
#include "app/core/support/event_loop.h"
#include "app/core/support/finished_tasks.h"
#include "app/core/support/log_capture.h"
#include "app/global/global_singleton.h"
#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state.h"
#include "app/modules/startup/module.h"
#include "app/modules/startup/view.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/mondrel/service.h"
#include "constants/data_paths.h"
#include "constants/process_values.h"
#include "entry/signal_target.h"
#include "qml_bridge/logic/q_gui_application.h"
#include "qml_bridge/logic/q_qml_application_engine.h"
#include "support/fast_kdf.h"
#include "support/test_paths.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::startup::test {

inline QObject* qtObject(const qml::QObject& object) {
  return reinterpret_cast<QObject*>(object.vptr());
}

// The running application over the backend stand-in with the real startup
// module, in a fresh data folder; TEST_ENVIRONMENT is set so the keychain is
// never offered. The screens (our QML) are loaded as in the program.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkorTestReset();
    VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
    setenv("TEST_ENVIRONMENT", "1", 1);
    unsetenv("LOG_LEVEL");
    savedValues_ = constants::processValues();
    constants::ProcessValues values = savedValues_;
    values.paths = constants::dataPathsFor(dataFolder_.str());
    constants::setProcessValues(values);
    static const bool registered = [] {
      qml::registerResource((velkor::test::buildDir() / "resources.rcc").string());
      return true;
    }();
    (void)registered;
    // As the program: libVelkorQ's modules resolve under "qrc:/". Every test,
    // as an earlier test's controller may have ended the engine it used.
    global::GlobalSingleton::engine().addImportPath("qrc:/");
    std::ifstream fleets(velkor::test::sourceDir() / "platform" / "fleets.json");
    std::stringstream text;
    text << fleets.rdbuf();
    foundation_ = std::make_unique<core::VelkorFoundation>(text.str());
    foundation_->initUrlSchemeManager(nullptr, nullptr, "");
  }

  void TearDown() override {
    stopApp();
    foundation_->release();
    foundation_.reset();
    VelkorTestReset();
    constants::setProcessValues(savedValues_);
    unsetenv("TEST_ENVIRONMENT");
  }

  void startApp() {
    app_ = std::make_unique<boot::AppController>(*foundation_, boot::AppControllerOptions{});
    // The card flows' pause after a cancel would only slow the tests down.
    if (module() != nullptr) module()->controller()->setCancelWait(std::chrono::milliseconds(0));
    // The backend's and the card's signals reach the app as in the program.
    entry::signalsManagerTarget().set(foundation_->signalsManager().vptr());
    entry::mondrelServiceTarget().set(app_->mondrelService().vptr());
    entry::setupRemoteSignalsHandling();
    app_->start();
  }

  void stopApp() {
    entry::signalsManagerTarget().clear();
    entry::mondrelServiceTarget().clear();
    if (app_) app_->dispose();
    app_.reset();
  }

  // Leaves the first run and starts again over the same data folder.
  void restartApp() {
    stopApp();
    foundation_->release();
    std::ifstream fleets(velkor::test::sourceDir() / "platform" / "fleets.json");
    std::stringstream text;
    text << fleets.rdbuf();
    foundation_ = std::make_unique<core::VelkorFoundation>(text.str());
    foundation_->initUrlSchemeManager(nullptr, nullptr, "");
    startApp();
  }

  [[nodiscard]] Module* module() const {
    return app_ ? dynamic_cast<Module*>(app_->startupModule()) : nullptr;
  }
  [[nodiscard]] View& view() const { return *module()->view(); }
  [[nodiscard]] std::string stateType() const {
    return module() != nullptr ? view().stateWrapper()->getStateType() : "";
  }
  [[nodiscard]] std::string flowType() const {
    return module() != nullptr ? view().stateWrapper()->getFlowType() : "";
  }

  // Presses a button as QML does: through the state wrapper, whose signal
  // reaches the module on a later pass of the event loop.
  void press(const std::string& action) {
    const auto& wrapper = *view().stateWrapper();
    if (action == "back") wrapper.backAction();
    if (action == "primary") wrapper.doPrimaryAction();
    if (action == "secondary") wrapper.doSecondaryAction();
    if (action == "tertiary") wrapper.doTertiaryAction();
    if (action == "quaternary") wrapper.doQuaternaryAction();
    if (action == "quinary") wrapper.doQuinaryAction();
    velkor::test::drainEvents();
  }

  // finishTasks of the app's task pool.
  void finishTasks() { velkor::test::finishTasks(foundation_->threadpool()); }

  // Waits until the main module took over (the startup module is gone).
  bool waitForMainApp(int timeoutMs = 10000) {
    return velkor::test::waitFor([this] { return app_->startupModule() == nullptr; }, timeoutMs);
  }

  velkor::test::TempDir dataFolder_{"velkor-startup"};
  velkor::test::LogCapture logs_;
  std::unique_ptr<core::VelkorFoundation> foundation_;
  std::unique_ptr<boot::AppController> app_;

 private:
  constants::ProcessValues savedValues_;
};

}  // namespace velkor::startup::test
