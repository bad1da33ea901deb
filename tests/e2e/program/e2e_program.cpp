// velkor-desktop with the end-to-end driver beside its window. The product
// loads no bundle but its own screens'; this program, built with the tests
// only, loads the bundle the harness names in VELKOR_E2E_BUNDLE and starts
// its driver, which walks the window as a person would.
#include <cstdlib>
#include <utility>

#include "app/global/global_singleton.h"
#include "e2e_files.h"
#include "entry/entry.h"
#include "qml_bridge/logic/q_gui_application.h"
#include "qml_bridge/logic/q_qml_application_engine.h"
#include "qml_bridge/logic/q_url.h"
#include "qml_bridge/logic/q_variant.h"

namespace {

constexpr const char* kBundleVariable = "VELKOR_E2E_BUNDLE";
constexpr const char* kDriverFile = "qrc:///e2e/TestDriver.qml";

void loadDriver() {
  const char* bundle = std::getenv(kBundleVariable);
  if (bundle == nullptr || *bundle == '\0') return;
  velkor::qml::registerResource(bundle);
  // Lives until the process ends, as the driver does.
  static const auto files = velkor::qml::makeBridged<velkor::e2e::E2eFiles>();
  static const velkor::qml::QVariant filesVariant(*files);
  auto& engine = velkor::global::GlobalSingleton::engine();
  engine.setRootContextProperty("e2eFiles", filesVariant);
  engine.loadWithFirstRoot(velkor::qml::newQUrl(kDriverFile), "screens");
}

}  // namespace

int main(int argc, char** argv) {
  velkor::entry::ProgramHooks hooks;
  hooks.screensLoaded = loadDriver;
  return velkor::entry::runProgram(argc, argv, std::move(hooks));
}
