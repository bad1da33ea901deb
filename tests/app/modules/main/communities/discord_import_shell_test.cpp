// A Discord export as DiscordChatExporter writes it, taken the wizard's way
// in the logged-in app: the portal view's files, its extraction and its
// import request, over the backend stand-in, and the community read back
// through the stand-in's RPC.
#include <gtest/gtest.h>
#include <libvelkor_testing.h>

#include <QAbstractItemModel>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/modules/main/communities/module.h"
#include "app/modules/main/module.h"
#include "entry/signal_target.h"
#include "support/test_paths.h"

namespace velkor::boot::test {
namespace {

namespace fs = std::filesystem;
using communities::CommunitiesView;
using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

class DiscordImportTest : public AppControllerTest {
 protected:
  void SetUp() override {
    AppControllerTest::SetUp();
    (void)startAndLogIn();
    // As the program: the library's signals reach the bus.
    entry::signalsManagerTarget().set(foundation_->signalsManager().vptr());
    entry::setupRemoteSignalsHandling();
  }
  void TearDown() override {
    entry::signalsManagerTarget().clear();
    VelkorTestFlushSignals();
    velkor::test::drainEvents();
    AppControllerTest::TearDown();
  }

  CommunitiesView& view() {
    return dynamic_cast<main_module::Module&>(controller_->mainModule()).communitiesModule().view();
  }
  // The texts of a chat's messages, oldest first.
  static Lines textsOf(const std::string& chatId) {
    Lines texts;
    const Json page = backendResult("zuvoext_chatMessages", Json::array({chatId, "", 100}));
    for (const auto& m : page["messages"]) texts.insert(texts.begin(), m.value("text", ""));
    return texts;
  }

  const fs::path fixture_ =
      velkor::test::sourceDir() / "tests/platform/libvelkor/discord-export/lamp-makers";
};

TEST_F(DiscordImportTest, AChannelInPartsAndAThreadComeInWholeThroughTheWizard) {
  Lines files;
  for (const auto& entry : fs::directory_iterator(fixture_))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 4u);
  const std::string& part1 = files[2];
  const std::string& part2 = files[3];

  CommunitiesView& portal = view();
  portal.setFileListItems(Json(files).dump());
  portal.requestExtractDiscordChannelsAndCategories();
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return !portal.getDiscordDataExtractionInProgress(); }, 20000));

  // No file is refused: the second part belongs to #general.
  for (const auto& file : portal.discordFileListModel().items()) {
    EXPECT_EQ(file.getErrorMessage(), "") << file.getFilePath();
    EXPECT_TRUE(file.getSelected()) << file.getFilePath();
  }
  EXPECT_EQ(portal.getDiscordImportErrorsCount(), 0);
  Lines categories;
  for (const auto& row : portal.discordCategoriesModel().items())
    categories.push_back(row.getName());
  EXPECT_EQ(categories, (Lines{"Projects", "Text"}));
  std::map<std::string, Lines> filesOf;
  for (const auto& row : portal.discordChannelsModel().items())
    filesOf[row.getName()] = row.allFilePaths();
  EXPECT_EQ(filesOf, (std::map<std::string, Lines>{{"showcase › lamp build log", {files[0]}},
                                                   {"showcase", {files[1]}},
                                                   {"general", {part1, part2}}}));
  // The server's name and icon, offered for the community.
  EXPECT_EQ(portal.getDiscordGuildName(), "Lamp Makers");
  const std::string icon = portal.getDiscordGuildIcon();
  EXPECT_TRUE(icon.starts_with("file://")) << icon;
  EXPECT_TRUE(icon.ends_with("/icon-9f8e7d6c.png")) << icon;

  portal.requestImportDiscordCommunity(portal.getDiscordGuildName(), "Lamps", "", "", 1, "#4360df",
                                       "[]", icon, 0, 0, 0, 0, false, false,
                                       portal.getDiscordOldestMessageTimestamp());
  EXPECT_TRUE(portal.getDiscordImportHasCommunityImage());
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        return !portal.getDiscordImportInProgress() && portal.getDiscordImportProgress() == 100;
      },
      30000));
  EXPECT_FALSE(portal.getDiscordImportProgressStopped());
  EXPECT_EQ(portal.getDiscordImportErrorsCount(), 0);
  // The pin notice and the reactions, told.
  EXPECT_EQ(portal.getDiscordImportWarningsCount(), 2);

  const std::string id = portal.getDiscordImportCommunityId();
  Json community;
  for (const auto& c : backendResult("zuvoext_communities"))
    if (c["id"] == id) community = c;
  ASSERT_TRUE(community.is_object()) << id;
  EXPECT_EQ(community["name"], "Lamp Makers");
  std::map<std::string, std::string> chatOf;
  std::map<std::string, std::string> categoryOf;
  for (const auto& [uuid, chat] : community["chats"].items()) {
    chatOf[chat["name"]] = id + uuid;
    categoryOf[chat["name"]] = community["categories"]
                                   .value(chat.value("categoryID", ""), Json::object())
                                   .value("name", "");
  }
  EXPECT_EQ(categoryOf,
            (std::map<std::string, std::string>{{"general", "Text"},
                                                {"showcase", "Projects"},
                                                {"showcase › lamp build log", "Projects"}}));
  // All of #general: both parts, their pins, replies, the bot's answer and notices.
  const Lines general = textsOf(chatOf["general"]);
  ASSERT_EQ(general.size(), 17u);
  EXPECT_EQ(general[2], "Hi @Brook, meet @cy.lee.");
  EXPECT_EQ(general[12], "Following along!");
  EXPECT_EQ(general[13], "Next meetup: Friday.");
  EXPECT_EQ(general[16], "cy.lee joined the server.");
  EXPECT_EQ(backendResult("zuvoext_chatPinnedMessages",
                          Json::array({chatOf["general"], "", 10}))["pinnedMessages"]
                .size(),
            2u);
  EXPECT_EQ(textsOf(chatOf["showcase › lamp build log"]),
            (Lines{"Day 1: the base. Back in #general.", "Nice base!", "Day 2: the shade."}));
}

// The files' check runs off the GUI thread: stopped, its answer is not
// shown when it comes; a new check answers as ever.
TEST_F(DiscordImportTest, AStoppedCheckShowsNothingOfItsAnswer) {
  Lines files;
  for (const auto& entry : fs::directory_iterator(fixture_))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  CommunitiesView& portal = view();
  portal.setFileListItems(Json(files).dump());
  portal.requestExtractDiscordChannelsAndCategories();
  EXPECT_TRUE(portal.getDiscordDataExtractionInProgress());
  portal.cancelExtractDiscordChannelsAndCategories();
  EXPECT_FALSE(portal.getDiscordDataExtractionInProgress());
  // The answer comes and is let go.
  foundation_->threadpool().waitUntilIdle();
  VelkorTestFlushSignals();
  velkor::test::drainEvents();
  EXPECT_EQ(portal.discordChannelsModel().getCount(), 0);
  for (const auto& file : portal.discordFileListModel().items())
    EXPECT_FALSE(file.getValidated()) << file.getFilePath();

  portal.requestExtractDiscordChannelsAndCategories();
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return !portal.getDiscordDataExtractionInProgress(); }, 20000));
  EXPECT_EQ(portal.discordChannelsModel().getCount(), 3);
}

// Two exports of one server a day apart, the wizard's way: a file left out
// in the first step is not imported (a channel of it alone comes unticked),
// a channel in three parts names them in the order of their messages, the
// words come as the server showed them, and the next day's export says that
// a community was made of this server before.
TEST_F(DiscordImportTest, ASecondExportOfAServerSaysTheFirstWasImported) {
  const fs::path kiln =
      velkor::test::sourceDir() / "tests/platform/libvelkor/discord-export/kiln-club";
  Lines files;
  for (const auto& entry : fs::directory_iterator(kiln / "2024-03-01"))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 5u);
  const std::string thread = files[3];
  ASSERT_NE(thread.find("celadon tests"), std::string::npos);

  CommunitiesView& portal = view();
  portal.setFileListItems(Json(files).dump());
  // The thread's file, left out by the person.
  auto* listed = reinterpret_cast<QAbstractItemModel*>(portal.discordFileListModel().vptr());
  ASSERT_TRUE(
      listed->setData(listed->index(3, 0), false, communities::DiscordFileListModel::Selected));
  portal.requestExtractDiscordChannelsAndCategories();
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return !portal.getDiscordDataExtractionInProgress(); }, 20000));
  EXPECT_EQ(portal.getDiscordGuildName(), "Kiln Club");
  EXPECT_EQ(portal.getDiscordGuildCommunityId(), "");
  std::map<std::string, Lines> filesOf;
  std::map<std::string, bool> ticked;
  for (const auto& row : portal.discordChannelsModel().items()) {
    filesOf[row.getName()] = row.allFilePaths();
    ticked[row.getName()] = row.getSelected();
  }
  EXPECT_EQ(filesOf["firings"], (Lines{files[0], files[1], files[2]}));
  EXPECT_EQ(ticked, (std::map<std::string, bool>{
                        {"firings", true}, {"glazes", true}, {"glazes › celadon tests", false}}));

  portal.requestImportDiscordCommunity("Kiln Club", "Pots", "", "", 1, "#4360df", "[]", "", 0, 0, 0,
                                       0, false, false, portal.getDiscordOldestMessageTimestamp());
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        return !portal.getDiscordImportInProgress() && portal.getDiscordImportProgress() == 100;
      },
      30000));
  const std::string id = portal.getDiscordImportCommunityId();
  Json community;
  for (const auto& c : backendResult("zuvoext_communities"))
    if (c["id"] == id) community = c;
  ASSERT_TRUE(community.is_object()) << id;
  std::map<std::string, std::string> chatOf;
  for (const auto& [uuid, chat] : community["chats"].items()) chatOf[chat["name"]] = id + uuid;
  Lines channels;
  for (const auto& [name, chat] : chatOf) channels.push_back(name);
  EXPECT_EQ(channels, (Lines{"firings", "glazes"}));
  const Lines glazes = textsOf(chatOf["glazes"]);
  ASSERT_EQ(glazes.size(), 9u);
  EXPECT_EQ(glazes[2], "> Celadon needs reduction.\n> Keep the damper low.\n> Cone 10");
  EXPECT_EQ(glazes[3],
            "The secret is [spoiler: iron oxide], see docs (https://example.org/iron); "
            "`__init__` stays.");
  // The thread was left out: its notice cannot name it.
  EXPECT_EQ(glazes[8], "Mira started a thread.");
  EXPECT_EQ(textsOf(chatOf["firings"]).size(), 6u);

  // The next day's export: the community made of the server is named.
  portal.resetDiscordImport(false);
  portal.setFileListItems(
      Json::array({(kiln / "2024-03-02" / "Kiln Club - Studio - firings [4200000000000000001].json")
                       .string()})
          .dump());
  portal.requestExtractDiscordChannelsAndCategories();
  ASSERT_TRUE(
      velkor::test::waitFor([&] { return !portal.getDiscordDataExtractionInProgress(); }, 20000));
  EXPECT_EQ(portal.getDiscordGuildCommunityId(), id);
  EXPECT_EQ(portal.getDiscordGuildCommunityName(), "Kiln Club");
}

}  // namespace
}  // namespace velkor::boot::test
