#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/driver_environment.h"
#include "entry/program_runner.h"
#include "support/program_install.h"
#include "support/test_paths.h"

namespace velkor::bench {

// A profile made through the screens by the end-to-end driver, with chats
// seeded into its data folder; the program is then started on it with a
// script of the driver's, as a person would start it.
struct DrivenProfile {
  struct Options {
    std::string folderPrefix;  // e.g. "velkor-idle-bench"
    std::string displayName;
    std::string password;
    nlohmann::json seed;                 // the chat generator's options, but the folder
    test::Environment extraEnvironment;  // added to every start
  };

  explicit DrivenProfile(Options options);

  [[nodiscard]] std::unique_ptr<test::RunningProgram> start(
      const nlohmann::json& script, const std::string& name,
      const ProgramInstall& install = programInstall()) const;
  // Starts, waits for the end and answers the driver's result.
  [[nodiscard]] nlohmann::json run(const nlohmann::json& script, const std::string& name) const;

  test::TempDir data;
  test::TempDir work;
  test::TempDir relay;
  test::Environment extraEnvironment;
  std::string chatId;  // the first seeded chat
};

}  // namespace velkor::bench
