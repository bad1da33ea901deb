// A login of a profile with chats and communities: a community that does
// not read (a description stored with a name that is no text, a channel
// position that is no integer or one past what the app reads) costs only its
// own section, never the chat list, the wallet, the other sections or the
// settings' list of communities; and a
// login asks for no community that is not there, so no "requested
// community doesn't exists" error stands among its lines.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <sqlite3.h>

#include <QAbstractItemModel>
#include <QObject>
#include <QQmlContext>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/global/user_profile.h"
#include "app/modules/main/module.h"
#include "libvelkor_testing.h"
#include "platform/libvelkor/new_community_params.h"

namespace velkor::boot::test {
namespace {

using main_module::Module;
using Json = nlohmann::ordered_json;

class LoginWithCommunitiesTest : public AppControllerTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(relay_.path());
    std::filesystem::permissions(relay_.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    ::setenv("VELKOR_RELAY_DIR", relay_.str().c_str(), 1);
    ::setenv("VELKOR_PRESENCE", "0", 1);
    AppControllerTest::SetUp();
  }
  void TearDown() override {
    AppControllerTest::TearDown();
    ::unsetenv("VELKOR_RELAY_DIR");
    ::unsetenv("VELKOR_PRESENCE");
  }

  // The profile with `chats` one-to-one chats, a community of two channels
  // of its own and `mentions` notices of a peer's messages that mention the
  // profile; answers the community's id.
  std::string prepare(int chats, int mentions = 0) {
    AppControllerOptions options;
    options.startupModuleFactory = [this](startup::DelegateInterface& delegate,
                                          const StartupModuleServices&) {
      return std::make_unique<ScriptedStartupModule>(delegate, startup_);
    };
    options.mainModuleFactory = [](main_module::DelegateInterface& delegate,
                                   const main_module::MainModuleServices& services) {
      return std::make_unique<Module>(delegate, services);
    };
    controller_ = std::make_unique<AppController>(*foundation_, std::move(options));
    controller_->start();
    keyUid_ = createProfile().keyUid;
    char* made = VelkorTestGenerateChats(Json{{"chats", chats}, {"messages", 20}}.dump().c_str());
    Free(made);
    const Json created =
        backendResult("zuvoext_createCommunity", velkor::test::newCommunityParams("Club"));
    const std::string id = created["communities"][0].value("id", "");
    (void)backendResult("zuvoext_createCommunityChat",
                        Json::array({id,
                                     {{"permissions", {{"access", 1}}},
                                      {"identity",
                                       {{"display_name", "news"},
                                        {"description", ""},
                                        {"emoji", ""},
                                        {"color", "#4360df"}}},
                                      {"category_id", ""}}}));
    (void)backendResult("zuvoext_startMessenger", Json::array());
    const std::string me =
        backendResult("settings_getSettings", Json::array()).value("public-key", "");
    for (int i = 0; i < mentions; ++i) {
      const Json act = {{"peer", "Carol"}, {"act", "message"}, {"text", "@" + me + " look"}};
      Free(VelkorTestPeerAct(act.dump().c_str()));
    }
    VelkorTestFlushRelay();
    return id;
  }

  // Logs in and waits until the sections are loaded and the activity centre
  // lists at least `notices` notifications.
  Module& logInAndLoad(int notices = 0) {
    EXPECT_EQ(controller_->userLoggedIn(false), "");
    controller_->finishAppLoading();
    auto& module = dynamic_cast<Module&>(controller_->mainModule());
    EXPECT_TRUE(velkor::test::waitFor([&] { return module.view().getSectionsLoaded(); }));
    EXPECT_TRUE(velkor::test::waitFor([&] { return activityRows() >= notices; }))
        << activityRows() << " of " << notices << " notifications listed";
    finishTasks();
    return module;
  }

  static int activityRows() {
    auto* centre =
        qtEngine().rootContext()->contextProperty("activityCenterModule").value<QObject*>();
    if (centre == nullptr) return 0;
    auto* rows = qobject_cast<QAbstractItemModel*>(
        centre->property("activityNotificationsModel").value<QObject*>());
    return rows == nullptr ? 0 : rows->rowCount();
  }

  velkor::test::TempDir relay_{"velkor-login-relay"};
  std::string keyUid_;
};

TEST_F(LoginWithCommunitiesTest, ALoginAsksForNoCommunityThatIsNotThere) {
  (void)prepare(9, 3);
  (void)logInAndLoad(3);
  const Json notices = backendResult(
      "zuvoext_activityCenterNotifications",
      Json::array(
          {{{"cursor", ""}, {"limit", 20}, {"activityTypes", Json::array({3})}, {"readType", 3}}}));
  ASSERT_EQ(notices.value("notifications", Json::array()).size(), 3u) << notices.dump();
  const auto missing = logs_.withMessage("requested community doesn't exists");
  EXPECT_TRUE(missing.empty()) << missing.size() << " times, the first: " << missing.front().line;
}

TEST_F(LoginWithCommunitiesTest, AStoredCommunityThatDoesNotReadCostsOnlyItsOwnSection) {
  const std::string club = prepare(2);
  // Spectated before descriptions were checked where they come in: one
  // with fields of another type, one with a channel position of 2^64-1,
  // which no reader of the app takes.
  const Json broken = {
      {"clock", 1},
      {"name", 123},
      {"color", Json::array()},
      {"members", Json::object()},
      {"categories", Json::object()},
      {"chats", {{"c1", {{"name", "general"}, {"position", "first"}}}, {"c2", "no channel"}}}};
  const Json far = {{"clock", 1},
                    {"name", "Far"},
                    {"members", Json::object()},
                    {"categories", Json::object()},
                    {"chats",
                     {{"c1",
                       {{"name", "general"},
                        {"position", std::numeric_limits<std::uint64_t>::max()},
                        {"categoryID", ""}}}}}};
  sqlite3* db = nullptr;
  const auto file = dataFolder_.path() / "data" / "velkor-backend.sqlite";
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  for (const auto& [id, stored] : {std::pair{"0x02" + std::string(64, 'b'), broken},
                                   std::pair{"0x02" + std::string(64, 'c'), far}}) {
    Json description = stored;
    description["id"] = id;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT INTO community_records(owner, id, description, local) "
                                 "VALUES (?, ?, ?, '{\"spectated\":true}')",
                                 -1, &st, nullptr),
              SQLITE_OK);
    const std::string text = description.dump();
    sqlite3_bind_text(st, 1, keyUid_.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, id.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, text.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);

  Module& module = logInAndLoad();
  std::vector<std::string> ids;
  for (const auto& item : module.view().model().items()) ids.push_back(item.id());
  const std::string me = global::GlobalSingleton::userProfile().getPubKey();
  EXPECT_NE(std::find(ids.begin(), ids.end(), me), ids.end()) << "no chat list";
  EXPECT_NE(std::find(ids.begin(), ids.end(), club), ids.end()) << "no section of the club";
  EXPECT_NE(std::find(ids.begin(), ids.end(), "wallet"), ids.end()) << "no wallet";
  EXPECT_NE(std::find(ids.begin(), ids.end(), "profileSettings"), ids.end()) << "no settings";
  EXPECT_FALSE(module.view().model().isItemExist("loadingSection"));
  EXPECT_TRUE(logs_.withMessage("error loading communities data").empty());
}

}  // namespace
}  // namespace velkor::boot::test
