/*
 * Works out where the program's data lives and makes those folders private to the current user.
 * The path functions only combine texts and do not touch the disk: defaultDataDir or
 * baseDataDirFrom gives the base folder, and dataPathsFor derives the rest from it.
 * ensureDirectories then does the disk work through ensurePrivateFolder, which checks the place,
 * creates the folder and checks the result. A folder refused for its kind, owner or mode raises
 * UnsafeFolderError, whereas a failing system call in creating, reading or narrowing it raises
 * filesystem_error.
 */
#include "constants/data_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace velkor::constants {
namespace {

namespace fs = std::filesystem;

std::string homeFolder(const std::optional<std::string>& home) {
  return home && !home->empty() ? *home : std::string("/");
}

// Keeps a lone "/", so the root folder never turns into an empty text.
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
    // Without an error code the path exists but is no folder, so not_a_directory stands in as the
    // cause.
    throw fs::filesystem_error("cannot create folder", fs::path(folder),
                               error ? error : std::make_error_code(std::errc::not_a_directory));
  }
}

[[noreturn]] void refuse(const std::string& shown, const std::string& why) {
  throw UnsafeFolderError("the data folder " + shown + " " + why +
                          "; choose another with --dataDir");
}

// What stands at the folder's place before it is made: nothing, or a folder.
void refuseWhatIsNoFolder(const std::string& shown) {
  struct stat info {};
  // A failing lstat, as for a folder not made yet, is no refusal here; refuseUnlessPrivate looks
  // again after the creation.
  if (::lstat(shown.c_str(), &info) != 0) return;
  if (S_ISLNK(info.st_mode)) refuse(shown, "is a symbolic link");
  if (S_ISREG(info.st_mode)) refuse(shown, "is a file, not a folder");
  if (!S_ISDIR(info.st_mode)) refuse(shown, "is not a folder");
}

// A folder above it that others can write to (without the sticky bit that
// keeps them from renaming what is not theirs) would let them swap it.
void refuseOpenAncestors(const std::string& shown) {
  for (fs::path above = fs::path(shown).parent_path(); !above.empty();
       above = above.parent_path()) {
    struct stat info {};
    // stat follows links, so the mode judged is that of the folder a link leads to. An ancestor
    // that cannot be read, perhaps because it is still missing, is passed over.
    if (::stat(above.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0) {
      refuse(shown, "lies in " + above.string() + ", which other users can write to");
    }
    // The parent of "/" is "/" again, so without this break the loop would not end.
    if (above == above.root_path()) break;
  }
}

// The folder is looked at after it was made, not before: whoever made it
// first (in a shared parent such as /tmp) is who owns it.
void refuseUnlessPrivate(const std::string& folder) {
  // With a trailing "/" lstat would follow a symbolic link and the link test below could not catch
  // it.
  const std::string shown = withoutTrailingSeparator(folder);
  struct stat info {};
  if (::lstat(shown.c_str(), &info) != 0) {
    throw fs::filesystem_error("cannot read folder", fs::path(shown),
                               std::error_code(errno, std::generic_category()));
  }
  if (S_ISLNK(info.st_mode)) refuse(shown, "is a symbolic link");
  if (!S_ISDIR(info.st_mode)) refuse(shown, "is not a folder");
  if (info.st_uid != ::geteuid()) refuse(shown, "belongs to another user");
  // Comes before the narrowing on purpose of order: mode 0775 is refused, since others could
  // already have changed the contents, while 0755 passes and becomes 0700 below.
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) refuse(shown, "can be written by other users");
  if ((info.st_mode & 077) != 0 && ::chmod(shown.c_str(), 0700) != 0) {
    throw fs::filesystem_error("cannot make folder private", fs::path(shown),
                               std::error_code(errno, std::generic_category()));
  }
}

}  // namespace

// For "/srv/v" this gives appDataDir "/srv/v/", tmpDir "/srv/v/tmp/" and keystoreDir
// "/srv/v/data/keystore"; callers that append names must mind which texts end with "/".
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

// With home "/home/u", "~/x" becomes "/home/u/x", but "~bob" is an ordinary relative name below
// `workingDir`. The normalisation is textual: "a/../b" becomes "b" without asking whether "a" is a
// link.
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
  // With the paths of dataPathsFor this is the parent of the other two, so it is already narrowed
  // when their ancestors are checked. A throw leaves the later folders untouched.
  ensurePrivateFolder(appDataDir);
  ensurePrivateFolder(tmpDir);
  ensurePrivateFolder(logDir);
}

void ensurePrivateFolder(const std::string& folder) {
  const std::string shown = withoutTrailingSeparator(folder);
  refuseWhatIsNoFolder(shown);
  refuseOpenAncestors(shown);
  createFolder(folder);
  refuseUnlessPrivate(folder);
}

}  // namespace velkor::constants
