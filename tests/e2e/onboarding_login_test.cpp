#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/driver_environment.h"
#include "e2e/walk_result.h"
#include "entry/program_runner.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kSeedPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

// The built program, started offscreen over a data folder of the test's own.
// Its screens are walked by the end-to-end driver: the script in the data
// folder says what to type, the driver writes its result there and quits.
// (The program works in its own bin folder, not the test's.)
class EndToEndTest : public ::testing::Test {
 protected:
  // Runs the program once with `script`; answers the driver's result.
  Json run(const nlohmann::json& script, const std::string& name) {
    const fs::path work = workFolder_.path();
    const fs::path data = dataFolder_.path();
    fs::remove(data / "velkor-e2e-result.json");
    std::ofstream(data / "velkor-e2e-script.json") << script.dump();
    storeLanguage(data);

    RunningProgram program(drivenProgram(), {"--dataDir=" + dataFolder_.str()},
                           driverEnvironment(work), work, name);

    const std::optional<int> exitCode = program.waitForExit(std::chrono::seconds(120));
    const std::string output = program.standardOutput() + program.standardError();
    EXPECT_TRUE(exitCode.has_value()) << name << " did not end:\n" << output;
    EXPECT_EQ(exitCode.value_or(-1), 0) << name << ":\n" << output;
    EXPECT_EQ(qmlWarningsIn(output), "") << name << " printed QML warnings";
    const Json result = readWalkResult(data);
    EXPECT_TRUE(result.is_object()) << name << " wrote no result:\n" << output;
    return result;
  }
  [[nodiscard]] fs::path backendData() const { return dataFolder_.path() / "data"; }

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

// The names of the profiles the data folder's store holds.
std::vector<std::string> storedNames(const fs::path& backendData) {
  std::vector<std::string> names;
  for (const Json& profile : storedProfiles(backendData))
    names.push_back(profile.value("name", ""));
  return names;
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
                                     {"seedPhrase", kSeedPhrase},
                                     {"shell", true}};
  const Json created = run(onboarding, std::string(scenario.name) + "-onboarding");
  EXPECT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  const std::vector<std::string> visited = created.value("visited", std::vector<std::string>());
  ASSERT_GE(visited.size(), 3u) << created.dump(2);
  EXPECT_EQ(std::vector<std::string>(visited.begin(), visited.begin() + 3),
            (std::vector<std::string>{"AllowNotifications", "Welcome", "WelcomeNewVelkorUser"}));
  EXPECT_NE(std::find(visited.begin(), visited.end(), "Biometrics"), visited.end());
  // The shell greets the new profile, and the store holds it for the next start.
  EXPECT_EQ(seen(created, "profile", "displayName"), scenario.displayName) << created.dump(2);
  EXPECT_EQ(storedNames(backendData()), std::vector<std::string>{scenario.displayName});
  expectNothingOpenToOthers(dataFolder_.path());

  // Second start over the same data: the login screen, and only it.
  const nlohmann::json login = {{"mode", "login"},
                                {"displayName", scenario.displayName},
                                {"password", "e2e password 123"},
                                {"shell", true}};
  const Json loggedIn = run(login, std::string(scenario.name) + "-login");
  EXPECT_EQ(outcomeOf(loggedIn), "MAIN_STATE_REACHED") << loggedIn.dump(2);
  ASSERT_FALSE(loggedIn["visited"].empty()) << loggedIn.dump(2);
  EXPECT_EQ(loggedIn["visited"][0], "LoginMondrelEnterPassword") << loggedIn.dump(2);
  EXPECT_EQ(seen(loggedIn, "login", "selectedProfile"), scenario.displayName);
  // The same chat key as at its creation: the same profile opened.
  EXPECT_EQ(seen(loggedIn, "profile", "pubKey"), seen(created, "profile", "pubKey"));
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
  const Json refused = run(
      {{"mode", "login"}, {"displayName", "E2E Bob"}, {"password", typed}, {"expectError", true}},
      "wrong-login");
  EXPECT_EQ(outcomeOf(refused), "LOGIN_REFUSED") << refused.dump(2);
  EXPECT_EQ(seen(refused, "login", "refusedIn"), "LoginMondrelEnterPassword") << refused.dump(2);
  const std::string shown = seen(refused, "login", "error").get<std::string>();
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(shown.find(typed), std::string::npos) << shown;
  // The refusal changed nothing stored.
  EXPECT_EQ(storedNames(backendData()), std::vector<std::string>{"E2E Bob"});
}

// Whether every element that showed the profile's name showed `name` as
// plain text; false when none did.
bool shownAsWritten(const Json& shown, const std::string& element, const std::string& name) {
  bool any = false;
  for (const Json& item : shown) {
    if (item.value("name", "") != element) continue;
    any = true;
    if (!item.value("plain", false) || item.value("text", "") != name) return false;
  }
  return any;
}

TEST_F(EndToEndTest, MarkupInADisplayNameIsShownAsWritten) {
  const std::string name = "Ada <b>Tester</b>";
  const Json created = run({{"mode", "create"},
                            {"displayName", name},
                            {"password", "e2e password 123"},
                            {"reportShown", true}},
                           "markup-onboarding");
  EXPECT_TRUE(shownAsWritten(seen(created, "shown", "main"), "profileNameLabel", name))
      << created.dump(2);
  // The new chat key is shown under the name just typed.
  EXPECT_TRUE(shownAsWritten(seen(created, "shown", "UserProfileChatKey"), "chatKeyIdentity", name))
      << created.dump(2);
  EXPECT_EQ(storedNames(backendData()), std::vector<std::string>{name});

  const Json loggedIn = run({{"mode", "login"},
                             {"displayName", name},
                             {"password", "e2e password 123"},
                             {"reportShown", true}},
                            "markup-login");
  EXPECT_TRUE(
      shownAsWritten(seen(loggedIn, "shown", "LoginMondrelEnterPassword"), "loginRowText", name))
      << loggedIn.dump(2);
  EXPECT_TRUE(shownAsWritten(seen(loggedIn, "shown", "main"), "profileNameLabel", name))
      << loggedIn.dump(2);
}

TEST_F(EndToEndTest, TheShellShowsTheSectionsKeepsTheChoiceAndOpensAPastedProfileLink) {
  const Json created = run({{"mode", "create"},
                            {"displayName", "E2E Shell"},
                            {"password", "e2e password 123"},
                            {"shell", true},
                            {"chooseSection", "wallet"}},
                           "shell-onboarding");
  ASSERT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  // The sections model holds the fixed sections, then the personal chats,
  // which are active; the navigation shows each of them, the personal chats
  // on top and marked.
  Json rows = Json::array();
  for (const Json& row : seen(created, "shell", "sectionRows"))
    if (row.value("enabled", false)) rows.push_back(row);
  ASSERT_EQ(rows.size(), 4u) << created.dump(2);
  const std::vector<std::string> fixed = {"communitiesPortal", "wallet", "profileSettings"};
  for (std::size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(rows[i]["id"], fixed[i]);
  const std::string personal = rows[3]["id"];
  EXPECT_EQ(personal.rfind("0x", 0), 0u) << created.dump(2);
  EXPECT_EQ(rows[3]["sectionType"], 0);
  EXPECT_EQ(seen(created, "shell", "activeSection"), personal);
  const Json shown = seen(created, "shell", "sections");
  ASSERT_EQ(shown.size(), 4u) << created.dump(2);
  EXPECT_EQ(shown[0], (Json{{"id", personal}, {"active", true}}));
  for (std::size_t i = 0; i < fixed.size(); ++i)
    EXPECT_EQ(shown[i + 1], (Json{{"id", fixed[i]}, {"active", false}}));
  EXPECT_EQ(seen(created, "shell", "chosenSection"), "wallet");

  // After a restart the chosen section is shown again, and a pasted link to
  // the own profile opens it.
  const Json loggedIn = run({{"mode", "login"},
                             {"displayName", "E2E Shell"},
                             {"password", "e2e password 123"},
                             {"shell", true},
                             {"openOwnProfileLink", true}},
                            "shell-login");
  ASSERT_EQ(outcomeOf(loggedIn), "MAIN_STATE_REACHED") << loggedIn.dump(2);
  EXPECT_EQ(seen(loggedIn, "shell", "activeSection"), "wallet") << loggedIn.dump(2);
  const Json again = seen(loggedIn, "shell", "sections");
  ASSERT_EQ(again.size(), 4u) << loggedIn.dump(2);
  EXPECT_EQ(again[2], (Json{{"id", "wallet"}, {"active", true}})) << loggedIn.dump(2);
  EXPECT_EQ(seen(loggedIn, "shell", "profileShown"), seen(loggedIn, "profile", "pubKey"));
}

TEST_F(EndToEndTest, TheTextSizeChosenInTheSettingsReachesTheScreensAndStaysAfterARestart) {
  const nlohmann::json largest = {{"mode", "create"},
                                  {"displayName", "E2E Sizes"},
                                  {"password", "e2e password 123"},
                                  {"shell", true},
                                  {"textSize", 5}};
  const Json created = run(largest, "size-onboarding");
  ASSERT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  // The top bar's name (primary text) and online state (tertiary) grow
  // from the medium sizes to the largest.
  EXPECT_EQ(seen(created, "textSize", "before"),
            (Json{{"profileNameLabel", 15}, {"onlineLabel", 12}}));
  EXPECT_EQ(seen(created, "textSize", "after"),
            (Json{{"profileNameLabel", 18}, {"onlineLabel", 15}}));
  EXPECT_EQ(seen(created, "textSize", "stored"), 5);

  // The next start shows the largest size from its first screen on.
  nlohmann::json login = largest;
  login["mode"] = "login";
  const Json loggedIn = run(login, "size-login");
  ASSERT_EQ(outcomeOf(loggedIn), "MAIN_STATE_REACHED") << loggedIn.dump(2);
  EXPECT_EQ(seen(loggedIn, "textSize", "before"),
            (Json{{"profileNameLabel", 18}, {"onlineLabel", 15}}));
}

TEST_F(EndToEndTest, ThePersonalChatsListTheChatsAndReopenTheLastOpenOneAfterARestart) {
  // The key of secp256k1's generator point: a valid chat key nobody uses.
  const std::string key =
      "0x0479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"
      "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8";
  const Json created = run({{"mode", "create"},
                            {"displayName", "E2E Chats"},
                            {"password", "e2e password 123"},
                            {"shell", true},
                            {"chatKeys", {key}},
                            {"groups", {"Weekend plans"}},
                            {"openChat", key}},
                           "chats-onboarding");
  ASSERT_EQ(outcomeOf(created), "MAIN_STATE_REACHED") << created.dump(2);
  const Json chats = seen(created, "chats", "rows");
  ASSERT_EQ(chats.size(), 2u) << created.dump(2);
  std::vector<std::string> names;
  for (const Json& chat : chats) {
    names.push_back(chat["name"]);
    EXPECT_EQ(chat["active"].get<bool>(), chat["id"] == key) << chat.dump();
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "Weekend plans"), names.end());
  const std::string open = seen(created, "chats", "openName");
  EXPECT_FALSE(open.empty());
  EXPECT_NE(open, "Weekend plans");

  const Json loggedIn = run({{"mode", "login"},
                             {"displayName", "E2E Chats"},
                             {"password", "e2e password 123"},
                             {"shell", true},
                             {"reportOpenChat", true}},
                            "chats-login");
  ASSERT_EQ(outcomeOf(loggedIn), "MAIN_STATE_REACHED") << loggedIn.dump(2);
  const Json reopened = seen(loggedIn, "chats", "rows");
  ASSERT_EQ(reopened.size(), 2u) << loggedIn.dump(2);
  for (const Json& chat : reopened) EXPECT_EQ(chat["active"].get<bool>(), chat["id"] == key);
  EXPECT_EQ(seen(loggedIn, "chats", "openName"), open);
}

}  // namespace
}  // namespace velkor::test
