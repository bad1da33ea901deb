/*
 * Checks storing, expiry and renewal in a keyed cache against a clock that moves only when a test
 * adds to it, so expiry is tested to the nanosecond without sleeping. The fixture's cache reads
 * the time from one static time point, which SetUp puts back to one hour before each test. The
 * last test runs the cache on its default clock.
 */
#include "app_service/common/timed_cache.h"

#include <gtest/gtest.h>

namespace velkor::common {
namespace {

// A monotonic clock the test moves by hand.
struct FakeClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<FakeClock>;
  static constexpr bool is_steady = true;
  // One hour rather than zero, so a stored time differs from the default time_point that a missing
  // key reports.
  static inline time_point current{std::chrono::hours(1)};
  static time_point now() { return current; }
};

class TimedCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeClock::current = FakeClock::time_point(std::chrono::hours(1)); }
  TimedCache<double, FakeClock> cache = newTimedCache<double, FakeClock>();
};

TEST_F(TimedCacheTest, MissingKeyIsZeroAndNotCached) {
  EXPECT_EQ(cache.get("ETH-USD"), 0.0);
  EXPECT_FALSE(cache.isCached("ETH-USD"));
  EXPECT_EQ(cache.getTimestamp("ETH-USD"), FakeClock::time_point{});
}

TEST_F(TimedCacheTest, FreshUntilTheDurationHasPassedBoundaryIncluded) {
  cache.set("ETH-USD", 1850.25);
  EXPECT_TRUE(cache.isCached("ETH-USD", std::chrono::nanoseconds(1)));
  EXPECT_EQ(cache.get("ETH-USD"), 1850.25);
  FakeClock::current += std::chrono::minutes(5);
  EXPECT_TRUE(cache.isCached("ETH-USD"));
  FakeClock::current += std::chrono::nanoseconds(1);
  EXPECT_FALSE(cache.isCached("ETH-USD"));
  EXPECT_EQ(cache.get("ETH-USD"), 1850.25);  // stale values stay readable
}

TEST_F(TimedCacheTest, SecondSetRenewsTheTimestamp) {
  cache.set("k", 1.0);
  const auto first = cache.getTimestamp("k");
  FakeClock::current += std::chrono::minutes(4);
  cache.set("k", 2.0);
  EXPECT_EQ(cache.getTimestamp("k") - first, std::chrono::minutes(4));
  // Eight minutes after the first set but four after the second: only the renewed timestamp keeps
  // the entry within the default five minutes.
  FakeClock::current += std::chrono::minutes(4);
  EXPECT_TRUE(cache.isCached("k"));
  EXPECT_EQ(cache.get("k"), 2.0);
}

TEST(TimedCache, WorksOnTheSteadyClock) {
  auto cache = newTimedCache<double>();
  cache.set("k", 3.5);
  EXPECT_TRUE(cache.isCached("k"));
  // A steady clock never runs backwards, so an age is at least zero and cannot fit a limit of -1
  // ns.
  EXPECT_FALSE(cache.isCached("k", std::chrono::nanoseconds(-1)));
}

}  // namespace
}  // namespace velkor::common
