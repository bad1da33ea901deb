// What the wallet calls send and how their failures come back.
#include <cmath>
#include <limits>

#include "backend/wallet/collectibles.h"
#include "backend/wallet/wallet.h"
#include "calls_table.h"

namespace velkor::backend::wallet {
namespace {

using codecs::TransactionIdentity;
using test::CallCase;

// Filled by position, so the values must follow the declaration order of NetworkDto: chain id 10,
// 18 decimals, layer 2, then the texts, with false for isTest and true for enabled. The four URLs
// all differ, so two swapped fields would show in the expected JSON of addEthereumChain.
codecs::NetworkDto optimism() {
  return {10,
          18,
          2,
          "Optimism",
          "https://rpc",
          "https://fallback",
          "https://explorer",
          "https://icon",
          "Ether",
          "ETH",
          false,
          true,
          "#f00",
          "opt"};
}

// Each row pairs a call with the method and the params text it has to produce. The calls are
// lambdas, so building the table sends nothing; a request goes out only when a test runs the row.
// Row names have to be unique, which is why rows sharing a method carry a suffix. Doubles normally
// travel as numbers, such as 31.5, but JSON has no number for NaN or infinity, so those rows
// expect the texts "nan" and "-inf".
const CallCase kCases[] = {
    {.name = "getEthereumChains",
     .call = [] { return getEthereumChains(false); },
     .method = "wallet_getEthereumChains",
     .params = "[false]"},
    {.name = "addEthereumChainWritesCapitalisedUrlKeys",
     .call = [] { return addEthereumChain(optimism()); },
     .method = "wallet_addEthereumChain",
     .params =
         R"([{"chainId":10,"nativeCurrencyDecimals":18,"layer":2,"chainName":"Optimism","rpcURL":"https://rpc",)"
         R"("fallbackURL":"https://fallback","blockExplorerURL":"https://explorer","iconURL":"https://icon",)"
         R"("nativeCurrencyName":"Ether","nativeCurrencySymbol":"ETH","isTest":false,"enabled":true,)"
         R"("chainColor":"#f00","shortName":"opt"}])"},
    {.name = "upsertSavedAddress",
     .call =
         [] {
           // Also filled by position. The record travels as one object inside the params array,
           // and the closing colon of "eth:opt:" is kept.
           return upsertSavedAddress({"Bob", "0xb0b", true, "eth:opt:", "bob.eth", false});
         },
     .method = "zuvoext_upsertSavedAddress",
     .params =
         R"([{"name":"Bob","address":"0xb0b","favourite":true,"chainShortNames":"eth:opt:","ens":"bob.eth","isTest":false}])"},
    {.name = "deleteSavedAddress",
     .call = [] { return deleteSavedAddress("0xb0b", "", true); },
     .method = "zuvoext_deleteSavedAddress",
     .params = R"(["0xb0b","",true])"},
    {.name = "getSavedAddresses",
     .call = [] { return getSavedAddresses(); },
     .method = "wallet_getSavedAddresses",
     .params = "[]"},
    {.name = "getTokens",
     .call = [] { return getTokens(1); },
     .method = "wallet_getTokens",
     .params = "[1]"},
    {.name = "getTokensBalancesForChainIDsWithEmptyLists",
     .call = [] { return getTokensBalancesForChainIDs({}, {}, {}); },
     .method = "wallet_getTokensBalancesForChainIDs",
     .params = "[[],[],[]]"},
    {.name = "getTokensBalancesForChainIDs",
     .call =
         [] {
           // Each list becomes its own nested array in argument order, even with a single element.
           // The row before shows that empty lists are sent as [] and not left out, which would
           // shift the later parameters.
           return getTokensBalancesForChainIDs({1, 10}, {"0xa1"},
                                               {"0x0000000000000000000000000000000000000000"});
         },
     .method = "wallet_getTokensBalancesForChainIDs",
     .params = R"([[1,10],["0xa1"],["0x0000000000000000000000000000000000000000"]])"},
    {.name = "getPendingTransactionsByChainIDs",
     .call = [] { return getPendingTransactionsByChainIDs({1}); },
     .method = "wallet_getPendingTransactionsByChainIDs",
     .params = "[[1]]"},
    {.name = "getPendingTransactionsForIdentities",
     .call =
         [] {
           // The elements here are plain values, each sent as an object with the keys chainId,
           // hash and address in that order.
           return getPendingTransactionsForIdentities(
               std::vector<TransactionIdentity>{{1, "0xab", "0xcd"}});
         },
     .method = "wallet_getPendingTransactionsForIdentities",
     .params = R"([[{"chainId":1,"hash":"0xab","address":"0xcd"}]])"},
    {.name = "getTransfersForIdentitiesByReferenceWithAbsentOne",
     .call =
         [] {
           // The elements here are shared pointers. A null one is sent as JSON null and keeps its
           // place, so two elements go in and two come out, and positions in the request still
           // match those in the list.
           return getTransfersForIdentities(std::vector<std::shared_ptr<TransactionIdentity>>{
               std::make_shared<TransactionIdentity>(TransactionIdentity{10, "0x1", "0x2"}),
               nullptr});
         },
     .method = "wallet_getTransfersForIdentities",
     .params = R"([[{"chainId":10,"hash":"0x1","address":"0x2"},null]])"},
    {.name = "getWalletToken",
     .call =
         [] {
           // The outer brackets hold the arguments and the inner ones the list, so one list
           // argument gives [["0xa1","0xa2"]] and not a flat array of two parameters.
           return getWalletToken({"0xa1", "0xa2"});
         },
     .method = "wallet_getWalletToken",
     .params = R"([["0xa1","0xa2"]])"},
    {.name = "startWallet",
     .call = [] { return startWallet(); },
     .method = "wallet_startWallet",
     .params = "[]"},
    {.name = "updateVisibleTokens",
     .call =
         [] {
           // The symbols are again one nested list, sent in the order given.
           return updateVisibleTokens({"ETH", "VLK"});
         },
     .method = "wallet_updateVisibleTokens",
     .params = R"([["ETH","VLK"]])"},
    {.name = "getTransactionEstimatedTime",
     .call = [] { return getTransactionEstimatedTime(1, 31.5); },
     .method = "wallet_getTransactionEstimatedTime",
     .params = "[1,31.5]"},
    {.name = "getTransactionEstimatedTimeNaNIsText",
     .call =
         [] { return getTransactionEstimatedTime(1, std::numeric_limits<double>::quiet_NaN()); },
     .method = "wallet_getTransactionEstimatedTime",
     .params = R"([1,"nan"])"},
    {.name = "getTransactionEstimatedTimeInfinityIsText",
     .call =
         [] { return getTransactionEstimatedTime(1, -std::numeric_limits<double>::infinity()); },
     .method = "wallet_getTransactionEstimatedTime",
     .params = R"([1,"-inf"])"},
    {.name = "fetchPrices",
     .call =
         [] {
           // The two lists stay separate parameters: the symbol first, then the currencies.
           return fetchPrices({"ETH"}, {"usd", "eur"});
         },
     .method = "wallet_fetchPrices",
     .params = R"([["ETH"],["usd","eur"]])"},
    {.name = "getHourlyMarketValues",
     .call = [] { return getHourlyMarketValues("ETH", "usd", 24, 1); },
     .method = "wallet_getHourlyMarketValues",
     .params = R"(["ETH","usd",24,1])"},
    {.name = "getDailyMarketValues",
     .call = [] { return getDailyMarketValues("ETH", "usd", 365, true, 7); },
     .method = "wallet_getDailyMarketValues",
     .params = R"(["ETH","usd",365,true,7])"},
    {.name = "getName",
     .call = [] { return getName(1, "0xa1"); },
     .method = "ens_getName",
     .params = R"([1,"0xa1"])"},
    {.name = "getBalanceHistory",
     .call =
         [] {
           // Only the chain ids form a nested array; the other arguments follow as plain values,
           // with 3 as a number.
           return getBalanceHistory({1, 10}, "0xa1", "ETH", "usd", 3);
         },
     .method = "wallet_getBalanceHistory",
     .params = R"([[1,10],"0xa1","ETH","usd",3])"},
    {.name = "getCachedCurrencyFormats",
     .call = [] { return getCachedCurrencyFormats(); },
     .method = "wallet_getCachedCurrencyFormats",
     .params = "[]"},
    {.name = "fetchAllCurrencyFormats",
     .call = [] { return fetchAllCurrencyFormats(); },
     .method = "wallet_fetchAllCurrencyFormats",
     .params = "[]"},

    {.name = "getOpenseaAssetsByOwnerWithCursorFirstPage",
     .call = [] { return getOpenseaAssetsByOwnerWithCursor(1, "0xa1", "", 50); },
     .method = "wallet_getOpenseaAssetsByOwnerWithCursor",
     .params = R"([1,"0xa1","",50])"},
    {.name = "getOpenseaAssetsByOwnerAndContractAddressWithCursor",
     .call =
         [] {
           // The contract list sits between the owner and the cursor. The cursor text is passed on
           // unchanged; for a first page, as in the row before, it is sent as an empty string so
           // that the limit stays in the last place.
           return getOpenseaAssetsByOwnerAndContractAddressWithCursor(1, "0xa1", {"0xc1"}, "next",
                                                                      20);
         },
     .method = "wallet_getOpenseaAssetsByOwnerAndContractAddressWithCursor",
     .params = R"([1,"0xa1",["0xc1"],"next",20])"},
    {.name = "getOpenseaAssetsByNFTUniqueID",
     .call =
         [] {
           // The token ID is 2^256 - 1, the largest unsigned 256-bit value. It is held and sent as
           // text because neither a 64-bit integer nor a double can carry it exactly. The inner
           // braces make one contract and token pair, the outer ones the list of pairs.
           return getOpenseaAssetsByNFTUniqueID(
               1,
               {{"0xc1",
                 "115792089237316195423570985008687907853269984665640564039457584007913129639935"}},
               1);
         },
     .method = "wallet_getOpenseaAssetsByNFTUniqueID",
     .params =
         R"([1,[{"contractAddress":"0xc1","tokenID":"115792089237316195423570985008687907853269984665640564039457584007913129639935"}],1])"},
    {.name = "getCollectibleOwnersByContractAddress",
     .call = [] { return getCollectibleOwnersByContractAddress(10, "0xc1"); },
     .method = "wallet_getCollectibleOwnersByContractAddress",
     .params = R"([10,"0xc1"])"},
};

// Adds nothing to the shared fixture. Its own name ties the two TEST_P bodies below to this table,
// so other suites can derive from the same base with their own rows.
class WalletCallsTest : public test::CallTableTest {};

// Both bodies run for each row, so a new entry in kCases covers the request and the failure path
// without further test code.
TEST_P(WalletCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(WalletCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

// Binds the table to the fixture; without it the bodies above would run for no rows.
INSTANTIATE_TEST_SUITE_P(Wallet, WalletCallsTest, ::testing::ValuesIn(kCases), test::caseName);

}  // namespace
}  // namespace velkor::backend::wallet
