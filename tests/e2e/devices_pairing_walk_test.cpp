// A person pairs a second running program, in a data folder of its own, with
// the first: the first shows its connection string on the devices page, the
// second takes it while onboarding, and both list both devices.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/relay_profile.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

bool has(const std::string& result, const std::string& line) {
  return result.find("\n" + line + "\n") != std::string::npos;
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
  const std::string created = first.run(first.script("create"), "onboarding");
  ASSERT_NE(created.find("MAIN_STATE_REACHED"), std::string::npos) << created;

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
  std::string connection;
  for (int i = 0; i < 300 && connection.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    connection = readFile(handoff);
  }
  if (connection.rfind("vp1:", 0) != 0) {
    const std::string result = first.finish(*giver, std::chrono::seconds(200));
    FAIL() << "no connection string shown:\n"
           << result << giver->standardOutput() << giver->standardError();
  }

  Json taking = second.script("sync");
  taking["connectionString"] = connection;
  taking["devices"] = {{"expect", 2}, {"screenshot", (pictures / "devices-second.png").string()}};
  auto taker = second.start(taking, "devices");

  const std::string took = second.finish(*taker, std::chrono::seconds(180));
  const std::string gave = first.finish(*giver, std::chrono::seconds(180));
  EXPECT_NE(took.find("MAIN_STATE_REACHED"), std::string::npos) << took;
  EXPECT_NE(took.find("SyncDeviceResult"), std::string::npos) << took;
  EXPECT_TRUE(has(took, "devices: listed: 2")) << took;
  EXPECT_NE(gave.find("MAIN_STATE_REACHED"), std::string::npos) << gave;
  EXPECT_TRUE(has(gave, "devices: connection string valid: true")) << gave;
  EXPECT_TRUE(has(gave, "devices: listed: 2")) << gave;
  EXPECT_NE(gave.find("devices: pairing: Paired with"), std::string::npos) << gave;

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
