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
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/driver_environment.h"
#include "e2e/walk_result.h"
#include "entry/program_runner.h"
#include "support/program_install.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using velkor::test::RunningProgram;

constexpr int kSeededMessages = 10000;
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

// One profile with a seeded chat, its folders and the program's environment.
struct SeededProfile {
  velkor::test::TempDir data{"velkor-memory-bench-data"};
  velkor::test::TempDir work{"velkor-memory-bench-work"};
  velkor::test::TempDir relay{"velkor-memory-bench-relay"};
  std::string chatId;

  SeededProfile() {
    ::chmod(relay.str().c_str(), 0700);
    const Json created = run(
        Json{
            {"mode", "create"}, {"displayName", "Bench"}, {"password", kPassword}, {"shell", true}},
        "create");
    if (velkor::test::outcomeOf(created) != "MAIN_STATE_REACHED") {
      throw std::runtime_error("the profile was not made: " + created.dump());
    }
    const Json options = {{"dataDir", (data.path() / "data").string()},
                          {"chats", 1},
                          {"messages", kSeededMessages},
                          {"unread", 0}};
    char* answer = VelkorTestGenerateChats(options.dump().c_str());
    const Json seeded = Json::parse(answer == nullptr ? "null" : answer, nullptr, false);
    Free(answer);
    if (!seeded.contains("chats")) throw std::runtime_error("no chat seeded: " + seeded.dump());
    chatId = seeded["chats"][0].value("id", "");
  }

  [[nodiscard]] std::unique_ptr<RunningProgram> start(
      const Json& script, const std::string& name,
      const velkor::bench::ProgramInstall& install = velkor::bench::programInstall()) const {
    fs::remove(data.path() / "velkor-e2e-result.json");
    std::ofstream(data.path() / "velkor-e2e-script.json") << script.dump();
    velkor::test::Environment environment = velkor::test::driverEnvironment(work.path());
    environment["VELKOR_RELAY_DIR"] = relay.str();
    environment["VELKOR_PRESENCE"] = "0";
    return std::make_unique<RunningProgram>(install.executable(),
                                            std::vector<std::string>{"--dataDir=" + data.str()},
                                            environment, work.path(), name);
  }

  [[nodiscard]] Json run(const Json& script, const std::string& name) const {
    auto program = start(script, name);
    if (program->waitForExit(std::chrono::minutes(3)) != 0) {
      throw std::runtime_error(name + " failed:\n" + program->standardError());
    }
    return velkor::test::readWalkResult(data.path());
  }
};

const SeededProfile& profile() {
  static const SeededProfile made;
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
