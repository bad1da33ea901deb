// What the wallet calls send, how their failures come back, and the value
// operations of a transfer's identity.
#include <cmath>
#include <limits>
#include <unordered_set>

#include "backend/wallet/collectibles.h"
#include "backend/wallet/transaction_identity_ops.h"
#include "backend/wallet/wallet.h"
#include "calls_table.h"

namespace velkor::backend::wallet {
namespace {

using codecs::TransactionIdentity;
using test::CallCase;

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

const CallCase kCases[] = {
    {"getEthereumChains", [] { return getEthereumChains(false); }, "wallet_getEthereumChains",
     "[false]"},
    {"addEthereumChainWritesCapitalisedUrlKeys", [] { return addEthereumChain(optimism()); },
     "wallet_addEthereumChain",
     R"([{"chainId":10,"nativeCurrencyDecimals":18,"layer":2,"chainName":"Optimism","rpcURL":"https://rpc",)"
     R"("fallbackURL":"https://fallback","blockExplorerURL":"https://explorer","iconURL":"https://icon",)"
     R"("nativeCurrencyName":"Ether","nativeCurrencySymbol":"ETH","isTest":false,"enabled":true,)"
     R"("chainColor":"#f00","shortName":"opt"}])"},
    {"upsertSavedAddress",
     [] {
       return upsertSavedAddress({"Bob", "0xb0b", true, "eth:opt:", "bob.eth", false});
     },
     "zuvoext_upsertSavedAddress",
     R"([{"name":"Bob","address":"0xb0b","favourite":true,"chainShortNames":"eth:opt:","ens":"bob.eth","isTest":false}])"},
    {"deleteSavedAddress", [] { return deleteSavedAddress("0xb0b", "", true); },
     "zuvoext_deleteSavedAddress", R"(["0xb0b","",true])"},
    {"getSavedAddresses", [] { return getSavedAddresses(); }, "wallet_getSavedAddresses", "[]"},
    {"getTokens", [] { return getTokens(1); }, "wallet_getTokens", "[1]"},
    {"getTokensBalancesForChainIDsWithEmptyLists",
     [] { return getTokensBalancesForChainIDs({}, {}, {}); }, "wallet_getTokensBalancesForChainIDs",
     "[[],[],[]]"},
    {"getTokensBalancesForChainIDs",
     [] {
       return getTokensBalancesForChainIDs({1, 10}, {"0xa1"},
                                           {"0x0000000000000000000000000000000000000000"});
     },
     "wallet_getTokensBalancesForChainIDs",
     R"([[1,10],["0xa1"],["0x0000000000000000000000000000000000000000"]])"},
    {"getPendingTransactionsByChainIDs", [] { return getPendingTransactionsByChainIDs({1}); },
     "wallet_getPendingTransactionsByChainIDs", "[[1]]"},
    {"getPendingTransactionsForIdentities",
     [] {
       return getPendingTransactionsForIdentities(
           std::vector<TransactionIdentity>{{1, "0xab", "0xcd"}});
     },
     "wallet_getPendingTransactionsForIdentities",
     R"([[{"chainId":1,"hash":"0xab","address":"0xcd"}]])"},
    {"getTransfersForIdentitiesByReferenceWithAbsentOne",
     [] {
       return getTransfersForIdentities(std::vector<std::shared_ptr<TransactionIdentity>>{
           std::make_shared<TransactionIdentity>(TransactionIdentity{10, "0x1", "0x2"}), nullptr});
     },
     "wallet_getTransfersForIdentities", R"([[{"chainId":10,"hash":"0x1","address":"0x2"},null]])"},
    {"getWalletToken",
     [] {
       return getWalletToken({"0xa1", "0xa2"});
     },
     "wallet_getWalletToken", R"([["0xa1","0xa2"]])"},
    {"startWallet", [] { return startWallet(); }, "wallet_startWallet", "[]"},
    {"updateVisibleTokens",
     [] {
       return updateVisibleTokens({"ETH", "VLK"});
     },
     "wallet_updateVisibleTokens", R"([["ETH","VLK"]])"},
    {"getTransactionEstimatedTime", [] { return getTransactionEstimatedTime(1, 31.5); },
     "wallet_getTransactionEstimatedTime", "[1,31.5]"},
    {"getTransactionEstimatedTimeNaNIsText",
     [] { return getTransactionEstimatedTime(1, std::numeric_limits<double>::quiet_NaN()); },
     "wallet_getTransactionEstimatedTime", R"([1,"nan"])"},
    {"getTransactionEstimatedTimeInfinityIsText",
     [] { return getTransactionEstimatedTime(1, -std::numeric_limits<double>::infinity()); },
     "wallet_getTransactionEstimatedTime", R"([1,"-inf"])"},
    {"fetchPrices",
     [] {
       return fetchPrices({"ETH"}, {"usd", "eur"});
     },
     "wallet_fetchPrices", R"([["ETH"],["usd","eur"]])"},
    {"getHourlyMarketValues", [] { return getHourlyMarketValues("ETH", "usd", 24, 1); },
     "wallet_getHourlyMarketValues", R"(["ETH","usd",24,1])"},
    {"getDailyMarketValues", [] { return getDailyMarketValues("ETH", "usd", 365, true, 7); },
     "wallet_getDailyMarketValues", R"(["ETH","usd",365,true,7])"},
    {"getName", [] { return getName(1, "0xa1"); }, "ens_getName", R"([1,"0xa1"])"},
    {"getBalanceHistory",
     [] {
       return getBalanceHistory({1, 10}, "0xa1", "ETH", "usd", 3);
     },
     "wallet_getBalanceHistory", R"([[1,10],"0xa1","ETH","usd",3])"},
    {"getCachedCurrencyFormats", [] { return getCachedCurrencyFormats(); },
     "wallet_getCachedCurrencyFormats", "[]"},
    {"fetchAllCurrencyFormats", [] { return fetchAllCurrencyFormats(); },
     "wallet_fetchAllCurrencyFormats", "[]"},

    {"getOpenseaAssetsByOwnerWithCursorFirstPage",
     [] { return getOpenseaAssetsByOwnerWithCursor(1, "0xa1", "", 50); },
     "wallet_getOpenseaAssetsByOwnerWithCursor", R"([1,"0xa1","",50])"},
    {"getOpenseaAssetsByOwnerAndContractAddressWithCursor",
     [] {
       return getOpenseaAssetsByOwnerAndContractAddressWithCursor(1, "0xa1", {"0xc1"}, "next", 20);
     },
     "wallet_getOpenseaAssetsByOwnerAndContractAddressWithCursor",
     R"([1,"0xa1",["0xc1"],"next",20])"},
    {"getOpenseaAssetsByNFTUniqueID",
     [] {
       return getOpenseaAssetsByNFTUniqueID(
           1,
           {{"0xc1",
             "115792089237316195423570985008687907853269984665640564039457584007913129639935"}},
           1);
     },
     "wallet_getOpenseaAssetsByNFTUniqueID",
     R"([1,[{"contractAddress":"0xc1","tokenID":"115792089237316195423570985008687907853269984665640564039457584007913129639935"}],1])"},
    {"getCollectibleOwnersByContractAddress",
     [] { return getCollectibleOwnersByContractAddress(10, "0xc1"); },
     "wallet_getCollectibleOwnersByContractAddress", R"([10,"0xc1"])"},
};

class WalletCallsTest : public test::CallTableTest {};

TEST_P(WalletCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(WalletCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Wallet, WalletCallsTest, ::testing::ValuesIn(kCases), test::caseName);

TEST(TransactionIdentityOps, TextFormIsFiveLinesWithoutBlanksAfterColons) {
  EXPECT_EQ(toText({1, "0xab", "0xcd"}),
            "TransactionIdentity(\n    chainId:1,\n    hash:0xab,\n    address:0xcd,\n  )");
}

TEST(TransactionIdentityOps, IdentitiesDifferingOnlyInAddressAreDifferentKeys) {
  std::unordered_set<TransactionIdentity, TransactionIdentityHash> keys;
  keys.insert({1, "0xab", "0xcd"});
  keys.insert({1, "0xab", "0xce"});
  keys.insert({1, "0xab", "0xcd"});
  EXPECT_EQ(keys.size(), 2u);
  EXPECT_EQ(TransactionIdentityHash{}({5, "h", "a"}), TransactionIdentityHash{}({5, "h", "a"}));
}

}  // namespace
}  // namespace velkor::backend::wallet
