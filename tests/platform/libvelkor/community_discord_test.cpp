// Discord exports: what a folder of export files holds, and imports of the
// chosen channels into a new community, with their warnings, a fatal file,
// a cancel and the sample export.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <thread>

#include "libvelkor_testing.h"
#include "messenger_fixture.h"
#include "support/hostile_pictures.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

namespace fs = std::filesystem;

// Most tests follow one path: write() puts export files in the folder, an RPC starts an extraction
// or an import, waitSignal() waits for the signal that ends it, and texts(), pageOf() or
// reportedLines() read what came of it. The request for an import answers with the new community
// at once while the work goes on, so reading messages before the signal would be a race.
class CommunityDiscordTest : public MessengerTest {
 protected:
  void SetUp() override {
    MessengerTest::SetUp();
    // A folder name with a space, as "file://" URLs escape it.
    folder = exports.path() / "my export";
    fs::create_directories(folder);
  }

  // The stream is a temporary, so the file is flushed and closed before the path is returned. A
  // second call with the same name replaces the file. The path is returned as plain text because
  // the extraction reports its errors under the text it was sent.
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  }
  // The simpler of the two export shapes: the category is an object inside the channel and times
  // are seconds. Message i has the id i, the time 1700000000 + i and the text "<name> <i>", so in
  // a channel named "big" message 10 is "big 10" at 1700000010. Ids start at 0 in each file.
  static Json channelFile(const std::string& id, const std::string& name, std::size_t messages,
                          const std::string& categoryId = "") {
    Json doc = {{"channel", {{"id", id}, {"name", name}, {"topic", "about " + name}}}};
    // Without a category id the key is left out altogether, which gives a channel outside any
    // category.
    if (!categoryId.empty())
      doc["channel"]["category"] = {{"id", categoryId}, {"name", "Cat " + categoryId}};
    // Set even for no messages, so an empty channel holds [] and is told apart from a file with no
    // "messages" at all.
    doc["messages"] = Json::array();
    for (std::size_t i = 0; i < messages; ++i)
      doc["messages"].push_back({{"id", std::to_string(i)},
                                 {"timestamp", 1700000000 + static_cast<std::int64_t>(i)},
                                 {"author", {{"id", "1"}, {"name", "Ada"}}},
                                 {"content", name + " " + std::to_string(i)}});
    return doc;
  }
  // Escapes the space and nothing else, which is enough for the paths made here. Both arms of the
  // choice must be strings, hence the one-character string for a plain letter.
  static std::string fileUrl(const std::string& path) {
    std::string url = "file://";
    for (const char c : path) url += c == ' ' ? std::string("%20") : std::string(1, c);
    return url;
  }

  // The path a "file://" URL names.
  static std::string localPathOf(const std::string& url) {
    if (!url.starts_with("file://")) return "";
    std::string path;
    for (std::size_t i = 7; i < url.size(); ++i) {
      // A "%" is decoded only when two characters follow it; nearer the end it is kept as it
      // stands. For "%20" the two digits are read in base 16, giving 32, the space. Digits that
      // are not hexadecimal would make std::stoi throw.
      if (url[i] == '%' && i + 2 < url.size()) {
        path.push_back(static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16)));
        // Skips the two digits; the loop's own step then passes the "%".
        i += 2;
      } else {
        path.push_back(url[i]);
      }
    }
    return path;
  }

  // Waits for a signal of `type` that matches; the matching event.
  Json waitSignal(const std::string& type, const std::function<bool(const Json&)>& match) {
    // Stays null when nothing matches in time, and that null is what the caller gets.
    Json seen;
    // Looks again every 20 ms for up to two minutes. Each look goes through the signals from the
    // first one held, so a signal that came before the call counts as well, and of several that
    // match the earliest is returned. A caller that waits for a second signal of one type needs a
    // match that the first does not meet.
    const bool matched = waitUntil(
        [&] {
          VelkorTestFlushSignals();
          for (const auto& s : signalsOf(type)) {
            if (match(s["event"])) {
              seen = s["event"];
              return true;
            }
          }
          return false;
        },
        std::chrono::seconds(120), std::chrono::milliseconds(20));
    // Records the failure without ending the test, as a helper that returns a value cannot use the
    // ASSERT macros.
    if (!matched) ADD_FAILURE() << "no matching " << type;
    return seen;
  }
  // Fixed settings for a community named "From Discord"; just the files and the start time vary.
  // `from` is in seconds, and the default 0 lets all messages in. The result holds the new
  // community under "communities", which is where the tests take its id from.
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
  // Builds a match for waitSignal(). The id is compared first, so the progress of another import
  // in the same test is passed over before `ok` looks at it.
  static std::function<bool(const Json&)> progressOf(const std::string& id,
                                                     const std::function<bool(const Json&)>& ok) {
    // Captures by copy because the arguments are often temporaries that are gone by the time
    // waitSignal() calls the result.
    return [=](const Json& e) {
      return e["importProgress"].value("communityId", "") == id && ok(e["importProgress"]);
    };
  }
  // The texts of a channel's messages, oldest first.
  std::vector<std::string> texts(const std::string& chatId) {
    // The page comes newest first, so putting each text at the front turns the order round. At
    // most 1,000 messages are asked for; a channel with more would lose its oldest ones here.
    const Json page = rpcResult("zuvoext_chatMessages", Json::array({chatId, "", 1000}));
    std::vector<std::string> out;
    for (const auto& m : page["messages"]) out.insert(out.begin(), m.value("text", ""));
    return out;
  }
  // The messages of a channel, oldest first.
  Json pageOf(const std::string& chatId) {
    // Like texts(), but keeps the whole message, for tests that look at the record, the reply or
    // the pin as well as the words.
    const Json page = rpcResult("zuvoext_chatMessages", Json::array({chatId, "", 1000}));
    Json out = Json::array();
    for (const auto& m : page["messages"]) out.insert(out.begin(), m);
    return out;
  }
  std::string channelNamed(const std::string& communityId, const std::string& name) {
    // A chat's id in the RPC is the community's id followed by the key of the chat in "chats". The
    // first channel of that name wins, so the tests give the channels of one community different
    // names.
    for (const auto& community : rpcResult("zuvoext_communities"))
      if (community["id"] == communityId)
        for (const auto& [uuid, c] : community["chats"].items())
          if (c["name"] == name) return communityId + uuid;
    // An empty id means that there is no such channel, and a test can check for just that.
    return {};
  }

  // Every error and warning the import of `id` reported for `task`, over
  // all its reports, in order.
  std::vector<std::string> reportedLines(const std::string& id, const std::string& task) {
    VelkorTestFlushSignals();
    std::vector<std::string> lines;
    // Joins the lines of all reports without removing repeats. A line the import told in two
    // reports would be here twice, which is how the tests see that each is told once.
    for (const auto& s : signalsOf("community.discordCommunityImportProgress")) {
      const Json& p = s["event"]["importProgress"];
      if (p.value("communityId", "") != id) continue;
      for (const auto& t : p["tasks"])
        if (t["type"] == task)
          for (const auto& e : t["errors"]) lines.push_back(e.value("message", ""));
    }
    return lines;
  }
  // A message in DiscordChatExporter's shape.
  static Json exported(const std::string& id, const std::string& type, std::int64_t second,
                       const std::string& content, const std::string& replyTo = "") {
    // The second export shape, with a type for each message and an author who has no nickname. The
    // times count from the same 1700000000 as in channelFile(), so one start time works for both.
    Json m = {{"id", id},
              {"type", type},
              {"timestamp", 1700000000 + second},
              {"content", content},
              {"author", {{"id", "1"}, {"name", "ada"}}}};
    // The key is there only for a reply that names its message. The channel id "x" belongs to no
    // channel of these tests, so a link that is found was found by the message id.
    if (!replyTo.empty()) m["reference"] = {{"messageId", replyTo}, {"channelId", "x"}};
    return m;
  }

  // The texts shown of `messages`, exported as a channel of that name and
  // imported, oldest first.
  std::vector<std::string> shownTexts(const std::string& channel, const Json& messages) {
    // The channel's id is "1" and its name is the one passed in, so a text with "<#1>" reads as a
    // mention of the channel itself.
    const Json doc = {{"guild", {{"id", "9"}, {"name", "Server"}}},
                      {"channel", {{"id", "1"}, {"name", channel}}},
                      {"messages", messages}};
    const std::string id =
        importRequest({write(channel + ".json", doc.dump())})["communities"][0]["id"];
    (void)waitSignal("community.discordCommunityImportFinished",
                     [&](const Json& e) { return e["communityId"] == id; });
    // One entry for each stored message. A message that was left out makes the list shorter, and
    // the comparison with the expected texts then fails.
    std::vector<std::string> shown;
    for (const auto& m : pageOf(channelNamed(id, channel))) shown.push_back(m.value("text", ""));
    return shown;
  }

  // The parent of the export folder. Tests put files here that lie outside the export but can be
  // reached from it with "../" or through a link.
  TempDir exports{"discord-exports"};
  fs::path folder;
};

// Eight files go in and four channels come out. The error codes fall into three groups: 1 for a
// channel with no messages, 2 for messages left out because of their time, and 3 for a file that
// gives no channel. With 1 and 2 the channel is listed all the same.
TEST_F(CommunityDiscordTest, ExtractionListsChannelsAndKeysProblemsByTheTextSent) {
  const std::string general = write("general.json", channelFile("1", "general", 3, "10").dump());
  const std::string empty = write("empty.json", channelFile("2", "empty", 0, "10").dump());
  // More of the first channel: it joins it, keeping the first one's name.
  const std::string again = write("again.json", channelFile("1", "general again", 1).dump());
  Json badTimes = channelFile("3", "times", 2);
  // Spoils the first of two messages, so the file still holds one that reads and the channel stays
  // in the list.
  badTimes["messages"][0]["timestamp"] = "yesterday";
  const std::string times = write("times.json", badTimes.dump());
  const std::string notJson = write("broken.json", "{ not json");
  const std::string noChannel = write("nochannel.json", Json{{"messages", Json::array()}}.dump());
  // Never written, so this path names no file.
  const std::string missing = (folder / "gone.json").string();
  // Sent as a URL with "%20" for the space in the folder's name. The result must repeat that
  // spelling, not the decoded path, since the sender looks its files up by what it sent.
  const std::string asUrl = fileUrl(write("url.json", channelFile("4", "via url", 1).dump()));

  (void)rpcResult("zuvoext_requestExtractDiscordChannelsAndCategories",
                  Json::array({Json::array(
                      {general, empty, again, times, notJson, noChannel, missing, asUrl})}));
  const Json e = waitSignal("community.discordCategoriesAndChannelsExtracted",
                            [](const Json&) { return true; });
  // Two files name category 10, and it is listed once.
  ASSERT_EQ(e["discordCategories"].size(), 1u);
  EXPECT_EQ(e["discordCategories"][0], (Json{{"id", "10"}, {"name", "Cat 10"}}));
  std::vector<std::string> names;
  for (const auto& c : e["discordChannels"]) names.push_back(c["name"]);
  // In the order in which the files first name a channel. "general again" does not appear, as its
  // file has the channel id of the first one.
  EXPECT_EQ(names, (std::vector<std::string>{"general", "empty", "times", "via url"}));
  EXPECT_EQ(e["discordChannels"][0]["filePath"], general);
  EXPECT_EQ(e["discordChannels"][0]["filePaths"], Json::array({general, again}));
  EXPECT_EQ(e["discordChannels"][3]["filePath"], asUrl);
  // The time of message 0 in general.json. The unreadable "yesterday" must not count as 0, which
  // would win as the oldest.
  EXPECT_EQ(e["oldestMessageTimestamp"], 1700000000);
  struct Expected {
    std::string file;
    int code;
  };
  // An error that is not there reads as code 0, which matches none of the expected codes, so a
  // lost error fails here too.
  for (const auto& x :
       std::vector<Expected>{{empty, 1}, {times, 2}, {notJson, 3}, {noChannel, 3}, {missing, 3}})
    EXPECT_EQ(e["errors"][x.file].value("code", 0), x.code) << x.file << ": " << e["errors"].dump();
  EXPECT_FALSE(e["errors"].contains(general));
  EXPECT_FALSE(e["errors"].contains(again));
  EXPECT_FALSE(e["errors"].contains(asUrl));
}

// Imports 250 messages with a start time that cuts off the first ten, next to a channel that has
// no messages. It then checks the last progress report, the warnings over all reports and the
// stored messages.
TEST_F(CommunityDiscordTest, ImportMakesAnOwnedCommunityWithTheMessagesInChunks) {
  const std::string big = write("big.json", channelFile("1", "big", 250, "10").dump());
  const std::string quiet = fileUrl(write("quiet.json", channelFile("2", "quiet", 0).dump()));
  // Message i is at 1700000000 + i, so this start time drops 0 to 9 and keeps 10 to 249, which
  // makes 240. Message 10, exactly at the start time, stays in.
  const Json made = importRequest({big, quiet}, 1700000010);
  const std::string id = made["communities"][0]["id"];
  EXPECT_EQ(made["communities"][0]["memberRole"], 1);
  // Waits for the report with progress 1.0, as the earlier ones do not yet hold the final counts.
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
  // Told once over the four reports, as the app adds each report's to what it shows.
  EXPECT_EQ(reportedLines(id, "channels.create"),
            (std::vector<std::string>{"\u201cquiet.json\u201d: the channel has no messages"}));
  EXPECT_EQ(last["importProgress"]["communityName"], "From Discord");
  const auto inBig = texts(channelNamed(id, "big"));
  ASSERT_EQ(inBig.size(), 240u);
  // In this export shape the author's name goes in front of the words. In the shape with message
  // types the name is kept in the message's record and the text stays bare.
  EXPECT_EQ(inBig.front(), "Ada: big 10");
  EXPECT_EQ(inBig.back(), "Ada: big 249");
  // The channel with no messages is made all the same; the warning about it is only a notice.
  EXPECT_FALSE(channelNamed(id, "quiet").empty());
  const Json community = rpcResult("zuvoext_communities")[0];
  EXPECT_EQ(community["categories"].size(), 1u);
}

// A file that cannot be read costs only itself, and the summary says which
// and why; with no file left there is nothing to import.
TEST_F(CommunityDiscordTest, AFileThatCannotBeReadIsLeftOutAndNamed) {
  // Two imports, one after the other. In the first a bad file stands between two mentions of a
  // good one; in the second the bad file is alone. The same unreadable file is a warning in the
  // first, and in the second the import stops with an error.
  const std::string good = write("good.json", channelFile("1", "good", 5).dump());
  // An array that is never closed, so the text ends before the JSON does.
  const std::string bad = write("bad.json", "[1, 2");
  const std::string id = importRequest({good, bad, good})["communities"][0]["id"];
  const Json done =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(id, [](const Json& p) { return p.value("progress", 0.0) == 1.0; }));
  EXPECT_EQ(done["importProgress"]["errorsCount"], 0);
  EXPECT_EQ(done["importProgress"]["warningsCount"], 1);
  EXPECT_EQ(
      reportedLines(id, "channels.create"),
      (std::vector<std::string>{"\u201cbad.json\u201d was left out: not a JSON export file"}));
  // The file named twice is read once.
  EXPECT_EQ(texts(channelNamed(id, "good")).size(), 5u);

  const std::string none = importRequest({bad})["communities"][0]["id"];
  const Json stopped =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(none, [](const Json& p) { return p.value("stopped", false); }));
  // One error but two lines: the warning about the file comes first, then the error that nothing
  // is left to import.
  EXPECT_EQ(stopped["importProgress"]["errorsCount"], 1);
  EXPECT_EQ(reportedLines(none, "channels.create"),
            (std::vector<std::string>{"\u201cbad.json\u201d was left out: not a JSON export file",
                                      "no file of the export could be read"}));
  // Brings in the signals still on their way before looking for one that must not be there.
  VelkorTestFlushSignals();
  // The first import did finish and has its own signal, so the ids are compared rather than the
  // number of signals.
  for (const auto& s : signalsOf("community.discordCommunityImportFinished"))
    EXPECT_NE(s["event"]["communityId"], none);
}

// An import refused before its channels are made, because no file reads or
// because the community cannot take what the export holds, leaves nothing:
// not the community it was made for, nor its channels, after a restart too.
TEST_F(CommunityDiscordTest, ARefusedImportLeavesNoCommunity) {
  // `why` is the start of the last line told. The reason may go on with details that are not
  // compared.
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string why;
  };
  // A name of 300 characters passes the reading of the file and is refused later, when the
  // community is to take the channel. The two cases so fail at different steps.
  const std::string longName(300, 'n');
  const std::vector<Case> cases = {{"every file refused",
                                    {write("bad.json", "[1, 2"), write("empty-file.json", "")},
                                    "no file of the export could be read"},
                                   {"more than the community takes",
                                    {write("long.json", channelFile("1", longName, 2).dump())},
                                    "the community cannot take this change"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The request answers with a community and its id even though the import fails later. That id
    // is what must be gone afterwards.
    const std::string id = importRequest(c.files)["communities"][0]["id"];
    const Json stopped =
        waitSignal("community.discordCommunityImportProgress",
                   progressOf(id, [](const Json& p) { return p.value("stopped", false); }));
    EXPECT_EQ(stopped["importProgress"]["errorsCount"], 1);
    const auto lines = reportedLines(id, "channels.create");
    // Ends the test if there are no lines, because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with(c.why)) << lines.back();
    // Looks in three places for the refused community: the list of communities, the channel
    // groups, and the communities sent along with "messages.new". An entry in the last would tell
    // the app of a community that does not exist.
    for (const auto& community : rpcResult("zuvoext_communities")) EXPECT_NE(community["id"], id);
    EXPECT_FALSE(rpcResult("chat_getChannelGroups").contains(id));
    VelkorTestFlushSignals();
    for (const auto& s : signalsOf("messages.new"))
      for (const auto& community : s["event"].value("communities", Json::array()))
        EXPECT_NE(community["id"], id);
  }
  // Logs out and in again with the same account, so the checks after this see what was stored and
  // not what was left in memory. The string that Logout() returns belongs to the caller and is
  // released with Free().
  Free(Logout());
  const std::string account = Json{{"key-uid", me.keyUid}}.dump();
  const std::string config = Json::object().dump();
  // The C interface takes char* without const. The three strings are named variables and not
  // temporaries, so their pointers stay valid through the call.
  const Json login = takeJson(LoginWithConfig(const_cast<char*>(account.c_str()),
                                              const_cast<char*>(me.hashedPassword.c_str()),
                                              const_cast<char*>(config.c_str())));
  // An answer without an "error" field reads as "?" and fails too; the login counts as done only
  // when the field is there and empty.
  ASSERT_EQ(login.value("error", "?"), "") << login.dump();
  EXPECT_EQ(rpcResult("zuvoext_communities").size(), 0u);
  EXPECT_EQ(rpcResult("chat_getChannelGroups").size(), 1u);
}

// Cancels straight after the request. The file is made large so that the import is still running
// when the cancel arrives; with a small one it could finish first and the wait for "stopped" would
// fail.
TEST_F(CommunityDiscordTest, ACancelStopsBetweenChunks) {
  const std::string huge = write("huge.json", channelFile("1", "huge", 30000).dump());
  const std::string id = importRequest({huge})["communities"][0]["id"];
  (void)rpcResult("zuvoext_requestCancelDiscordCommunityImport", Json::array({id}));
  const Json stopped =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(id, [](const Json& p) { return p.value("stopped", false); }));
  // The 240 messages of the earlier test make three chunks, which fits 100 to a chunk. By that
  // measure 30,000 messages make 300, and a lower number shows that the import ended early.
  EXPECT_LT(stopped["importProgress"]["currentChunk"].get<int>(), 300);
  VelkorTestFlushSignals();
  // A cancelled import must not report that it finished.
  EXPECT_TRUE(signalsOf("community.discordCommunityImportFinished").empty());
  // A cancel of nothing running is no error.
  (void)rpcResult("zuvoext_requestCancelDiscordCommunityImport", Json::array({id}));
}

// The hand-written sample in DiscordChatExporter's shape: three channels in
// two categories, an edited and a pinned message and an attachment.
TEST_F(CommunityDiscordTest, TheSampleExportBecomesACommunityOfImportedMessages) {
  // Runs on the sample files in the source tree, so a change to a sample has to be matched by the
  // numbers and texts below.
  const fs::path sample = velkor::test::sourceDir() / "platform/libvelkor/samples/discord-export";
  std::vector<std::string> files;
  // The order counts: the checks below take files[1] and discordChannels[1] to be the
  // announcements.
  for (const char* name : {"general.json", "announcements.json", "off-topic.json"})
    files.push_back((sample / name).string());

  (void)rpcResult("zuvoext_requestExtractDiscordChannelsAndCategories", Json::array({Json(files)}));
  const Json found = waitSignal("community.discordCategoriesAndChannelsExtracted",
                                [](const Json&) { return true; });
  EXPECT_EQ(found["discordCategories"], (Json::array({{{"id", "10"}, {"name", "Text channels"}},
                                                      {{"id", "11"}, {"name", "Information"}}})));
  ASSERT_EQ(found["discordChannels"].size(), 3u);
  // Compares the whole object, so a field too many fails as well as a wrong one.
  EXPECT_EQ(found["discordChannels"][1], (Json{{"id", "101"},
                                               {"categoryId", "11"},
                                               {"name", "announcements"},
                                               {"topic", "News from the team"},
                                               {"filePath", files[1]},
                                               {"filePaths", {files[1]}}}));
  EXPECT_EQ(found["discordChannels"][2]["topic"], "");  // a null topic
  // This is 200 seconds before the oldest message of #general, 1672531200, so it comes from
  // another file: the oldest time is taken over all files and not from the first.
  EXPECT_EQ(found["oldestMessageTimestamp"], 1672531000);
  EXPECT_TRUE(found["errors"].empty()) << found["errors"].dump();

  const std::string id = importRequest(files)["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportFinished",
                   [&](const Json& e) { return e["communityId"] == id; });
  const Json community = rpcResult("zuvoext_communities")[0];
  // From a category's name to its key, because the keys are made at import and cannot be written
  // down here.
  std::map<std::string, std::string> categoryOf;
  for (const auto& [uuid, category] : community["categories"].items())
    categoryOf[category.value("name", "")] = uuid;
  // Checked before the loop below, where operator[] would add an empty entry for a category that
  // is not there, and a chat without a category would then match it.
  EXPECT_EQ(categoryOf.size(), 2u);
  for (const auto& [uuid, chat] : community["chats"].items()) {
    const std::string category = chat["name"] == "announcements" ? "Information" : "Text channels";
    EXPECT_EQ(chat.value("categoryID", ""), categoryOf[category]) << chat.dump();
  }

  const Json general = pageOf(channelNamed(id, "general"));
  ASSERT_EQ(general.size(), 3u);
  std::vector<std::string> authors;
  for (const auto& m : general) {
    // Type 12 is what these tests expect for a message that carries a discordMessage record;
    // notices such as "joined the server" are expected as type 6.
    EXPECT_EQ(m["contentType"], 12) << m.dump();
    authors.push_back(m["discordMessage"]["author"].value("nickname", ""));
  }
  EXPECT_EQ(authors, (std::vector<std::string>{"Ada", "Brook", "Ada"}));
  const Json& welcome = general[0];
  EXPECT_EQ(welcome["text"], "Welcome to the server!");
  // The message's own time is in milliseconds, while the record keeps seconds as text:
  // 1672531200000 here and "1672531200" below.
  EXPECT_EQ(welcome["timestamp"], 1672531200000);
  EXPECT_EQ(welcome["discordMessage"], (Json{{"id", "1001"},
                                             {"type", "Default"},
                                             {"timestamp", "1672531200"},
                                             {"timestampEdited", ""},
                                             {"content", "Welcome to the server!"},
                                             {"author",
                                              {{"id", "1"},
                                               {"name", "ada"},
                                               {"nickname", "Ada"},
                                               {"avatarUrl", "https://cdn.example/avatars/1.png"},
                                               {"localUrl", ""},
                                               {"isBot", false}}},
                                             {"attachments", Json::array()}}));
  // The edited one: written at 00:01 UTC (01:01 at +01:00), edited at 00:05.
  const Json& edited = general[1];
  // 60 seconds after the first message at 00:00 UTC. Read without its offset the time would come
  // out an hour later.
  EXPECT_EQ(edited["discordMessage"]["timestamp"], "1672531260");
  EXPECT_EQ(edited["discordMessage"]["timestampEdited"], "1672531500");
  // The edit time again, 1672531500 seconds, now in milliseconds on the message itself.
  EXPECT_EQ(edited["editedAt"], 1672531500000);

  const std::string announcements = channelNamed(id, "announcements");
  const Json pinned = rpcResult("zuvoext_chatPinnedMessages",
                                Json::array({announcements, "", 10}))["pinnedMessages"];
  ASSERT_EQ(pinned.size(), 1u);
  const Json& rules = pinned[0]["message"];
  // The record keeps the content as exported, while the text that is shown gets the attachment's
  // name added on a line of its own.
  EXPECT_EQ(rules["discordMessage"]["content"], "Server rules");
  EXPECT_EQ(rules["text"], "Server rules\n📎 rules.pdf");  // no picture: named below
  EXPECT_EQ(rules["discordMessage"]["attachments"],
            (Json::array({{{"id", "5001"},
                           {"url", "https://cdn.example/attachments/rules.pdf"},
                           {"fileName", "rules.pdf"},
                           {"localUrl", ""},
                           {"contentType", "application/pdf"}}})));
  EXPECT_EQ(pageOf(channelNamed(id, "off-topic")).size(), 2u);
}

// First the extraction, which must give each refused file its own reason, then an import of the
// one file that reads, to see which of its odd times were understood.
TEST_F(CommunityDiscordTest, ExporterFilesThatAreNoExportOrHaveOddPartsAreToldInWords) {
  const Json guild = {{"id", "9"}, {"name", "Server"}};
  // Uses the content as the id too, so every message has its own id and can be found again by what
  // it says.
  const auto message = [](const Json& timestamp, const std::string& content) {
    return Json{{"id", content},
                {"type", "Default"},
                {"timestamp", timestamp},
                {"timestampEdited", nullptr},
                {"isPinned", false},
                {"content", content},
                {"author", {{"id", "1"}, {"name", "ada"}, {"nickname", nullptr}}},
                {"attachments", Json::array()}};
  };
  // Seven messages, of which four have a time that reads. The other three are a word, a month 13
  // and an offset without minutes. The category has an id and no name.
  Json times = {
      {"guild", guild},
      {"channel", {{"id", "7"}, {"name", "times"}, {"categoryId", "70"}}},
      {"messages",
       {message("2023-06-01T12:00:00Z", "utc"),
        message("2023-06-01T12:00:00.1234567-02:30", "west"),
        message("2023-06-01 12:00:00", "no zone"), message("yesterday", "unreadable"),
        message("2023-13-01T00:00:00Z", "no such month"),
        message("2023-06-01T12:00:00+01", "short offset"), message(1685620800, "seconds")}}};
  const std::string timed = write("times.json", times.dump());
  // It has a server and a list of messages but no channel. The file after it has none of the
  // three, and the two get different messages.
  const std::string noChannel =
      write("server.json", Json{{"guild", guild}, {"messages", Json::array()}}.dump());
  const std::string other = write("other.json", Json{{"name", "a list of things"}}.dump());
  const std::string array = write("array.json", "[1, 2]");
  // Nesting past 256 levels is refused before it is built: 31 MiB of "["
  // took 3 GB to find that it is no JSON.
  const std::string deep = write("deep.json", std::string(31u << 20, '['));
  // Exactly 256 levels, the deepest nesting still read. It gets past the depth check and is then
  // refused for being an array, which shows that the limit itself is allowed.
  const std::string deepest = write("deepest.json", std::string(256, '[') + std::string(256, ']'));

  (void)rpcResult("zuvoext_requestExtractDiscordChannelsAndCategories",
                  Json::array({Json::array({timed, noChannel, other, array, deep, deepest})}));
  const Json e = waitSignal("community.discordCategoriesAndChannelsExtracted",
                            [](const Json&) { return true; });
  ASSERT_EQ(e["discordChannels"].size(), 1u);
  // A category id without its name is no category.
  EXPECT_EQ(e["discordChannels"][0]["categoryId"], "");
  EXPECT_TRUE(e["discordCategories"].empty());
  // One line for the file, though three of its messages were left out.
  EXPECT_EQ(e["errors"][timed],
            (Json{{"code", 2}, {"message", "messages whose time does not read were left out"}}));
  EXPECT_EQ(e["errors"][noChannel],
            (Json{{"code", 3}, {"message", "the export names no channel with an id and a name"}}));
  EXPECT_EQ(e["errors"][other],
            (Json{{"code", 3}, {"message", "the file is no Discord export: it holds no channel"}}));
  EXPECT_EQ(e["errors"][array], (Json{{"code", 3}, {"message", "not a JSON export file"}}));
  EXPECT_EQ(e["errors"][deep],
            (Json{{"code", 3}, {"message", "the file nests deeper than 256 levels"}}));
  EXPECT_EQ(e["errors"][deepest], (Json{{"code", 3}, {"message", "not a JSON export file"}}));

  const std::string id = importRequest({timed})["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportFinished",
                   [&](const Json& e) { return e["communityId"] == id; });
  // Keyed by the content, so the times can be compared by name and the order of messages with
  // equal times does not matter.
  std::map<std::string, std::string> readTimes;
  for (const auto& m : pageOf(channelNamed(id, "times")))
    readTimes[m["discordMessage"].value("content", "")] =
        m["discordMessage"].value("timestamp", "");
  // "west" is 12:00 at -02:30, so 14:30 UTC: 1685620800 + 9000 = 1685629800, with the fraction of
  // a second dropped. A time without a zone is read as UTC and so equals "utc" and the plain
  // number of seconds.
  EXPECT_EQ(readTimes, (std::map<std::string, std::string>{{"utc", "1685620800"},
                                                           {"west", "1685629800"},
                                                           {"no zone", "1685620800"},
                                                           {"seconds", "1685620800"}}));
}

// One message whose five attachments each reach for a file in another way: inside the export,
// above it by "../", on the web, not there, and through a link that leads out. Only the first may
// get a localUrl.
TEST_F(CommunityDiscordTest, OnlyMediaTheExporterLeftBesideTheExportIsShownFromDisk) {
  fs::create_directories(folder / "media");
  const std::string picture = blackPng(3, 2);
  // Written as binary, since the stored copy is compared with these bytes later.
  std::ofstream(folder / "media" / "cat picture.png", std::ios::binary) << picture;
  std::ofstream(exports.path() / "outside.png") << "outside the export";
  // A folder of the export that is a link out of it (to the system's
  // password file, say).
  fs::create_directories(exports.path() / "elsewhere");
  std::ofstream(exports.path() / "elsewhere" / "secret.png") << "outside the export";
  // The path "linked/secret.png" looks as if it stayed inside the export. Only when the link is
  // followed does it turn out to lead to a folder beside it.
  fs::create_directory_symlink(exports.path() / "elsewhere", folder / "linked");
  // The file name is what follows the last slash of the URL.
  const auto attachment = [](const std::string& id, const std::string& url) {
    return Json{{"id", id}, {"url", url}, {"fileName", url.substr(url.rfind('/') + 1)}};
  };
  Json doc = {
      {"guild", {{"id", "9"}, {"name", "Server"}}},
      {"channel", {{"id", "8"}, {"name", "pictures"}}},
      {"messages",
       {{{"id", "1"},
         {"timestamp", "2023-06-01T12:00:00Z"},
         {"content", "look"},
         {"author", {{"id", "1"}, {"name", "ada"}, {"avatarUrl", "media/cat%20picture.png"}}},
         {"attachments",
          {attachment("a", "media/cat%20picture.png"), attachment("b", "../outside.png"),
           attachment("c", "https://cdn.example/x.png"), attachment("d", "media/gone.png"),
           attachment("e", "linked/secret.png")}}}}}};
  const std::string file = write("pictures.json", doc.dump());
  const std::string id = importRequest({file})["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportFinished",
                   [&](const Json& e) { return e["communityId"] == id; });
  const Json page = pageOf(channelNamed(id, "pictures"));
  ASSERT_EQ(page.size(), 1u);
  const Json& record = page[0]["discordMessage"];
  // Shown from the app's own copy of the export's file, once.
  const std::string local = record["author"]["localUrl"];
  // Reads the copy back through its URL and compares every byte, so a localUrl that leads nowhere
  // fails as well.
  std::ifstream kept(localPathOf(local), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), picture) << local;
  std::vector<std::string> localUrls;
  for (const auto& a : record["attachments"]) {
    localUrls.push_back(a.value("localUrl", ""));
    // All five are image/png, the file that does not exist included, so the type does not depend
    // on the file being readable.
    EXPECT_EQ(a["contentType"], "image/png");
  }
  // The avatar and the first attachment are the same file and share one copy, so their URLs are
  // equal. The other four stay empty.
  EXPECT_EQ(localUrls, (std::vector<std::string>{local, "", "", "", ""}));
  // The pictures the screens cannot show from disk are named below the words.
  EXPECT_EQ(page[0]["text"], "look\n📎 outside.png\n📎 x.png\n📎 gone.png\n📎 secret.png");
}

// Pictures beside the export are offered only when their header reads and
// announces no more pixels than a picture may have: a 20,000 × 20,000 icon
// or attachment is refused in words before anything shows it.
TEST_F(CommunityDiscordTest, PicturesPastThePixelCapAreRefusedInWords) {
  // The same pictures are looked at twice: the extraction reports the server's icon, the import
  // decides about the attachments.
  fs::create_directories(folder / "media");
  // 20,000 × 20,000 is 400,000,000 pixels against a cap of 50,000,000. The file holds just a
  // header that announces this size, so the refusal has to come from the header and not from
  // unpacking the picture.
  std::ofstream(folder / "media" / "icon.png") << velkor::test::pngHeader(20000, 20000);
  std::ofstream(folder / "media" / "huge.png") << velkor::test::pngHeader(20000, 20000);
  // 64 × 48 is 3,072 pixels, far below the cap: the one attachment that must be shown.
  std::ofstream(folder / "media" / "fine.png", std::ios::binary) << blackPng(64, 48);
  std::ofstream(folder / "media" / "words.png") << "no picture at all";
  const auto attachment = [](const std::string& name) {
    return Json{{"id", name}, {"url", "media/" + name}, {"fileName", name}};
  };
  const Json doc = {
      {"guild", {{"id", "9"}, {"name", "Server"}, {"iconUrl", "media/icon.png"}}},
      {"channel", {{"id", "8"}, {"name", "pictures"}}},
      {"messages",
       {{{"id", "1"},
         {"timestamp", "2023-06-01T12:00:00Z"},
         {"content", "look"},
         {"author", {{"id", "1"}, {"name", "ada"}}},
         {"attachments",
          {attachment("huge.png"), attachment("fine.png"), attachment("words.png")}}}}}};
  const std::string file = write("pictures.json", doc.dump());
  (void)rpcResult("zuvoext_requestExtractDiscordChannelsAndCategories",
                  Json::array({Json::array({file})}));
  const Json found = waitSignal("community.discordCategoriesAndChannelsExtracted",
                                [](const Json&) { return true; });
  // The default "x" makes a field that is not there fail; it has to be present and empty.
  EXPECT_EQ(found["guild"].value("localUrl", "x"), "");
  EXPECT_EQ(found["errors"][file]["message"],
            "the server's icon is 20000 × 20000 pixels, more than a picture may have (50000000): "
            "it is not shown")
      << found["errors"].dump();
  // The refused icon is reported under the file, but its channel is still offered.
  ASSERT_EQ(found["discordChannels"].size(), 1u);

  const std::string id = importRequest({file})["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportFinished",
                   [&](const Json& e) { return e["communityId"] == id; });
  const Json page = pageOf(channelNamed(id, "pictures"));
  ASSERT_EQ(page.size(), 1u);
  std::vector<std::string> localUrls;
  for (const auto& a : page[0]["discordMessage"]["attachments"])
    localUrls.push_back(a.value("localUrl", ""));
  // Only the picture within the cap is shown (from the profile's copy of it).
  ASSERT_EQ(localUrls.size(), 3u);
  // The order is that of the attachments: huge.png, fine.png, words.png.
  EXPECT_EQ(localUrls[0], "");
  EXPECT_TRUE(localUrls[1].starts_with("file://") && localUrls[1].ends_with(".png"))
      << localUrls[1];
  EXPECT_EQ(localUrls[2], "");
  // The refused ones are named below the words; fine.png is not, because it is shown.
  EXPECT_EQ(page[0]["text"], "look\n📎 huge.png\n📎 words.png");
}

// A fixture written as DiscordChatExporter writes a channel: one message
// of each kind, read back through the RPC after the import.
TEST_F(CommunityDiscordTest, EveryKindOfExportedMessageReadsBackAsDiscordShowedIt) {
  // The fixture holds one message of each kind. Its ids end in the two digits that idOf() takes
  // below.
  const fs::path fixture = velkor::test::sourceDir() / "tests/platform/libvelkor/discord-export";
  const std::string file = (fixture / "every-kind.json").string();
  const std::string id = importRequest({file})["communities"][0]["id"];
  const Json done =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(id, [](const Json& p) { return p.value("progress", 0.0) == 1.0; }));
  const std::string chatId = channelNamed(id, "kinds");
  const Json page = pageOf(chatId);
  std::map<std::string, Json> byDiscordId;  // the written messages
  std::vector<std::string> shown;
  for (const auto& m : page) {
    // Puts the content type in front of the text, so one comparison covers the order, the words,
    // and whether a line is a message (12) or a notice (6).
    shown.push_back(std::to_string(m["contentType"].get<int>()) + " " + m.value("text", ""));
    // Only written messages go in the map, as replies, edits and pins are checked on those alone.
    if (m["contentType"] == 12) byDiscordId[m["discordMessage"].value("id", "")] = m;
  }
  // No pin notice, no notice of an unknown type, no empty message; notices
  // as lines in words, never as their author's message.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "12 Welcome! Read the notes below.",
                       "6 Brook joined the server.",
                       "12 Thanks, glad to be here!",
                       "12 https://example.org/notes\n\n**Release notes**\nVersion 2 is out.\nIt "
                       "brings replies.\n\n📎 notes.pdf",
                       "12 📎 Wave",
                       "12 Old news, that one.",
                       "6 Ada started a call that lasted 5 minutes.",
                       "6 Ada changed the channel name: kinds",
                       "6 Brook started a thread.",
                       "12 **Daily digest**\n3 new members today.",
                       "12 Nice wave!",
                   }));
  // An id that is not in the map gives a null entry, so a message that was not imported fails the
  // comparisons rather than stopping the lookup.
  const auto idOf = [&](const std::string& n) { return byDiscordId["11000000000000000" + n]; };
  // Replies answer the stored messages and quote them.
  EXPECT_EQ(idOf("03")["responseTo"], idOf("01")["id"]);
  EXPECT_EQ(idOf("03")["quotedMessage"]["text"], "Welcome! Read the notes below.");
  EXPECT_EQ(idOf("03")["quotedMessage"]["discordMessage"]["author"]["name"], "ada");
  EXPECT_EQ(idOf("14")["responseTo"], idOf("06")["id"]);
  // The quote carries the text that is shown. The message it answers has an empty content, so
  // quoting the content would give nothing.
  EXPECT_EQ(idOf("14")["quotedMessage"]["text"], "📎 Wave");
  // One outside the export answers nothing.
  EXPECT_EQ(idOf("07")["responseTo"], "");
  EXPECT_TRUE(idOf("07")["quotedMessage"].is_null());
  // The sticker-only message keeps its empty content on record.
  EXPECT_EQ(idOf("06")["discordMessage"]["content"], "");
  EXPECT_EQ(idOf("06")["discordMessage"]["author"]["nickname"], "Cy");
  // In milliseconds, as in the sample export above.
  EXPECT_EQ(idOf("04")["editedAt"], 1709283870000);
  // The pin is the message's, not the notice's.
  const Json pinned =
      rpcResult("zuvoext_chatPinnedMessages", Json::array({chatId, "", 10}))["pinnedMessages"];
  ASSERT_EQ(pinned.size(), 1u);
  EXPECT_EQ(pinned[0]["message"]["id"], idOf("04")["id"]);

  // Each thing left out has its line, once, as a warning of the import.
  EXPECT_EQ(reportedLines(id, "import.messages"),
            (std::vector<std::string>{
                "Left out: 1 pin notice (the pinned messages keep their pins), 1 message with "
                "nothing in it, 1 notice of a type not known here (\"8\").",
                "1 reply answers a message that was not imported: it shows without it.",
                "7 reactions were left out: the people who gave them have no profile here."}));
  // Three lines and three warnings: the things left out share one line, and the count follows the
  // lines and not the messages.
  EXPECT_EQ(done["importProgress"]["warningsCount"], 3);
  EXPECT_EQ(done["importProgress"]["errorsCount"], 0);
}

// Texts longer than a message may be, in both shapes of export (2 MiB of one
// word, the cap and one byte more of two-byte letters): each is cut to the
// relay's cap, never inside a letter, and the import says how many were cut.
TEST_F(CommunityDiscordTest, ATextOverTheMessageCapIsCutToItAndSaidSo) {
  constexpr std::size_t kCap = 64 * 1024;
  // The letter takes two bytes and the cap of 65,536 is even, so the loop ends at 65,538 bytes,
  // 32,769 letters: the shortest such text that is over the cap.
  std::string letters;
  while (letters.size() <= kCap) letters += "é";
  const std::vector<std::string> contents = {std::string(2 * 1024 * 1024, 'a'), letters,
                                             std::string(kCap, 'b')};
  // Its authors get an empty name below, so no "Ada: " is put in front of the text and both shapes
  // must be cut at the same byte.
  Json own = channelFile("1", "own", 0);
  Json exporter = {{"guild", {{"id", "9"}, {"name", "Server"}}},
                   {"channel", {{"id", "2"}, {"name", "exporter"}}},
                   {"messages", Json::array()}};
  // The same three texts in both files, under the ids 0 to 2 in one and 20 to 22 in the other, so
  // no message can be taken for a copy of another.
  for (std::size_t i = 0; i < contents.size(); ++i) {
    own["messages"].push_back({{"id", std::to_string(i)},
                               {"timestamp", 1700000000 + static_cast<std::int64_t>(i)},
                               {"author", {{"id", "1"}, {"name", ""}}},
                               {"content", contents[i]}});
    exporter["messages"].push_back(
        exported("2" + std::to_string(i), "Default", static_cast<std::int64_t>(i), contents[i]));
  }
  const std::string id =
      importRequest({write("own.json", own.dump()),
                     write("exporter.json", exporter.dump())})["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportProgress",
                   progressOf(id, [](const Json& p) { return p.value("progress", 0.0) == 1.0; }));
  for (const char* channel : {"own", "exporter"}) {
    SCOPED_TRACE(channel);
    const auto shown = texts(channelNamed(id, channel));
    ASSERT_EQ(shown.size(), 3u);
    // The ellipsis takes three bytes and counts towards the cap: 65,533 + 3 = 65,536.
    EXPECT_EQ(shown[0], std::string(kCap - 3, 'a') + "…");
    // Here the cap cannot be filled. Of the 65,533 bytes left beside the ellipsis, two-byte
    // letters can use 65,532, which gives 65,535 in all; one byte more would split a letter.
    EXPECT_LE(shown[1].size(), kCap);
    EXPECT_TRUE(shown[1].ends_with("é…"));
    EXPECT_EQ(shown[2], contents[2]);  // at the cap: whole
  }
  // Two texts over the cap in each of two channels make the four in the line below. The text
  // exactly at the cap is not counted.
  const auto lines = reportedLines(id, "import.messages");
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "4 messages were longer than a message may be (65536 bytes): they were cut "
                      "to that length."),
            lines.end())
      << ::testing::PrintToString(lines);
}

// A message whose embeds, fields and attachment names hold megabytes (more
// of each than Discord allows, each longer than a message) is
// stored within the message cap whole, and counted once as cut.
TEST_F(CommunityDiscordTest, AMessageIsBoundedWholeNotOnlyItsContent) {
  constexpr std::size_t kCap = 64 * 1024;
  // The content alone, 61,440 bytes, fits and leaves 4,096 bytes for all the rest. The cut
  // therefore has to fall in what the embeds add.
  Json m = exported("1", "Default", 0, std::string(60 * 1024, 'c'));
  // 30 fields of 11,240 bytes each are about 337 KB, and each of the 12 embeds gets all of them
  // beside its own description of 200 KiB, which comes to some 6.5 MB for one message.
  Json fields = Json::array();
  for (int i = 0; i < 30; ++i)
    fields.push_back({{"name", std::string(1000, 'n')}, {"value", std::string(10 * 1024, 'v')}});
  m["embeds"] = Json::array();
  for (int i = 0; i < 12; ++i)
    m["embeds"].push_back(
        {{"title", "t"}, {"description", std::string(200 * 1024, 'd')}, {"fields", fields}});
  m["attachments"] = Json::array();
  for (int i = 0; i < 20; ++i)
    m["attachments"].push_back({{"id", std::to_string(i)},
                                {"url", "https://cdn.example/" + std::to_string(i)},
                                {"fileName", std::string(1000, 'f') + ".zip"}});
  const Json doc = {{"guild", {{"id", "9"}, {"name", "Server"}}},
                    {"channel", {{"id", "1"}, {"name", "huge"}}},
                    {"messages", Json::array({m})}};
  const std::string id = importRequest({write("huge.json", doc.dump())})["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportProgress",
                   progressOf(id, [](const Json& p) { return p.value("progress", 0.0) == 1.0; }));
  const auto shown = texts(channelNamed(id, "huge"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_LE(shown[0].size(), kCap);
  // The content must survive in full, as the embeds and the attachment names come after it.
  EXPECT_TRUE(shown[0].starts_with(std::string(60 * 1024, 'c')));
  EXPECT_TRUE(shown[0].ends_with("…"));
  // The number is of messages and not of parts: many pieces were too long, and the line still says
  // 1.
  const auto lines = reportedLines(id, "import.messages");
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "1 message was longer than a message may be (65536 bytes): it was cut to "
                      "that length."),
            lines.end())
      << ::testing::PrintToString(lines);
}

// One channel exported a year at a time: the two files fill one channel,
// the message both hold is there once, and a reply finds its message in the
// other file.
TEST_F(CommunityDiscordTest, FilesOfOneChannelFillOneChannel) {
  // The later year is named first on purpose, so messages in the order of the files would come out
  // wrong.
  const fs::path fixture = velkor::test::sourceDir() / "tests/platform/libvelkor/discord-export";
  const std::string id =
      importRequest({(fixture / "general-2024.json").string(),
                     (fixture / "general-2023.json").string()})["communities"][0]["id"];
  const Json done =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(id, [](const Json& p) { return p.value("progress", 0.0) == 1.0; }));
  // Chunks are counted over the channel and not over its files, so two short files share one.
  EXPECT_EQ(done["importProgress"]["totalChunksCount"], 1);
  const Json community = rpcResult("zuvoext_communities")[0];
  ASSERT_EQ(community["chats"].size(), 1u) << community["chats"].dump();
  const Json page = pageOf(channelNamed(id, "general"));
  std::vector<std::string> shown;
  std::map<std::string, Json> byDiscordId;
  for (const auto& m : page) {
    shown.push_back(m.value("text", ""));
    byDiscordId[m["discordMessage"].value("id", "")] = m;
  }
  // Four texts from both files in the order of their times. The message that both files hold
  // appears once.
  EXPECT_EQ(shown, (std::vector<std::string>{"First words of the year.", "Last words of 2023.",
                                             "New year.", "Still true."}));
  // The reply is in the file of 2024 and its message in that of 2023, so links are made after the
  // files are joined.
  EXPECT_EQ(byDiscordId["2400000000000000002"]["responseTo"],
            byDiscordId["2300000000000000001"]["id"]);
  EXPECT_TRUE(reportedLines(id, "import.messages").empty());
}

// One channel in three parts that overlap: a message two parts hold is
// there once, as it was edited last, and what it left out (its text over
// the cap, its reactions) counts once in the summary.
TEST_F(CommunityDiscordTest, PartsOfAChannelKeepTheLastEditAndCountAMessageOnce) {
  const std::string longText(70 * 1024, 'x');
  // Each part has one message of its own, at second 10, 20 or 30, and two that all parts share:
  // "20" with a different edit in each, and "21", which is too long and has reactions.
  auto part = [&](int n, const char* editedText, const char* editedAt) {
    Json edited = exported("20", "Default", 2, editedText);
    edited["timestampEdited"] = editedAt;
    Json shared = exported("21", "Default", 3, longText);
    shared["reactions"] = Json::array({{{"emoji", {{"name", "x"}}}, {"count", 2}}});
    const Json doc = {{"guild", {{"id", "9"}, {"name", "Server"}}},
                      {"channel", {{"id", "1"}, {"name", "general"}}},
                      {"messages", Json::array({exported("1" + std::to_string(n), "Default", 10 * n,
                                                         "own " + std::to_string(n)),
                                                edited, shared})}};
    return write("general part " + std::to_string(n) + ".json", doc.dump());
  };
  // The last edit, 22:20, is in the middle file. Neither keeping the first copy nor keeping the
  // last one read would give "edited last"; the edit times have to be compared.
  const std::string id = importRequest(
      {part(1, "as written", "2023-11-14T22:14:00+00:00"),
       part(2, "edited last", "2023-11-14T22:20:00+00:00"),
       part(3, "edited before", "2023-11-14T22:16:00+00:00")})["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportProgress",
                   progressOf(id, [](const Json& p) { return p.value("progress", 0.0) == 1.0; }));
  const auto shown = texts(channelNamed(id, "general"));
  // Three messages of the parts' own and two shared ones; without joining the copies there would
  // be nine.
  ASSERT_EQ(shown.size(), 5u) << ::testing::PrintToString(shown);
  // The shared message is at second 2, before all others, and so stands first.
  EXPECT_EQ(shown[0], "edited last");
  const auto lines = reportedLines(id, "import.messages");
  const auto told = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(
      told("1 message was longer than a message may be (65536 bytes): it was cut to that "
           "length."))
      << ::testing::PrintToString(lines);
  // Two, and not six: the reactions on the message held by three parts count once.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("2 reactions");
  })) << ::testing::PrintToString(lines);
}

// A file of 100,000 empty objects is read in one pass and refused as no
// export; one nested past the limit is told so; files past the sum a look
// reads are named and not read.
TEST_F(CommunityDiscordTest, ExtractionReadsWithinItsBoundsAndSaysSo) {
  // Valid JSON with many small values and next to no nesting, in contrast to deep.json below.
  std::string objects = "[";
  for (int i = 0; i < 100000; ++i) objects += i == 0 ? "{}" : ",{}";
  objects += "]";
  const std::string flat = write("objects.json", objects);
  // The brackets are closed, so this is correct JSON and the depth of 300 levels is the only
  // reason to refuse it.
  const std::string deep = write("deep.json", std::string(300, '[') + std::string(300, ']'));
  // Sparse: their sizes count, nothing is written.
  std::vector<std::string> large;
  // Two files of 200 MiB come to 400 MiB, over the 256 MiB that may be read in one go. The first
  // is refused for its own size, the second for the sum.
  for (int i = 0; i < 2; ++i) {
    large.push_back((folder / ("large " + std::to_string(i) + ".json")).string());
    // The temporary stream creates the file, because resize_file needs one that exists; the comma
    // then passes on its path.
    fs::resize_file((std::ofstream(large.back()), large.back()), 200ull * 1024 * 1024);
  }
  (void)rpcResult("zuvoext_requestExtractDiscordChannelsAndCategories",
                  Json::array({Json::array({flat, deep, large[0], large[1]})}));
  const Json found = waitSignal("community.discordCategoriesAndChannelsExtracted",
                                [](const Json&) { return true; });
  const Json& errors = found["errors"];
  EXPECT_EQ(errors[flat]["message"], "not a JSON export file");
  EXPECT_EQ(errors[deep]["message"], "the file nests deeper than 256 levels");
  EXPECT_NE(errors[large[0]]["message"].get<std::string>().find("too large"), std::string::npos)
      << errors.dump();
  EXPECT_EQ(errors[large[1]]["message"],
            "not read: the files chosen hold more than 256 MiB together");
}

// A server as DiscordChatExporter writes it: #general in two parts, a
// thread of #showcase, every form of Discord's markup and a full embed.
TEST_F(CommunityDiscordTest, AnExportInPartsWithAThreadComesInWhole) {
  const fs::path fixture =
      velkor::test::sourceDir() / "tests/platform/libvelkor/discord-export/lamp-makers";
  std::vector<std::string> files;
  // The iterator does not go into folders, and the media folders end in ".json_Files", which is
  // another extension. Its order is not specified, hence the sort before the files are told apart
  // by position.
  for (const auto& entry : fs::directory_iterator(fixture))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  // Must hold before the four files are taken by index; a file added to the fixture would move the
  // names.
  ASSERT_EQ(files.size(), 4u);
  // Sorted by name, the thread comes before its parent channel and both come before the two parts
  // of #general.
  const std::string thread = files[0], showcase = files[1], part1 = files[2], part2 = files[3];

  (void)rpcResult("zuvoext_requestExtractDiscordChannelsAndCategories", Json::array({Json(files)}));
  const Json found = waitSignal("community.discordCategoriesAndChannelsExtracted",
                                [](const Json&) { return true; });
  EXPECT_TRUE(found["errors"].empty()) << found["errors"].dump();
  // The thread is no category: it sits with its parent.
  EXPECT_EQ(found["discordCategories"],
            (Json::array({{{"id", "3100000000000000002"}, {"name", "Projects"}},
                          {{"id", "3100000000000000001"}, {"name", "Text"}}})));
  // Name, category and files of each channel in one text, so a wrong pairing shows in the
  // comparison.
  std::vector<std::string> listed;
  for (const auto& c : found["discordChannels"])
    listed.push_back(c.value("name", "") + " in " + c.value("categoryId", "") + " from " +
                     c["filePaths"].dump());
  EXPECT_EQ(
      listed,
      (std::vector<std::string>{
          "showcase › lamp build log in 3100000000000000002 from " + Json::array({thread}).dump(),
          "showcase in 3100000000000000002 from " + Json::array({showcase}).dump(),
          "general in 3100000000000000001 from " + Json::array({part1, part2}).dump()}));
  EXPECT_EQ(found["guild"]["name"], "Lamp Makers");
  const fs::path icon = fixture /
                        "Lamp Makers - Text - general [3200000000000000001] [part 1].json_Files" /
                        "icon-9f8e7d6c.png";
  // During extraction the icon is shown from the export itself. Copies in the app's own folder are
  // looked for only after an import.
  EXPECT_EQ(localPathOf(found["guild"].value("localUrl", "")), icon.string());

  // What the wizard sends: every file of each channel.
  std::vector<std::string> sent;
  // Goes channel by channel and takes all its files; sending only filePath would leave out the
  // second part of #general.
  for (const auto& c : found["discordChannels"])
    for (const auto& f : c["filePaths"]) sent.push_back(f);
  const std::string id = importRequest(sent)["communities"][0]["id"];
  const Json done =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(id, [](const Json& p) { return p.value("progress", 0.0) == 1.0; }));
  EXPECT_EQ(done["importProgress"]["errorsCount"], 0);
  const Json community = rpcResult("zuvoext_communities")[0];
  // Looks up each chat's category by its key and keeps the name. A chat without a category gives
  // an empty text and not an error.
  std::map<std::string, std::string> categoryOf;  // by chat name
  for (const auto& [uuid, chat] : community["chats"].items())
    categoryOf[chat["name"]] = community["categories"]
                                   .value(chat.value("categoryID", ""), Json::object())
                                   .value("name", "");
  // The thread lands in the category of #showcase, its parent, and not in one named after the
  // channel.
  EXPECT_EQ(categoryOf,
            (std::map<std::string, std::string>{{"general", "Text"},
                                                {"showcase", "Projects"},
                                                {"showcase › lamp build log", "Projects"}}));

  const Json general = pageOf(channelNamed(id, "general"));
  std::vector<std::string> shown;
  std::map<std::string, Json> byDiscordId;
  for (const auto& m : general) {
    shown.push_back(m.value("text", ""));
    // Notices are left out of the map but stay in `shown`, so their place among the messages is
    // still checked.
    if (m["contentType"] == 12) byDiscordId[m["discordMessage"].value("id", "")] = m;
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{
                "Welcome to Lamp Makers!",
                "Brook joined the server.",
                "Hi @Brook, meet @cy.lee.",
                "Show yours in #showcase, not in #deleted-channel.",
                "Ask @Moderators or @deleted-role.",
                "Lit! :lamp: :spin:",
                "The twist: [spoiler: the bulb was off]",
                "> Light is the first of painters.\n> There is no object so foul\nthat intense "
                "light will not make it beautiful.",
                "Code stays: `<@3400000000000000001>`",
                "https://example.org/lamp\n\nLamp build log starts today.\nParts first.",
                "Lamp Shop\n**Lamp kit v3**\nhttps://example.org/kits/v3\nEverything for a desk "
                "lamp.\nShips in June.\nPrice: 40 EUR\nParts: 12\nLamp Shop news",
                "See the guide\n\n**Soldering guide**\nWiki",
                "Following along!",
                "Next meetup: Friday.",
                "Friday works.",
                "Rules are pinned above.",
                "cy.lee joined the server.",
            }));
  // The ids all have the same length, so a number of two digits takes a prefix with one zero
  // fewer.
  const auto idOf = [&](int n) {
    return byDiscordId[(n < 10 ? "321000000000000000" : "32100000000000000") + std::to_string(n)];
  };
  // A reply in the second part answers a message of the first, quoting its paragraphs.
  EXPECT_EQ(idOf(13)["responseTo"], idOf(10)["id"]);
  EXPECT_EQ(idOf(13)["quotedMessage"]["text"],
            "https://example.org/lamp\n\nLamp build log starts today.\nParts first.");
  EXPECT_EQ(idOf(16)["responseTo"], idOf(15)["id"]);
  // The quote keeps its lines as one block.
  const Json quote = idOf(8)["parsedText"];
  // Two blocks: the two quoted lines together, then the line after them as a paragraph of its own.
  ASSERT_EQ(quote.size(), 2u) << quote.dump();
  EXPECT_EQ(quote[0]["type"], "blockquote");
  // The literal has no "> " at the start of its lines; the marks are in the text alone.
  EXPECT_EQ(quote[0]["literal"], "Light is the first of painters.\nThere is no object so foul");
  // Discord's own record keeps the words as written.
  EXPECT_EQ(idOf(3)["discordMessage"]["content"],
            "Hi <@3400000000000000002>, meet <@!3400000000000000003>.");
  const Json pinned =
      rpcResult("zuvoext_chatPinnedMessages",
                Json::array({channelNamed(id, "general"), "", 10}))["pinnedMessages"];
  EXPECT_EQ(pinned.size(), 2u);

  std::vector<std::string> inThread;
  for (const auto& m : pageOf(channelNamed(id, "showcase › lamp build log")))
    inThread.push_back(m.value("text", ""));
  // "#general" is a mention of a channel from another file, so names are looked up over the whole
  // export and not within one channel.
  EXPECT_EQ(inThread, (std::vector<std::string>{"Day 1: the base. Back in #general.", "Nice base!",
                                                "Day 2: the shade."}));
  EXPECT_EQ(reportedLines(id, "channels.create"), std::vector<std::string>{});
  EXPECT_EQ(reportedLines(id, "import.messages"),
            (std::vector<std::string>{
                "Left out: 1 pin notice (the pinned messages keep their pins).",
                "2 reactions were left out: the people who gave them have no profile here."}));
}

// Two exports of one server a day apart, as DiscordChatExporter writes them
// with its media: a channel in three parts, a thread, and every kind of
// markup and picture the server showed. The parts come in in the order of
// their messages whatever order they are named in; the words read as the
// server showed them, in the markup the app speaks; the pictures the export
// holds show from copies within the image caps, one that is no picture by
// its name; a nickname and a bot are the record's; the thread's notice names
// it. The second export is told it comes from a server imported before.
TEST_F(CommunityDiscordTest, TwoExportsOfOneServerReadAsTheServerShowedThem) {
  const fs::path kiln =
      velkor::test::sourceDir() / "tests/platform/libvelkor/discord-export/kiln-club";
  const fs::path day1 = kiln / "2024-03-01";
  // The file names differ only in this middle part; the rest is the server, the category and the
  // extension.
  const auto file = [&](const std::string& name) {
    return (day1 / ("Kiln Club - Studio - " + name + ".json")).string();
  };
  const std::string part1 = file("firings [4200000000000000001] [part 1]");
  const std::string part2 = file("firings [4200000000000000001] [part 2]");
  const std::string part3 = file("firings [4200000000000000001] [part 3]");
  const std::string glazes = file("glazes [4200000000000000002]");
  const std::string thread = file("glazes - celadon tests [4200000000000000003]");
  // Mixed on purpose: the third part first and the second last, with other channels between them.
  // The extraction and the import both get this order.
  const std::vector<std::string> given = {part3, glazes, part1, thread, part2};

  (void)rpcResult("zuvoext_requestExtractDiscordChannelsAndCategories", Json::array({Json(given)}));
  const Json found = waitSignal("community.discordCategoriesAndChannelsExtracted",
                                [](const Json&) { return true; });
  EXPECT_TRUE(found["errors"].empty()) << found["errors"].dump();
  std::map<std::string, Json> listed;
  for (const auto& c : found["discordChannels"]) listed[c.value("name", "")] = c;
  // Ordered by the messages in the files and not as given. filePath, checked next, is then the
  // first part and not the file named first.
  EXPECT_EQ(listed["firings"]["filePaths"], Json::array({part1, part2, part3}));
  EXPECT_EQ(listed["firings"]["filePath"], part1);
  EXPECT_EQ(listed["glazes › celadon tests"]["categoryId"], "4100000000000000001");
  EXPECT_EQ(found["guild"]["name"], "Kiln Club");
  // Empty as long as nothing of this server was imported. The end of the test compares it again
  // after the import.
  EXPECT_EQ(found["guild"]["communities"], Json::array());

  const std::string id = importRequest(given)["communities"][0]["id"];
  const Json done =
      waitSignal("community.discordCommunityImportProgress",
                 progressOf(id, [](const Json& p) { return p.value("progress", 0.0) == 1.0; }));
  EXPECT_EQ(done["importProgress"]["errorsCount"], 0);

  // The import was given the mixed order as well, so this shows that it sorts the parts itself and
  // does not rely on the extraction.
  std::vector<std::string> firings;
  for (const auto& m : pageOf(channelNamed(id, "firings"))) firings.push_back(m.value("text", ""));
  EXPECT_EQ(firings,
            (std::vector<std::string>{"Bisque firing on Thursday.", "I'll load the shelves.",
                                      "Glaze firing next.", "Cone 10 it is.", "Kiln is cooling.",
                                      "Unloading tomorrow."}));

  const Json page = pageOf(channelNamed(id, "glazes"));
  std::vector<std::string> shown;
  std::map<std::string, Json> byDiscordId;
  for (const auto& m : page) {
    // The type comes first, so the last line shows at once that the thread's start is a notice (6)
    // and not a message of Mira's.
    shown.push_back(std::to_string(m["contentType"].get<int>()) + " " + m.value("text", ""));
    if (m["contentType"] == 12) byDiscordId[m["discordMessage"].value("id", "")] = m;
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{
                // Times in words, in UTC; a heading as a plain line.
                "12 Glaze night\nFirst firing Friday, 1 March 2024, 12:00 UTC, doors at 12:00 UTC. "
                "Back 2 March 2024, 12:00 UTC, on 2 March 2024.",
                // A masked link as its words and address, a bare one, small print.
                "12 Recipes: the glaze book (https://example.org/glazes) and "
                "https://example.org/cones\nposted by the kiln's bot",
                // A quote of every line to the end.
                "12 > Celadon needs reduction.\n> Keep the damper low.\n> Cone 10",
                // An underline as its words, a spoiler marked, code as written.
                "12 The secret is [spoiler: iron oxide], see docs (https://example.org/iron); "
                "`__init__` stays.",
                "12 Fired! :kiln: :flame: 🔥",
                // A Lottie sticker is no picture: named.
                "12 📎 Dancing",
                "12 **Kiln log**\nhttps://example.org/log\nPeak 1285 °C",
                // No picture though named so: named.
                "12 Tiles from last night.\n📎 glaze.png",
                "6 Mira started a thread: celadon tests",
            }));
  // Takes the last two digits of the id. It returns a copy, so a value read from it stays valid
  // after the call.
  const auto record = [&](const char* n) {
    return byDiscordId[std::string("42200000000000000") + n]["discordMessage"];
  };
  // The name the server showed, and who is a bot.
  EXPECT_EQ(record("01")["author"]["nickname"], "Mira");
  EXPECT_EQ(record("01")["author"]["name"], "mira.k");
  EXPECT_EQ(record("01")["author"]["isBot"], false);
  EXPECT_EQ(record("02")["author"]["isBot"], true);
  // The words as exported.
  EXPECT_EQ(record("04")["content"],
            "The __secret__ is ||iron oxide||, see [docs](<https://example.org/iron>); `__init__` "
            "stays.");
  // Each picture from a copy of the export's file in the data folder.
  const fs::path media = day1 / "Kiln Club - Studio - glazes [4200000000000000002].json_Files";
  // Checks that the URL leads into the folder for message pictures, then compares that file with
  // the export's byte for byte.
  const auto keptCopyOf = [&](const Json& url, const std::string& name) {
    const std::string kept = localPathOf(url.get<std::string>());
    EXPECT_NE(kept.find("/messages/images/"), std::string::npos) << url;
    std::ifstream a(kept, std::ios::binary), b(media / name, std::ios::binary);
    const std::string keptBytes{std::istreambuf_iterator<char>(a), {}};
    const std::string original{std::istreambuf_iterator<char>(b), {}};
    // The test for empty is needed: if neither file could be opened, both strings would be empty
    // and equal, and the check would pass with no picture at all.
    return !original.empty() && keptBytes == original;
  };
  EXPECT_TRUE(keptCopyOf(record("01")["author"]["localUrl"], "mira-0a1b2c3d.png"));
  struct Pictures {
    const char* message;
    std::vector<std::pair<std::string, std::string>> files;  // name, content type; "" not shown
  };
  // The pictures of a message in the order of its attachments. Message 05 has two for its two
  // server emoji; message 08 has a second one that is named as a PNG and is not shown.
  const Pictures pictures[] = {
      {"05",
       {{"kiln-4300000000000000001-5B8A.png", "image/png"},
        {"flame-4300000000000000002-C0FE.gif", "image/gif"}}},
      {"06", {{"pot-4500000000000000001-77AA.png", "image/png"}}},
      {"07", {{"kiln-log-1F2E.png", "image/png"}, {"kiln-log-thumb-3D4C.png", "image/png"}}},
      {"08", {{"tile-6E7F.png", "image/png"}, {"", "image/png"}}},
  };
  for (const Pictures& p : pictures) {
    SCOPED_TRACE(p.message);
    const Json attachments = record(p.message)["attachments"];
    // Ends the test on a different number, since the loop below uses the expected length to index
    // the attachments.
    ASSERT_EQ(attachments.size(), p.files.size()) << attachments.dump();
    for (std::size_t i = 0; i < p.files.size(); ++i) {
      // Checked for the picture that is not shown as well: it keeps the type image/png and loses
      // only its localUrl.
      EXPECT_EQ(attachments[i]["contentType"], p.files[i].second);
      if (p.files[i].first.empty()) {
        EXPECT_EQ(attachments[i]["localUrl"], "") << "an SVG named .png is no picture";
      } else {
        EXPECT_TRUE(keptCopyOf(attachments[i]["localUrl"], p.files[i].first)) << p.files[i].first;
      }
    }
  }
  std::vector<std::string> inThread;
  for (const auto& m : pageOf(channelNamed(id, "glazes › celadon tests")))
    inThread.push_back(m.value("text", ""));
  EXPECT_EQ(inThread,
            (std::vector<std::string>{"Tile 1: glossy, a little runny.", "Tile 2: matte."}));

  // The next day's export of the server names the community made of it.
  (void)rpcResult(
      "zuvoext_requestExtractDiscordChannelsAndCategories",
      Json::array({Json::array(
          {(kiln / "2024-03-02" / "Kiln Club - Studio - firings [4200000000000000001].json")
               .string()})}));
  // The signal of the first extraction is still held and would be found first. That one lists
  // three channels and the new one a single channel, so the number tells them apart.
  const Json again = waitSignal("community.discordCategoriesAndChannelsExtracted",
                                [](const Json& e) { return e["discordChannels"].size() == 1; });
  EXPECT_EQ(again["guild"]["communities"], (Json::array({{{"id", id}, {"name", "From Discord"}}})));
}

// Discord's markup as the reader takes it, at its edges.
TEST_F(CommunityDiscordTest, DiscordMarkupReadsAsDiscordShowedIt) {
  // One message is sent for each case and its text compared with `shown`. All cases go through a
  // single import.
  struct Case {
    std::string content;
    std::string shown;
  };
  // Forms that do not read stay as typed, such as "<@>" or "<t:17x>", while a well-formed id that
  // nobody has becomes "@Unknown", "#deleted-channel" or "@deleted-role". For the times,
  // 1709294430 is 12:00:30 UTC on 1 March 2024: style "t" gives "12:00 UTC" and style "T" gives
  // "12:00:30 UTC".
  const std::vector<Case> cases = {
      {"<@2> and <@!2>", "@Brook and @Brook"},
      // Known from another message's author, though this one lists nobody.
      {"<@1>", "@ada"},
      {"<@9>", "@Unknown"},
      {"<#1> <#8>", "#markup #deleted-channel"},
      {"<@&5> <@&6>", "@Makers @deleted-role"},
      {"<:lamp:77><a:spin_2:78>", ":lamp::spin_2:"},
      {"<@> <@x1> <#> <:lamp:> <a::7> <@1 <@&", "<@> <@x1> <#> <:lamp:> <a::7> <@1 <@&"},
      {"`<@1>` and ```\n<#1>\n``` then <#1>", "`<@1>` and ```\n<#1>\n``` then #markup"},
      {"`unclosed <@2>", "`unclosed @Brook"},
      {"||<@2> did it||", "[spoiler: @Brook did it]"},
      {"||a\nb|| ||open", "[spoiler: a\nb] ||open"},
      // Times in words, in UTC, in each of Discord's styles.
      {"<t:1709294400> <t:1709294400:f> <t:1709294400:R>",
       "1 March 2024, 12:00 UTC 1 March 2024, 12:00 UTC 1 March 2024, 12:00 UTC"},
      {"<t:1709294430:t> <t:1709294430:T> <t:0:d> <t:1709294400:D> <t:1709294400:F>",
       "12:00 UTC 12:00:30 UTC 1 January 1970 1 March 2024 Friday, 1 March 2024, 12:00 UTC"},
      {"<t:> <t:17x> <t:1:q> <t:1234567890123>", "<t:> <t:17x> <t:1:q> <t:1234567890123>"},
      // Masked links and links kept from a preview.
      {"[site](https://x.example/a) [**b**](<https://x.example/b>) "
       "[https://x.example/c](https://x.example/c)",
       "site (https://x.example/a) **b** (https://x.example/b) https://x.example/c"},
      {"[no](ftp://x.example) [](https://x.example) [a b](https://x.example/a b) [x](y",
       "[no](ftp://x.example) [](https://x.example) [a b](https://x.example/a b) [x](y"},
      {"<https://x.example/p?q=1> <http://x.example> <ftp://x.example> <https://>",
       "https://x.example/p?q=1 http://x.example <ftp://x.example> <https://>"},
      // Underline as its words; bold and italics as written.
      {"__under__ **bold** *it* ___both___ __ a__b__ c__", "under **bold** *it* _both_  ab c"},
      // Headings and small print as plain lines; a quote of every line on.
      {"# One\n## Two\n### Three\n#### Four\n-# small\n#tag",
       "One\nTwo\nThree\n#### Four\nsmall\n#tag"},
      {"> # quoted head\nafter", "> quoted head\nafter"},
      {"before\n>>> all\n# of\nthis", "before\n> all\n> of\n> this"},
      {"```\n# kept\n>>> kept\n__kept__\n```\n## out", "```\n# kept\n>>> kept\n__kept__\n```\nout"},
  };
  const Json brook = {{"id", "2"}, {"name", "brook"}, {"nickname", "Brook"}};
  Json messages = Json::array();
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The time is the index, so the messages come back in the order of the cases and the two lists
    // can be compared as a whole.
    Json m = exported(std::to_string(i), "Default", static_cast<std::int64_t>(i), cases[i].content);
    // Gives user 2 the name shown for "<@2>". User 1 is not listed, but is the author that
    // exported() sets, which is where "@ada" comes from.
    m["mentions"] = Json::array({brook});
    // The export has role names only with the authors who hold them, so "<@&5>" reads as "@Makers"
    // through this entry and "<@&6>" finds none.
    m["author"]["roles"] = Json::array({{{"id", "5"}, {"name", "Makers"}}});
    messages.push_back(m);
    expected.push_back(cases[i].shown);
  }
  EXPECT_EQ(shownTexts("markup", messages), expected);
}

// An embed's parts, each on its own line, with no empty line for a missing one.
TEST_F(CommunityDiscordTest, EmbedsKeepWhatTheySay) {
  struct Case {
    std::string content;
    Json embed;
    std::string shown;
  };
  // The first case has all the parts and so fixes their order: author, title, address,
  // description, fields, footer. An address already in the content is not repeated, an empty line
  // parts the content from the embed, a field without a value loses its colon, and null parts add
  // nothing.
  const std::vector<Case> cases = {
      {"",
       {{"title", "T"},
        {"url", "https://x.example/t"},
        {"description", "D\nE"},
        {"author", {{"name", "A"}}},
        {"fields", {{{"name", "F"}, {"value", "1"}}, {{"name", "G"}, {"value", "<@2>"}}}},
        {"footer", {{"text", "Foot"}}}},
       "A\n**T**\nhttps://x.example/t\nD\nE\nF: 1\nG: @Brook\nFoot"},
      {"see https://x.example/t",
       {{"title", "T"}, {"url", "https://x.example/t"}},
       "see https://x.example/t\n\n**T**"},
      {"", {{"fields", {{{"name", "Only"}, {"value", ""}}}}}, "Only"},
      {"", {{"footer", {{"text", "Just a footer"}}}, {"author", nullptr}}, "Just a footer"},
      {"words", {{"title", nullptr}, {"fields", Json::array()}}, "words"},
  };
  Json messages = Json::array();
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Json m = exported(std::to_string(i), "Default", static_cast<std::int64_t>(i), cases[i].content);
    m["embeds"] = Json::array({cases[i].embed});
    // The mention is listed on each message because a field's value can hold one too: "G: <@2>"
    // has to become "G: @Brook".
    m["mentions"] = Json::array({{{"id", "2"}, {"name", "brook"}, {"nickname", "Brook"}}});
    messages.push_back(m);
    expected.push_back(cases[i].shown);
  }
  EXPECT_EQ(shownTexts("embeds", messages), expected);
}

// A thread whose parent is not imported has no category, but keeps the
// parent's name.
TEST_F(CommunityDiscordTest, AThreadWithoutItsParentKeepsTheParentsName) {
  const Json guild = {{"id", "9"}, {"name", "Server"}};
  // For a thread the "category" fields name the parent channel and not a category, so "help" goes
  // into the thread's name and is not listed as a category.
  Json thread = {{"guild", guild},
                 {"channel",
                  {{"id", "5"},
                   {"type", "GuildPrivateThread"},
                   {"categoryId", "4"},
                   {"category", "help"},
                   {"name", "my lamp"}}},
                 {"messages", Json::array({exported("1", "Default", 0, "it flickers")})}};
  Json news = thread;
  // Replaces the whole channel, so "category" is gone as well. With no parent name to put in
  // front, the thread keeps its bare name.
  news["channel"] = {
      {"id", "6"}, {"type", "GuildNewsThread"}, {"categoryId", "4"}, {"name", "bare"}};
  (void)rpcResult("zuvoext_requestExtractDiscordChannelsAndCategories",
                  Json::array({Json::array(
                      {write("thread.json", thread.dump()), write("news.json", news.dump())})}));
  const Json found = waitSignal("community.discordCategoriesAndChannelsExtracted",
                                [](const Json&) { return true; });
  // Both threads give a category id of 4, and still no category may come of it.
  EXPECT_TRUE(found["discordCategories"].empty());
  ASSERT_EQ(found["discordChannels"].size(), 2u);
  EXPECT_EQ(found["discordChannels"][0]["name"], "help › my lamp");
  EXPECT_EQ(found["discordChannels"][0]["categoryId"], "");
  EXPECT_EQ(found["discordChannels"][1]["name"], "bare");
}

TEST_F(CommunityDiscordTest, RepliesFindTheirMessageAcrossChunksAndChannels) {
  const Json guild = {{"id", "9"}, {"name", "Server"}};
  // Has no "messages" yet; the first push_back below turns the null it finds there into an array.
  Json first = {{"guild", guild}, {"channel", {{"id", "1"}, {"name", "first"}}}};
  for (int i = 0; i < 230; ++i)
    first["messages"].push_back(
        exported("a" + std::to_string(i), "Default", i, "a" + std::to_string(i)));
  // In the third chunk, to the first; to a message before the start time.
  first["messages"].push_back(exported("late", "Reply", 300, "to a2", "a2"));
  // a0 is at 1700000000, one second before the start time, so it is not imported and the reply has
  // nothing to answer.
  first["messages"].push_back(exported("early", "Reply", 301, "to a0", "a0"));
  Json second = {{"guild", guild}, {"channel", {{"id", "2"}, {"name", "second"}}}};
  // Three replies in another channel: one to a message of the first channel, one that names no
  // message, and one that names itself. The first must be linked, the other two not.
  second["messages"] = Json::array({exported("b0", "Reply", 400, "to a150", "a150"),
                                    exported("b1", "Reply", 401, "to nothing"),
                                    exported("b2", "Reply", 402, "to itself", "b2")});
  const std::string id =
      importRequest({write("first.json", first.dump()), write("second.json", second.dump())},
                    1700000001)["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportFinished",
                   [&](const Json& e) { return e["communityId"] == id; });
  // Holds the messages of both channels, which works because the ids of the two files differ.
  std::map<std::string, Json> byDiscordId;
  for (const char* channel : {"first", "second"})
    for (const auto& m : pageOf(channelNamed(id, channel)))
      byDiscordId[m["discordMessage"].value("id", "")] = m;
  // 230 messages less a0, the two replies in the first channel and the three in the second: 229 +
  // 2 + 3 = 234. A reply without its message is still imported.
  ASSERT_EQ(byDiscordId.size(), 234u);
  EXPECT_EQ(byDiscordId["late"]["responseTo"], byDiscordId["a2"]["id"]);
  EXPECT_EQ(byDiscordId["late"]["quotedMessage"]["text"], "a2");
  EXPECT_EQ(byDiscordId["b0"]["responseTo"], byDiscordId["a150"]["id"]);
  for (const char* unlinked : {"early", "b1", "b2"})
    EXPECT_EQ(byDiscordId[unlinked]["responseTo"], "") << unlinked;
  // The three replies without a link are told together in one line.
  EXPECT_EQ(reportedLines(id, "import.messages"),
            (std::vector<std::string>{
                "3 replies answer messages that were not imported: they show without them."}));
}

TEST_F(CommunityDiscordTest, NoticesAreToldInWordsNamingWhoDidIt) {
  const Json brook = {{"id", "2"}, {"name", "brook"}, {"nickname", "Brook"}};
  // Has a null nickname, so the notices fall back to the name "ada".
  const Json ada = {{"id", "1"}, {"name", "ada"}, {"nickname", nullptr}};
  struct Case {
    std::string type;
    std::string content;
    Json mentions;
    Json callEnded;  // seconds after the start, or null
    std::string line;
  };
  // The type alone does not settle the words. RecipientRemove reads "left" when the author is the
  // one mentioned and "removed" when it is somebody else, and RecipientAdd without a mention says
  // "someone". Calls are told in whole minutes: 61 seconds is 1 minute, 30 seconds is less than
  // one.
  const std::vector<Case> cases = {
      {"GuildMemberJoin", "Joined the server.", Json::array(), nullptr, "ada joined the server."},
      {"RecipientAdd",
       "Added Brook to the group.",
       {brook},
       nullptr,
       "ada added Brook to the group."},
      {"RecipientAdd", "Added a recipient.", Json::array(), nullptr,
       "ada added someone to the group."},
      {"RecipientRemove", "Left the group.", {ada}, nullptr, "ada left the group."},
      {"RecipientRemove",
       "Removed Brook from the group.",
       {brook},
       nullptr,
       "ada removed Brook from the group."},
      {"Call", "Started a call.", Json::array(), nullptr, "ada started a call."},
      {"Call", "", Json::array(), 30, "ada started a call that lasted less than a minute."},
      {"Call", "", Json::array(), 61, "ada started a call that lasted 1 minute."},
      {"ChannelNameChange", "Changed the channel name: news", Json::array(), nullptr,
       "ada changed the channel name: news"},
      // Discord's own content, as older exports give it: the new name.
      {"ChannelNameChange", "news-2", Json::array(), nullptr,
       "ada changed the channel name: news-2"},
      {"ChannelIconChange", "Changed the channel icon.", Json::array(), nullptr,
       "ada changed the channel icon."},
      {"ThreadCreated", "Plans", Json::array(), nullptr, "ada started a thread: Plans"},
  };
  Json doc = {{"guild", {{"id", "9"}, {"name", "Server"}}},
              {"channel", {{"id", "1"}, {"name", "notices"}}},
              {"messages", Json::array()}};
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // The cases start 1,000 seconds apart, which keeps their order and leaves room for the longest
    // call, 61 seconds, to end before the next case.
    const std::int64_t start = 1685620800 + static_cast<std::int64_t>(i) * 1000;
    doc["messages"].push_back(
        {{"id", std::to_string(i)},
         {"type", c.type},
         {"timestamp", start},
         {"callEndedTimestamp",
          c.callEnded.is_null() ? Json() : Json(start + c.callEnded.get<int>())},
         {"content", c.content},
         {"author", ada},
         {"mentions", c.mentions}});
    expected.push_back(c.line);
  }
  const std::string id = importRequest({write("notices.json", doc.dump())})["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportFinished",
                   [&](const Json& e) { return e["communityId"] == id; });
  std::vector<std::string> lines;
  for (const auto& m : pageOf(channelNamed(id, "notices"))) {
    // Each is expected as a notice, so none of them may appear as something that ada wrote.
    EXPECT_EQ(m["contentType"], 6) << m.dump();
    lines.push_back(m.value("text", ""));
  }
  EXPECT_EQ(lines, expected);
}

// Names and words from the export in a notice are shown as typed, never
// read as markup.
TEST_F(CommunityDiscordTest, NamesInNoticesShowAsTyped) {
  // A nickname with the marks for italics, emphasis and code, each of which would change the text
  // if it were read as markup.
  const Json odd = {{"id", "3"}, {"name", "odd"}, {"nickname", "_x_ *y* `z`"}};
  const Json ada = {{"id", "1"}, {"name", "ada"}, {"nickname", nullptr}};
  Json doc = {{"guild", {{"id", "9"}, {"name", "Server"}}},
              {"channel", {{"id", "1"}, {"name", "notices"}}},
              {"messages", Json::array()}};
  doc["messages"].push_back(exported("1", "GuildMemberJoin", 0, "Joined the server."));
  // Replaces the author that exported() sets, since that helper has no argument for one.
  doc["messages"][0]["author"] = odd;
  doc["messages"].push_back(
      exported("2", "ChannelNameChange", 1, "Changed the channel name: **news** ~~old~~"));
  doc["messages"][1]["author"] = ada;
  const std::string id = importRequest({write("odd.json", doc.dump())})["communities"][0]["id"];
  (void)waitSignal("community.discordCommunityImportFinished",
                   [&](const Json& e) { return e["communityId"] == id; });
  std::vector<std::string> lines;
  for (const auto& m : pageOf(channelNamed(id, "notices"))) {
    const std::string text = m.value("text", "");
    lines.push_back(text);
    // One paragraph with one plain child that holds the whole text. Had any mark been read, the
    // text would be split over several children or one of them would have a type.
    EXPECT_EQ(
        m["parsedText"],
        (Json::array({{{"type", "paragraph"}, {"children", {{{"type", ""}, {"literal", text}}}}}})))
        << m["parsedText"].dump();
  }
  // The marks are still in the text as well: they are neither removed nor escaped to keep them
  // from being read.
  EXPECT_EQ(lines, (std::vector<std::string>{"_x_ *y* `z` joined the server.",
                                             "ada changed the channel name: **news** ~~old~~"}));
}

}  // namespace
}  // namespace velkor::test
