#include "entry/main_proc.h"

// MD5 is kept in Crypto++'s "weak" namespace; the single-instance key needs
// no collision resistance.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/boot/app_controller.h"
#include "app/core/main/velkor_foundation.h"
#include "app/global/global_singleton.h"
#include "app_service/service/mondrel/service.h"
#include "backend/bindings/libvelkor.h"
#include "constants/data_paths.h"
#include "constants/process_values.h"
#include "entry/logging_setup.h"
#include "entry/signal_target.h"
#include "entry/start_paths.h"
#include "entry/termination_watch.h"
#include "logging/logger.h"
// The logic-side header by its full path: the Qt side has one of the same
// name under the repository-root include path.
#include "qml_bridge/desktop/velkor_event.h"
#include "qml_bridge/include/qml_bridge/desktop/single_instance.h"
#include "qml_bridge/logic/q_gui_application.h"
#include "qml_bridge/logic/q_network_access_manager_factory.h"
#include "qml_bridge/logic/q_qml_application_engine.h"
#include "qml_bridge/logic/q_variant.h"

#ifndef VELKOR_VERSION
#define VELKOR_VERSION "0.0.0"
#endif
#ifndef VELKOR_COMMIT
#define VELKOR_COMMIT "000000000"
#endif

namespace velkor::entry {
namespace {

namespace fs = std::filesystem;

const logging::Logger& log() {
  static const logging::Logger logger{"velkor-app"};
  return logger;
}

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

fs::path executableDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// The fleets file lists a few dozen nodes; anything far larger is no fleets file.
constexpr std::size_t kMaxFleetsFileBytes = 1024 * 1024;

std::string readFleetsFile(const fs::path& path) {
  std::error_code error;
  // A folder opens as a stream and reads as nothing: say what it is.
  if (fs::is_directory(path, error)) throw std::runtime_error(path.string() + " is a folder");
  if (!fs::exists(path, error)) throw std::runtime_error(path.string() + " is missing");
  // Opened without waiting, so that a named pipe in its place cannot hold
  // the start; only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw std::runtime_error("cannot read " + path.string());
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw std::runtime_error(path.string() + " is not a regular file");
  }
  // Read to one byte past the cap: a file that grows while read is caught too.
  std::string content(kMaxFleetsFileBytes + 1, '\0');
  std::size_t got = 0;
  while (got < content.size()) {
    const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      throw std::runtime_error("cannot read " + path.string());
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  content.resize(got);
  if (content.size() > kMaxFleetsFileBytes)
    throw std::runtime_error(path.string() + " is too large (more than 1 MiB)");
  return content;
}

// The single-instance key: 32 lower-case hexadecimal digits of the MD5 digest.
// Crypto++ rather than OpenSSL's EVP: made before the first frame, it needs
// no provider fetch.
std::string md5Hex(const std::string& text) {
  CryptoPP::Weak::MD5 hash;
  hash.Update(reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size());
  unsigned char digest[CryptoPP::Weak::MD5::DIGESTSIZE];
  hash.Final(digest);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : digest) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0xf]);
  }
  return hex;
}

// Local time as yyyy-MM-ddTHH:mm:ss+hh:mm.
std::string currentDateTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  const long offset = local.tm_gmtoff;
  const long absOffset = offset < 0 ? -offset : offset;
  const int hours = static_cast<int>((absOffset / 3600) % 100);
  const int minutes = static_cast<int>((absOffset % 3600) / 60);
  char zone[16];
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', hours, minutes);
  return std::string(date) + zone;
}

// Without a display (the offscreen or minimal platform) there is no OpenGL to
// render the screens with: Qt Quick then draws in software, unless the user
// chose a scene-graph backend, and on the GUI thread, as the threaded software
// loop can hang while a window is deleted at the teardown.
void useSoftwareRendererWithoutDisplay() {
  const auto platform = environment("QT_QPA_PLATFORM");
  if (platform != "offscreen" && platform != "minimal") return;
  // Without a display the threaded loop's render thread can keep the window
  // from closing on quit; the basic loop draws on the main thread.
  setenv("QSG_RENDER_LOOP", "basic", 1);
  if (environment("QT_QUICK_BACKEND") || environment("QMLSCENE_DEVICE")) return;
  setenv("QT_QUICK_BACKEND", "software", 1);
}

}  // namespace

void endProcessNow(int code) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(code);
}

int mainProc(ProgramHooks hooks) {
  const constants::ProcessValues& values = constants::processValues();
  const constants::DataPaths& paths = values.paths;

  // Before the task pool and the libraries start threads of their own.
  watchTerminationSignals();

  // 1-5: working folder, data folders, flags, the fleets file.
  const fs::path exeDir = executableDir();
  fs::current_path(exeDir);
  // The data folder and the profiles' store and keys first: a folder another
  // user could change is refused before anything is written into it, and one
  // left open by an earlier start is closed before anything is read from it.
  constants::ensurePrivateFolder(paths.appDataDir);
  constants::ensurePrivateFolder(paths.backendDataDir);
  constants::ensureDirectories(paths.appDataDir, paths.tmpDir, paths.logDir);
  const std::string experimental = isExperimental(environment("EXPERIMENTAL"));
  const std::string openUri = determineOpenUri(values.openUri);
  const std::string fleetsJson =
      readFleetsFile(fs::path(exeDir.string() + determineFleetsPath()).lexically_normal());

  // 6: event bus, fleet configuration, task pool, signals manager.
  auto foundation = std::make_unique<core::VelkorFoundation>(fleetsJson);

  // 7-11: before the GUI application exists.
  const std::string scaleFilePath = paths.appDataDir + "ui-scale";
  qml::enableHDPI(scaleFilePath);
  qml::tryEnableThreadedRenderer();
  qml::initializeOpenGL();
  useSoftwareRendererWithoutDisplay();
  // Made on the trust list's own thread: connections wait for the list anyway.
  qml::installSelfSignedCertificateFrom(
      [] { return libvelkor::imageServerTLSCert(); },
      [](const std::string& why) {
        log().error("image server certificate not trusted", {{"errDescription", why}});
      });

  // 12-16.
  qml::QGuiApplication app = qml::newQGuiApplication();
  quitIfTerminationRequested();
  auto singleInstance = qml::SingleInstance::newSingleInstance(md5Hex(paths.appDataDir), openUri);
  auto urlSchemeEvent = qml::VelkorEvent::newVelkorUrlSchemeEventObject();
  foundation->initUrlSchemeManager(urlSchemeEvent->vptr(), singleInstance->vptr(), openUri);
  boot::AppControllerOptions controllerOptions;
  controllerOptions.screensLoaded = std::move(hooks.screensLoaded);
  auto controller =
      std::make_unique<boot::AppController>(*foundation, std::move(controllerOptions));

  // 17-26: the QML engine and what the screens find in it.
  auto networkAccessFactory = qml::newQNetworkAccessManagerFactory(paths.tmpDir + "netcache");
  // The project's own dapp server, when the launch script started one.
  if (const auto dapp = environment("VELKOR_DAPP_URL"))
    (void)qml::allowLoopbackNetworkOrigin(*dapp);
  qml::QVariant production(true);
  qml::QVariant isExperimentalVariant(experimental);
  qml::QVariant signalsVariant(foundation->signalsManager());
  qml::registerResource(qml::QGuiApplication::applicationDirPath() + determineResourcePath());
  qml::QQmlApplicationEngine& engine = global::GlobalSingleton::engine();
  auto dockShowAppEvent = qml::VelkorEvent::newVelkorDockShowAppEventObject(engine.vptr());
  auto osThemeEvent = qml::VelkorEvent::newVelkorOSThemeEventObject(engine.vptr());
  prepareLogging(paths.logDir, environment("LOG_LEVEL"));
  engine.addImportPath("qrc:/");
  engine.addImportPath("qrc:/./imports");
  engine.addImportPath("qrc:/./app");
  engine.setNetworkAccessManagerFactory(networkAccessFactory);
  engine.setRootContextProperty("uiScaleFilePath", qml::QVariant(scaleFilePath));
  engine.setRootContextProperty("singleInstance", qml::QVariant(*singleInstance));
  engine.setRootContextProperty("isExperimental", isExperimentalVariant);
  engine.setRootContextProperty("signals", signalsVariant);
  engine.setRootContextProperty("production", production);
  app.installEventFilter(*dockShowAppEvent);
  app.installEventFilter(*osThemeEvent);
  app.installEventFilter(*urlSchemeEvent);

  int exitCode = 0;
  std::exception_ptr failure;
  try {
    // Neither first nor second: no folder or socket of our own for the guard.
    if (const std::string problem = singleInstance->failure(); !problem.empty()) {
      throw std::runtime_error(problem);
    }
    if (singleInstance->secondInstance()) {
      log().info("Terminating the app as the second instance");
      // Its link went to the first instance at creation. No teardown runs; the
      // task pool's workers stop first so that nothing runs while the
      // process ends.
      foundation->threadpool().teardown();
      endProcessNow(0);
    }
    signalsManagerTarget().set(foundation->signalsManager().vptr());
    mondrelServiceTarget().set(controller->mondrelService().vptr());
    setupRemoteSignalsHandling();

    log().info(std::string("Version: ") + VELKOR_VERSION);
    log().info(std::string("Commit: ") + VELKOR_COMMIT);
    log().info("Current date:", {{"currentDateTime", currentDateTime()}});
    log().info("starting application controller...");
    controller->start();
    log().info("starting application...");
    exitCode = app.exec();
  } catch (...) {
    failure = std::current_exception();
  }

  log().info("shutting down...");
  signalsManagerTarget().clear();
  mondrelServiceTarget().clear();
  production.dispose();
  isExperimentalVariant.dispose();
  signalsVariant.dispose();
  networkAccessFactory.dispose();
  dockShowAppEvent->dispose();
  osThemeEvent->dispose();
  controller->dispose();
  controller.reset();
  foundation->release();
  urlSchemeEvent->dispose();
  singleInstance->dispose();
  app.dispose();

  if (failure) std::rethrow_exception(failure);
  if (exitCode != 0) {
    std::fprintf(stderr, "velkor-desktop: the event loop ended with code %d\n", exitCode);
  }
  return exitCode;
}

}  // namespace velkor::entry
