#pragma once

#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot/app_controller.h"
#include "app/core/main/velkor_foundation.h"
#include "app/core/support/event_loop.h"
#include "app/core/support/finished_tasks.h"
#include "app/core/support/log_capture.h"
#include "app/global/global_singleton.h"
#include "app/modules/startup/io_interface.h"
#include "app_service/service/accounts/service.h"
#include "constants/data_paths.h"
#include "constants/process_values.h"
#include "qml_bridge/logic/q_gui_application.h"
#include "qml_bridge/logic/q_qml_application_engine.h"
#include "support/fast_kdf.h"
#include "support/test_paths.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::boot::test {

// What the stand-in startup module was asked, and the secrets it hands out.
struct StartupRecord {
  std::vector<std::string> calls;
  std::string password;
  std::string pin;
};

// Stands where the startup module will stand: it reports itself loaded like
// the real one and keeps the login secrets the test gives it.
class ScriptedStartupModule final : public startup::AccessInterface {
 public:
  ScriptedStartupModule(startup::DelegateInterface& delegate, StartupRecord& record)
      : delegate_(delegate), record_(record) {}
  void load() override {
    record_.calls.push_back("load");
    delegate_.startupDidLoad();
  }
  void startUpUIRaised() override { record_.calls.push_back("startUpUIRaised"); }
  void moveToAppState() override { record_.calls.push_back("moveToAppState"); }
  std::string getPassword() override { return record_.password; }
  std::string getPin() override { return record_.pin; }
  void dispose() noexcept override { record_.calls.push_back("dispose"); }

 private:
  startup::DelegateInterface& delegate_;
  StartupRecord& record_;
};

inline constexpr const char* kPassword = "correct horse battery";

// One app controller over the backend stand-in, with a fresh data folder,
// the built screens bundle and an environment without LOG_LEVEL and
// TEST_ENVIRONMENT.
class AppControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VelkorTestReset();
    VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
    for (const char* name : {"LOG_LEVEL", "TEST_ENVIRONMENT"}) {
      if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
      unsetenv(name);
    }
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
    renewFoundation();
  }

  // A new core (bus, pool, signals manager, deep-link manager).
  void renewFoundation() {
    if (foundation_) foundation_->release();
    std::ifstream fleets(velkor::test::sourceDir() / "platform" / "fleets.json");
    std::stringstream text;
    text << fleets.rdbuf();
    foundation_ = std::make_unique<core::VelkorFoundation>(text.str());
    foundation_->initUrlSchemeManager(nullptr, nullptr, "");
  }

  // finishTasks of the app's task pool.
  void finishTasks() { velkor::test::finishTasks(foundation_->threadpool()); }

  void TearDown() override {
    if (controller_) controller_->dispose();
    controller_.reset();
    foundation_->release();
    foundation_.reset();
    VelkorTestReset();
    constants::setProcessValues(savedValues_);
    unsetenv("LOG_LEVEL");
    unsetenv("TEST_ENVIRONMENT");
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    logging::setLogLevel(logging::LogLevel::None);
  }

  void createController() {
    AppControllerOptions options;
    options.startupModuleFactory = [this](startup::DelegateInterface& delegate,
                                          const StartupModuleServices&) {
      return std::make_unique<ScriptedStartupModule>(delegate, startup_);
    };
    controller_ = std::make_unique<AppController>(*foundation_, std::move(options));
  }

  // A profile made from the generated key set and logged in by the backend.
  accounts::AccountDto createProfile(const std::string& displayName = "Alice") {
    accounts::AccountsService& accounts = controller_->accountsService();
    // The startup module opens the profile list when it builds its login
    // screens; the scripted one leaves that to the test.
    (void)accounts.openedAccounts();
    const auto generated = accounts.generatedAccounts();
    EXPECT_EQ(generated.size(), 1u);
    if (generated.empty()) return {};
    EXPECT_EQ(accounts.setupAccount(generated.front().id, kPassword, displayName), "");
    return accounts.getLoggedInAccount();
  }

  // start, a password login and post-login loading.
  accounts::AccountDto startAndLogIn() {
    createController();
    controller_->start();
    const auto account = createProfile();
    EXPECT_EQ(controller_->userLoggedIn(false), "");
    controller_->finishAppLoading();
    return account;
  }

  // The result of a call of the stand-in's RPC; an error reply fails the test.
  static nlohmann::ordered_json backendResult(
      const std::string& method,
      const nlohmann::ordered_json& params = nlohmann::ordered_json::array()) {
    std::string request =
        nlohmann::ordered_json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}.dump();
    char* text = CallPrivateRPC(request.data());
    const auto reply =
        nlohmann::ordered_json::parse(text == nullptr ? "null" : text, nullptr, false);
    Free(text);
    EXPECT_TRUE(reply.contains("result")) << method << ": " << reply.dump().substr(0, 300);
    return reply.value("result", nlohmann::ordered_json());
  }

  static QQmlApplicationEngine& qtEngine() {
    return *reinterpret_cast<QQmlApplicationEngine*>(global::GlobalSingleton::engine().vptr());
  }
  static bool published(const char* name) {
    return qtEngine().rootContext()->contextProperty(name).isValid();
  }

  velkor::test::TempDir dataFolder_{"velkor-boot"};
  velkor::test::LogCapture logs_;
  std::unique_ptr<core::VelkorFoundation> foundation_;
  std::unique_ptr<AppController> controller_;
  StartupRecord startup_;

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
  constants::ProcessValues savedValues_;
};

}  // namespace velkor::boot::test
