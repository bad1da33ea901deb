#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/driver_environment.h"
#include "e2e/walk_result.h"
#include "e2e/walk_steps.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {

// One profile of a walk between running programs: its own data and work
// folders; the relay folder is shared by all of them. Each run hands the
// program a driver script and answers the driver's result.
class RelayProfile {
 public:
  static constexpr const char* kPassword = "e2e password 123";

  RelayProfile(std::string name, std::filesystem::path relay)
      : name_(std::move(name)), relay_(std::move(relay)) {}

  std::unique_ptr<RunningProgram> start(const nlohmann::json& script, const std::string& run) {
    std::filesystem::remove(data_.path() / "velkor-e2e-result.json");
    std::filesystem::create_directories(walkFolder());
    nlohmann::json walked = script;
    walked["walk"] = {{"folder", walkFolder().string()}, {"name", name_}};
    std::ofstream(data_.path() / "velkor-e2e-script.json") << walked.dump();
    storeLanguage(data_.path());
    Environment environment = driverEnvironment(work_.path());
    environment["VELKOR_RELAY_DIR"] = relay_.string();
    environment["VELKOR_PRESENCE"] = "0";
    for (const auto& [name, value] : extraEnvironment) environment[name] = value;
    return std::make_unique<RunningProgram>(drivenProgram(),
                                            std::vector<std::string>{"--dataDir=" + data_.str()},
                                            environment, work_.path(), name_ + "-" + run);
  }
  // Waits for the program and answers the driver's result (walk_result.h).
  // It gives up on a program only once no program of the test has made a
  // step for `limit` (each driver writes its steps to the walk folder): the
  // wait follows the walks, not the machine's speed.
  nlohmann::json finish(RunningProgram& program, std::chrono::seconds limit) {
    const std::optional<int> exitCode = waitWhileWalking(program, limit);
    const std::string output = program.standardOutput() + program.standardError();
    EXPECT_TRUE(exitCode.has_value()) << name_ << " did not end:\n" << tail(output);
    EXPECT_EQ(exitCode.value_or(-1), 0) << name_ << ":\n" << tail(output);
    EXPECT_EQ(qmlWarningsIn(output), "") << name_ << " printed QML warnings";
    const nlohmann::json result = readWalkResult(data_.path());
    EXPECT_TRUE(result.is_object()) << name_ << " wrote no result:\n" << tail(output);
    return result;
  }
  nlohmann::json run(const nlohmann::json& script, const std::string& run) {
    auto program = start(script, run);
    return finish(*program, std::chrono::seconds(120));
  }
  // Onboards the profile and answers its chat key ("" when it failed).
  std::string create() {
    const nlohmann::json created = run(script("create"), "onboarding");
    EXPECT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
    const nlohmann::json key = seen(created, "profile", "pubKey");
    return key.is_string() ? key.get<std::string>() : std::string();
  }
  // For pictures: VELKOR_E2E_THEME=dark runs the walks in the dark palette,
  // VELKOR_E2E_TEXT_SIZE (0 to 5) picks the text size first and
  // VELKOR_E2E_WINDOW ("960x640") sizes the window; VELKOR_E2E_LANGUAGE
  // ("de") starts it in that language (driver_environment.h).
  [[nodiscard]] nlohmann::json script(const std::string& mode) const {
    nlohmann::json s = {
        {"mode", mode}, {"displayName", name_}, {"password", kPassword}, {"shell", true}};
    if (const char* theme = std::getenv("VELKOR_E2E_THEME")) s["theme"] = theme;
    if (const char* size = std::getenv("VELKOR_E2E_TEXT_SIZE")) s["textSize"] = std::atoi(size);
    int width = 0;
    int height = 0;
    if (const char* window = std::getenv("VELKOR_E2E_WINDOW");
        window != nullptr && std::sscanf(window, "%dx%d", &width, &height) == 2) {
      s["windowSize"] = {width, height};
    }
    return s;
  }
  [[nodiscard]] std::filesystem::path data() const { return data_.path(); }
  // The walk folder, shared by every profile on the relay: the drivers'
  // steps. A dot folder, which the relay's own readers pass over.
  [[nodiscard]] std::filesystem::path walkFolder() const { return relay_ / ".walk"; }
  [[nodiscard]] std::filesystem::path backendData() const { return data_.path() / "data"; }
  [[nodiscard]] std::filesystem::path work() const { return work_.path(); }

  // Set for every later run, such as the local chains' manifest.
  std::map<std::string, std::optional<std::string>> extraEnvironment;

 private:
  std::optional<int> waitWhileWalking(RunningProgram& program, std::chrono::seconds limit) {
    WalkSteps steps(walkFolder());
    for (;;) {
      if (const auto code = program.waitForExit(std::chrono::seconds(1))) return code;
      // The driver gives up by itself at its own limit; this is for a
      // program that no longer runs its driver at all.
      if (!steps.movingWithin(limit + std::chrono::seconds(60))) {
        return program.waitForExit(std::chrono::milliseconds(0));
      }
    }
  }

  static std::string tail(const std::string& text) {
    return text.size() > 6000 ? text.substr(text.size() - 6000) : text;
  }

  std::string name_;
  std::filesystem::path relay_;
  TempDir data_{"velkor-e2e-profile-data"};
  TempDir work_{"velkor-e2e-profile-work"};
};

}  // namespace velkor::test
