// The GIF service over a logged-in profile of the backend stand-in.
#include <functional>
#include <stdexcept>

#include "app_service/service/gif/dto/gif_dto.h"
#include "app_service/service/gif/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::gif {
namespace {

// Checks searches, trending, recents and favourites through the events recorded on events_, the
// calls the backend received and the captured log lines. A test usually arms a backend answer or
// failure, makes the request, then waits for the recorded done or error event, because a query's
// answer comes back through the event loop. Changes to lists that are already loaded are visible
// at once and need no wait. The two plain TEST cases need no profile and call the query encoder
// and the Json readers directly. Records built by gif() take their title from the id, so two with
// the same id differ in url alone.
GifDto gif(const std::string& id, const std::string& url = "") {
  return GifDto{id, "t" + id, url, "", 10, false};
}

// Keeps the order of the list, so comparing the result checks position as well as membership.
std::vector<std::string> ids(const std::vector<GifDto>& gifs) {
  std::vector<std::string> out;
  for (const auto& g : gifs) out.push_back(g.id);
  return out;
}

class GifServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    create("TESTKEY12345");
  }
  // The pool goes first, so no task is still at work on the service when it is released. The
  // service was made from *settings_ and therefore goes before it.
  void TearDown() override {
    pool_->teardown();
    service_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }
  void create(const std::string& key) {
    service_ = qml::makeBridged<GifService>(*settings_, events_, *pool_, key);
  }
  // Recorded payloads are shared pointers and are dereferenced unchecked, so an event has to have
  // arrived with a payload before this is called.
  static const GifListArgs& list(const std::shared_ptr<const GifListArgs>& args) { return *args; }
  // Asks the backend itself, so it shows what was saved and not the list the service holds in
  // memory.
  Json storedRecents() { return backendResult("gif_getRecentGifs"); }
  // Waits for one done event more than were there before, so an earlier load cannot satisfy the
  // wait. A failed ASSERT here leaves only this helper, and the calling test runs on.
  void loadRecents() {
    auto& done = record(kEventLoadRecentGifsDone);
    const auto before = done.size();
    service_->asyncLoadRecentGifs();
    ASSERT_TRUE(test::waitFor([&] { return done.size() > before; }));
  }

  std::shared_ptr<settings::SettingsService> settings_;
  std::shared_ptr<GifService> service_;
};

// A space becomes a plus, while letters and the marks - . _ ~ stay as they are. Other characters
// are escaped byte by byte in UTF-8: é is the two bytes C3 A9 and becomes %C3%A9. An empty text
// still gives a complete query.
TEST(GifSearchQuery, EncodesTheTextForTheProvider) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"funny cat!", "search?q=funny+cat%21"},
      {"", "search?q="},
      {"a-b.c_d~e", "search?q=a-b.c_d~e"},
      {"é/&", "search?q=%C3%A9%2F%26"},
  };
  for (const auto& [text, query] : cases) EXPECT_EQ(searchQuery(text), query) << text;
}

// The key goes out before the first query and is not sent again once that query succeeded. The
// first answer holds no GIFs, which still counts as success: the error text is empty and the
// second search sends the fetch alone.
TEST_F(GifServiceTest, SearchSetsTheKeyUntilOneQuerySucceeded) {
  auto& started = record(kEventSearchGifsStarted);
  auto& done = record(kEventSearchGifsDone);
  service_->search("party time");
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 1; }));
  EXPECT_EQ(started.size(), 1u);
  EXPECT_EQ(list(done[0]).error, "");
  EXPECT_TRUE(list(done[0]).gifs.empty());
  EXPECT_EQ(rpcMethods(), (std::vector<std::string>{"gif_setTenorAPIKey", "gif_fetchGifs"}));
  EXPECT_EQ(rpcCalls("gif_fetchGifs")[0], Json::array({"search?q=party+time"}));
  // Emptied so that the next check sees the second search's calls only.
  clearCalls();
  service_->search("party");
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 2; }));
  EXPECT_EQ(rpcMethods(), std::vector<std::string>{"gif_fetchGifs"});
  EXPECT_EQ(ids(list(done[1]).gifs), (std::vector<std::string>{"party-confetti", "fireworks"}));
  EXPECT_EQ(list(done[1]).gifs[0].url, "qrc:/velkor-gifs/party-confetti.gif");
}

// failNext is armed again before the second search, so both attempts to set the key are refused.
// The key is sent twice and the fetch not once: a refused key ends the query before it reaches the
// provider.
TEST_F(GifServiceTest, WhileTheKeyIsRefusedEveryQueryFailsAndTriesTheKeyAgain) {
  auto& errors = record(kEventSearchGifsError);
  failNext("gif_setTenorAPIKey", "API key is not valid");
  service_->search("a");
  ASSERT_TRUE(test::waitFor([&] { return errors.size() == 1; }));
  EXPECT_TRUE(list(errors[0]).gifs.empty());
  EXPECT_NE(list(errors[0]).error.find("API key is not valid"), std::string::npos);
  // The task's line has no topic; the slot's is the service's.
  const auto taskLines = logs_.withMessage("error:");
  ASSERT_EQ(taskLines.size(), 1u);
  EXPECT_EQ(taskLines[0].property("procName"), "asyncTenorQuery");
  EXPECT_EQ(taskLines[0].topic(), "");
  const auto slotLines = logs_.withMessage("Error requesting sending query to Tenor");
  ASSERT_EQ(slotLines.size(), 1u);
  EXPECT_EQ(slotLines[0].topic(), "gif-service");
  failNext("gif_setTenorAPIKey", "API key is not valid");
  service_->search("b");
  ASSERT_TRUE(test::waitFor([&] { return errors.size() == 2; }));
  EXPECT_EQ(rpcCalls("gif_setTenorAPIKey").size(), 2u);
  EXPECT_TRUE(rpcCalls("gif_fetchGifs").empty());
}

// A query whose start fails after the screen heard it start (here a later
// listener of the start throws) still ends with its error event, so the GIF
// picker stops showing it loads.
TEST_F(GifServiceTest, AQueryThatCannotStartEndsWithItsErrorEvent) {
  struct Case {
    const core::Event<core::NoPayload>& started;
    const core::Event<GifListArgs>& error;
    std::function<void(GifService&)> ask;
  };
  const std::vector<Case> cases = {
      {kEventSearchGifsStarted, kEventSearchGifsError, [](GifService& s) { s.search("cat"); }},
      {kEventLoadTrendingGifsStarted, kEventLoadTrendingGifsError,
       [](GifService& s) { s.getTrending(); }},
  };
  // Both kinds of query log the same text and the log is not cleared between the rows, so the
  // expected count grows from 1 to 2.
  std::size_t lines = 0;
  for (const auto& c : cases) {
    auto& started = record(c.started);
    auto& errors = record(c.error);
    // Registered after the recording listener, which therefore notes the start before this one
    // throws. It stays registered, but the next row uses another start event.
    events_.on(c.started, [] { throw std::runtime_error("listener broke"); });
    c.ask(*service_);
    // No wait is needed: the error event has already been sent when the request returns.
    EXPECT_EQ(started.size(), 1u) << c.error.name();
    ASSERT_EQ(errors.size(), 1u) << c.error.name();
    EXPECT_TRUE(list(errors[0]).gifs.empty());
    EXPECT_EQ(list(errors[0]).error, "listener broke");
    EXPECT_EQ(logs_.withMessage("Error getting trending gifs").size(), ++lines);
  }
  EXPECT_TRUE(rpcCalls("gif_fetchGifs").empty());
}

// The first search is the one that hands the key to the backend, so it is the call to watch. Trace
// level keeps the finest log lines in the capture too.
TEST_F(GifServiceTest, TheKeyNeverReachesALogLine) {
  logging::setLogLevel(logging::LogLevel::Trace);
  service_->search("x");
  // Recording after the request is early enough, since the answer is delivered only once waitFor
  // runs the event loop.
  auto& done = record(kEventSearchGifsDone);
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 1; }));
  EXPECT_FALSE(logs_.contains("TESTKEY12345"));
}

// An empty answer is not kept, so the second request asks again and gets 12 records. The third is
// answered from those: its done event arrives inside the call, with no wait, and no start event is
// sent.
TEST_F(GifServiceTest, TrendingIsAskedOnceItHasRecords) {
  auto& started = record(kEventLoadTrendingGifsStarted);
  auto& done = record(kEventLoadTrendingGifsDone);
  answerNext("gif_fetchGifs", R"({"results": []})");
  service_->getTrending();
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 1; }));
  service_->getTrending();
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 2; }));
  EXPECT_EQ(started.size(), 2u);
  EXPECT_EQ(list(done[1]).gifs.size(), 12u);
  service_->getTrending();
  EXPECT_EQ(done.size(), 3u);
  EXPECT_EQ(started.size(), 2u);
  EXPECT_EQ(ids(list(done[2]).gifs), ids(list(done[1]).gifs));
}

// Element 1 has no media and element 2 an empty media list; each costs one log line and is left
// out. Element 3 is complete and still arrives, so one bad record does not fail the whole query.
TEST_F(GifServiceTest, AnUnreadableProviderElementIsSkippedAndTheRestKept) {
  auto& done = record(kEventSearchGifsDone);
  answerNext("gif_fetchGifs",
             R"({"results": [{"id": "1"}, {"id": "2", "media": []},
                             {"id": "3", "media": [{"gif": {"url": "u", "dims": [1, 2]}, "tinygif": {"url": "t"}}]}]})");
  service_->search("x");
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 1; }));
  EXPECT_EQ(ids(list(done[0]).gifs), std::vector<std::string>{"3"});
  EXPECT_EQ(logs_.withMessage("skipping an unreadable GIF").size(), 2u);
}

// Results of the wrong kind, no results field and text that is not Json each end in the error
// event with a reason. An empty results list is different: it is a success without GIFs.
TEST_F(GifServiceTest, AnAnswerThatIsNoListOfResultsFailsTheQuery) {
  const std::vector<std::string> answers = {R"({"results": "none"})", R"({"other": []})",
                                            R"(not json)"};
  auto& errors = record(kEventSearchGifsError);
  for (const auto& answer : answers) {
    answerNext("gif_fetchGifs", answer);
    service_->search("x");
  }
  ASSERT_TRUE(test::waitFor([&] { return errors.size() == answers.size(); }));
  for (const auto& error : errors) EXPECT_FALSE(list(error).error.empty());
}

// Hands the slot a finished task answer, a Json text that names its own done and error events.
// Only an empty text under "error" means success, so a missing field and a null both go to the
// error event, each with its own reason.
TEST_F(GifServiceTest, AQueryAnswerWithoutAnEmptyErrorTextIsAFailure) {
  auto& done = record(kEventSearchGifsDone);
  auto& errors = record(kEventSearchGifsError);
  for (const char* error : {"", R"(,"error":null)"}) {
    // The literal leaves its object open; the loop's piece and the closing brace complete it.
    service_->onAsyncTenorQueryDone(
        R"({"items":[],"event":"searchGifsDone","errorEvent":"searchGifsError")" +
        std::string(error) + "}");
  }
  EXPECT_TRUE(done.empty());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(list(errors[0]).error.find("doesn't contain"), std::string::npos);
  EXPECT_NE(list(errors[1]).error.find("is not a text"), std::string::npos);
}

// A field of the wrong type does not drop the element as missing media does. The number 5 as url
// reads as an empty text, "x" as height reads as 0, the absent id and title are empty, and the
// small picture's url "t" is kept.
TEST_F(GifServiceTest, ProviderFieldsOfAnotherKindGiveEmptyValues) {
  auto& done = record(kEventSearchGifsDone);
  answerNext(
      "gif_fetchGifs",
      R"({"results": [{"media": [{"gif": {"url": 5, "dims": [1, "x"]}, "tinygif": {"url": "t"}}]}]})");
  service_->search("x");
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 1; }));
  const GifDto read = list(done[0]).gifs.at(0);
  EXPECT_EQ(read, (GifDto{"", "", "", "t", 0, false}));
}

// The height is the second entry of dims. 18446744073709551615 is 2^64 - 1, which a plain cast to
// a signed value would turn into -1, and 9223372036854775808 is 2^63, the first value that no
// longer fits. Both readers give 0 instead.
TEST(GifRecord, AHeightPastTheSigned64BitRangeReadsAsZero) {
  const Json dims = Json::array({1, 18446744073709551615ULL});
  const Json provider = {
      {"id", "1"},
      {"title", "t"},
      {"media",
       Json::array({{{"gif", {{"url", "u"}, {"dims", dims}}}, {"tinygif", {{"url", "t"}}}}})}};
  EXPECT_EQ(tenorToGifDto(provider).height, 0);
  EXPECT_EQ(settingToGifDto({{"height", 9223372036854775808ULL}}).height, 0);
  EXPECT_EQ(settingToGifDto({{"height", 480}}).height, 480);
}

TEST_F(GifServiceTest, RecentsMoveToTheFrontAndStopAtFifty) {
  // Until the first load is done, changes are held back and not applied at once, so the counts
  // below need a loaded list.
  loadRecents();
  for (int i = 0; i < 50; ++i) service_->addToRecents(gif(std::to_string(i)));
  EXPECT_EQ(service_->getRecents().size(), 50u);
  EXPECT_EQ(service_->getRecents().front().id, "49");
  service_->addToRecents(gif("new"));
  EXPECT_EQ(service_->getRecents().size(), 50u);
  // The list held 49 down to 0. Adding one more pushes out "0", the oldest, and leaves "1" at the
  // end.
  EXPECT_EQ(service_->getRecents().back().id, "1");
  // Id 25 is already in the full list: its old entry goes and one other gives way, which leaves
  // 49. Adding it again keeps 49. Records are matched by id, and the newer one replaces the older
  // with its url.
  service_->addToRecents(gif("25", "other-url"));
  EXPECT_EQ(service_->getRecents().size(), 49u);
  EXPECT_EQ(service_->getRecents().front().url, "other-url");
  service_->addToRecents(gif("25"));
  EXPECT_EQ(service_->getRecents().size(), 49u);
  const Json stored = storedRecents();
  EXPECT_EQ(stored.size(), 49u);
  // The front record is the last one added, with its empty url. The saved form has five fields;
  // the record's final flag is not among them.
  EXPECT_EQ(stored[0],
            (Json{{"id", "25"}, {"title", "t25"}, {"url", ""}, {"tinyUrl", ""}, {"height", 10}}));
}

TEST_F(GifServiceTest, ChangesBeforeTheFirstLoadAreAppliedOnTopOfTheStoredList) {
  (void)backendResult("gif_updateRecentGifs",
                      {{{"items", Json::array({gif::toJsonNode(gif("old"))})}}});
  (void)backendResult("gif_updateFavoriteGifs",
                      {{{"items", Json::array({gif::toJsonNode(gif("fav"))})}}});
  // The seeding above used the same update calls that are checked below, so they must not be
  // counted.
  clearCalls();
  auto& recentsDone = record(kEventLoadRecentGifsDone);
  auto& favoritesDone = record(kEventLoadFavoriteGifsDone);
  service_->addToRecents(gif("new"));
  service_->toggleFavorite(gif("liked"));
  // Saving now would overwrite the stored list with the new record alone. The change itself starts
  // the load, and the merged list is saved when that is done.
  EXPECT_TRUE(rpcCalls("gif_updateRecentGifs").empty());
  ASSERT_TRUE(test::waitFor([&] { return recentsDone.size() == 1 && favoritesDone.size() == 1; }));
  // A new recent goes to the front, a new favourite to the end.
  EXPECT_EQ(ids(service_->getRecents()), (std::vector<std::string>{"new", "old"}));
  EXPECT_EQ(ids(service_->getFavorites()), (std::vector<std::string>{"fav", "liked"}));
  EXPECT_EQ(storedRecents().size(), 2u);
  EXPECT_EQ(backendResult("gif_getFavoriteGifs").size(), 2u);
  // Favourites are matched by id, so another url makes no difference.
  EXPECT_TRUE(service_->isFavorite(gif("liked", "another url")));
}

// a and b are added, a is removed and then added again at the end, which gives b, a. Toggling c
// twice leaves the list as it was.
TEST_F(GifServiceTest, FavouritesToggle) {
  service_->asyncLoadFavoriteGifs();
  auto& done = record(kEventLoadFavoriteGifsDone);
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 1; }));
  EXPECT_TRUE(list(done[0]).gifs.empty());
  service_->toggleFavorite(gif("a"));
  service_->toggleFavorite(gif("b"));
  service_->toggleFavorite(gif("a"));
  service_->toggleFavorite(gif("a"));
  EXPECT_EQ(ids(service_->getFavorites()), (std::vector<std::string>{"b", "a"}));
  service_->toggleFavorite(gif("c"));
  service_->toggleFavorite(gif("c"));
  EXPECT_EQ(ids(service_->getFavorites()), (std::vector<std::string>{"b", "a"}));
  EXPECT_FALSE(service_->isFavorite(gif("c")));
}

// Loading recents reports a failure through the done event, with the reason in its error text, so
// whoever waits for the list always hears back. A failed load does not block the next one, which
// ends with an empty error text.
TEST_F(GifServiceTest, AFailedLoadStillAnswersAndCanBeRetried) {
  auto& done = record(kEventLoadRecentGifsDone);
  failNext("gif_getRecentGifs", "database locked");
  service_->asyncLoadRecentGifs();
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 1; }));
  EXPECT_NE(list(done[0]).error.find("database locked"), std::string::npos);
  answerNext("gif_getRecentGifs", nullptr);
  service_->asyncLoadRecentGifs();
  ASSERT_TRUE(test::waitFor([&] { return done.size() == 2; }));
  EXPECT_EQ(list(done[1]).error, "");
  EXPECT_TRUE(service_->getRecents().empty());
}

}  // namespace
}  // namespace velkor::gif
