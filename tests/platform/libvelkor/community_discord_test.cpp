// Discord exports: what a folder of export files holds, and imports of the
// chosen channels into a new community, with their warnings, a fatal file,
// a cancel and the sample export.
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "libvelkor_testing.h"
#include "messenger_fixture.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;

class CommunityDiscordTest : public MessengerTest {
 protected:
  void SetUp() override {
    MessengerTest::SetUp();
    // A folder name with a space, as "file://" URLs escape it.
    folder = exports.path() / "my export";
    fs::create_directories(folder);
  }

  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  }
  static Json channelFile(const std::string& id, const std::string& name, std::size_t messages,
                          const std::string& categoryId = "") {
    Json doc = {{"channel", {{"id", id}, {"name", name}, {"topic", "about " + name}}}};
    if (!categoryId.empty())
      doc["channel"]["category"] = {{"id", categoryId}, {"name", "Cat " + categoryId}};
    doc["messages"] = Json::array();
    for (std::size_t i = 0; i < messages; ++i)
      doc["messages"].push_back({{"id", std::to_string(i)},
                                 {"timestamp", 1700000000 + static_cast<std::int64_t>(i)},
                                 {"author", {{"id", "1"}, {"name", "Ada"}}},
                                 {"content", name + " " + std::to_string(i)}});
    return doc;
  }
  static std::string fileUrl(const std::string& path) {
    std::string url = "file://";
    for (const char c : path) url += c == ' ' ? std::string("%20") : std::string(1, c);
    return url;
  }

  // Waits for a signal of `type` that matches; the matching event.
  Json waitSignal(const std::string& type, const std::function<bool(const Json&)>& match) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
      VelkorTestFlushSignals();
      for (const auto& s : signalsOf(type))
        if (match(s["event"])) return s["event"];
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ADD_FAILURE() << "no matching " << type;
    return Json();
  }
  Json importRequest(const std::vector<std::string>& files, std::int64_t from = 0) {
    return rpcResult("zuvoext_requestImportDiscordCommunity",
                     Json::array({{{"Membership", 1},
                                   {"name", "From Discord"},
                                   {"description", "imported"},
                                   {"introMessage", ""},
                                   {"outroMessage", ""},
                                   {"ensOnly", false},
                                   {"color", "#123456"},
                                   {"tags", Json::array()},
                                   {"image", ""},
                                   {"imageAx", 0},
                                   {"imageAy", 0},
                                   {"imageBx", 0},
                                   {"imageBy", 0},
                                   {"historyArchiveSupportEnabled", false},
                                   {"pinMessageAllMembersEnabled", false},
                                   {"from", from},
                                   {"filesToImport", files}}}));
  }
  static std::function<bool(const Json&)> progressOf(const std::string& id,
                                                     const std::function<bool(const Json&)>& ok) {
    return [=](const Json& e) {
      return e["importProgress"].value("communityId", "") == id && ok(e["importProgress"]);
    };
  }
  // The texts of a channel's messages, oldest first.
  std::vector<std::string> texts(const std::string& chatId) {
    const Json page = rpcResult("zuvoext_chatMessages", Json::array({chatId, "", 1000}));
    std::vector<std::string> out;
    for (const auto& m : page["messages"]) out.insert(out.begin(), m.value("text", ""));
    return out;
  }
  std::string channelNamed(const std::string& communityId, const std::string& name) {
    for (const auto& community : rpcResult("zuvoext_communities"))
      if (community["id"] == communityId)
        for (const auto& [uuid, c] : community["chats"].items())
          if (c["name"] == name) return communityId + uuid;
    return {};
  }

  TempDir exports{"discord-exports"};
  fs::path folder;
};

TEST_F(CommunityDiscordTest, ExtractionListsChannelsAndKeysProblemsByTheTextSent) {
  const std::string general = write("general.json", channelFile("1", "general", 3, "10").dump());
  const std::string empty = write("empty.json", channelFile("2", "empty", 0, "10").dump());
  const std::string again = write("again.json", channelFile("1", "general again", 1).dump());
  Json badTimes = channelFile("3", "times", 2);
  badTimes["messages"][0]["timestamp"] = "yesterday";
  const std::string times = write("times.json", badTimes.dump());
  const std::string notJson = write("broken.json", "{ not json");
  const std::string noChannel = write("nochannel.json", Json{{"messages", Json::array()}}.dump());
  const std::string missing = (folder / "gone.json").string();
  const std::string asUrl = fileUrl(write("url.json", channelFile("4", "via url", 1).dump()));

  (void)rpcResult("zuvoext_requestExtractDiscordChannelsAndCategories",
                  Json::array({Json::array(
                      {general, empty, again, times, notJson, noChannel, missing, asUrl})}));
  const Json e = waitSignal("community.discordCategoriesAndChannelsExtracted",
                            [](const Json&) { return true; });
  ASSERT_EQ(e["discordCategories"].size(), 1u);
  EXPECT_EQ(e["discordCategories"][0], (Json{{"id", "10"}, {"name", "Cat 10"}}));
  std::vector<std::string> names;
  for (const auto& c : e["discordChannels"]) names.push_back(c["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"general", "empty", "times", "via url"}));
  EXPECT_EQ(e["discordChannels"][0]["filePath"], general);
  EXPECT_EQ(e["discordChannels"][3]["filePath"], asUrl);
  EXPECT_EQ(e["oldestMessageTimestamp"], 1700000000);
  struct Expected {
    std::string file;
    int code;
  };
  for (const auto& x : std::vector<Expected>{
           {empty, 1}, {again, 2}, {times, 2}, {notJson, 3}, {noChannel, 3}, {missing, 3}})
    EXPECT_EQ(e["errors"][x.file].value("code", 0), x.code) << x.file << ": " << e["errors"].dump();
  EXPECT_FALSE(e["errors"].contains(general));
  EXPECT_FALSE(e["errors"].contains(asUrl));
}

TEST_F(CommunityDiscordTest, ImportMakesAnOwnedCommunityWithTheMessagesInChunks) {
  const std::string big = write("big.json", channelFile("1", "big", 250, "10").dump());
  const std::string quiet = fileUrl(write("quiet.json", channelFile("2", "quiet", 0).dump()));
  const Json made = importRequest({big, quiet}, 1700000010);
  const std::string id = made["communities"][0]["id"];
  EXPECT_EQ(made["communities"][0]["memberRole"], 1);
  const Json last =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(id, [](const Json& p) { return p.value("progress", 0.0) == 1.0; }));
  (void)waitSignal("community.discordCommunityImportFinished",
                   [&](const Json& e) { return e["communityId"] == id; });
  EXPECT_EQ(last["importProgress"]["stopped"], false);
  // 240 messages from the start time on: three chunks.
  EXPECT_EQ(last["importProgress"]["totalChunksCount"], 3);
  EXPECT_EQ(last["importProgress"]["currentChunk"], 3);
  EXPECT_EQ(last["importProgress"]["warningsCount"], 1);
  EXPECT_EQ(last["importProgress"]["communityName"], "From Discord");
  const auto inBig = texts(channelNamed(id, "big"));
  ASSERT_EQ(inBig.size(), 240u);
  EXPECT_EQ(inBig.front(), "Ada: big 10");
  EXPECT_EQ(inBig.back(), "Ada: big 249");
  EXPECT_FALSE(channelNamed(id, "quiet").empty());
  const Json community = rpcResult("zuvoext_communities")[0];
  EXPECT_EQ(community["categories"].size(), 1u);
}

TEST_F(CommunityDiscordTest, AFatalFileStopsTheImport) {
  const std::string good = write("good.json", channelFile("1", "good", 5).dump());
  const std::string bad = write("bad.json", "[1, 2");
  const std::string id = importRequest({good, bad})["communities"][0]["id"];
  const Json stopped =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(id, [](const Json& p) { return p.value("stopped", false); }));
  EXPECT_EQ(stopped["importProgress"]["errorsCount"], 1);
  bool reported = false;
  for (const auto& t : stopped["importProgress"]["tasks"])
    for (const auto& err : t["errors"])
      reported = reported || (err["code"] == 3 && err["taskInfo"] == bad);
  EXPECT_TRUE(reported) << stopped.dump();
  VelkorTestFlushSignals();
  EXPECT_TRUE(signalsOf("community.discordCommunityImportFinished").empty());
}

TEST_F(CommunityDiscordTest, ACancelStopsBetweenChunks) {
  const std::string huge = write("huge.json", channelFile("1", "huge", 30000).dump());
  const std::string id = importRequest({huge})["communities"][0]["id"];
  (void)rpcResult("zuvoext_requestCancelDiscordCommunityImport", Json::array({id}));
  const Json stopped =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(id, [](const Json& p) { return p.value("stopped", false); }));
  EXPECT_LT(stopped["importProgress"]["currentChunk"].get<int>(), 300);
  VelkorTestFlushSignals();
  EXPECT_TRUE(signalsOf("community.discordCommunityImportFinished").empty());
  // A cancel of nothing running is no error.
  (void)rpcResult("zuvoext_requestCancelDiscordCommunityImport", Json::array({id}));
}

TEST_F(CommunityDiscordTest, TheSampleExportBecomesACommunity) {
  const fs::path sample = velkor::test::sourceDir() / "platform/libvelkor/samples/discord-export";
  std::vector<std::string> files;
  for (const char* name : {"general.json", "announcements.json", "off-topic.json"})
    files.push_back((sample / name).string());
  const std::string id = importRequest(files)["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportFinished",
                   [&](const Json& e) { return e["communityId"] == id; });
  EXPECT_EQ(texts(channelNamed(id, "general")),
            (std::vector<std::string>{"Ada: Welcome to the server!", "Brook: Glad to be here.",
                                      "Ada: Rules are pinned in announcements."}));
  EXPECT_EQ(texts(channelNamed(id, "announcements")).front(), "Ada: Server rules\n📎 rules.pdf");
  EXPECT_EQ(texts(channelNamed(id, "off-topic")).size(), 2u);
}

}  // namespace
}  // namespace velkor::test
