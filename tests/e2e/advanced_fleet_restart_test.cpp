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
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int exitCode = -1;
  std::string output;
  std::string result;
};

class AdvancedFleetRestartTest : public ::testing::Test {
 protected:
  ProgramRun run(const nlohmann::json& script, const std::string& name) {
    const fs::path data = dataFolder_.path();
    fs::remove(data / "velkor-e2e-result.txt");
    std::ofstream(data / "velkor-e2e-script.json") << script.dump();
    Environment environment = driverEnvironment(workFolder_.path());
    environment["LOG_LEVEL"] = "INFO";
    RunningProgram program(buildDir() / "bin" / "velkor-desktop",
                           {"--dataDir=" + dataFolder_.str()}, environment, workFolder_.path(),
                           name);
    ProgramRun outcome;
    const std::optional<int> code = program.waitForExit(std::chrono::seconds(120));
    outcome.output = program.standardOutput() + program.standardError();
    EXPECT_TRUE(code.has_value()) << name << " did not end:\n" << outcome.output;
    outcome.exitCode = code.value_or(-1);
    outcome.result = RunningProgram::readAll(data / "velkor-e2e-result.txt");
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

std::string lineAfter(const std::string& text, const std::string& prefix) {
  const std::size_t at = text.find("\n" + prefix);
  if (at == std::string::npos) return {};
  const std::size_t start = at + 1 + prefix.size();
  return text.substr(start, text.find('\n', start) - start);
}

TEST_F(AdvancedFleetRestartTest, SwitchingTheFleetClosesTheAppAndTheNextStartRunsOnIt) {
  const ProgramRun switched = run(script("create", {{"fleet", "velkor.test"}}), "fleet-switch");
  EXPECT_EQ(switched.exitCode, 0) << switched.output;
  ASSERT_EQ(switched.result.rfind("FLEET_SWITCH_REQUESTED velkor.test", 0), 0u)
      << switched.result << switched.output;
  EXPECT_EQ(lineAfter(switched.result, "advanced: fleet: "), "velkor.prod") << switched.result;
  EXPECT_NE(lineAfter(switched.result, "advanced: history nodes: ").find("loopback.velkor.prod"),
            std::string::npos)
      << switched.result;
  // It closed through the page's exit: its line, and no shutdown after it.
  const std::size_t quit = switched.output.find("quit the app because of successful fleet change");
  EXPECT_NE(quit, std::string::npos) << switched.output;
  EXPECT_EQ(switched.output.find("FAILED"), std::string::npos) << switched.output;

  // No telemetry server is set for this installation: turning telemetry on
  // is refused, in words.
  const ProgramRun restarted = run(script("login", {{"tryTelemetry", true}}), "fleet-restart");
  EXPECT_EQ(restarted.exitCode, 0) << restarted.output;
  EXPECT_NE(restarted.result.find("MAIN_STATE_REACHED mode=login"), std::string::npos)
      << restarted.result << restarted.output;
  EXPECT_EQ(lineAfter(restarted.result, "advanced: fleet: "), "velkor.test") << restarted.result;
  const std::string nodes = lineAfter(restarted.result, "advanced: history nodes: ");
  EXPECT_NE(nodes.find("store-01.loopback.velkor.test"), std::string::npos) << restarted.result;
  EXPECT_EQ(nodes.find("velkor.prod"), std::string::npos) << restarted.result;
  EXPECT_EQ(lineAfter(restarted.result, "advanced: telemetry: ")
                .rfind("off Telemetry could not be turned on", 0),
            0u)
      << restarted.result;
}

}  // namespace
}  // namespace velkor::test
