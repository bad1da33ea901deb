// Resident memory of velkor-desktop (offscreen, the backend stand-in) over a
// login: at the login screen, with the shell shown, with a chat of 10,000
// messages open, and after scrolling back through every row of it. The
// profile is made once through the screens; each iteration starts the
// program on it and the end-to-end driver logs in and marks each stage on
// standard error, then leaves the program alone while its memory is read.
// Counters: the memory in MiB at each stage (the goal with the chat open:
// 150 MB, about 143 MiB); run with --benchmark_repetitions for medians. When
// VELKOR_BENCH_BASE names the parts of an earlier version (see
// support/program_install.h), the same runs of that version come beside
// ("/base").
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "entry/program_runner.h"
#include "support/driven_profile.h"
#include "support/program_install.h"
#include "support/run_once.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Run once, a short chat shows that the stages come and the program ends well.
const int kSeededMessages = velkor::bench::runningOnce() ? 200 : 10000;
constexpr const char* kPassword = "bench password 123";
constexpr const char* kStagePrefix = "velkor-e2e-stage: ";
const std::vector<std::string> kStages = {"login screen", "logged in", "chat open",
                                          "scrolled back"};

// One line of the program's /proc status ("VmRSS", "RssAnon") in MiB.
double statusMiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  }
  throw std::runtime_error("no " + field + " for the program");
}

// One profile with a seeded chat of many messages; presence is off.
const velkor::bench::DrivenProfile& profile() {
  static const velkor::bench::DrivenProfile made(
      {.folderPrefix = "velkor-memory-bench",
       .displayName = "Bench",
       .password = kPassword,
       .seed = Json{{"chats", 1}, {"messages", kSeededMessages}, {"unread", 0}},
       .extraEnvironment = {{"VELKOR_PRESENCE", "0"}}});
  return made;
}

void runLogin(benchmark::State& state, const velkor::bench::ProgramInstall& install) {
  const Json script = {{"mode", "login"},
                       {"displayName", "Bench"},
                       {"password", kPassword},
                       {"shell", true},
                       {"memory",
                        {{"seededChat", profile().chatId},
                         {"seededMessages", kSeededMessages},
                         {"settleMs", 1500}}}};
  // The whole resident set, and its anonymous part (the heap and stacks),
  // which the machine's page cache does not sway.
  std::vector<double> stages(kStages.size());
  std::vector<double> anonymous(kStages.size());
  // Every start has output files of its own: a repetition that reused the
  // last one's names could find that run's stage lines.
  static int run = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    auto program = profile().start(script, "login-" + std::to_string(run++), install);
    for (std::size_t i = 0; i < kStages.size(); ++i) {
      if (!program->waitForOutput(kStagePrefix + kStages[i], std::chrono::minutes(3))) {
        state.SkipWithError(("no stage " + kStages[i] + ":\n" + program->standardError()).c_str());
        return;
      }
      stages[i] = statusMiB(program->pid(), "VmRSS");
      anonymous[i] = statusMiB(program->pid(), "RssAnon");
    }
    if (program->waitForExit(std::chrono::minutes(1)) != 0) {
      state.SkipWithError("the program did not end well");
      return;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  state.counters["login_screen_MiB"] = stages[0];
  state.counters["logged_in_MiB"] = stages[1];
  state.counters["chat_open_MiB"] = stages[2];
  state.counters["scrolled_back_MiB"] = stages[3];
  state.counters["chat_open_anon_MiB"] = anonymous[2];
  state.counters["scrolled_back_anon_MiB"] = anonymous[3];
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark(
      "BM_MemoryAfterLogin/current",
      [](benchmark::State& state) { runLogin(state, velkor::bench::programInstall()); })
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kSecond);
  if (!velkor::bench::baseFolder().empty()) {
    benchmark::RegisterBenchmark(
        "BM_MemoryAfterLogin/base",
        [](benchmark::State& state) { runLogin(state, velkor::bench::baseProgramInstall()); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
