/*
 * Runs message cursors and cursor values through two tables of cases, with no service or backend
 * behind them. The first table puts a cursor into a given state, applies one operation and
 * compares the state that results. The second builds values from a clock and an id and checks that
 * comparing them as text gives the intended order.
 */
#include "app_service/service/message/message_cursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velkor::message {
namespace {

// The fields before act are the state the cursor starts in, and the want fields are the state
// after act has run once.
struct CursorCase {
  const char* name;
  std::string value;
  bool pending;
  bool mostRecent;
  std::function<void(MessageCursor&)> act;
  std::string wantValue;
  bool wantPending;
  bool wantMostRecent;
};

// In these rows setValue() ends the pending state whatever it is given. A repeated or empty value
// means there is nothing further and sets mostRecent; a new value leaves mostRecent as it was, so
// an exhausted cursor stays exhausted until makeObsolete().
TEST(MessageCursorTest, OperationsMoveTheCursorBetweenItsStates) {
  const std::vector<CursorCase> cases = {
      {.name = "same value exhausts",
       .value = "x",
       .pending = true,
       .mostRecent = false,
       .act = [](auto& c) { c.setValue("x"); },
       .wantValue = "x",
       .wantPending = false,
       .wantMostRecent = true},
      {.name = "empty value exhausts and keeps the old",
       .value = "x",
       .pending = true,
       .mostRecent = false,
       .act = [](auto& c) { c.setValue(""); },
       .wantValue = "x",
       .wantPending = false,
       .wantMostRecent = true},
      {.name = "new value stores and keeps mostRecent",
       .value = "x",
       .pending = true,
       .mostRecent = false,
       .act = [](auto& c) { c.setValue("y"); },
       .wantValue = "y",
       .wantPending = false,
       .wantMostRecent = false},
      {.name = "new value on an exhausted cursor",
       .value = "x",
       .pending = false,
       .mostRecent = true,
       .act = [](auto& c) { c.setValue("y"); },
       .wantValue = "y",
       .wantPending = false,
       .wantMostRecent = true},
      {.name = "pending",
       .value = "",
       .pending = false,
       .mostRecent = false,
       .act = [](auto& c) { c.setPending(); },
       .wantValue = "",
       .wantPending = true,
       .wantMostRecent = false},
      {.name = "obsolete exhausted cursor",
       .value = "x",
       .pending = false,
       .mostRecent = true,
       .act = [](auto& c) { c.makeObsolete(); },
       .wantValue = "x",
       .wantPending = false,
       .wantMostRecent = false},
      {.name = "obsolete pending cursor",
       .value = "x",
       .pending = true,
       .mostRecent = true,
       .act = [](auto& c) { c.makeObsolete(); },
       .wantValue = "x",
       .wantPending = true,
       .wantMostRecent = false},
      {.name = "clearing pending keeps value and mostRecent",
       .value = "x",
       .pending = true,
       .mostRecent = true,
       .act = [](auto& c) { c.clearPending(); },
       .wantValue = "x",
       .wantPending = false,
       .wantMostRecent = true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cursor = initMessageCursor(c.value, c.pending, c.mostRecent);
    c.act(*cursor);
    EXPECT_EQ(cursor->getValue(), c.wantValue);
    EXPECT_EQ(cursor->isPending(), c.wantPending);
    EXPECT_EQ(cursor->isMostRecent(), c.wantMostRecent);
    // Derived from the other two flags, so the table needs no column for it. Of the setValue()
    // rows, only "new value stores and keeps mostRecent" ends fetchable.
    EXPECT_EQ(cursor->isFetchable(), !c.wantPending && !c.wantMostRecent);
  }
}

TEST(MessageCursorTest, CursorValuesOrderByClockThenId) {
  // The clock is padded with zeros to 64 digits and the id follows: 63 zeros, "5" and "abc" make
  // 67 characters. Without the padding, clock 10 would sort before clock 9 as text.
  const std::string v = initCursorValue("abc", 5);
  EXPECT_EQ(v, std::string(63, '0') + "5abc");
  EXPECT_EQ(v.size(), 67u);

  struct Less {
    std::string cursor;
    std::string other;
    bool less;
  };
  // The clock decides first: clock 6 with id "a" is later than clock 5 with "abc", although "a"
  // sorts before "abc". The id breaks a tie, an equal value is not less, and an empty cursor comes
  // before a real value.
  const std::vector<Less> cases = {
      {"", initCursorValue("a", 0), true},
      {v, initCursorValue("abd", 5), true},
      {v, initCursorValue("a", 6), true},
      {v, v, false},
      {v, initCursorValue("abb", 5), false},
      {v, initCursorValue("zzz", 4), false},
      {"ab", "abc", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cursor + " < " + c.other);
    EXPECT_EQ(initMessageCursor(c.cursor, false, false)->isLessThan(c.other), c.less);
  }
}

}  // namespace
}  // namespace velkor::message
