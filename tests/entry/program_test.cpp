/*
 * Starts the built program as a separate process in temporary install layouts and judges it from
 * outside, by exit code, output, log files and folder modes. A test typically picks the screens
 * for a ProgramLayout, starts the program with a data folder inside that layout, waits for a line
 * of output or the exit, and then reads what was left behind. The screens quit by themselves, wait
 * for a link or never give control back, which decides how a normal run ends. The name passed to a
 * start names its output files, so starts that share a layout need different names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "entry/program_layout.h"
#include "entry/program_runner.h"
#include "entry/termination_watch.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The one dated log file a start wrote in the data folder.
std::string onlyLogFile(const fs::path& dataDir) {
  std::vector<fs::path> files;
  // A missing logs folder makes the iterator throw, which GoogleTest reports as a failure of the
  // running test.
  for (const auto& entry : fs::directory_iterator(dataDir / "logs")) files.push_back(entry.path());
  // None or several files give an empty text, so a caller's search for a log line fails instead of
  // reading an arbitrary file.
  if (files.size() != 1) return {};
  EXPECT_TRUE(
      std::regex_match(files.front().filename().string(), std::regex(R"(app_\d{8}_\d{6}\.log)")));
  return RunningProgram::readAll(files.front());
}

TEST(Program, HelpNeedsNoDisplayAndEndsWithZero) {
  ProgramLayout layout({});
  // Replaces the layout's offscreen platform. Creating a GUI application on xcb without a display
  // would fail, so exit code 0 shows that help is answered before that.
  auto program = layout.start(
      {"--help"}, "help",
      {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
  EXPECT_EQ(program->waitForExit(), 0);
  // rfind with position 0 can match only at the very start, so nothing may be printed ahead of the
  // usage text.
  EXPECT_EQ(program->standardOutput().rfind("Usage: \nvelkor-desktop [OPTIONS]...\n", 0), 0u);
}

// The environment is laid over the layout's own, and standardError is a part of the expected text,
// not all of it.
struct RefusedStart {
  std::vector<std::string> arguments;
  std::map<std::string, std::optional<std::string>> environment;
  std::string standardError;
};

TEST(Program, BadCommandLineOrWalletFlagEndsWithOneBeforeAnythingStarts) {
  ProgramLayout layout({});
  // The last case fixes an order: --help alone ends with 0, but a bad ENABLE_WALLET is reported
  // even then.
  const std::vector<RefusedStart> cases{
      {{"--version"},
       {},
       "Unrecognized option 'version'\nTry velkor-desktop --help for more information.\n"},
      {{"--dataDir", "/tmp/x"}, {}, "The command 'velkor-desktop' does not accept arguments\n"},
      {{}, {{"ENABLE_WALLET", "yes"}}, "ENABLE_WALLET is not an integer"},
      {{"--help"}, {{"ENABLE_WALLET", "yes"}}, "ENABLE_WALLET is not an integer"},
  };
  int index = 0;
  for (const auto& c : cases) {
    auto program = layout.start(c.arguments, "refused" + std::to_string(index++), c.environment);
    EXPECT_EQ(program->waitForExit(), 1) << c.standardError;
    EXPECT_NE(program->standardError().find(c.standardError), std::string::npos)
        << program->standardError();
  }
  // The layout points XDG_DATA_HOME at home/data, so this looks inside the layout and not in the
  // home of whoever runs the tests.
  EXPECT_FALSE(fs::exists(layout.root() / "home" / "data" / "Velkor"));
}

// Screens that store one app-wide setting and quit.
constexpr const char* kStoringScreen = R"(import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    objectName: "mainWindow"
    visible: true
    function changeThemeFromOutside() {}
    Component.onCompleted: localAppSettings.theme = 1
    Timer { interval: 1; running: true; onTriggered: Qt.quit() }
}
)";

TEST(Program, OffscreenStartAndQuitLogsTheStartAndTheTeardown) {
  ProgramLayout layout({kStoringScreen});
  const fs::path dataDir = layout.root() / "data dir";
  // The arguments go to execve without a shell, so the blank in "data dir" needs no quotes. The
  // extra -psn_0_42 must be tolerated, whereas an unknown option such as --version ends the start
  // with 1.
  auto program = layout.start({"--dataDir=" + dataDir.string(), "-psn_0_42"}, "start");
  ASSERT_EQ(program->waitForExit(), 0) << program->standardError();
  for (const char* folder : {"data dir", "data dir/tmp", "data dir/logs"}) {
    EXPECT_TRUE(fs::is_directory(layout.root() / folder)) << folder;
  }
  const std::string log = onlyLogFile(dataDir);
  const std::vector<std::string> inOrder{"Version: ",
                                         "Commit: ",
                                         "Current date:",
                                         "starting application controller...",
                                         "starting application...",
                                         "shutting down...",
                                         "logging out..."};
  std::size_t at = 0;
  // Each search begins where the previous text was found, which enforces the order. "starting
  // application..." cannot match inside the controller line, since its dots must follow the word
  // directly.
  for (const auto& text : inOrder) {
    const std::size_t found = log.find(text, at);
    ASSERT_NE(found, std::string::npos) << text << "\n" << log;
    at = found;
  }
  // The pattern has no end anchor, so a longer hash passes too.
  EXPECT_TRUE(std::regex_search(log, std::regex(R"(Commit: [0-9a-f]{9})")));
  EXPECT_TRUE(std::regex_search(
      log, std::regex(R"(currentDateTime=\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")));
  EXPECT_NE(log.find("topics=\"velkor-app\""), std::string::npos);
  // The local settings of the installation live in the data folder.
  EXPECT_NE(RunningProgram::readAll(dataDir / "qt" / "global").find("theme=1"), std::string::npos);
}

// Every folder and file below `dataDir` is closed to group and others.
void expectPrivateTree(const fs::path& dataDir) {
  // The recursive iterator does not yield the folder it starts from, so that one is put in by
  // hand.
  std::vector<fs::path> entries{dataDir};
  for (const auto& entry : fs::recursive_directory_iterator(dataDir)) entries.push_back(entry);
  for (const auto& path : entries) {
    struct stat info {};
    // lstat looks at the entry itself and not at a link's destination.
    ASSERT_EQ(::lstat(path.c_str(), &info), 0) << path;
    // 077 covers the group and other bits: 0700 leaves 0, while 0750 leaves 050 and fails.
    EXPECT_EQ(info.st_mode & 077, 0u) << path << " has mode " << std::oct << (info.st_mode & 0777);
  }
}

// A path that cannot be read gives 0, which never equals the 0700 the callers expect.
mode_t modeOf(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(Program, AFreshDataFolderHoldsNothingOthersCanReach) {
  ProgramLayout layout({kStoringScreen});
  const fs::path dataDir = layout.root() / "fresh";
  auto program = layout.start({"--dataDir=" + dataDir.string()}, "fresh");
  ASSERT_EQ(program->waitForExit(), 0) << program->standardError();
  // Checked first, so that the walk below cannot pass on a folder the program hardly filled.
  ASSERT_TRUE(fs::is_directory(dataDir / "data"));
  expectPrivateTree(dataDir);
}

struct DataFolderCase {
  const char* name;
  // Makes what the case needs below `root`; answers the --dataDir value.
  std::function<std::string(const fs::path& root)> prepare;
  // Also selects the checks: nonzero looks for the message and for the absence of logs, zero looks
  // for folders with mode 0700.
  int exitCode;
  std::string message;  // in standard error
  bool needsRoot = false;
};

TEST(Program, ADataFolderOthersCouldReadOrChangeIsRefusedOrClosed) {
  // The mode is set by chmod because create_directories is subject to the umask: with 022, a
  // requested 0777 would become 0755. Only the last folder of the path gets the mode.
  const auto folder = [](const fs::path& path, mode_t mode) {
    fs::create_directories(path);
    ::chmod(path.c_str(), mode);
    return path.string();
  };
  const std::vector<DataFolderCase> cases{
      {.name = "another user's open folder",
       .prepare =
           [&](const fs::path& root) {
             // This folder is writable by everyone as well, yet the expected message names the
             // owner, so that reason has to be the one reported.
             const std::string path = folder(root / "theirs", 0777);
             EXPECT_EQ(::chown(path.c_str(), 65534, 65534), 0);
             return path;
           },
       .exitCode = 1,
       .message = "belongs to another user",
       .needsRoot = true},
      {.name = "an own folder others can write",
       .prepare = [&](const fs::path& root) { return folder(root / "open", 0777); },
       .exitCode = 1,
       .message = "can be written by other users"},
      {.name = "a group-writable data/ below a closed folder",
       .prepare =
           [&](const fs::path& root) {
             // The child comes first: creating it also makes grp with a default mode, which the
             // next call closes to 0700. Only data/ is then left to object to.
             folder(root / "grp" / "data", 0770);
             return folder(root / "grp", 0700);
           },
       .exitCode = 1,
       .message = "grp/data can be written by other users"},
      {.name = "a link to a folder",
       .prepare =
           [&](const fs::path& root) {
             // The destination alone would be acceptable at 0700, so the link is the only reason
             // to refuse.
             folder(root / "real", 0700);
             fs::create_directory_symlink(root / "real", root / "link");
             return (root / "link").string();
           },
       .exitCode = 1,
       .message = "is a symbolic link"},
      {.name = "an empty value",
       .prepare = [](const fs::path&) { return std::string(); },
       .exitCode = 1,
       .message = "--dataDir option has no folder"},
      {.name = "an earlier start's readable folders are closed",
       .prepare =
           [&](const fs::path& root) {
             // Others may read these folders but not write to them: 0755 & 022 is 0, where 0777 &
             // 022 is 022. Such folders are closed and used, not refused.
             folder(root / "old" / "data", 0755);
             folder(root / "old" / "logs", 0755);
             return folder(root / "old", 0755);
           },
       .exitCode = 0,
       .message = ""},
  };
  ProgramLayout layout({kQuittingScreen});
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Skipping happens before index++, so a skipped case uses up no number.
    if (c.needsRoot && ::geteuid() != 0) continue;  // only root can hand a folder to another user
    const fs::path root = layout.root() / ("case" + std::to_string(index++));
    fs::create_directories(root);
    const std::string dataDir = c.prepare(root);
    // index has already moved on, so the folder case0 belongs to the output files named folder1.
    auto program = layout.start({"--dataDir=" + dataDir}, "folder" + std::to_string(index));
    EXPECT_EQ(program->waitForExit(), c.exitCode) << program->standardError();
    if (c.exitCode != 0) {
      EXPECT_NE(program->standardError().find("Error: "), std::string::npos);
      EXPECT_NE(program->standardError().find(c.message), std::string::npos)
          << program->standardError();
      // Nothing was written into a refused folder.
      if (!dataDir.empty()) {
        // For the link case this path leads through the link, so it also shows that the real
        // folder was left alone. An empty value is left out because the path would be relative to
        // the tests' own working folder.
        EXPECT_FALSE(fs::exists(fs::path(dataDir) / "logs"));
      }
    } else {
      // The empty name stands for the data folder itself.
      for (const char* sub : {"", "data", "logs", "tmp"}) {
        EXPECT_EQ(modeOf(fs::path(dataDir) / sub), 0700u) << sub;
      }
    }
  }
}

TEST(Program, NoPrivateFolderForTheSingleInstanceSocketEndsWithOne) {
  ProgramLayout layout({kQuittingScreen});
  const fs::path temp = layout.root() / "temp";
  fs::create_directories(temp);
  // The temp folder's fallback name is taken by a file: no folder of ours.
  std::ofstream(temp / ("velkor-" + std::to_string(::geteuid()))) << "x";
  // With XDG_RUNTIME_DIR removed, the start turns to the name below TMPDIR that the file already
  // occupies.
  auto program = layout.start({"--dataDir=" + (layout.root() / "data").string()}, "noguard",
                              {{"XDG_RUNTIME_DIR", std::nullopt}, {"TMPDIR", temp.string()}});
  EXPECT_EQ(program->waitForExit(), 1) << program->standardError();
  const std::string error = program->standardError();
  EXPECT_NE(error.find("Error: no private folder for the single-instance socket"),
            std::string::npos)
      << error;
  EXPECT_NE(error.find((temp / "velkor-").string()), std::string::npos) << error;
}

TEST(Program, AFleetsFileThatIsAFolderIsNamedInOneLine) {
  // Without the copied fleets file, its path is free for the folder made next.
  ProgramLayout layout({kQuittingScreen, /*withFleets=*/false});
  fs::create_directories(layout.root() / "fleets.json");
  auto program = layout.start({"--dataDir=" + (layout.root() / "data").string()}, "fleetsdir");
  EXPECT_EQ(program->waitForExit(), 1);
  const std::string error = program->standardError();
  EXPECT_NE(error.find("Error: " + (layout.root() / "fleets.json").string() + " is a folder\n"),
            std::string::npos)
      << error;
  EXPECT_EQ(error.find("[N"), std::string::npos) << error;
}

TEST(Program, AFleetsFileOverOneMebibyteIsRefusedAsTooLarge) {
  ProgramLayout layout({kQuittingScreen, /*withFleets=*/false});
  // The padding alone is exactly 1 MiB, and the 25 characters around it bring the file to 1048601
  // bytes. It is valid JSON, so only the size can be the reason. The temporary stream closes at
  // the end of the statement, before the program starts.
  std::ofstream(layout.root() / "fleets.json")
      << "{\"fleets\": {}, \"pad\": \"" << std::string(1024 * 1024, 'x') << "\"}";
  auto program = layout.start({"--dataDir=" + (layout.root() / "data").string()}, "bigfleets");
  EXPECT_EQ(program->waitForExit(), 1);
  const std::string error = program->standardError();
  EXPECT_NE(error.find("Error: " + (layout.root() / "fleets.json").string() +
                       " is too large (more than 1 MiB)\n"),
            std::string::npos)
      << error;
}

TEST(Program, AFleetsFileThatIsAPipeOrADeviceIsRefusedWithoutWaiting) {
  ProgramLayout pipe({kQuittingScreen, /*withFleets=*/false});
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here.
  ASSERT_EQ(::mkfifo((pipe.root() / "fleets.json").c_str(), 0600), 0);
  ProgramLayout device({kQuittingScreen, /*withFleets=*/false});
  // Reading /dev/zero never reaches an end. It stands behind a link, so the check has to judge
  // what the link leads to.
  fs::create_symlink("/dev/zero", device.root() / "fleets.json");
  for (ProgramLayout* layout : {&pipe, &device}) {
    auto program = layout->start({"--dataDir=" + (layout->root() / "data").string()}, "oddfleets");
    // A start that hung would give no exit code after the timeout, which does not equal 1.
    EXPECT_EQ(program->waitForExit(), 1);
    EXPECT_NE(program->standardError().find("Error: " + (layout->root() / "fleets.json").string() +
                                            " is not a regular file\n"),
              std::string::npos)
        << program->standardError();
  }
}

TEST(Program, RelativeDataDirIsTakenFromTheLaunchFolder) {
  ProgramLayout layout({kQuittingScreen});
  // The program changes its working folder only after reading the option.
  const fs::path launch = layout.root() / "launch";
  fs::create_directories(launch);
  const fs::path previous = fs::current_path();
  // The child takes over the working folder at the fork inside start(), so it can be put back
  // right afterwards. That happens before the ASSERT, so a failed start does not leave later tests
  // in this folder.
  fs::current_path(launch);
  auto program = layout.start({"-d:relative/data"}, "relative");
  fs::current_path(previous);
  ASSERT_EQ(program->waitForExit(), 0) << program->standardError();
  EXPECT_TRUE(fs::is_directory(launch / "relative" / "data" / "logs"));
}

TEST(Program, MissingFleetsFileEndsWithOneBeforeTheScreens) {
  ProgramLayout layout({kQuittingScreen, /*withFleets=*/false});
  auto program = layout.start({"--dataDir=" + (layout.root() / "data").string()}, "nofleets");
  // The quitting screens would end a complete run with 0, so 1 shows that the start stopped
  // earlier.
  EXPECT_EQ(program->waitForExit(), 1);
  EXPECT_NE(program->standardError().find("fleets.json"), std::string::npos)
      << program->standardError();
}

TEST(Program, EntryFileThatFailsToLoadEndsNonZeroAfterTheTeardown) {
  const std::vector<std::optional<std::string>> bundles{
      std::string("import QtQuick 2.15\nthis is not QML\n"),  // broken screens
      std::nullopt,                                           // no bundle at all
  };
  int index = 0;
  for (const auto& bundle : bundles) {
    ProgramLayout layout({bundle});
    const fs::path dataDir = layout.root() / "data";
    auto program =
        layout.start({"--dataDir=" + dataDir.string()}, "broken" + std::to_string(index++));
    const auto exitCode = program->waitForExit();
    // No value means the program was still running at the timeout; the dereferences below need
    // one.
    ASSERT_TRUE(exitCode.has_value());
    EXPECT_NE(*exitCode, 0);
    // waitForExit reports a signal as 128 plus its number, so a crash by SIGSEGV (11) would show
    // as 139.
    EXPECT_LT(*exitCode, 128) << "ended by a signal";
    EXPECT_NE(program->standardError().find("Error while loading QML:"), std::string::npos);
    EXPECT_NE(onlyLogFile(dataDir).find("shutting down..."), std::string::npos);
  }
}

TEST(Program, SecondStartOnTheSameDataFolderHandsItsLinkToTheFirstAndEndsWithZero) {
  ProgramLayout layout({kListeningScreen});
  const fs::path dataDir = layout.root() / "shared";
  auto first = layout.start({"--dataDir=" + dataDir.string()}, "first");
  // The first start must be up before the second begins, or it would be open which of them
  // receives the link.
  ASSERT_TRUE(first->waitForOutput("screens are up")) << first->standardError();

  auto second =
      layout.start({"--dataDir=" + dataDir.string(), "--uri=velkor-app://u/0x04abcdef"}, "second");
  EXPECT_EQ(second->waitForExit(), 0) << second->standardError();
  EXPECT_TRUE(first->waitForOutput("link received: velkor-app://u/0x04abcdef"));
  // The listening screens quit on a link, so this exit also confirms the delivery.
  EXPECT_EQ(first->waitForExit(), 0);

  // Each start has its own log file; the second's ends without a teardown.
  std::string secondLog;
  for (const auto& entry : fs::directory_iterator(dataDir / "logs")) {
    const std::string content = RunningProgram::readAll(entry.path());
    // onlyLogFile does not fit a folder used by two starts, so the log is picked by its text.
    if (content.find("Terminating the app as the second instance") != std::string::npos) {
      secondLog += content;
    }
  }
  ASSERT_FALSE(secondLog.empty());
}

TEST(Program, AnotherDataFolderIsNotASecondInstance) {
  ProgramLayout layout({kListeningScreen});
  auto first = layout.start({"--dataDir=" + (layout.root() / "one").string()}, "one");
  ASSERT_TRUE(first->waitForOutput("screens are up")) << first->standardError();
  auto other = layout.start({"--dataDir=" + (layout.root() / "two").string()}, "two");
  ASSERT_TRUE(other->waitForOutput("screens are up")) << other->standardError();
  // No exit code means it still runs. The destructors kill both programs, and they run before that
  // of the layout, which was declared first.
  EXPECT_FALSE(other->waitForExit(200ms).has_value());
}

// A signal before the GUI application existed was lost: the screens came up
// and stayed.
TEST(Program, ATerminationSignalEarlyInTheStartEndsItWithZero) {
  // These screens quit only on a link and none is sent, so an end with 0 must come from the
  // signal.
  ProgramLayout layout({kListeningScreen});
  const fs::path dataDir = layout.root() / "data";
  auto program = layout.start({"--dataDir=" + dataDir.string()}, "early");
  // The data folder is the start's first step, long before the application.
  ASSERT_TRUE(test::waitUntil([&] { return fs::exists(dataDir); }, 20s, 1ms))
      << program->standardError();
  kill(program->pid(), SIGTERM);
  // Death by the signal's default action would show as 128 + 15 = 143, so 0 proves an orderly end.
  EXPECT_EQ(program->waitForExit(), 0) << program->standardError();
}

TEST(Program, TerminationSignalRunsTheTeardownAndEndsWithZero) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // A new layout for each signal keeps the logs apart, as onlyLogFile accepts exactly one file.
    ProgramLayout layout({kListeningScreen});
    const fs::path dataDir = layout.root() / "data";
    auto program = layout.start({"--dataDir=" + dataDir.string()}, "terminated");
    ASSERT_TRUE(program->waitForOutput("screens are up")) << program->standardError();
    kill(program->pid(), signal);
    EXPECT_EQ(program->waitForExit(), 0) << program->standardError();
    const std::string log = onlyLogFile(dataDir);
    EXPECT_NE(log.find("shutting down..."), std::string::npos) << log;
    EXPECT_NE(log.find("logging out..."), std::string::npos) << log;
  }
}

// Screens whose GUI thread is stuck in a task of its own once they are up,
// as under a text that takes minutes to lay out.
constexpr const char* kStuckScreen = R"(import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    objectName: "mainWindow"
    visible: true
    function changeThemeFromOutside() {}
    Timer {
        interval: 1
        running: true
        onTriggered: {
            console.log("screens are stuck")
            while (true) {}
        }
    }
}
)";

// The quit a signal queues never runs on a stuck GUI thread: the teardown's
// time gone by, the process ends all the same.
TEST(Program, ATerminationSignalEndsAProgramWhoseGuiThreadIsStuck) {
  ProgramLayout layout({kStuckScreen});
  auto program = layout.start({"--dataDir=" + (layout.root() / "data").string()}, "stuck");
  // The text is printed just before the endless loop, so the signal finds a GUI thread that no
  // longer returns to its event loop.
  ASSERT_TRUE(program->waitForOutput("screens are stuck")) << program->standardError();
  kill(program->pid(), SIGTERM);
  // The wait outlasts the grace time by 20 seconds to allow for a slow machine. The code 1 tells
  // this forced end from a completed teardown, which gives 0.
  EXPECT_EQ(program->waitForExit(std::chrono::seconds(entry::kTerminationGraceSeconds + 20)), 1)
      << program->standardError();
}

}  // namespace
}  // namespace velkor::test
