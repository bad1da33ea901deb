#include "app_service/service/message/message_cursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velkor::message {
namespace {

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

TEST(MessageCursorTest, OperationsMoveTheCursorBetweenItsStates) {
  const std::vector<CursorCase> cases = {
      {"same value exhausts", "x", true, false, [](auto& c) { c.setValue("x"); }, "x", false, true},
      {"empty value exhausts and keeps the old", "x", true, false, [](auto& c) { c.setValue(""); },
       "x", false, true},
      {"new value stores and keeps mostRecent", "x", true, false, [](auto& c) { c.setValue("y"); },
       "y", false, false},
      {"new value on an exhausted cursor", "x", false, true, [](auto& c) { c.setValue("y"); }, "y",
       false, true},
      {"pending", "", false, false, [](auto& c) { c.setPending(); }, "", true, false},
      {"obsolete exhausted cursor", "x", false, true, [](auto& c) { c.makeObsolete(); }, "x", false,
       false},
      {"obsolete pending cursor", "x", true, true, [](auto& c) { c.makeObsolete(); }, "x", true,
       false},
      {"clearing pending keeps value and mostRecent", "x", true, true,
       [](auto& c) { c.clearPending(); }, "x", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cursor = initMessageCursor(c.value, c.pending, c.mostRecent);
    c.act(*cursor);
    EXPECT_EQ(cursor->getValue(), c.wantValue);
    EXPECT_EQ(cursor->isPending(), c.wantPending);
    EXPECT_EQ(cursor->isMostRecent(), c.wantMostRecent);
    EXPECT_EQ(cursor->isFetchable(), !c.wantPending && !c.wantMostRecent);
  }
}

TEST(MessageCursorTest, CursorValuesOrderByClockThenId) {
  const std::string v = initCursorValue("abc", 5);
  EXPECT_EQ(v, std::string(63, '0') + "5abc");
  EXPECT_EQ(v.size(), 67u);

  struct Less {
    std::string cursor;
    std::string other;
    bool less;
  };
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
