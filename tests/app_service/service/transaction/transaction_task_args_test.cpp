/*
 * Pins the JSON form of the transaction task arguments, writing and reading. Filled and
 * default-built records are first paired with the exact text each must have, down to key order,
 * and handed to the shared text check. The other tests feed hand-written texts to decode alone, to
 * fix which spellings of a block bound and of a chain list are taken. Refusals surface as
 * SerializationError, whose kind matters for the chain lists.
 */
#include "app_service/service/transaction/async_tasks/transaction_task_args.h"

#include <gtest/gtest.h>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::transaction {
namespace {

using Kind = codecs::SerializationError::Kind;

// Inverting zero sets all 256 bits, which gives 2^256 - 1, the 78-digit "amount" in the Routes
// text.
const codecs::UInt256 kMax = ~codecs::UInt256(0);

TEST(TransactionTaskArgs, WriteTheirExactTextsAndReadThemBack) {
  WatchTransactionTaskArg watch;
  watch.data = "alice";
  watch.hash = "0xh";
  watch.chainId = 5;
  watch.address = "0xa";
  watch.trxType = "RegisterENS";
  watch.vptr = 640;
  watch.slot = "watchTransactionResult";
  watch.tptr = 512;
  LoadTransactionsTaskArg load;
  load.chainId = 10;
  load.address = "0xa";
  // Set as a number but written as quoted digits, "17000000", whereas limit below stays a bare
  // number.
  load.toBlock = 17000000;
  load.limit = 20;
  load.collectiblesLimit = 200;
  // allTxLoaded is left alone on purpose of the check: its default still appears in the text as
  // false.
  load.loadMore = true;
  load.vptr = 640;
  load.slot = "onTransactionsLoaded";
  load.tptr = 512;
  GetCryptoServicesTaskArg ramps;
  ramps.vptr = 640;
  ramps.slot = "onFetchCryptoServices";
  ramps.tptr = 512;
  GetSuggestedRoutesTaskArg routes;
  routes.account = "0xa";
  routes.amount = kMax;
  routes.token = "DAI";
  // The largest 64-bit value is written as a bare number; one more, ending in 616, is refused in
  // the chain list test.
  routes.disabledToChainIDs = {18446744073709551615ULL};
  routes.preferredChainIDs = {1, 10};
  routes.sendType = 2;
  // This is JSON carried as plain text, so its quotes come out escaped inside a string and not as
  // a nested array.
  routes.lockedInAmounts = R"([{"chainID":1,"value":"ff"}])";
  routes.vptr = 640;
  routes.slot = "suggestedRoutesReady";
  routes.tptr = 512;
  // A record with nothing set still writes all its keys: lists as [], the amount as "0", texts as
  // "".
  GetSuggestedRoutesTaskArg empty;
  for (
      const auto& c : {
          test::taskText("Watch", watch,
                         R"({"$type":"WatchTransactionTaskArg:ObjectType","data":"alice",)"
                         R"("hash":"0xh","chainId":5,"address":"0xa","trxType":"RegisterENS",)"
                         R"("vptr":640,"slot":"watchTransactionResult","tptr":512})"),
          test::taskText("Load", load,
                         R"({"$type":"LoadTransactionsTaskArg:ObjectType","chainId":10,)"
                         R"("address":"0xa","toBlock":"17000000","limit":20,)"
                         R"("collectiblesLimit":200,"loadMore":true,"allTxLoaded":false,)"
                         R"("vptr":640,"slot":"onTransactionsLoaded","tptr":512})"),
          test::taskText("Ramps", ramps,
                         R"({"$type":"GetCryptoServicesTaskArg:ObjectType","vptr":640,)"
                         R"("slot":"onFetchCryptoServices","tptr":512})"),
          test::taskText(
              "Routes", routes,
              R"({"$type":"GetSuggestedRoutesTaskArg:ObjectType","account":"0xa","amount":)"
              R"("115792089237316195423570985008687907853269984665640564039457584007913129639935",)"
              R"("token":"DAI","disabledFromChainIDs":[],)"
              R"("disabledToChainIDs":[18446744073709551615],"preferredChainIDs":[1,10],)"
              R"("sendType":2,"lockedInAmounts":"[{\"chainID\":1,\"value\":\"ff\"}]",)"
              R"("vptr":640,"slot":"suggestedRoutesReady","tptr":512})"),
          test::taskText(
              "EmptyRoutes", empty,
              R"({"$type":"GetSuggestedRoutesTaskArg:ObjectType","account":"","amount":"0",)"
              R"("token":"","disabledFromChainIDs":[],"disabledToChainIDs":[],)"
              R"("preferredChainIDs":[],"sendType":0,"lockedInAmounts":"","vptr":0,"slot":"",)"
              R"("tptr":0})"),
      }) {
    SCOPED_TRACE(c.name);
    test::expectTaskText(c);
  }
}

TEST(TransactionTaskArgs, BlockBoundsReadFromDigitsOrSmallIntegers) {
  EXPECT_EQ(core::decode<LoadTransactionsTaskArg>(R"({"toBlock":17000000})")->toBlock, 17000000);
  // An empty text counts as block 0 and is no error.
  EXPECT_EQ(core::decode<LoadTransactionsTaskArg>(R"({"toBlock":""})")->toBlock, 0);
  EXPECT_EQ(core::decode<LoadTransactionsTaskArg>(R"({"toBlock":"007"})")->toBlock, 7);
  // A sign, a hex prefix, a fraction and null are refused; null does not fall back to 0 as the
  // empty text does.
  for (const char* bad : {R"({"toBlock":-1})", R"({"toBlock":"0x10"})", R"({"toBlock":1.5})",
                          R"({"toBlock":null})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW((void)core::decode<LoadTransactionsTaskArg>(bad), codecs::SerializationError);
  }
}

TEST(TransactionTaskArgs, ChainListsHoldOnlyUnsignedIntegers) {
  // When a key comes twice the later list replaces the earlier one: [1] then [10,42161] gives two
  // entries, not three.
  EXPECT_EQ(core::decode<GetSuggestedRoutesTaskArg>(
                R"({"preferredChainIDs":[1],"preferredChainIDs":[10,42161]})")
                ->preferredChainIDs,
            (std::vector<std::uint64_t>{10, 42161}));
  struct Case {
    const char* text;
    Kind kind;
  };
  // A sign, even that of -0, is beyond the unsigned range.
  for (const Case& c :
       {Case{R"({"preferredChainIDs":[-1]})", Kind::IntOverflow},
        Case{R"({"preferredChainIDs":[-0]})", Kind::IntOverflow},
        Case{R"({"preferredChainIDs":[1.5]})", Kind::UnexpectedToken},
        Case{R"({"preferredChainIDs":["1"]})", Kind::UnexpectedToken},
        Case{R"({"preferredChainIDs":[1,]})", Kind::UnexpectedToken},
        Case{R"({"preferredChainIDs":null})", Kind::UnexpectedToken},
        Case{R"({"preferredChainIDs":[18446744073709551616]})", Kind::IntOverflow}}) {
    SCOPED_TRACE(c.text);
    try {
      (void)core::decode<GetSuggestedRoutesTaskArg>(c.text);
      // Reached only when decode did not throw; without it a text wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << "read";
    } catch (const codecs::SerializationError& e) {
      // Comparing names instead of enum values makes a mismatch readable in the test output.
      EXPECT_EQ(codecs::kindName(e.kind()), codecs::kindName(c.kind)) << e.what();
    }
  }
}

}  // namespace
}  // namespace velkor::transaction
