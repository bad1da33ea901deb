// The community signal records, read through the real signal intake with the
// service readers added as the signals manager adds them.
#include "app/core/signals/community_signals.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/signals/remote_signals/signal_intake.h"
#include "app/core/signals/signal_readers.h"

namespace velkor::core {
namespace {

// A signal text and the record published for it; a null check: dropped.
struct Case {
  // Also becomes the test's name once other characters are replaced by underscores, so two names
  // must not differ in punctuation alone.
  std::string name;
  std::string text;
  // Runs the checks on the published record; the test looks at whether it is set before calling
  // it.
  std::function<void(const Signal&)> published;
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Gives the signal as its concrete record after checking the type tag. A reference cannot be null,
// so a record of the wrong class throws, which GoogleTest reports as a failure of that case.
template <class T>
const T& as(const Signal& signal, SignalType type) {
  EXPECT_EQ(signal.signalType, type);
  const auto* record = dynamic_cast<const T*>(&signal);
  if (record == nullptr) throw std::runtime_error("unexpected record type");
  return *record;
}

// Builds the check shared by the history archive signals, which differ only in their type and in
// which fields they fill. Fields a signal leaves out are expected as 0 or an empty id.
std::function<void(const Signal&)> archive(SignalType type, std::string id, std::int64_t begin,
                                           std::int64_t to) {
  // Captures by copy, because the returned function runs long after this call's parameters are
  // gone.
  return [=](const Signal& s) {
    const auto& r = as<HistoryArchivesSignal>(s, type);
    EXPECT_EQ(r.communityId, id);
    EXPECT_EQ(r.begin, begin);
    EXPECT_EQ(r.to, to);
  };
}

// Takes the complete JSON value of importProgress, so a case can pass an object as well as a bare
// null. The two braces close the event and the signal.
std::string progressText(const std::string& importProgress) {
  return R"({"type":"community.discordCommunityImportProgress","event":{"importProgress":)" +
         importProgress + "}}";
}

// Takes the members of the event without the braces around them, so that a case can leave out a
// single one and see whether the signal survives.
std::string extractedText(const std::string& members) {
  return R"({"type":"community.discordCategoriesAndChannelsExtracted","event":{)" + members + "}}";
}

// The two lists for cases that are about something else. There is no comma at the end, so text
// joined to it has to begin with one.
constexpr const char* kLists = R"("discordCategories":[],"discordChannels":[])";

std::vector<Case> cases() {
  using T = SignalType;
  // Many rows come in pairs that mark where leniency ends: a member with an odd value is read as
  // empty, while one that is absent or has the wrong shape drops the whole signal. A found event
  // of 7, for example, gives an empty community, but no event at all gives no record.
  return {
      {"found reads the community",
       R"({"type":"community.found","event":{"id":"0xc1","name":"One","joined":true,
           "chats":{"a":{"id":"a","name":"general","position":2}}}})",
       [](const Signal& s) {
         const auto& r = as<CommunitySignal>(s, T::CommunityFound);
         EXPECT_EQ(r.community.id, "0xc1");
         EXPECT_EQ(r.community.name, "One");
         EXPECT_TRUE(r.community.joined);
         // Leaves only this lambda when it fails, which is enough to keep the index below in
         // range.
         ASSERT_EQ(r.community.chats.size(), 1U);
         // The chat was sent with the id "a"; the record puts the community's id in front of it,
         // giving 0xc1a.
         EXPECT_EQ(r.community.chats[0].id, "0xc1a");
       }},
      {"found with a non-object event is an empty community",
       R"({"type":"community.found","event":7})",
       [](const Signal& s) {
         // The record is still published although the event is a number; its community just has an
         // empty id.
         EXPECT_EQ(as<CommunitySignal>(s, T::CommunityFound).community.id, "");
       }},
      {"found whose chats are no object is dropped",
       R"({"type":"community.found","event":{"id":"0xc1","chats":[]}})", nullptr},
      {"found without event is dropped", R"({"type":"community.found"})", nullptr},
      {"archives created",
       R"({"type":"community.historyArchivesCreated","event":{"communityId":"0xc","from":10,"to":20}})",
       archive(T::HistoryArchivesCreated, "0xc", 10, 20)},
      {"no archives created",
       R"({"type":"community.noHistoryArchivesCreated","event":{"communityId":"0xc","from":10,"to":20}})",
       archive(T::NoHistoryArchivesCreated, "0xc", 10, 20)},
      {"protocol enabled",
       R"({"type":"community.historyArchivesProtocolEnabled","event":{"communityId":"0xc","from":1,"to":2}})",
       archive(T::HistoryArchivesProtocolEnabled, "0xc", 1, 2)},
      {"protocol disabled",
       R"({"type":"community.historyArchivesProtocolDisabled","event":{"communityId":"0xc"}})",
       archive(T::HistoryArchivesProtocolDisabled, "0xc", 0, 0)},
      {"creating",
       R"({"type":"community.creatingHistoryArchives","event":{"communityId":"0xc","from":3}})",
       archive(T::CreatingHistoryArchives, "0xc", 3, 0)},
      {"seeding", R"({"type":"community.historyArchivesSeeding","event":{"communityId":"0xc"}})",
       archive(T::HistoryArchivesSeeding, "0xc", 0, 0)},
      {"unseeded", R"({"type":"community.historyArchivesUnseeded","event":{"communityId":"0xc"}})",
       archive(T::HistoryArchivesUnseeded, "0xc", 0, 0)},
      {"downloaded",
       R"({"type":"community.historyArchiveDownloaded","event":{"communityId":"0xc","from":5,"to":6}})",
       archive(T::HistoryArchiveDownloaded, "0xc", 5, 6)},
      {"a fractional from reads 0",
       R"({"type":"community.historyArchivesCreated","event":{"communityId":"0xc","from":10.5,"to":20}})",
       archive(T::HistoryArchivesCreated, "0xc", 0, 20)},
      {"download started reads the id only",
       R"({"type":"community.downloadingHistoryArchivesStarted","event":{"communityId":"0xc","from":1,"to":2}})",
       archive(T::DownloadingHistoryArchivesStarted, "0xc", 0, 0)},
      {"download finished reads the id only",
       R"({"type":"community.downloadingHistoryArchivesFinished","event":{"communityId":"0xc","from":1,"to":2}})",
       archive(T::DownloadingHistoryArchivesFinished, "0xc", 0, 0)},
      {"importing reads the id only",
       R"({"type":"community.importingHistoryArchiveMessages","event":{"communityId":"0xc","from":1}})",
       archive(T::ImportingHistoryArchiveMessages, "0xc", 0, 0)},
      {"an archive event that is no object is empty",
       R"({"type":"community.historyArchivesSeeding","event":null})",
       archive(T::HistoryArchivesSeeding, "", 0, 0)},
      {"import finished",
       R"({"type":"community.discordCommunityImportFinished","event":{"communityId":"0xd"}})",
       [](const Signal& s) {
         EXPECT_EQ(as<DiscordCommunityImportFinishedSignal>(s, T::DiscordCommunityImportFinished)
                       .communityId,
                   "0xd");
       }},
      {"extracted keeps the order and reads the errors",
       extractedText(R"("discordCategories":[{"id":"c2","name":"B"},{"id":"c1","name":"A"}],
           "discordChannels":[{"id":"h1","categoryId":"c2","name":"x","topic":"t"}],
           "oldestMessageTimestamp":42,
           "errors":{"e1":{"code":1,"message":"m1"},"e2":{"code":2,"message":"m2"}})"),
       [](const Signal& s) {
         const auto& r = as<DiscordCategoriesAndChannelsExtractedSignal>(
             s, T::DiscordCategoriesAndChannelsExtracted);
         ASSERT_EQ(r.categories.size(), 2U);
         // The categories keep the order in which they were sent, c2 before c1, and are not sorted
         // by id or name.
         EXPECT_EQ(r.categories[0].id, "c2");
         ASSERT_EQ(r.channels.size(), 1U);
         // The channel's description is filled from the member called topic.
         EXPECT_EQ(r.channels[0].description, "t");
         EXPECT_EQ(r.oldestMessageTimestamp, 42);
         // The signal sends no count; it matches the two entries in errors.
         EXPECT_EQ(r.errorsCount, 2);
         ASSERT_EQ(r.errors.size(), 2U);
         EXPECT_EQ(r.errors.at("e2").code, 2);
         EXPECT_EQ(r.errors.at("e1").message, "m1");
       }},
      {"extracted reads every file of a channel and the server",
       extractedText(R"("discordCategories":[],
           "discordChannels":[{"id":"h1","filePath":"/a","filePaths":["/a","/b"]}],"errors":{},
           "guild":{"id":"9","name":"Lamp Makers","localUrl":"file:///i.png"})"),
       [](const Signal& s) {
         const auto& r = as<DiscordCategoriesAndChannelsExtractedSignal>(
             s, T::DiscordCategoriesAndChannelsExtracted);
         ASSERT_EQ(r.channels.size(), 1U);
         // The list is taken as it is: /a is also given as filePath and still appears only once.
         EXPECT_EQ(r.channels[0].filePaths, (std::vector<std::string>{"/a", "/b"}));
         EXPECT_EQ(r.guildName, "Lamp Makers");
         EXPECT_EQ(r.guildIcon, "file:///i.png");
         // A server without a list of communities is fine and leaves this empty.
         EXPECT_EQ(r.guildCommunityId, "");
       }},
      {"extracted names the last community made of the server that reads",
       extractedText(std::string(kLists) + R"(,"errors":{},"guild":{"id":"9","name":"Kiln Club",
           "communities":[{"id":"0xold","name":"Kiln"},{"id":"0xnew","name":"Kiln Club"},
                          "0xtext",{"name":"no id"},{"id":7,"name":"a number"}]})"),
       [](const Signal& s) {
         const auto& r = as<DiscordCategoriesAndChannelsExtractedSignal>(
             s, T::DiscordCategoriesAndChannelsExtracted);
         // The last entry that can be read wins. Going backwards, the numeric id, the entry
         // without an id and the bare text are passed over, which leaves 0xnew ahead of the older
         // 0xold.
         EXPECT_EQ(r.guildCommunityId, "0xnew");
         EXPECT_EQ(r.guildCommunityName, "Kiln Club");
       }},
      {"extracted with a guild that is no object names no server",
       extractedText(std::string(kLists) + R"(,"errors":{},"guild":"Lamp Makers")"),
       [](const Signal& s) {
         const auto& r = as<DiscordCategoriesAndChannelsExtractedSignal>(
             s, T::DiscordCategoriesAndChannelsExtracted);
         // A guild that is plain text does not drop the signal; the server just stays unnamed.
         EXPECT_EQ(r.guildName, "");
         EXPECT_EQ(r.guildIcon, "");
       }},
      {"extracted without a timestamp, or with a text one, reads 0",
       extractedText(std::string(kLists) + R"(,"oldestMessageTimestamp":"123","errors":{})"),
       [](const Signal& s) {
         const auto& r = as<DiscordCategoriesAndChannelsExtractedSignal>(
             s, T::DiscordCategoriesAndChannelsExtracted);
         // The text "123" is not converted to a number. The empty errors object is there because
         // the signal would be dropped without that member.
         EXPECT_EQ(r.oldestMessageTimestamp, 0);
         EXPECT_EQ(r.errorsCount, 0);
       }},
      {"extracted with null errors has none",
       extractedText(std::string(kLists) + R"(,"errors":null)"),
       [](const Signal& s) {
         const auto& r = as<DiscordCategoriesAndChannelsExtractedSignal>(
             s, T::DiscordCategoriesAndChannelsExtracted);
         // Null counts as present but empty, whereas the next case leaves errors out and loses the
         // signal.
         EXPECT_TRUE(r.errors.empty());
         EXPECT_EQ(r.errorsCount, 0);
       }},
      {"extracted without errors is dropped", extractedText(kLists), nullptr},
      {"extracted with an error lacking its message is dropped",
       extractedText(std::string(kLists) + R"(,"errors":{"e":{"code":3}})"), nullptr},
      {"extracted without channels is dropped",
       extractedText(R"("discordCategories":[],"errors":{})"), nullptr},
      {"progress reads every field",
       progressText(R"({"communityId":"0xd","communityName":"D","progress":50,"errorsCount":1,
           "warningsCount":2,"stopped":"yes","totalChunksCount":9,"currentChunk":3,
           "communityImages":{"thumbnail":{"uri":"t.png"}},
           "tasks":[{"type":"a","progress":0.5},{"type":"b"}]})"),
       [](const Signal& s) {
         const auto& r =
             as<DiscordCommunityImportProgressSignal>(s, T::DiscordCommunityImportProgress);
         EXPECT_EQ(r.communityId, "0xd");
         EXPECT_EQ(r.communityName, "D");
         EXPECT_DOUBLE_EQ(r.progress, 50.0);
         EXPECT_EQ(r.errorsCount, 1);
         EXPECT_EQ(r.warningsCount, 2);
         // Only a real boolean counts, so the text "yes" reads as false.
         EXPECT_FALSE(r.stopped);
         EXPECT_EQ(r.totalChunksCount, 9);
         EXPECT_EQ(r.currentChunk, 3);
         // The image is given as an object, and the record keeps just its uri.
         EXPECT_EQ(r.communityImages.thumbnail, "t.png");
         ASSERT_EQ(r.tasks.size(), 2U);
         EXPECT_EQ(r.tasks[0].type, "a");
         // The second task has no progress and is still kept, in its place after the first.
         EXPECT_EQ(r.tasks[1].type, "b");
       }},
      {"progress null is an empty record", progressText("null"),
       [](const Signal& s) {
         const auto& r =
             as<DiscordCommunityImportProgressSignal>(s, T::DiscordCommunityImportProgress);
         // A null importProgress skips the demands made on an object, which must have both tasks
         // and communityImages, as the last cases show.
         EXPECT_EQ(r.communityId, "");
         EXPECT_TRUE(r.tasks.empty());
       }},
      {"progress with null tasks has none",
       progressText(R"({"communityId":"0xd","communityImages":{},"tasks":null})"),
       [](const Signal& s) {
         // The tasks member has to be there, but null is accepted as an empty list.
         EXPECT_TRUE(as<DiscordCommunityImportProgressSignal>(s, T::DiscordCommunityImportProgress)
                         .tasks.empty());
       }},
      {"progress without tasks is dropped", progressText(R"({"communityImages":{}})"), nullptr},
      {"progress without images is dropped", progressText(R"({"tasks":[]})"), nullptr},
      {"progress without importProgress is dropped",
       R"({"type":"community.discordCommunityImportProgress","event":{}})", nullptr},
  };
}

// Keeps no state of its own: every case builds a new bus and intake in the test body.
class CommunitySignalsTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommunitySignalsTest, PublishesTheRecordOrDropsTheSignal) {
  const Case& c = GetParam();
  // Declared before the intake that is built on it, so it is also destroyed after it.
  EventEmitter bus;
  SignalIntake intake(bus);
  addServiceSignalReaders(intake.decoder());
  std::vector<ArgsPtr> published;
  // Listens to every signal type, not just the expected one, so a record published under a wrong
  // event or twice is noticed. This relies on the enum's values running from 0 up to the count
  // without gaps.
  for (std::size_t i = 0; i < kSignalTypeCount; ++i) {
    bus.on(signalEvent(static_cast<SignalType>(i)),
           [&](const ArgsPtr& args) { published.push_back(args); });
  }
  intake.processSignal(c.text);
  // A dropped signal must leave quietly: nothing is published, and an exception escaping
  // processSignal would fail the case too.
  if (!c.published) {
    EXPECT_TRUE(published.empty());
    return;
  }
  // Has to stop the test when it fails, since the first element is read next.
  ASSERT_EQ(published.size(), 1U);
  const auto* signal = dynamic_cast<const Signal*>(published[0].get());
  ASSERT_NE(signal, nullptr);
  c.published(*signal);
}

// Makes one test per case, named after it: "found reads the community" runs as
// found_reads_the_community.
INSTANTIATE_TEST_SUITE_P(Signals, CommunitySignalsTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) {
                           std::string name;
                           for (const char ch : info.param.name) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names. The cast is needed because isalnum is undefined for negative
                             // char values.
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace velkor::core
