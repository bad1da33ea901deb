// A person switches the messaging fleet on the advanced settings page: the
// app asks first, closes with 0 once the switch is stored, and the next start
// runs on the new fleet, whose history nodes the history-node page lists.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "e2e/driver_environment.h"
#include "e2e/walk_result.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct ProgramRun {
  int exitCode = -1;
  std::string output;
  Json result;
};

class AdvancedFleetRestartTest : public ::testing::Test {
 protected:
  ProgramRun run(const nlohmann::json& script, const std::string& name) {
    const fs::path data = dataFolder_.path();
    fs::remove(data / "velkor-e2e-result.json");
    std::ofstream(data / "velkor-e2e-script.json") << script.dump();
    Environment environment = driverEnvironment(workFolder_.path());
    environment["LOG_LEVEL"] = "INFO";
    RunningProgram program(drivenProgram(), {"--dataDir=" + dataFolder_.str()}, environment,
                           workFolder_.path(), name);
    ProgramRun outcome;
    const std::optional<int> code = program.waitForExit(std::chrono::seconds(120));
    outcome.output = program.standardOutput() + program.standardError();
    EXPECT_TRUE(code.has_value()) << name << " did not end:\n" << outcome.output;
    EXPECT_EQ(qmlWarningsIn(outcome.output), "") << name << " printed QML warnings";
    outcome.exitCode = code.value_or(-1);
    outcome.result = readWalkResult(data);
    return outcome;
  }

  nlohmann::json script(const char* mode, nlohmann::json advanced) {
    nlohmann::json s = {{"mode", mode},
                        {"displayName", "E2E Fleet"},
                        {"password", "e2e password 123"},
                        {"shell", true},
                        {"advanced", std::move(advanced)}};
    if (const char* shots = std::getenv("VELKOR_E2E_PAUSE_MS"))
      s["advanced"]["pauseMs"] = std::atoi(shots);
    return s;
  }

  TempDir dataFolder_{"velkor-e2e-fleet-data"};
  TempDir workFolder_{"velkor-e2e-fleet-work"};
};

// Whether any of the recorded history nodes' names holds `part`.
bool anyNodeHolds(const Json& nodes, const std::string& part) {
  for (const Json& node : nodes) {
    if (node.get<std::string>().find(part) != std::string::npos) return true;
  }
  return false;
}

TEST_F(AdvancedFleetRestartTest, SwitchingTheFleetClosesTheAppAndTheNextStartRunsOnIt) {
  const ProgramRun switched = run(script("create", {{"fleet", "velkor.test"}}), "fleet-switch");
  EXPECT_EQ(switched.exitCode, 0) << switched.output;
  ASSERT_EQ(outcomeOf(switched.result), "FLEET_SWITCH_REQUESTED")
      << switched.result.dump(2) << switched.output;
  EXPECT_EQ(seen(switched.result, "advanced", "fleet"), "velkor.prod") << switched.result.dump(2);
  EXPECT_TRUE(
      anyNodeHolds(seen(switched.result, "advanced", "historyNodes"), "loopback.velkor.prod"))
      << switched.result.dump(2);
  // The log folder the page names is the data folder's own.
  const std::string logs = seen(switched.result, "advanced", "logFolder").get<std::string>();
  EXPECT_TRUE(fs::is_directory(logs)) << logs;
  EXPECT_TRUE(fs::equivalent(logs, dataFolder_.path() / "logs")) << logs;
  // It closed through the page's exit: its line, and no shutdown after it.
  const std::size_t quit = switched.output.find("quit the app because of successful fleet change");
  EXPECT_NE(quit, std::string::npos) << switched.output;
  EXPECT_EQ(switched.output.find("velkor-e2e: FAILED"), std::string::npos) << switched.output;

  // No telemetry server is set for this installation: turning telemetry on
  // is refused, in words.
  const ProgramRun restarted = run(script("login", {{"tryTelemetry", true}}), "fleet-restart");
  EXPECT_EQ(restarted.exitCode, 0) << restarted.output;
  ASSERT_EQ(outcomeOf(restarted.result), "MAIN_STATE_REACHED")
      << restarted.result.dump(2) << restarted.output;
  EXPECT_EQ(seen(restarted.result, "advanced", "fleet"), "velkor.test") << restarted.result.dump(2);
  const Json nodes = seen(restarted.result, "advanced", "historyNodes");
  EXPECT_TRUE(anyNodeHolds(nodes, "store-01.loopback.velkor.test")) << nodes.dump();
  EXPECT_FALSE(anyNodeHolds(nodes, "velkor.prod")) << nodes.dump();
  const Json telemetry = seen(restarted.result, "advanced", "telemetry");
  EXPECT_FALSE(telemetry.value("on", true)) << telemetry.dump();
  EXPECT_EQ(telemetry.value("told", std::string()).rfind("Telemetry could not be turned on", 0), 0u)
      << telemetry.dump();
}

}  // namespace
}  // namespace velkor::test
