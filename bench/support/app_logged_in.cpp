/*
 * Takes the app controller from a reset backend to a logged-in profile in a temporary folder. The
 * constructor first sets the process-wide values, then makes the foundation and the controller,
 * sets up an account and logs it in, and lastly runs the Qt event loop while the personal chats
 * load. The startup module is replaced by one that reports itself loaded at once, so the account
 * is set up by direct calls. The process values are global, so a second object points them at its
 * own folder.
 */
#include "support/app_logged_in.h"

#include <libvelkor_testing.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <fstream>
#include <sstream>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/startup/io_interface.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/chat/service.h"
#include "constants/data_paths.h"
#include "constants/process_values.h"
#include "support/fast_kdf.h"

namespace velkor::bench {

namespace {

// Stands where the startup module stands: loads and steps aside.
class QuietStartup final : public startup::AccessInterface {
 public:
  explicit QuietStartup(startup::DelegateInterface& delegate) : delegate_(delegate) {}
  void load() override { delegate_.startupDidLoad(); }
  void startUpUIRaised() override {}
  void moveToAppState() override {}
  std::string getPassword() override { return {}; }
  std::string getPin() override { return {}; }
  void dispose() noexcept override {}

 private:
  startup::DelegateInterface& delegate_;
};

}  // namespace

AppLoggedIn::AppLoggedIn(const std::string& folderPrefix, bool keepShell) : folder(folderPrefix) {
  VelkorTestReset();
  VelkorTestSetKdfCost(test::kFastKdfCost);
  // The paths are changed in a copy and set before the foundation and the controller exist, so
  // they are in place by the time either could read them.
  constants::ProcessValues values = constants::processValues();
  values.paths = constants::dataPathsFor(folder.str());
  constants::setProcessValues(values);
  std::ifstream fleets(test::sourceDir() / "platform" / "fleets.json");
  std::stringstream text;
  text << fleets.rdbuf();
  foundation = std::make_unique<core::VelkorFoundation>(text.str());
  foundation->initUrlSchemeManager(nullptr, nullptr, "");
  boot::AppControllerOptions options;
  options.startupModuleFactory = [](startup::DelegateInterface& delegate,
                                    const boot::StartupModuleServices&) {
    return std::make_unique<QuietStartup>(delegate);
  };
  controller = std::make_unique<boot::AppController>(*foundation, std::move(options));
  controller->start();
  accounts::AccountsService& accounts = controller->accountsService();
  (void)accounts.openedAccounts();
  // The first generated account becomes the profile, so the list must not be empty.
  const auto generated = accounts.generatedAccounts();
  (void)accounts.setupAccount(generated.front().id, "bench password", "Bench");
  (void)controller->userLoggedIn(false);
  controller->finishAppLoading();
  // The channel groups arrive from a worker: wait for the personal one.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The cast is on a reference, so a main module of another type throws std::bad_cast.
  auto& app = dynamic_cast<main_module::Module&>(controller->mainModule());
  services =
      std::make_unique<main_module::SectionBuildingServices>(app.controller().sectionServices());
  pubKey = global::GlobalSingleton::userProfile().getPubKey();
  // The personal group's id is the user's public key, and an empty id means it has not arrived
  // yet. Events are run here so that what the worker posts to this thread gets handled.
  while (services->chatService.getChannelGroupById(pubKey).id.empty() &&
         std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  if (!keepShell) app.dispose();
}

}  // namespace velkor::bench
