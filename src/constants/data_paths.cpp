#include "constants/data_paths.h"

#include <filesystem>
#include <system_error>

namespace velkor::constants {
namespace {

namespace fs = std::filesystem;

std::string homeFolder(const std::optional<std::string>& home) {
  return home && !home->empty() ? *home : std::string("/");
}

std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string withTrailingSeparator(const std::string& folder) {
  return folder.ends_with('/') ? folder : folder + "/";
}

void createFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // create_directories reports an existing folder as "not created", not as a fault.
  if (error || !fs::is_directory(folder)) {
    throw fs::filesystem_error("cannot create folder", fs::path(folder),
                               error ? error : std::make_error_code(std::errc::not_a_directory));
  }
}

}  // namespace

DataPaths dataPathsFor(const std::string& baseDataDir) {
  const fs::path base(baseDataDir);
  DataPaths paths;
  paths.baseDataDir = baseDataDir;
  paths.appDataDir = withTrailingSeparator(baseDataDir);
  paths.backendDataDir = withTrailingSeparator((base / "data").string());
  paths.keystoreDir = (base / "data" / "keystore").string();
  paths.tmpDir = withTrailingSeparator((base / "tmp").string());
  paths.logDir = withTrailingSeparator((base / "logs").string());
  paths.mondrelPairingDataFile = (base / "data" / "mondrel" / "pairings.json").string();
  return paths;
}

std::string defaultDataDir(const std::optional<std::string>& xdgDataHome,
                           const std::optional<std::string>& home) {
  // A relative XDG_DATA_HOME is invalid by its specification and ignored.
  const fs::path dataHome = xdgDataHome && fs::path(*xdgDataHome).is_absolute()
                                ? fs::path(*xdgDataHome)
                                : fs::path(homeFolder(home)) / ".local" / "share";
  return withoutTrailingSeparator((dataHome / "Velkor").lexically_normal().string());
}

std::string baseDataDirFrom(const std::string& dataDir, const std::optional<std::string>& home,
                            const std::string& workingDir) {
  fs::path path(dataDir);
  if (dataDir == "~") {
    path = homeFolder(home);
  } else if (dataDir.starts_with("~/")) {
    path = fs::path(homeFolder(home)) / dataDir.substr(2);
  }
  if (!path.is_absolute()) path = fs::path(workingDir) / path;
  return withoutTrailingSeparator(path.lexically_normal().string());
}

void ensureDirectories(const std::string& appDataDir, const std::string& tmpDir,
                       const std::string& logDir) {
  createFolder(appDataDir);
  createFolder(tmpDir);
  createFolder(logDir);
}

}  // namespace velkor::constants
