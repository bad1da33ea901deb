/*
 * Checks where the data folder and its subfolders lie, how they are created, and when a data
 * folder is refused because other users could reach or change it. The path tests compare plain
 * strings and need no disk; the folder tests work on real folders in a fresh TempDir and read the
 * permissions back with modeOf. ensureDirectories makes the folders, while ensurePrivateFolder
 * accepts and narrows one folder or throws UnsafeFolderError. The last test covers the wallet
 * switch, which is read from an optional text.
 */
#include "constants/data_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "constants/wallet_flag.h"
#include "support/test_paths.h"

namespace velkor::constants {
namespace {

namespace fs = std::filesystem;

// The trailing slashes are part of the result: baseDataDir and keystoreDir have none, while the
// app, backend, tmp and log folders end in one.
TEST(DataPaths, EveryPathLiesInsideTheDataFolder) {
  const DataPaths paths = dataPathsFor("/srv/velkor");
  EXPECT_EQ(paths.baseDataDir, "/srv/velkor");
  EXPECT_EQ(paths.appDataDir, "/srv/velkor/");
  EXPECT_EQ(paths.backendDataDir, "/srv/velkor/data/");
  EXPECT_EQ(paths.keystoreDir, "/srv/velkor/data/keystore");
  EXPECT_EQ(paths.tmpDir, "/srv/velkor/tmp/");
  EXPECT_EQ(paths.logDir, "/srv/velkor/logs/");
  EXPECT_EQ(paths.mondrelPairingDataFile, "/srv/velkor/data/mondrel/pairings.json");
}

// nullopt stands for an unset variable and "" for one set to nothing; the rows expect the same
// folder for both.
struct DefaultCase {
  std::optional<std::string> xdgDataHome;
  std::optional<std::string> home;
  std::string expected;
};

// A relative data home is ignored, not joined to the home folder: "relative/data" gives the same
// result as no value. Without a home the path starts at the root.
TEST(DataPaths, DefaultFolderFollowsTheDesktopsDataHome) {
  const std::vector<DefaultCase> cases{
      {"/xdg/data", "/home/u", "/xdg/data/Velkor"},
      {std::nullopt, "/home/u", "/home/u/.local/share/Velkor"},
      {"", "/home/u", "/home/u/.local/share/Velkor"},
      {"relative/data", "/home/u", "/home/u/.local/share/Velkor"},
      {std::nullopt, std::nullopt, "/.local/share/Velkor"},
      {std::nullopt, "", "/.local/share/Velkor"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(defaultDataDir(c.xdgDataHome, c.home), c.expected)
        << c.xdgDataHome.value_or("<unset>") << " " << c.home.value_or("<unset>");
  }
}

struct BaseCase {
  std::string dataDir;
  std::optional<std::string> home;
  std::string expected;
};

// Only "~" alone or before a slash means the home folder, so "~x" is an ordinary name below the
// launch folder. Dots are resolved after joining: "./a/../b" becomes "/launch/a/../b" and then
// "/launch/b". A trailing slash is dropped, and an empty option gives the launch folder itself.
TEST(DataPaths, DataDirOptionIsExpandedAndMadeAbsoluteAgainstTheLaunchFolder) {
  const std::vector<BaseCase> cases{
      {"relative/path", "/home/u", "/launch/relative/path"},
      {"~/x", "/home/u", "/home/u/x"},
      {"~", "/home/u", "/home/u"},
      {"~x", "/home/u", "/launch/~x"},
      {"~/x", std::nullopt, "/x"},
      {"/abs/dir/", "/home/u", "/abs/dir"},
      {"./a/../b", "/home/u", "/launch/b"},
      {"", "/home/u", "/launch"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(baseDataDirFrom(c.dataDir, c.home, "/launch"), c.expected) << c.dataDir;
  }
}

TEST(DataPaths, EnsureDirectoriesCreatesMissingFoldersAndKeepsExistingOnes) {
  test::TempDir root;
  // Neither "deep" nor "Velkor" exists yet, so the parents have to be made as well.
  const DataPaths paths = dataPathsFor((root.path() / "deep" / "Velkor").string());
  ensureDirectories(paths.appDataDir, paths.tmpDir, paths.logDir);
  EXPECT_TRUE(fs::is_directory(paths.tmpDir));
  EXPECT_TRUE(fs::is_directory(paths.logDir));
  const fs::path kept = fs::path(paths.logDir) / "old.log";
  { std::ofstream(kept) << "x"; }
  ensureDirectories(paths.appDataDir, paths.tmpDir, paths.logDir);
  EXPECT_TRUE(fs::exists(kept));
}

// A plain file stands where a parent folder is needed. This fails for root too, which a folder
// closed by its permissions would not.
TEST(DataPaths, EnsureDirectoriesFailsWhereAFolderCannotBeMade) {
  test::TempDir root;
  const fs::path blocker = root.path() / "file";
  { std::ofstream(blocker) << "x"; }
  const DataPaths paths = dataPathsFor((blocker / "Velkor").string());
  EXPECT_THROW(ensureDirectories(paths.appDataDir, paths.tmpDir, paths.logDir),
               fs::filesystem_error);
}

// Uses lstat, so a link is not followed. The mask leaves the nine permission bits, and a path that
// cannot be read gives 0, which no expected mode here equals.
mode_t modeOf(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(DataPaths, NewFoldersAreMadeForThisUserOnly) {
  test::TempDir root;
  // With this mask a plain mkdir of mode 0777 would give 0755, so 0700 below shows that the code
  // sets the mode itself. The mask belongs to the whole process and is put back before anything is
  // checked.
  const mode_t previous = ::umask(022);  // as a caller that set none would
  const DataPaths paths = dataPathsFor((root.path() / "Velkor").string());
  ensureDirectories(paths.appDataDir, paths.tmpDir, paths.logDir);
  ::umask(previous);
  for (const auto& folder : {paths.appDataDir, paths.tmpDir, paths.logDir}) {
    EXPECT_EQ(modeOf(folder), 0700u) << folder;
  }
}

struct UnsafeCase {
  const char* name;
  mode_t mode;          // of the folder made before
  bool link;            // the data folder is a link to it
  bool otherOwner;      // handed to another user (needs root)
  std::string refusal;  // empty: accepted and narrowed to 0700
};

// Another user's folder with mode 0777 breaks two rules, and the row expects the owner to be
// named, so ownership must be reported ahead of the write permission.
TEST(DataPaths, AFolderOthersCouldChangeIsRefusedAndAReadableOneClosed) {
  const std::vector<UnsafeCase> cases{
      {.name = "own, others can write",
       .mode = 0777,
       .link = false,
       .otherOwner = false,
       .refusal = "can be written by other users"},
      {.name = "own, group can write",
       .mode = 0770,
       .link = false,
       .otherOwner = false,
       .refusal = "can be written by other users"},
      {.name = "own, others can read",
       .mode = 0755,
       .link = false,
       .otherOwner = false,
       .refusal = ""},
      {.name = "own, closed", .mode = 0700, .link = false, .otherOwner = false, .refusal = ""},
      {.name = "a link to an own folder",
       .mode = 0700,
       .link = true,
       .otherOwner = false,
       .refusal = "is a symbolic link"},
      {.name = "another user's open folder",
       .mode = 0777,
       .link = false,
       .otherOwner = true,
       .refusal = "belongs to another user"},
      {.name = "another user's closed folder",
       .mode = 0700,
       .link = false,
       .otherOwner = true,
       .refusal = "belongs to another user"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only root can give a folder away, so for other users these rows are passed over without a
    // message.
    if (c.otherOwner && ::geteuid() != 0) continue;
    test::TempDir root;
    const fs::path made = root.path() / "made";
    fs::create_directory(made);
    ::chmod(made.c_str(), c.mode);
    // Root runs this branch, so any owner other than 0 counts as another user.
    if (c.otherOwner) {
      ASSERT_EQ(::chown(made.c_str(), 65534, 65534), 0);
    }
    const fs::path dataDir = c.link ? root.path() / "link" : made;
    if (c.link) fs::create_directory_symlink(made, dataDir);
    if (c.refusal.empty()) {
      ensurePrivateFolder(dataDir.string() + "/");
      EXPECT_EQ(modeOf(dataDir), 0700u);
      continue;
    }
    try {
      // lstat on a path ending in a slash follows a link, so the link row also checks that the
      // slash does not hide it.
      ensurePrivateFolder(dataDir.string() + "/");
      ADD_FAILURE() << "accepted";
    } catch (const UnsafeFolderError& refused) {
      const std::string text = refused.what();
      EXPECT_NE(text.find(dataDir.string() + " " + c.refusal), std::string::npos) << text;
    }
    // For the link row this looks at the target, which must not be narrowed through the link.
    EXPECT_EQ(modeOf(made), c.mode) << "a refused folder is left as it was";
  }
}

struct PlaceCase {
  const char* name;
  // Makes what the case needs below `root`; answers the data folder.
  std::function<fs::path(const fs::path& root)> prepare;
  std::string refusal;  // the words after the named path ({root}: the case's root); empty: accepted
};

TEST(DataPaths, WhatIsNoFolderOrLiesInAFolderOthersCanWriteIsRefusedInWords) {
  // The mode is set by chmod because the process mask would cut it at creation. Only the last
  // folder of the path gets it.
  const auto folder = [](const fs::path& path, mode_t mode) {
    fs::create_directories(path);
    ::chmod(path.c_str(), mode);
    return path;
  };
  // The "Velkor" folders are only named here, not made. In "below such a folder" the direct parent
  // is fine and the one above it is open, so the check has to climb further than one level. The
  // sticky bit makes 01777 acceptable because others cannot rename or remove entries they do not
  // own.
  const std::vector<PlaceCase> cases{
      {"a file",
       [](const fs::path& root) {
         std::ofstream(root / "file") << "x";
         return root / "file";
       },
       " is a file, not a folder"},
      {"a link to nothing",
       [](const fs::path& root) {
         fs::create_symlink(root / "gone", root / "dangling");
         return root / "dangling";
       },
       " is a symbolic link"},
      {"in a folder others can write",
       [&](const fs::path& root) { return folder(root / "open", 0777) / "Velkor"; },
       " lies in {root}/open, which other users can write to"},
      {"in a folder the group can write",
       [&](const fs::path& root) { return folder(root / "group", 0770) / "Velkor"; },
       " lies in {root}/group, which other users can write to"},
      {"below such a folder",
       [&](const fs::path& root) {
         folder(root / "open", 0777);
         return folder(root / "open" / "mine", 0755) / "Velkor";
       },
       " lies in {root}/open, which other users can write to"},
      {"in a shared folder with the sticky bit, as /tmp",
       [&](const fs::path& root) { return folder(root / "sticky", 01777) / "Velkor"; }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir root;
    const fs::path dataDir = c.prepare(root.path());
    if (c.refusal.empty()) {
      ensurePrivateFolder(dataDir.string() + "/");
      EXPECT_EQ(modeOf(dataDir), 0700u);
      continue;
    }
    // symlink_status looks at the link itself; a plain exists would follow the dangling one and
    // call it missing. It is true for the file and the link, and false for the refused "Velkor"
    // folders.
    const bool existed = fs::exists(fs::symlink_status(dataDir));
    try {
      ensurePrivateFolder(dataDir.string() + "/");
      ADD_FAILURE() << "accepted";
    } catch (const UnsafeFolderError& refused) {
      std::string refusal = c.refusal;
      // The case's root is known only at run time, so the rows carry a mark that is replaced here.
      if (const auto at = refusal.find("{root}"); at != std::string::npos)
        refusal.replace(at, 6, root.str());
      // The whole message is compared, for example "the data folder <root>/file is a file, not a
      // folder; choose another with --dataDir".
      EXPECT_EQ(std::string(refused.what()), "the data folder " + dataDir.string() + refusal +
                                                 "; choose another with --dataDir");
    }
    EXPECT_EQ(fs::exists(fs::symlink_status(dataDir)), existed) << "nothing made";
  }
}

struct WalletCase {
  std::optional<std::string> value;
  std::optional<bool> enabled;  // nothing: refused
};

// One sign at most, then digits to the very end, with no blanks around them. Any number but zero
// enables the wallet, even "-3", and so does an unset value. The row of twenty nines is refused
// because it does not fit in 64 bits.
TEST(WalletFlag, EnableWalletMustBeADecimalInteger) {
  const std::vector<WalletCase> cases{
      {std::nullopt, true},
      {"0", false},
      {"1", true},
      {"2", true},
      {"-3", true},
      {"+0", false},
      {"yes", std::nullopt},
      {"", std::nullopt},
      {"1.0", std::nullopt},
      {" 1", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"+-1", std::nullopt},
      {"-+1", std::nullopt},
      {"--1", std::nullopt},
      {"++1", std::nullopt},
      {"+", std::nullopt},
      {"1 ", std::nullopt},
      {"0x1", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const auto& c : cases) {
    if (c.enabled) {
      EXPECT_EQ(walletEnabledFrom(c.value), *c.enabled) << c.value.value_or("<unset>");
    } else {
      // Reading *c.value is sound because the one row without a value is accepted and takes the
      // other branch.
      EXPECT_THROW((void)walletEnabledFrom(c.value), std::invalid_argument) << *c.value;
    }
  }
}

}  // namespace
}  // namespace velkor::constants
