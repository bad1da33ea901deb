#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// For pictures in another language: VELKOR_E2E_LANGUAGE ("de") is the
// app-wide language of a data folder that has none stored yet, as if picked
// on the language page before this start. The file is the user's only.
inline void storeLanguage(const std::filesystem::path& dataDir) {
  const char* language = std::getenv("VELKOR_E2E_LANGUAGE");
  const std::filesystem::path folder = dataDir / "qt";
  if (language == nullptr || std::filesystem::exists(folder / "global")) return;
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  std::ofstream(folder / "global") << "[global]\nlanguage=" << language << "\n";
  std::filesystem::permissions(
      folder / "global", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace velkor::test
