// CPU of a logged-in velkor-desktop at rest: the window up (offscreen) with
// a chat open or the wallet shown, nothing happening. The end-to-end driver
// logs in, shows the section, lets it settle and then stops its own timers;
// over the rest that follows, the program's CPU time (user and system, all
// threads) and its threads' wake-ups (voluntary context switches) are read
// from /proc. Counters: the CPU in percent of one core (the goal: at most
// 0.5) and the wake-ups per second; run with --benchmark_repetitions for
// medians. The stand-in's relay and presence run as they do for a person
// (presence on). When VELKOR_BENCH_BASE names the parts of an earlier
// version (see support/program_install.h), the same runs of that version
// come beside ("/base").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "entry/program_runner.h"
#include "support/driven_profile.h"
#include "support/program_install.h"
#include "support/run_once.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kPassword = "bench password 123";
constexpr auto kSettleAfterMark = std::chrono::seconds(2);
// Run once, a second shows that the program rests and ends well.
const auto kMeasured = std::chrono::seconds(velkor::bench::runningOnce() ? 1 : 20);

// CPU seconds the process has used, all threads together.
double cpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command name, which is in parentheses.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::vector<std::string> values;
  for (std::string value; fields >> value;) values.push_back(value);
  // utime and stime are fields 14 and 15, the 12th and 13th after the name.
  if (values.size() < 13) throw std::runtime_error("unreadable /proc stat");
  return (std::stod(values[11]) + std::stod(values[12])) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Voluntary context switches of all the process's threads.
double wakeUps(pid_t pid) {
  double total = 0;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stod(line.substr(24));
    }
  }
  return total;
}

// One profile with a chat of a few messages.
const velkor::bench::DrivenProfile& profile() {
  static const velkor::bench::DrivenProfile made({.folderPrefix = "velkor-idle-bench",
                                                  .displayName = "Idle",
                                                  .password = kPassword,
                                                  .seed = Json{{"chats", 3}, {"messages", 200}},
                                                  .extraEnvironment = {}});
  return made;
}

void runAtRest(benchmark::State& state, const std::string& section,
               const velkor::bench::ProgramInstall& install) {
  const auto rest = kSettleAfterMark + kMeasured + std::chrono::seconds(3);
  const Json script = {
      {"mode", "login"},
      {"displayName", "Idle"},
      {"password", kPassword},
      {"shell", true},
      {"idle",
       {{"section", section},
        {"seededChat", profile().chatId},
        {"settleMs", 3000},
        {"restMs", std::chrono::duration_cast<std::chrono::milliseconds>(rest).count()}}}};
  double cpu = 0;
  double wakes = 0;
  // Every start has output files of its own: a repetition that reused the
  // last one's names could find that run's stage lines.
  static int run = 0;
  for (auto _ : state) {
    auto program = profile().start(script, section + "-" + std::to_string(run++), install);
    if (!program->waitForOutput("velkor-e2e-stage: resting", std::chrono::minutes(3))) {
      state.SkipWithError(("never rested:\n" + program->standardError()).c_str());
      return;
    }
    std::this_thread::sleep_for(kSettleAfterMark);
    const double cpu0 = cpuSeconds(program->pid());
    const double wakes0 = wakeUps(program->pid());
    const auto begin = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kMeasured);
    const double cpu1 = cpuSeconds(program->pid());
    const double wakes1 = wakeUps(program->pid());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    cpu = 100.0 * (cpu1 - cpu0) / seconds;
    wakes = (wakes1 - wakes0) / seconds;
    state.SetIterationTime(seconds);
    if (const std::optional<int> status = program->waitForExit(std::chrono::minutes(1));
        status != 0) {
      const std::string how =
          status ? "exit status " + std::to_string(*status) : std::string("still running");
      state.SkipWithError(
          ("the program did not end well (" + how + "):\n" + program->standardError()).c_str());
      return;
    }
  }
  state.counters["cpu_percent"] = cpu;
  state.counters["wakeups_per_s"] = wakes;
}

void registerRuns(const std::string& build, const velkor::bench::ProgramInstall& (*install)()) {
  for (const char* section : {"chat", "wallet"}) {
    const std::string name = std::string("BM_AtRestWith_") + section + "/" + build;
    benchmark::RegisterBenchmark(
        name.c_str(),
        [section, install](benchmark::State& state) { runAtRest(state, section, install()); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerRuns("current", &velkor::bench::programInstall);
  if (!velkor::bench::baseFolder().empty())
    registerRuns("base", &velkor::bench::baseProgramInstall);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
