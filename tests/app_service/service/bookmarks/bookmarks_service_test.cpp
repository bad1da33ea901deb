// The bookmarks service over a logged-in profile of the backend stand-in.
#include <algorithm>

#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/bookmarks/service.h"
#include "app_service/service/settings/logged_in_fixture.h"

namespace velkor::bookmarks {
namespace {

// The base class logs in first, since the service is built on its events_ and asks its backend.
// Holding the service by unique_ptr lets a test destroy it halfway and go on using the event bus.
class BookmarksServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    service_ = std::make_unique<BookmarksService>(events_);
    service_->init();
  }
  // Goes straight to the backend, past the service, so the service's cache learns nothing of the
  // entry.
  void addInBackend(const std::string& url, const std::string& name) {
    (void)backendResult("zuvoext_addBookmark", {{{"url", url}, {"name", name}}});
  }
  // Sorts the URLs, so the comparisons do not depend on the order in which the service returns its
  // bookmarks.
  static std::vector<std::string> urls(std::vector<BookmarkDto> list) {
    std::vector<std::string> out;
    for (const auto& b : list) out.push_back(b.url);
    std::sort(out.begin(), out.end());
    return out;
  }
  std::unique_ptr<BookmarksService> service_;
};

TEST_F(BookmarksServiceTest, TheBackendListIsReadOnceAndRemovedEntriesAreSkipped) {
  addInBackend("https://a.example", "A");
  addInBackend("https://b.example", "B");
  (void)backendResult("zuvoext_removeBookmark", {"https://b.example"});
  // Drops the calls made so far, so the count below covers just the two reads: the first fetches,
  // the second is answered from the cache.
  clearCalls();
  EXPECT_EQ(urls(service_->getBookmarks()), std::vector<std::string>{"https://a.example"});
  EXPECT_EQ(urls(service_->getBookmarks()), std::vector<std::string>{"https://a.example"});
  EXPECT_EQ(rpcCalls("browsers_getBookmarks").size(), 1u);
}

// Three reads make two calls. The failed one leaves the cache unread, so the second read asks
// again; its answer is no list, but still marks the cache as read, so the third stays local.
TEST_F(BookmarksServiceTest, AFailedFetchIsTriedAgainAndAnOddResultCountsAsRead) {
  failNext("browsers_getBookmarks");
  EXPECT_TRUE(service_->getBookmarks().empty());
  answerNext("browsers_getBookmarks", {{"not", "a list"}});
  EXPECT_TRUE(service_->getBookmarks().empty());
  EXPECT_TRUE(service_->getBookmarks().empty());
  EXPECT_EQ(rpcCalls("browsers_getBookmarks").size(), 2u);
}

TEST_F(BookmarksServiceTest, NonObjectElementsBecomeEmptyBookmarks) {
  // The 7 is not dropped: it keeps its place in the list as a bookmark with default fields.
  answerNext("browsers_getBookmarks", Json::array({7}));
  const auto list = service_->getBookmarks();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], BookmarkDto{});
}

TEST_F(BookmarksServiceTest, StoringSendsAFreshBookmarkAndTakesTheBackendsImage) {
  // A URL of blanks is refused before anything is sent.
  EXPECT_FALSE(service_->storeBookmark("   ", "Blank").ok());
  // The log being empty also shows that init() fetches nothing; the list is read on demand.
  EXPECT_TRUE(rpcMethods().empty());
  const BookmarkResult stored = service_->storeBookmark("https://c.example/page", "C");
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(stored.bookmark().imageUrl, "https://c.example/favicon.ico");
  // The whole record goes out, with an empty image and the removal fields reset. The favicon URL
  // checked above can therefore only come from the reply.
  EXPECT_EQ(rpcCalls("zuvoext_addBookmark")[0], Json::array({{{"url", "https://c.example/page"},
                                                              {"name", "C"},
                                                              {"imageUrl", ""},
                                                              {"removed", false},
                                                              {"deletedAt", 0}}}));
  failNext("zuvoext_addBookmark", "disk full");
  const BookmarkResult failed = service_->storeBookmark("https://d.example", "D");
  ASSERT_FALSE(failed.ok());
  EXPECT_NE(failed.error().find("disk full"), std::string::npos);
  EXPECT_EQ(urls(service_->getBookmarks()), std::vector<std::string>{"https://c.example/page"});
}

TEST_F(BookmarksServiceTest, UpdateAndDeleteWorkOnCachedBookmarksOnly) {
  // Nothing is cached yet, so both calls are refused locally and the backend is not asked.
  EXPECT_FALSE(service_->updateBookmark("https://x.example", "https://y.example", "Y").ok());
  EXPECT_FALSE(service_->deleteBookmark("https://x.example"));
  EXPECT_TRUE(rpcMethods().empty());

  ASSERT_TRUE(service_->storeBookmark("https://a.example", "A").ok());
  ASSERT_TRUE(service_->storeBookmark("https://b.example", "B").ok());
  failNext("zuvoext_updateBookmark");
  EXPECT_FALSE(service_->updateBookmark("https://a.example", "https://c.example", "C").ok());
  // Moves A onto the URL that B already holds. The two entries become one: a.example disappears
  // and b.example now carries the name "A2", hence the list size of 1 below.
  const BookmarkResult moved =
      service_->updateBookmark("https://a.example", "https://b.example", "A2");
  ASSERT_TRUE(moved.ok());
  // The first parameter is the old URL, by which the backend finds the entry.
  EXPECT_EQ(rpcCalls("zuvoext_updateBookmark").back()[0], "https://a.example");
  auto list = service_->getBookmarks();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "A2");

  // A removal the backend refuses must leave the cached entry in place, or the second attempt
  // would find nothing to delete.
  failNext("zuvoext_removeBookmark");
  EXPECT_FALSE(service_->deleteBookmark("https://b.example"));
  EXPECT_EQ(service_->getBookmarks().size(), 1u);
  EXPECT_TRUE(service_->deleteBookmark("https://b.example"));
  EXPECT_TRUE(service_->getBookmarks().empty());
}

TEST_F(BookmarksServiceTest, EverySignalEntryBecomesItsEventWhateverCameBefore) {
  auto& added = record(kEventBookmarkAdded);
  auto& updated = record(kEventBookmarkUpdated);
  auto& removed = record(kEventBookmarkRemoved);
  const auto bookmark = [](const std::string& url, bool isRemoved = false,
                           std::int64_t deletedAt = 0) {
    return Json{{"name", "n"}, {"url", url}, {"removed", isRemoved}, {"deletedAt", deletedAt}};
  };
  // The three counts are running totals, because the recorders are not cleared between steps.
  // After the first step's 2 added, "a" comes again as an update and "c" as new, giving 3, 1, 0.
  // From the second step to the fourth a new entry stands last, to show that the handler goes on
  // after an update or a removal.
  struct Step {
    const char* name;
    Json entries;
    std::size_t added, updated, removed;
  };
  const std::vector<Step> steps = {
      {"two new ones", Json::array({bookmark("a"), bookmark("b")}), 2, 0, 0},
      {"a change of a cached one, then a new one", Json::array({bookmark("a"), bookmark("c")}), 3,
       1, 0},
      {"removal of an unknown one, then a new one",
       Json::array({bookmark("x", true), bookmark("d")}), 4, 1, 0},
      {"removal of a cached one, then a new one", Json::array({bookmark("b", true), bookmark("e")}),
       5, 1, 1},
      {"deletedAt of a live entry is not kept", Json::array({bookmark("f", false, 5)}), 6, 1, 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(deliverMessagesNew(Json{{"bookmarks", step.entries}}));
    EXPECT_EQ(added.size(), step.added);
    EXPECT_EQ(updated.size(), step.updated);
    EXPECT_EQ(removed.size(), step.removed);
  }
  // Entry "f" arrived with deletedAt 5 but not removed; its event carries 0.
  EXPECT_EQ(added.back()->bookmark.deletedAt, 0);
  EXPECT_EQ(removed[0]->url, "b");
  // Signals are handled from their own content, without a call to the backend.
  EXPECT_TRUE(rpcMethods().empty());

  // A signal without bookmarks, and another record on the same event.
  ASSERT_TRUE(deliverMessagesNew(Json{{"bookmarks", nullptr}, {"messages", Json::array()}}));
  // A plain core::Signal under the same event name carries no bookmarks; it must pass without an
  // event.
  events_.emit(core::signalEvent(core::SignalType::MessagesNew), std::make_shared<core::Signal>());
  EXPECT_EQ(added.size(), 6u);
  // A service that is gone no longer hears the signal.
  service_.reset();
  // The recorders outlive the service, so a subscription left behind would raise the count to 7 or
  // run on a destroyed object.
  ASSERT_TRUE(deliverMessagesNew(Json{{"bookmarks", Json::array({bookmark("g")})}}));
  EXPECT_EQ(added.size(), 6u);
}

TEST(BookmarkRecord, ReadsEachFieldByItsKind) {
  // A value of the wrong kind gives the field's default and is not converted: the number 1 is no
  // name, the string "true" is not true, and 2.5 becomes 0, not 2.
  EXPECT_EQ(toBookmarkDto({{"name", 1}, {"url", "u"}, {"removed", "true"}, {"deletedAt", 2.5}}),
            (BookmarkDto{"", "u", "", false, 0}));
  EXPECT_EQ(toBookmarkDto({{"imageUrl", "i"}, {"removed", true}, {"deletedAt", 9}}),
            (BookmarkDto{"", "", "i", true, 9}));
}

}  // namespace
}  // namespace velkor::bookmarks
