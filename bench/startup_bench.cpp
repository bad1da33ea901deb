// Process start to the startup screen shown: velkor-desktop (offscreen, the
// backend stand-in, an empty data folder each time) side by side in the same
// run with a minimal Qt Quick application (startup_minimal_app) that loads the
// same one QML file. StartupToScreen uses the app's own startup screen;
// StartupToPlaceholder a one-line window, which leaves only the app's own cost
// over Qt's. The screen reports its first frame on standard error; each start
// is timed from fork to that line and the process is then killed. Counters:
// the medians in milliseconds and their ratio (the goal is at most 1.5).
// StartupWithTheme starts velkor-desktop alternately on the one-line window
// and on the same window importing VelkorQ and reading Theme.palette; its
// ratio is what libVelkorQ adds (the goal is at most 1.15).
// FirstFrameUnderX starts velkor-desktop, the minimal application (both on
// the app's startup screen) and the Qt chat clients Debian packages (nheko,
// quaternion, where installed) in turn under one Xvfb, each with a fresh
// home, and times each from fork to the first frame it drew, seen from
// outside: its window's pixels no longer the black of the empty screen.
// The minimal application runs twice: as Qt starts it, and on Qt Quick's
// software renderer, which velkor-desktop picks where OpenGL is a software
// rasteriser (as under Xvfb). Counters: the medians and velkor-desktop's time
// over each of the others (the goals: at most 1.05 over the minimal
// application, 0.5 over a client).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLibraryInfo>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/run_once.h"

// Last: Xlib's macros (Bool, None, Status) would change the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMarker = "startup screen shown";

// What the screen writes at its first frame, added to its root object.
constexpr const char* kFrameReport =
    "    property bool velkorBenchShown: false\n"
    "    onFrameSwapped: if (!velkorBenchShown) { velkorBenchShown = true; "
    "console.log(\"startup screen shown\") }\n";

// The placeholder start screen.
constexpr const char* kPlaceholder = R"(import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    id: mainWindow
    objectName: "mainWindow"
    width: 1024
    height: 768
    visible: true
    title: "Velkor"
    function changeThemeFromOutside() {}
    Text { anchors.centerIn: parent; text: "Velkor" }
}
)";

// The placeholder as a VelkorWindow coloured from the theme, with the base
// font: what loading libVelkorQ and its palette costs.
constexpr const char* kThemedPlaceholder = R"(import VelkorQ 0.1
import QtQuick 2.15
import QtQuick.Window 2.15
import VelkorQ.Core.Theme 0.1
VelkorWindow {
    id: rootWindow
    objectName: "mainWindow"
    width: 1024
    height: 768
    visible: true
    title: "Velkor"
    color: Theme.palette.velkorAppLayout.backgroundColor
    function changeThemeFromOutside() {}
    Text {
        anchors.centerIn: parent
        text: "Velkor"
        color: Theme.palette.directColor1
        font.family: Theme.palette.baseFont.name
    }
}
)";

// A fresh folder under the temp folder, removed at the end.
struct TempDir {
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "velkor-startup-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return folder; }
  fs::path folder;
};

// Reads a whole text file.
std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return text.str();
}

// The screen with the frame report added as the first lines of its root
// object (the first line at column 0 that opens a block).
std::string withFrameReport(const std::string& qml) {
  std::size_t line = 0;
  while (line < qml.size()) {
    const std::size_t end = qml.find('\n', line);
    if (end == std::string::npos) break;
    const std::string text = qml.substr(line, end - line);
    if (!text.empty() && std::isupper(static_cast<unsigned char>(text[0])) && text.back() == '{') {
      return qml.substr(0, end + 1) + kFrameReport + qml.substr(end + 1);
    }
    line = end + 1;
  }
  throw std::runtime_error("the screen has no root object");
}

// The build's bundle description `qrc` with its main screen read from `main`.
std::string withMainScreen(const std::string& qrc, const fs::path& main) {
  const std::string open = "<file alias=\"main.qml\">";
  const std::size_t at = qrc.find(open);
  const std::size_t end = at == std::string::npos ? at : qrc.find("</file>", at);
  if (end == std::string::npos) throw std::runtime_error("the bundle has no main screen");
  return qrc.substr(0, at + open.size()) + main.string() + qrc.substr(end);
}

// velkor-desktop's install layout (the bench sits in bench/ of the build
// tree) with `qmlFolder`'s screens, the main one reporting its first frame, as
// its bundle.
struct Layout {
  TempDir root;

  explicit Layout(const fs::path& qmlFolder) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    fs::create_directories(root.path() / "bin");
    fs::create_hard_link(build / "bin" / "velkor-desktop", root.path() / "bin" / "velkor-desktop");
    fs::create_directory_symlink(build / "lib", root.path() / "lib");
    // Our QML modules sit beside the program.
    for (const char* module : {"VelkorQ", "QZXing"}) {
      fs::create_directory_symlink(build / "bin" / module, root.path() / "bin" / module);
    }
    fs::copy_file(build / "fleets.json", root.path() / "fleets.json");
    fs::copy(qmlFolder, root.path() / "qml", fs::copy_options::recursive);
    // The seed-word script the build makes sits where the screens import it
    // from, for the minimal application, which loads them from the folder.
    const fs::path seedWords = build / "platform" / "qml" / "seedWords.js";
    if (fs::exists(seedWords) && fs::exists(root.path() / "qml" / "common")) {
      fs::copy_file(seedWords, root.path() / "qml" / "common" / "seedWords.js",
                    fs::copy_options::overwrite_existing);
    }
    const std::string screen = withFrameReport(readFile(qmlFile()));
    std::ofstream(qmlFile(), std::ios::trunc) << screen;
    // A folder with a bundle description of its own (the placeholders) is
    // bundled by it; the app's screens as the build bundles them, with the
    // main screen taken from here.
    fs::path qrc = root.path() / "qml" / "resources.qrc";
    if (!fs::exists(qrc)) {
      qrc = root.path() / "bundle.qrc";
      std::ofstream(qrc) << withMainScreen(
          readFile(build / "platform" / "qml" / "resources_rcc.qrc"), qmlFile());
    }
    const std::string rcc =
        QLibraryInfo::location(QLibraryInfo::BinariesPath).toStdString() + "/rcc";
    const std::string command = "cd '" + (root.path() / "qml").string() + "' && '" + rcc +
                                "' --binary -o '" + (root.path() / "resources.rcc").string() +
                                "' '" + qrc.string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("rcc failed");
  }

  [[nodiscard]] fs::path qmlFile() const { return root.path() / "qml" / "main.qml"; }
  [[nodiscard]] fs::path executable() const { return root.path() / "bin" / "velkor-desktop"; }
};

// A folder holding a placeholder screen and its bundle description.
struct PlaceholderScreens {
  TempDir folder;

  explicit PlaceholderScreens(const char* qml = kPlaceholder) {
    std::ofstream(folder.path() / "main.qml") << qml;
    std::ofstream(folder.path() / "resources.qrc")
        << "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">"
           "<file>main.qml</file></qresource></RCC>\n";
  }
};

// In a forked child: becomes the program, or ends with 127.
[[noreturn]] void execWith(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  execve(args[0], args.data(), envp.data());
  _exit(127);
}

// Starts the program and answers the time until its standard error holds the
// marker; the program is killed afterwards.
double millisecondsToScreen(const std::vector<std::string>& argv,
                            const std::vector<std::string>& env) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    close(pipeEnds[0]);
    execWith(argv, env);
  }
  close(pipeEnds[1]);
  std::string seen;
  char buffer[4096];
  double elapsed = -1;
  while (true) {
    const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find(kMarker) != std::string::npos) {
      elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(pipeEnds[0]);
  if (elapsed < 0) throw std::runtime_error("the screen never showed:\n" + seen);
  return elapsed;
}

// The environment of a start: offscreen, a fresh home.
std::vector<std::string> offscreenEnvironment(const fs::path& home) {
  return {"QT_QPA_PLATFORM=offscreen", "HOME=" + home.string(),
          "XDG_DATA_HOME=" + (home / "data").string(), "XDG_RUNTIME_DIR=" + home.string(),
          "PATH=/usr/bin:/bin"};
}

// Offscreen there is no OpenGL, so velkor-desktop draws in software on the
// GUI thread by itself; the minimal application is told to do the same.
std::vector<std::string> minimalAppEnvironment(const fs::path& home, const fs::path& modules) {
  std::vector<std::string> environment = offscreenEnvironment(home);
  environment.emplace_back("QML2_IMPORT_PATH=" + modules.string());
  environment.emplace_back("QT_QUICK_BACKEND=software");
  environment.emplace_back("QSG_RENDER_LOOP=basic");
  return environment;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void runStartups(benchmark::State& state, const fs::path& qmlFolder) {
  const Layout layout(qmlFolder);
  const fs::path minimalApp =
      fs::read_symlink("/proc/self/exe").parent_path() / "startup_minimal_app";
  std::vector<double> velkor;
  std::vector<double> minimal;
  int run = 0;
  for (auto _ : state) {
    const fs::path home = layout.root.path() / ("home" + std::to_string(run));
    const fs::path dataDir = layout.root.path() / ("data" + std::to_string(run++));
    fs::create_directories(home);
    const double app =
        millisecondsToScreen({layout.executable().string(), "--dataDir=" + dataDir.string()},
                             offscreenEnvironment(home));
    const double reference =
        millisecondsToScreen({minimalApp.string(), layout.qmlFile().string()},
                             minimalAppEnvironment(home, layout.root.path() / "bin"));
    velkor.push_back(app);
    minimal.push_back(reference);
    state.SetIterationTime((app + reference) / 1000.0);
  }
  const double velkorMs = median(velkor);
  const double minimalMs = median(minimal);
  state.counters["velkor_ms"] = velkorMs;
  state.counters["minimal_ms"] = minimalMs;
  state.counters["ratio"] = velkorMs / minimalMs;
}

void StartupToScreen(benchmark::State& state) { runStartups(state, VELKOR_SCREENS_DIR); }
BENCHMARK(StartupToScreen)
    ->UseManualTime()
    ->Iterations(velkor::bench::iterations(21))
    ->Unit(benchmark::kMillisecond);

void StartupToPlaceholder(benchmark::State& state) {
  const PlaceholderScreens placeholder;
  runStartups(state, placeholder.folder.path());
}
BENCHMARK(StartupToPlaceholder)
    ->UseManualTime()
    ->Iterations(velkor::bench::iterations(21))
    ->Unit(benchmark::kMillisecond);

void StartupWithTheme(benchmark::State& state) {
  const PlaceholderScreens plain;
  const PlaceholderScreens themed(kThemedPlaceholder);
  const Layout plainLayout(plain.folder.path());
  const Layout themedLayout(themed.folder.path());
  std::vector<double> plainTimes;
  std::vector<double> themedTimes;
  int run = 0;
  for (auto _ : state) {
    const std::string n = std::to_string(run++);
    const fs::path home = plainLayout.root.path() / ("home" + n);
    fs::create_directories(home);
    const double withoutTheme = millisecondsToScreen(
        {plainLayout.executable().string(), "--dataDir=" + (home / "data").string()},
        offscreenEnvironment(home));
    const double withTheme = millisecondsToScreen(
        {themedLayout.executable().string(), "--dataDir=" + (home / "data-themed").string()},
        offscreenEnvironment(home));
    plainTimes.push_back(withoutTheme);
    themedTimes.push_back(withTheme);
    state.SetIterationTime((withoutTheme + withTheme) / 1000.0);
  }
  const double plainMs = median(plainTimes);
  const double themedMs = median(themedTimes);
  state.counters["plain_ms"] = plainMs;
  state.counters["themed_ms"] = themedMs;
  state.counters["ratio"] = themedMs / plainMs;
}
BENCHMARK(StartupWithTheme)
    ->UseManualTime()
    ->Iterations(velkor::bench::iterations(21))
    ->Unit(benchmark::kMillisecond);

// ---- first frame under X ------------------------------------------------------------

// An Xvfb of its own for the run, black where no window draws.
struct XServer {
  pid_t pid = -1;
  std::string name;
  Display* display = nullptr;

  XServer() {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
    pid = fork();
    if (pid == 0) {
      close(ready[0]);
      const int devNull = open("/dev/null", O_WRONLY);
      dup2(devNull, STDOUT_FILENO);
      dup2(devNull, STDERR_FILENO);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-br", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // Xvfb writes its display number once it takes connections.
    std::string number;
    char c;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    close(ready[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    name = ":" + number;
    display = XOpenDisplay(name.c_str());
    if (display == nullptr) throw std::runtime_error("cannot open " + name);
  }
  ~XServer() {
    if (display != nullptr) XCloseDisplay(display);
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
};

// Whether a shown top-level window of at least 64x64 holds a pixel that is
// not the screen's black: a first frame drawn.
bool someWindowDrawn(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
    return false;
  }
  bool drawn = false;
  for (unsigned i = 0; i < count && !drawn; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
        attributes.map_state != IsViewable || attributes.width < 64 || attributes.height < 64) {
      continue;
    }
    XImage* image = XGetImage(display, children[i], 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) continue;
    for (int y = 0; y < attributes.height && !drawn; ++y) {
      for (int x = 0; x < attributes.width; ++x) {
        if (XGetPixel(image, x, y) != 0) {
          drawn = true;
          break;
        }
      }
    }
    XDestroyImage(image);
  }
  if (children != nullptr) XFree(children);
  return drawn;
}

// A window vanishing between the query and the read is no failure.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// Starts the program in a process group of its own and answers the time
// until one of its windows shows a drawn frame; the group is killed then.
double millisecondsToFirstFrame(XServer& server, const std::vector<std::string>& argv,
                                const std::vector<std::string>& env) {
  XSync(server.display, True);
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execWith(argv, env);
  }
  setpgid(pid, pid);
  double elapsed = -1;
  const auto deadline = start + std::chrono::seconds(60);
  while (Clock::now() < deadline) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) break;
    if (someWindowDrawn(server.display)) {
      elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  // The next program starts on an empty screen.
  XSync(server.display, False);
  while (someWindowDrawn(server.display)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (elapsed < 0) throw std::runtime_error(argv[0] + " drew no frame");
  return elapsed;
}

// A fresh home under X, as a new user starts there.
std::vector<std::string> xEnvironment(const XServer& server, const fs::path& home) {
  return {"DISPLAY=" + server.name,
          "HOME=" + home.string(),
          "XDG_DATA_HOME=" + (home / "data").string(),
          "XDG_CONFIG_HOME=" + (home / "config").string(),
          "XDG_CACHE_HOME=" + (home / "cache").string(),
          "XDG_RUNTIME_DIR=" + home.string(),
          "PATH=/usr/bin:/bin"};
}

void FirstFrameUnderX(benchmark::State& state) {
  XSetErrorHandler(&ignoreXErrors);
  XServer server;
  const Layout layout(VELKOR_SCREENS_DIR);
  const fs::path minimalApp =
      fs::read_symlink("/proc/self/exe").parent_path() / "startup_minimal_app";
  struct Program {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> times;
    bool velkor = false;
    bool minimal = false;
    std::vector<std::string> environment;
  };
  std::vector<Program> programs;
  programs.push_back({"velkor", {layout.executable().string()}, {}, true, false, {}});
  programs.push_back(
      {"minimal", {minimalApp.string(), layout.qmlFile().string()}, {}, false, true, {}});
  // Where OpenGL is a software rasteriser velkor-desktop draws with Qt Quick's
  // software renderer: the minimal application on that renderer too.
  programs.push_back({"minimal_software",
                      {minimalApp.string(), layout.qmlFile().string()},
                      {},
                      false,
                      true,
                      {"QT_QUICK_BACKEND=software"}});
  for (const char* client : {"nheko", "quaternion"}) {
    const fs::path path = fs::path("/usr/bin") / client;
    if (fs::exists(path)) programs.push_back({client, {path.string()}, {}, false, false, {}});
  }
  int run = 0;
  for (auto _ : state) {
    double total = 0;
    // Each iteration starts with the next program, so that none always
    // comes first after the screen was cleared.
    for (std::size_t k = 0; k < programs.size(); ++k) {
      Program& program = programs[(k + static_cast<std::size_t>(run)) % programs.size()];
      const fs::path home = layout.root.path() / ("xhome" + std::to_string(run) + program.name);
      fs::create_directories(home);
      std::vector<std::string> argv = program.argv;
      std::vector<std::string> env = xEnvironment(server, home);
      if (program.velkor) argv.push_back("--dataDir=" + (home / "velkor").string());
      if (program.minimal)
        env.push_back("QML2_IMPORT_PATH=" + (layout.root.path() / "bin").string());
      env.insert(env.end(), program.environment.begin(), program.environment.end());
      const double ms = millisecondsToFirstFrame(server, argv, env);
      program.times.push_back(ms);
      total += ms;
    }
    ++run;
    state.SetIterationTime(total / 1000.0);
  }
  const double velkorMs = median(programs[0].times);
  for (const Program& program : programs) {
    const double ms = median(program.times);
    state.counters[program.name + "_ms"] = ms;
    if (!program.velkor) state.counters["over_" + program.name] = velkorMs / ms;
  }
}
BENCHMARK(FirstFrameUnderX)
    ->UseManualTime()
    ->Iterations(velkor::bench::iterations(11))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
