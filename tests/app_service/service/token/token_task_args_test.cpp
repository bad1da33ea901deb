/*
 * Pins the JSON text in which token task arguments are written, and how the reader treats unusual
 * or broken text. The first test compares complete texts, so field names, their order and the form
 * of defaults all count. The others decode small fragments, leaving the remaining fields at their
 * defaults, and check the interval and the chain list, or the kind, message and position of the
 * error. A currency argument with no fields of its own is included to show the common part alone.
 */
#include "app_service/service/token/async_tasks/token_task_args.h"

#include <gtest/gtest.h>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"
#include "app_service/service/currency/async_tasks/currency_task_args.h"

namespace velkor::token {
namespace {

using Kind = codecs::SerializationError::Kind;
using Interval = BalanceHistoryTimeInterval;

TEST(TokenTaskArgs, WriteTheirExactTextsAndReadThemBack) {
  GetTokenHistoricalDataTaskArg history;
  history.symbol = "ETH";
  history.currency = "USD";
  history.range = 4;
  history.vptr = 640;
  history.slot = "tokenHistoricalDataResolved";
  history.tptr = 512;
  GetTokenBalanceHistoryDataTaskArg balance;
  balance.chainIds = {1, 10};
  balance.address = "0xab";
  balance.tokenSymbol = "ETH";
  balance.currencySymbol = "USD";
  // The enum is written as its number, here 3, although the reader also takes its name.
  balance.timeInterval = Interval::BalanceHistory1Year;
  balance.vptr = 640;
  balance.slot = "tokenBalanceHistoryDataResolved";
  balance.tptr = 512;
  // Left untouched: defaults are written out and not omitted, so the list appears as [], texts as
  // "" and the interval as 0.
  GetTokenBalanceHistoryDataTaskArg empty;
  currency::FetchAllCurrencyFormatsTaskArg formats;
  formats.vptr = 640;
  formats.slot = "onAllCurrencyFormatsFetched";
  formats.tptr = 512;
  // "$type" comes first, then the argument's own fields, then vptr, slot and tptr, which all three
  // types share.
  for (const auto& c : {
           test::taskText("History", history,
                          R"({"$type":"GetTokenHistoricalDataTaskArg:ObjectType","symbol":"ETH",)"
                          R"("currency":"USD","range":4,"vptr":640,)"
                          R"("slot":"tokenHistoricalDataResolved","tptr":512})"),
           test::taskText(
               "Balance", balance,
               R"({"$type":"GetTokenBalanceHistoryDataTaskArg:ObjectType","chainIds":[1,10],)"
               R"("address":"0xab","tokenSymbol":"ETH","currencySymbol":"USD","timeInterval":3,)"
               R"("vptr":640,"slot":"tokenBalanceHistoryDataResolved","tptr":512})"),
           test::taskText(
               "EmptyBalance", empty,
               R"({"$type":"GetTokenBalanceHistoryDataTaskArg:ObjectType","chainIds":[],)"
               R"("address":"","tokenSymbol":"","currencySymbol":"","timeInterval":0,)"
               R"("vptr":0,"slot":"","tptr":0})"),
           test::taskText("Formats", formats,
                          R"({"$type":"FetchAllCurrencyFormatsTaskArg:ObjectType","vptr":640,)"
                          R"("slot":"onAllCurrencyFormatsFetched","tptr":512})"),
       }) {
    SCOPED_TRACE(c.name);
    test::expectTaskText(c);
  }
}

// In a name, underscores and the case of later letters are ignored, so "Balance_history_1YEAR"
// matches BalanceHistory1Year. A missing key leaves the value 0, which is BalanceHistory7Hours.
TEST(TokenTaskArgs, ReadsTheIntervalByNumberOrName) {
  const std::vector<std::pair<std::string, Interval>> cases = {
      {R"({"timeInterval":0})", Interval::BalanceHistory7Hours},
      {R"({"timeInterval":4})", Interval::BalanceHistoryAllTime},
      {R"({"timeInterval":"BalanceHistory1Year"})", Interval::BalanceHistory1Year},
      {R"({"timeInterval":"Balance_history_1YEAR"})", Interval::BalanceHistory1Year},
      {R"({"address":"0xab"})", Interval::BalanceHistory7Hours},
  };
  for (const auto& [text, interval] : cases) {
    EXPECT_EQ(core::decode<GetTokenBalanceHistoryDataTaskArg>(text)->timeInterval, interval)
        << text;
  }
  // Blanks inside the list are allowed. When the key is repeated, the later list replaces the
  // earlier one: [1] followed by [2,3] gives {2, 3} and not {1, 2, 3}.
  const std::vector<std::pair<std::string, std::vector<std::int64_t>>> lists = {
      {R"({"chainIds":[]})", {}},
      {R"({"chainIds":[5]})", {5}},
      {R"({"chainIds":[ 1 , 10 ]})", {1, 10}},
      {R"({"chainIds":[1],"chainIds":[2,3]})", {2, 3}},
      {R"({})", {}},
  };
  for (const auto& [text, ids] : lists) {
    EXPECT_EQ(core::decode<GetTokenBalanceHistoryDataTaskArg>(text)->chainIds, ids) << text;
  }
}

// The error kind tells the failures apart: UnexpectedValue for a string that names no interval,
// UnexpectedToken for JSON of the wrong form, and Value for a whole number beyond the last
// interval, 4.
TEST(TokenTaskArgs, FailOnMalformedIntervalsAndChainLists) {
  using A = GetTokenBalanceHistoryDataTaskArg;
  const std::string invalid = "Expected valid 'BalanceHistoryTimeInterval' value";
  const std::string enumValue = "enum value (int or string)";
  for (const auto& c : {
           test::badText<A>("FirstLetter", R"({"timeInterval":"balanceHistory1Year"})",
                            Kind::UnexpectedValue, invalid, 1, 17, ".timeInterval"),
           test::badText<A>("Digits", R"({"timeInterval":"3"})", Kind::UnexpectedValue, invalid, 1,
                            17, ".timeInterval"),
           test::badText<A>("Negative", R"({"timeInterval":-1})", Kind::UnexpectedToken, enumValue,
                            1, 17, ".timeInterval"),
           test::badText<A>("Fraction", R"({"timeInterval":1.5})", Kind::UnexpectedToken, enumValue,
                            1, 17, ".timeInterval"),
           test::badText<A>("Bool", R"({"timeInterval":true})", Kind::UnexpectedToken, enumValue, 1,
                            17, ".timeInterval"),
           test::badText<A>("Null", R"({"timeInterval":null})", Kind::UnexpectedToken, enumValue, 1,
                            17, ".timeInterval"),
           test::badText<A>("AboveFour", R"({"timeInterval":5})", Kind::Value, "out of range", 1,
                            17, ".timeInterval"),
           test::badText<A>("NullList", R"({"chainIds":null})", Kind::UnexpectedToken,
                            "array start bracket", 1, 13, ".chainIds"),
           test::badText<A>("NoComma", R"({"chainIds":[1 2]})", Kind::UnexpectedToken,
                            "array end bracker", 1, 16, ".chainIds"),
           test::badText<A>("TrailingComma", R"({"chainIds":[1,]})", Kind::UnexpectedToken,
                            "integer", 1, 16, ".chainIds[1]"),
       }) {
    // Names the case in a failure message, since all of them run in one loop.
    SCOPED_TRACE(c.name);
    test::expectReadFailure(c);
  }
}

}  // namespace
}  // namespace velkor::token
