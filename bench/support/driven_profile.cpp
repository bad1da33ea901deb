/*
 * Makes a profile by running the real program with a script, then seeds chats into its data folder
 * through the backend's test library. A run is passed through files: start() writes the script
 * into the data folder and launches the program, and run() waits for the exit and reads the result
 * from the same folder. The constructor itself uses run(), so the folders and the extra
 * environment must be set before its body.
 */
#include "support/driven_profile.h"

#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "e2e/walk_result.h"

namespace velkor::bench {

namespace fs = std::filesystem;
using Json = nlohmann::json;

DrivenProfile::DrivenProfile(Options options)
    : data(options.folderPrefix + "-data"),
      work(options.folderPrefix + "-work"),
      relay(options.folderPrefix + "-relay"),
      extraEnvironment(std::move(options.extraEnvironment)) {
  ::chmod(relay.str().c_str(), 0700);
  const Json created = run(Json{{"mode", "create"},
                                {"displayName", options.displayName},
                                {"password", options.password},
                                {"shell", true}},
                           "create");
  if (test::outcomeOf(created) != "MAIN_STATE_REACHED") {
    throw std::runtime_error("the profile was not made: " + created.dump());
  }
  // Seeding comes after the run that creates the profile, as the chats go into the data that run
  // leaves behind.
  Json seed = std::move(options.seed);
  seed["dataDir"] = (data.path() / "data").string();
  char* answer = VelkorTestGenerateChats(seed.dump().c_str());
  // Parsing does not throw here: a null or malformed answer becomes a value without "chats" and
  // ends in the error below.
  const Json seeded = Json::parse(answer == nullptr ? "null" : answer, nullptr, false);
  Free(answer);
  if (!seeded.contains("chats")) throw std::runtime_error("no chat seeded: " + seeded.dump());
  chatId = seeded["chats"][0].value("id", "");
}

std::unique_ptr<test::RunningProgram> DrivenProfile::start(const Json& script,
                                                           const std::string& name,
                                                           const ProgramInstall& install) const {
  // An old result is removed first, so a run that writes none cannot be taken for the one before.
  fs::remove(data.path() / "velkor-e2e-result.json");
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // program starts.
  std::ofstream(data.path() / "velkor-e2e-script.json") << script.dump();
  test::Environment environment = test::driverEnvironment(work.path());
  environment["VELKOR_RELAY_DIR"] = relay.str();
  // Applied last, so an extra variable replaces a driver's variable of the same name.
  for (const auto& [key, value] : extraEnvironment) environment[key] = value;
  return std::make_unique<test::RunningProgram>(install.executable(),
                                                std::vector<std::string>{"--dataDir=" + data.str()},
                                                environment, work.path(), name);
}

Json DrivenProfile::run(const Json& script, const std::string& name) const {
  auto program = start(script, name);
  if (program->waitForExit(std::chrono::minutes(3)) != 0) {
    throw std::runtime_error(name + " failed:\n" + program->standardError());
  }
  return test::readWalkResult(data.path());
}

}  // namespace velkor::bench
