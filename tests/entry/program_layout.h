#pragma once

#include <QLibraryInfo>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {

// A copy of the built program's install layout (bin/, lib/, fleets.json,
// resources.rcc) in a temporary folder, with screens of the test's own: the
// program finds its bundle and fleets file beside bin/, so each test decides
// what it loads. The executable is a hard link of the built one.
class ProgramLayout {
 public:
  struct Options {
    std::optional<std::string> mainQml;  // nothing: no resources.rcc at all
    bool withFleets = true;
  };

  explicit ProgramLayout(const Options& options) : root_("velkor-layout") {
    namespace fs = std::filesystem;
    const fs::path build = buildDir();
    fs::create_directories(root_.path() / "bin");
    fs::create_hard_link(build / "bin" / "velkor-desktop", executable());
    fs::create_directory_symlink(build / "lib", root_.path() / "lib");
    if (options.withFleets) fs::copy_file(build / "fleets.json", root_.path() / "fleets.json");
    if (options.mainQml) bundle(*options.mainQml);
  }

  [[nodiscard]] std::filesystem::path executable() const {
    return root_.path() / "bin" / "velkor-desktop";
  }
  [[nodiscard]] const std::filesystem::path& root() const { return root_.path(); }

  // The environment every start gets: offscreen, a home and data home of its
  // own, no inherited log level or test switch.
  [[nodiscard]] std::map<std::string, std::optional<std::string>> environment() const {
    return {{"QT_QPA_PLATFORM", "offscreen"},
            {"HOME", (root_.path() / "home").string()},
            {"XDG_DATA_HOME", (root_.path() / "home" / "data").string()},
            {"XDG_CONFIG_HOME", (root_.path() / "home" / "config").string()},
            {"LOG_LEVEL", std::nullopt},
            {"ENABLE_WALLET", std::nullopt},
            {"TEST_ENVIRONMENT", "1"},
            {"COMP_LINE", std::nullopt}};
  }

  std::unique_ptr<RunningProgram> start(
      const std::vector<std::string>& arguments, const std::string& name,
      const std::map<std::string, std::optional<std::string>>& extra = {}) const {
    auto env = environment();
    for (const auto& [key, value] : extra) env[key] = value;
    return std::make_unique<RunningProgram>(executable(), arguments, env, root_.path(), name);
  }

 private:
  void bundle(const std::string& mainQml) {
    namespace fs = std::filesystem;
    const fs::path sources = root_.path() / "qml";
    fs::create_directories(sources);
    std::ofstream(sources / "main.qml") << mainQml;
    std::ofstream(sources / "resources.qrc")
        << "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">"
           "<file>main.qml</file></qresource></RCC>\n";
    const std::string rcc =
        QLibraryInfo::location(QLibraryInfo::BinariesPath).toStdString() + "/rcc";
    const std::string command = "'" + rcc + "' --binary -o '" +
                                (root_.path() / "resources.rcc").string() + "' '" +
                                (sources / "resources.qrc").string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("rcc failed: " + command);
  }

  TempDir root_;
};

// Screens that quit as soon as they are up.
inline constexpr const char* kQuittingScreen = R"(import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    objectName: "mainWindow"
    visible: true
    function changeThemeFromOutside() {}
    Timer { interval: 1; running: true; onTriggered: Qt.quit() }
}
)";

// Screens that stay up, report what the single-instance guard receives, and
// quit when a link arrives.
inline constexpr const char* kListeningScreen = R"(import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    objectName: "mainWindow"
    visible: true
    function changeThemeFromOutside() {}
    Component.onCompleted: console.log("screens are up")
    Connections {
        target: singleInstance
        function onEventReceived(link) { console.log("link received: " + link); Qt.quit() }
    }
}
)";

}  // namespace velkor::test
