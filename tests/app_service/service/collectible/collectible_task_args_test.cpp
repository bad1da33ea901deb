/*
 * Pins the exact JSON text of the two collectible task arguments and reads it back, so a changed
 * field name, order or default shows up at once. One argument asks for a page by cursor, the other
 * for a list of contract addresses. The remaining cases cover how that list is decoded: what
 * counts as empty, what a repeated key does, and which error a malformed list reports.
 */
#include "app_service/service/collectible/async_tasks/collectible_task_args.h"

#include <gtest/gtest.h>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::collectible {
namespace {

using Kind = codecs::SerializationError::Kind;

TEST(CollectibleTaskArgs, WriteTheirExactTextsAndReadThemBack) {
  FetchOwnedCollectiblesTaskArg page;
  page.chainId = 1;
  page.address = "0xab";
  page.cursor = "c1";
  page.limit = 100;
  page.vptr = 640;
  page.slot = "onRxOwnedCollectibles";
  page.tptr = 512;
  // Cursor and limit are left unset here, yet the text below still holds them as "" and 0:
  // defaults are written out, not omitted.
  FetchOwnedCollectiblesFromContractAddressesTaskArg watched;
  watched.chainId = 5;
  watched.address = "0xab";
  watched.contractAddresses = {"0xc1", "0xc2"};
  watched.vptr = 640;
  watched.slot = "onRxOwnedCollectiblesFromWatchedContractAddresses";
  watched.tptr = 512;
  for (const auto& c : {
           test::taskText("Page", page,
                          R"({"$type":"FetchOwnedCollectiblesTaskArg:ObjectType","chainId":1,)"
                          R"("address":"0xab","cursor":"c1","limit":100,"vptr":640,)"
                          R"("slot":"onRxOwnedCollectibles","tptr":512})"),
           test::taskText(
               "Watched", watched,
               R"({"$type":"FetchOwnedCollectiblesFromContractAddressesTaskArg:ObjectType",)"
               R"("chainId":5,"address":"0xab","contractAddresses":["0xc1","0xc2"],"cursor":"",)"
               R"("limit":0,"vptr":640,"slot":"onRxOwnedCollectiblesFromWatchedContractAddresses",)"
               R"("tptr":512})"),
       }) {
    SCOPED_TRACE(c.name);
    test::expectTaskText(c);
  }
  // A key missing from the text leaves its field at the default and is no error.
  EXPECT_EQ(core::decode<FetchOwnedCollectiblesTaskArg>(R"({"chainId":1,"limit":100})")->cursor,
            "");
  // A missing key and an empty array both give an empty list. With a repeated key the later array
  // replaces the earlier one, so ["a"] and then ["b"] leaves only "b".
  const std::vector<std::pair<std::string, std::vector<std::string>>> lists = {
      {R"({"contractAddresses":[]})", {}},
      {R"({"contractAddresses":[ "a" , "b" ]})", {"a", "b"}},
      {R"({"contractAddresses":["a"],"contractAddresses":["b"]})", {"b"}},
      {R"({})", {}},
  };
  for (const auto& [text, list] : lists) {
    EXPECT_EQ(
        core::decode<FetchOwnedCollectiblesFromContractAddressesTaskArg>(text)->contractAddresses,
        list)
        << text;
  }
}

TEST(CollectibleTaskArgs, FailOnMalformedContractLists) {
  using A = FetchOwnedCollectiblesFromContractAddressesTaskArg;
  // Null is an error here, unlike a missing key. The last number is the one-based column of the
  // offending token: the brace, the 19 characters of the quoted key and the colon fill columns 1
  // to 21, so null stands at 22. The path carries an index only while an element is being read, so
  // the trailing comma fails at [1], the second element, while a missing comma is reported on the
  // list itself.
  for (const auto& c : {
           test::badText<A>("Null", R"({"contractAddresses":null})", Kind::UnexpectedToken,
                            "array start bracket", 1, 22, ".contractAddresses"),
           test::badText<A>("Number", R"({"contractAddresses":[1]})", Kind::UnexpectedToken,
                            "string", 1, 23, ".contractAddresses[0]"),
           test::badText<A>("NoComma", R"({"contractAddresses":["a" "b"]})", Kind::UnexpectedToken,
                            "array end bracker", 1, 27, ".contractAddresses"),
           test::badText<A>("TrailingComma", R"({"contractAddresses":["a",]})",
                            Kind::UnexpectedToken, "string", 1, 27, ".contractAddresses[1]"),
       }) {
    SCOPED_TRACE(c.name);
    test::expectReadFailure(c);
  }
}

}  // namespace
}  // namespace velkor::collectible
