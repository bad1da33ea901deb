#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "e2e/driver_environment.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSeedPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

// The built program, started offscreen over a data folder of the test's own.
// Its screens walk themselves through the test driver: the script in the data
// folder says what to type, the driver writes the result file there and
// quits. (The program works in its own bin folder, not the test's.)
class EndToEndTest : public ::testing::Test {
 protected:
  // Runs the program once with `script`; answers the driver's result line.
  std::string run(const nlohmann::json& script, const std::string& name) {
    const fs::path work = workFolder_.path();
    const fs::path data = dataFolder_.path();
    fs::remove(data / "velkor-e2e-result.txt");
    std::ofstream(data / "velkor-e2e-script.json") << script.dump();

    RunningProgram program(buildDir() / "bin" / "velkor-desktop",
                           {"--dataDir=" + dataFolder_.str()}, driverEnvironment(work), work, name);

    const std::optional<int> exitCode = program.waitForExit(std::chrono::seconds(120));
    const std::string output = program.standardOutput() + program.standardError();
    EXPECT_TRUE(exitCode.has_value()) << name << " did not end:\n" << output;
    EXPECT_EQ(exitCode.value_or(-1), 0) << name << ":\n" << output;
    const std::string result = RunningProgram::readAll(data / "velkor-e2e-result.txt");
    EXPECT_FALSE(result.empty()) << name << " wrote no result:\n" << output;
    return result;
  }

  TempDir dataFolder_{"velkor-e2e-data"};
  TempDir workFolder_{"velkor-e2e-work"};
};

// Every folder and file the program made in the data folder is for its user
// only (the driver's own script and result files aside).
void expectNothingOpenToOthers(const fs::path& dataDir) {
  std::size_t seen = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
    if (entry.path().filename().string().starts_with("velkor-e2e-")) continue;
    struct stat info {};
    ASSERT_EQ(::lstat(entry.path().c_str(), &info), 0) << entry.path();
    EXPECT_EQ(info.st_mode & 077, 0u)
        << entry.path() << " has mode " << std::oct << (info.st_mode & 0777);
    ++seen;
  }
  EXPECT_GT(seen, 5u);
}

struct Scenario {
  const char* name;
  const char* mode;
  const char* displayName;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class OnboardingThenLoginTest : public EndToEndTest,
                                public ::testing::WithParamInterface<Scenario> {};

TEST_P(OnboardingThenLoginTest, ProfileIsCreatedAndOpensAgainWithItsPassword) {
  const Scenario& scenario = GetParam();
  const nlohmann::json onboarding = {{"mode", scenario.mode},
                                     {"displayName", scenario.displayName},
                                     {"password", "e2e password 123"},
                                     {"seedPhrase", kSeedPhrase}};
  const std::string created = run(onboarding, std::string(scenario.name) + "-onboarding");
  EXPECT_NE(created.find("MAIN_STATE_REACHED mode=" + std::string(scenario.mode)),
            std::string::npos)
      << created;
  EXPECT_NE(created.find("visited: AllowNotifications,Welcome,WelcomeNewVelkorUser"),
            std::string::npos)
      << created;
  EXPECT_NE(created.find("Biometrics"), std::string::npos) << created;
  expectNothingOpenToOthers(dataFolder_.path());

  // Second start over the same data: the login screen, and only it.
  const nlohmann::json login = {
      {"mode", "login"}, {"displayName", scenario.displayName}, {"password", "e2e password 123"}};
  const std::string loggedIn = run(login, std::string(scenario.name) + "-login");
  EXPECT_NE(loggedIn.find("MAIN_STATE_REACHED mode=login"), std::string::npos) << loggedIn;
  EXPECT_NE(loggedIn.find("visited: LoginMondrelEnterPassword"), std::string::npos) << loggedIn;
}

INSTANTIATE_TEST_SUITE_P(M1, OnboardingThenLoginTest,
                         ::testing::Values(Scenario{"NewKeys", "create", "E2E Alice"},
                                           Scenario{"ImportedSeedPhrase", "import",
                                                    "E2E Importer"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndToEndTest, WrongPasswordIsRefusedOnTheLoginScreen) {
  (void)run({{"mode", "create"}, {"displayName", "E2E Bob"}, {"password", "right password"}},
            "wrong-onboarding");
  // Not "wrong password": that is the refusal's own text.
  const std::string typed = "typed by mistake 42";
  const std::string refused = run(
      {{"mode", "login"}, {"displayName", "E2E Bob"}, {"password", typed}, {"expectError", true}},
      "wrong-login");
  EXPECT_NE(refused.find("LOGIN_REFUSED"), std::string::npos) << refused;
  EXPECT_EQ(refused.find(typed), std::string::npos) << refused;
}

TEST_F(EndToEndTest, MarkupInADisplayNameIsShownAsWritten) {
  const std::string name = "Ada <b>Tester</b>";
  const std::string created = run({{"mode", "create"},
                                   {"displayName", name},
                                   {"password", "e2e password 123"},
                                   {"reportShown", true}},
                                  "markup-onboarding");
  EXPECT_NE(created.find("shown: profileNameLabel plain " + name), std::string::npos) << created;

  const std::string loggedIn = run({{"mode", "login"},
                                    {"displayName", name},
                                    {"password", "e2e password 123"},
                                    {"reportShown", true}},
                                   "markup-login");
  EXPECT_NE(loggedIn.find("shown: loginRowText plain " + name), std::string::npos) << loggedIn;
  EXPECT_NE(loggedIn.find("shown: profileNameLabel plain " + name), std::string::npos) << loggedIn;
  EXPECT_EQ(loggedIn.find(" formatted "), std::string::npos) << loggedIn;
}

// The value of the result line that starts with `prefix`, empty when none.
std::string lineAfter(const std::string& result, const std::string& prefix) {
  const std::size_t at = result.find("\n" + prefix);
  if (at == std::string::npos) return {};
  const std::size_t start = at + 1 + prefix.size();
  return result.substr(start, result.find('\n', start) - start);
}

TEST_F(EndToEndTest, TheShellShowsTheSectionsKeepsTheChoiceAndOpensAPastedProfileLink) {
  const std::string created = run({{"mode", "create"},
                                   {"displayName", "E2E Shell"},
                                   {"password", "e2e password 123"},
                                   {"shell", true},
                                   {"chooseSection", "wallet"}},
                                  "shell-onboarding");
  ASSERT_NE(created.find("MAIN_STATE_REACHED"), std::string::npos) << created;
  // The fixed sections the navigation offers, then the personal chats, shown.
  const std::string sections = lineAfter(created, "sections: ");
  EXPECT_EQ(sections.rfind("communitiesPortal,wallet,profileSettings,0x", 0), 0u) << created;
  EXPECT_EQ(sections.back(), '*') << created;
  const std::string personal = lineAfter(created, "active section: ");
  EXPECT_EQ(personal.rfind("0x", 0), 0u) << created;
  EXPECT_EQ(lineAfter(created, "chose section: "), "wallet") << created;

  // After a restart the chosen section is shown again, and a pasted link to
  // the own profile opens it.
  const std::string loggedIn = run({{"mode", "login"},
                                    {"displayName", "E2E Shell"},
                                    {"password", "e2e password 123"},
                                    {"shell", true},
                                    {"openOwnProfileLink", true}},
                                   "shell-login");
  ASSERT_NE(loggedIn.find("MAIN_STATE_REACHED"), std::string::npos) << loggedIn;
  EXPECT_EQ(lineAfter(loggedIn, "active section: "), "wallet") << loggedIn;
  EXPECT_NE(lineAfter(loggedIn, "sections: ").find("wallet*"), std::string::npos) << loggedIn;
  EXPECT_EQ(lineAfter(loggedIn, "profile shown: "), "own") << loggedIn;
}

TEST_F(EndToEndTest, ThePersonalChatsListTheChatsAndReopenTheLastOpenOneAfterARestart) {
  // The key of secp256k1's generator point: a valid chat key nobody uses.
  const std::string key =
      "0x0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
      "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8";
  const std::string created = run({{"mode", "create"},
                                   {"displayName", "E2E Chats"},
                                   {"password", "e2e password 123"},
                                   {"shell", true},
                                   {"chatKeys", {key}},
                                   {"groups", {"Weekend plans"}},
                                   {"openChat", key}},
                                  "chats-onboarding");
  ASSERT_NE(created.find("MAIN_STATE_REACHED"), std::string::npos) << created;
  EXPECT_EQ(lineAfter(created, "chats: "), "2") << created;
  const std::string open = lineAfter(created, "open chat: ");
  EXPECT_FALSE(open.empty()) << created;
  EXPECT_NE(open, "Weekend plans") << created;

  const std::string loggedIn = run({{"mode", "login"},
                                    {"displayName", "E2E Chats"},
                                    {"password", "e2e password 123"},
                                    {"shell", true},
                                    {"reportOpenChat", true}},
                                   "chats-login");
  ASSERT_NE(loggedIn.find("MAIN_STATE_REACHED"), std::string::npos) << loggedIn;
  EXPECT_EQ(lineAfter(loggedIn, "chats: "), "2") << loggedIn;
  EXPECT_EQ(lineAfter(loggedIn, "open chat: "), open) << loggedIn;
}

}  // namespace
}  // namespace velkor::test
