// Process start to the startup screen shown: velkor-desktop (offscreen, the
// backend stand-in, an empty data folder each time) side by side in the same
// run with a minimal Qt Quick application (this program started with
// --minimal-app) that loads the same one QML file. The screen reports its
// first frame on standard error; each start is timed from fork to that line
// and the process is then killed. Counters: the medians in milliseconds and
// their ratio (the goal is at most 1.5).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMarker = "startup screen shown";

// The placeholder start screen, reporting its first frame once.
constexpr const char* kScreen = R"(import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    id: mainWindow
    objectName: "mainWindow"
    width: 1024
    height: 768
    visible: true
    title: "Velkor"
    property bool shown: false
    function changeThemeFromOutside() {}
    onFrameSwapped: if (!shown) { shown = true; console.log("startup screen shown") }
    Text { anchors.centerIn: parent; text: "Velkor" }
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

// velkor-desktop's install layout (the bench sits in bench/ of the build
// tree) with the screen above as its bundle.
struct Layout {
  TempDir root;

  Layout() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    fs::create_directories(root.path() / "bin");
    fs::create_hard_link(build / "bin" / "velkor-desktop", root.path() / "bin" / "velkor-desktop");
    fs::create_directory_symlink(build / "lib", root.path() / "lib");
    fs::copy_file(build / "fleets.json", root.path() / "fleets.json");
    fs::create_directories(root.path() / "qml");
    std::ofstream(root.path() / "qml" / "main.qml") << kScreen;
    std::ofstream(root.path() / "qml" / "resources.qrc")
        << "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">"
           "<file>main.qml</file></qresource></RCC>\n";
    const std::string rcc =
        QLibraryInfo::location(QLibraryInfo::BinariesPath).toStdString() + "/rcc";
    const std::string command = "'" + rcc + "' --binary -o '" +
                                (root.path() / "resources.rcc").string() + "' '" +
                                (root.path() / "qml" / "resources.qrc").string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("rcc failed");
  }

  [[nodiscard]] fs::path qmlFile() const { return root.path() / "qml" / "main.qml"; }
  [[nodiscard]] fs::path executable() const { return root.path() / "bin" / "velkor-desktop"; }
};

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
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    execve(args[0], args.data(), envp.data());
    _exit(127);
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

// Both programs draw the same way: offscreen there is no OpenGL, so in
// software on the GUI thread (what velkor-desktop picks there by itself).
std::vector<std::string> baseEnvironment(const fs::path& home) {
  return {"QT_QPA_PLATFORM=offscreen",
          "QT_QUICK_BACKEND=software",
          "QSG_RENDER_LOOP=basic",
          "HOME=" + home.string(),
          "XDG_DATA_HOME=" + (home / "data").string(),
          "XDG_RUNTIME_DIR=" + home.string(),
          "PATH=/usr/bin:/bin"};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void StartupToScreen(benchmark::State& state) {
  const Layout layout;
  const fs::path self = fs::read_symlink("/proc/self/exe");
  std::vector<double> velkor;
  std::vector<double> minimal;
  int run = 0;
  for (auto _ : state) {
    const fs::path home = layout.root.path() / ("home" + std::to_string(run));
    const fs::path dataDir = layout.root.path() / ("data" + std::to_string(run++));
    fs::create_directories(home);
    const double app = millisecondsToScreen(
        {layout.executable().string(), "--dataDir=" + dataDir.string()}, baseEnvironment(home));
    const double reference = millisecondsToScreen(
        {self.string(), "--minimal-app", layout.qmlFile().string()}, baseEnvironment(home));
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
BENCHMARK(StartupToScreen)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The reference: the least a Qt Quick application does to show one QML file.
int runMinimalApp(int argc, char** argv, const char* qmlFile) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(qmlFile)));
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--minimal-app") == 0) {
    return runMinimalApp(argc, argv, argv[2]);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
