// A person pairs a second running program, in a data folder of its own, with
// the first: the first shows its connection string on the devices page, the
// second takes it while onboarding, and both list both devices.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/relay_profile.h"
#include "e2e/walk_result.h"
#include "e2e/written_file.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The installation ids of a devices list the walk recorded.
std::set<std::string> installations(const Json& devices) {
  std::set<std::string> ids;
  for (const Json& device : devices) ids.insert(device.value("installationId", ""));
  return ids;
}

std::string readFile(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(DevicesPairingWalk, ASecondProgramTakesTheProfileAndBothListBothDevices) {
  TempDir relay{"velkor-e2e-relay"};
  ::chmod(relay.str().c_str(), 0700);
  RelayProfile first("E2E Dana", relay.path());
  RelayProfile second("E2E Dana", relay.path());
  const Json created = first.run(first.script("create"), "onboarding");
  ASSERT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);

  const fs::path pictures = std::getenv("VELKOR_E2E_SCREENSHOTS") != nullptr
                                ? fs::path(std::getenv("VELKOR_E2E_SCREENSHOTS"))
                                : first.work();
  const fs::path handoff = first.work() / "connection-string.txt";
  Json giving = first.script("login");
  giving["devices"] = {{"give", handoff.string()},
                       {"deadlineMs", 150000},
                       {"expect", 2},
                       {"screenshot", (pictures / "devices-first.png").string()}};
  auto giver = first.start(giving, "devices");

  // The person copies the string shown on the first program.
  const std::string connection = awaitFile(
      handoff, *giver, [](const std::string& text) { return !text.empty(); }, first.walkFolder(),
      std::chrono::seconds(30));
  if (connection.rfind("vp1:", 0) != 0) {
    const Json result = first.finish(*giver, std::chrono::seconds(200));
    FAIL() << "no connection string shown:\n"
           << result.dump(2) << giver->standardOutput() << giver->standardError();
  }

  Json taking = second.script("sync");
  taking["connectionString"] = connection;
  taking["devices"] = {{"expect", 2}, {"screenshot", (pictures / "devices-second.png").string()}};
  auto taker = second.start(taking, "devices");

  const Json took = second.finish(*taker, std::chrono::seconds(180));
  const Json gave = first.finish(*giver, std::chrono::seconds(180));
  ASSERT_EQ(outcomeOf(took), "MAIN_STATE_REACHED") << took.dump(2);
  ASSERT_EQ(outcomeOf(gave), "MAIN_STATE_REACHED") << gave.dump(2);
  const std::vector<std::string> visited = took.value("visited", std::vector<std::string>());
  EXPECT_NE(std::find(visited.begin(), visited.end(), "SyncDeviceResult"), visited.end());
  EXPECT_EQ(seen(gave, "devices", "connectionStringValid"), true) << gave.dump(2);
  EXPECT_EQ(seen(gave, "devices", "pairing").get<std::string>().rfind("Paired with", 0), 0u)
      << gave.dump(2);
  // Both list the same two devices, each its own as the current one.
  const Json gaveList = seen(gave, "devices", "atEnd");
  const Json tookList = seen(took, "devices", "atEnd");
  EXPECT_EQ(gaveList.size(), 2u) << gave.dump(2);
  EXPECT_EQ(installations(gaveList), installations(tookList)) << gave.dump(2) << took.dump(2);
  for (const Json* list : {&gaveList, &tookList}) {
    int current = 0;
    for (const Json& device : *list) current += device.value("current", false) ? 1 : 0;
    EXPECT_EQ(current, 1) << list->dump();
  }
  // The second data folder now holds the same profile as the first.
  const Json firstStore = storedProfiles(first.backendData());
  const Json secondStore = storedProfiles(second.backendData());
  ASSERT_EQ(firstStore.size(), 1u);
  ASSERT_EQ(secondStore.size(), 1u);
  EXPECT_EQ(secondStore[0].value("keyUid", ""), firstStore[0].value("keyUid", ""));
  EXPECT_EQ(secondStore[0].value("name", ""), "E2E Dana");

  // Neither program wrote the string or the password into its logs.
  for (const auto* program : {giver.get(), taker.get()}) {
    const std::string output = program->standardOutput() + program->standardError();
    EXPECT_EQ(output.find(connection.substr(4)), std::string::npos);
    EXPECT_EQ(output.find(RelayProfile::kPassword), std::string::npos);
  }
  for (const auto* profile : {&first, &second}) {
    for (const auto& entry : fs::recursive_directory_iterator(profile->data())) {
      if (!entry.is_regular_file() || entry.path().extension() != ".log") continue;
      const std::string text = readFile(entry.path());
      EXPECT_EQ(text.find(connection.substr(4)), std::string::npos) << entry.path();
      EXPECT_EQ(text.find(RelayProfile::kPassword), std::string::npos) << entry.path();
    }
  }
}

}  // namespace
}  // namespace velkor::test
