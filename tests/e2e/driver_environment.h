#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "support/test_paths.h"

namespace velkor::test {

using Environment = std::map<std::string, std::optional<std::string>>;

// The program the walks start: the product with the driver's entry, built
// with the tests beside it (the product itself loads no driver).
inline std::filesystem::path drivenProgram() { return buildDir() / "bin" / "velkor-desktop-e2e"; }

// What every end-to-end start of the program gets: offscreen, the test
// switch, the drivers' own bundle (the product ships no driver) and the
// file access the driver reads its script and writes its result with; the
// keychain's and card's state in the run's work folder.
inline Environment driverEnvironment(const std::filesystem::path& work) {
  return {
      {"QT_QPA_PLATFORM", "offscreen"},
      {"QT_QUICK_BACKEND", "software"},
      {"TEST_ENVIRONMENT", "1"},
      {"VELKOR_E2E_BUNDLE", (buildDir() / "e2e.rcc").string()},
      {"QML_XHR_ALLOW_FILE_READ", "1"},
      {"QML_XHR_ALLOW_FILE_WRITE", "1"},
      {"XDG_DATA_HOME", (work / "xdg").string()},
      {"VELKOR_MONDREL_STATE", (work / "mondrel.json").string()},
      {"LOG_LEVEL", std::nullopt},
  };
}

}  // namespace velkor::test
