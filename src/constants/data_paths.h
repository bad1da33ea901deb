#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace velkor::constants {

// The folders and files inside one data folder. Folder texts that the table
// says end with "/" do; the others do not.
struct DataPaths {
  std::string baseDataDir;             // no trailing separator
  std::string appDataDir;              // base + "/"
  std::string backendDataDir;          // base/data/
  std::string keystoreDir;             // base/data/keystore
  std::string tmpDir;                  // base/tmp/
  std::string logDir;                  // base/logs/
  std::string mondrelPairingDataFile;  // base/data/mondrel/pairings.json
};

// The paths inside the data folder `baseDataDir` (an absolute folder).
[[nodiscard]] DataPaths dataPathsFor(const std::string& baseDataDir);

// The data folder when none is given: "Velkor" in $XDG_DATA_HOME when that is
// an absolute folder, else in ".local/share" of the home folder ($HOME; the
// root folder when it is unset or empty).
[[nodiscard]] std::string defaultDataDir(const std::optional<std::string>& xdgDataHome,
                                         const std::optional<std::string>& home);

// The folder a --dataDir text names: a leading "~" that stands alone or before
// "/" becomes the home folder, and a relative text is taken from `workingDir`
// (the folder the program was started in). No trailing separator.
[[nodiscard]] std::string baseDataDirFrom(const std::string& dataDir,
                                          const std::optional<std::string>& home,
                                          const std::string& workingDir);

// Creates the three folders in this order, each with its missing parents;
// existing ones stay. Throws std::filesystem::filesystem_error when one cannot
// be created. Each is then made private (see ensurePrivateFolder).
void ensureDirectories(const std::string& appDataDir, const std::string& tmpDir,
                       const std::string& logDir);

// Makes `folder` (and its missing parents) and leaves it open to this user
// only (0700). A folder of this user is taken as it is, its mode narrowed; one
// that is a link, not a folder, not this user's, that group or others can
// write to, or that lies below a folder they can write to (unless it has the
// sticky bit, as /tmp), is refused with UnsafeFolderError: another user could
// read or swap the secrets kept there.
void ensurePrivateFolder(const std::string& folder);

// Why a data folder was refused; the text names the folder and the reason.
class UnsafeFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velkor::constants
