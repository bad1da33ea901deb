// What the chain, ENS and transaction calls send (the two raw chain queries
// with the chain id in the envelope, passwords only hashed), and how their
// failures come back.
#include "backend/call_forms.h"
#include "backend/chain/chain.h"
#include "backend/ens/ens.h"
#include "backend/transactions/transactions.h"
#include "calls_table.h"

namespace velkor::backend {
namespace {

using test::CallCase;

// The transaction handed to the wrappers that take one. Its keys are not in alphabetical order, so
// the rows that use it also show that the wrapper sends them in the order given here.
const Json kTx =
    Json::parse(R"({"from":"0xa1","to":"0xe1","gas":"0x5208","value":"0x0","data":"0x"})");
// The same transaction as text, spliced into the expected params. It must stay key for key equal
// to kTx, because the request is compared as text and not as parsed JSON.
const std::string kTxText =
    R"({"from":"0xa1","to":"0xe1","gas":"0x5208","value":"0x0","data":"0x"})";
// The only form in which "pass word" may appear in a request. It and kTxText have to stay above
// kCases: objects in one file are initialised from top to bottom, and the rows build their params
// strings from both.
const std::string kHashed = hashPassword("pass word");

// Inverting zero sets all 256 bits, which the request shows as "0x" and 64 times "f". It is the
// largest amount the type can hold, so a conversion through a narrower integer would show up.
codecs::UInt256 maxUInt256() { return ~codecs::UInt256(0); }

// Every row runs through both tests below. The name becomes part of the test's name, so it must be
// unique in this table and hold only letters, digits and underscores. A chainId is set just for
// the two raw chain queries; elsewhere the chain id, where there is one, stands inside params, and
// an extra envelope key would fail the text comparison.
const CallCase kCases[] = {
    {.name = "getBlockByNumberCarriesChainIdInEnvelopeOnly",
     .call = [] { return chain::getBlockByNumber(10, "latest"); },
     .method = "eth_getBlockByNumber",
     .params = R"(["latest",false])",
     .chainId = 10},
    {.name = "getBlockByNumberWithTransactions",
     .call = [] { return chain::getBlockByNumber(1, "0x10", true); },
     .method = "eth_getBlockByNumber",
     .params = R"(["0x10",true])",
     .chainId = 1},
    {.name = "suggestedFees",
     .call = [] { return chain::suggestedFees(1); },
     .method = "wallet_getSuggestedFees",
     .params = "[1]"},
    {.name = "suggestedRoutesInBackendOrder",
     .call =
         [] {
           // The seventh argument, 0, moves to the front of params, and the 1 after the three
           // chain lists is added by the wrapper. The amount 1100000000000000000 goes out as hex
           // text, 0xf43fc2c04ee0000. The chain id 18446744073709551615 is 2^64-1: it would turn
           // into -1 as a signed number and lose digits as a double. The last argument keeps its
           // order, "10" before "1", where a container sorted by key would swap them.
           return chain::suggestedRoutes("0xa1", codecs::UInt256(1100000000000000000ULL), "ETH",
                                         {1}, {}, {10, 18446744073709551615ULL}, 0,
                                         {{"10", "0x5"}, {"1", "0x0"}});
         },
     .method = "wallet_getSuggestedRoutes",
     .params =
         R"([0,"0xa1","0xf43fc2c04ee0000","ETH",[1],[],[10,18446744073709551615],1,{"10":"0x5","1":"0x0"}])"},
    {.name = "suggestedRoutesWithNothingPreferredOrLocked",
     .call = [] { return chain::suggestedRoutes("0xa1", maxUInt256(), "VLK", {}, {}, {}, 2, {}); },
     .method = "wallet_getSuggestedRoutes",
     .params =
         R"([2,"0xa1","0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff","VLK",[],[],[],1,{}])"},
    {.name = "getAccounts",
     .call = [] { return chain::getAccounts(); },
     .method = "eth_accounts",
     .params = "[]"},

    {.name = "getEnsUsernames",
     .call = [] { return ens::getEnsUsernames(); },
     .method = "ens_getEnsUsernames",
     .params = "[]"},
    {.name = "add",
     .call = [] { return ens::add(1, "ann.velkor.eth"); },
     .method = "ens_add",
     .params = R"([1,"ann.velkor.eth"])"},
    {.name = "remove",
     .call = [] { return ens::remove(1, "ann.velkor.eth"); },
     .method = "ens_remove",
     .params = R"([1,"ann.velkor.eth"])"},
    {.name = "getRegistrarAddress",
     .call = [] { return ens::getRegistrarAddress(1); },
     .method = "ens_getRegistrarAddress",
     .params = "[1]"},
    {.name = "resolver",
     .call = [] { return ens::resolver(1, "ann.eth"); },
     .method = "ens_resolver",
     .params = R"([1,"ann.eth"])"},
    {.name = "ownerOf",
     .call = [] { return ens::ownerOf(1, "ann.eth"); },
     .method = "ens_ownerOf",
     .params = R"([1,"ann.eth"])"},
    {.name = "publicKeyOf",
     .call = [] { return ens::publicKeyOf(1, "ann.eth"); },
     .method = "ens_publicKeyOf",
     .params = R"([1,"ann.eth"])"},
    {.name = "addressOf",
     .call = [] { return ens::addressOf(1, "ann.eth"); },
     .method = "ens_addressOf",
     .params = R"([1,"ann.eth"])"},
    {.name = "expireAt",
     .call = [] { return ens::expireAt(1, "ann.eth"); },
     .method = "ens_expireAt",
     .params = R"([1,"ann.eth"])"},
    {.name = "resourceURL",
     .call = [] { return ens::resourceURL(1, "ann.eth"); },
     .method = "ens_resourceURL",
     .params = R"([1,"ann.eth"])"},
    {.name = "registerEstimate",
     .call = [] { return ens::registerEstimate(1, kTx, "ann", "0x04k"); },
     .method = "ens_registerEstimate",
     .params = R"([1,)" + kTxText + R"(,"ann","0x04k"])"},
    {.name = "registerSendsOnlyTheHash",
     .call = [] { return ens::registerEns(1, kTx, "pass word", "ann", "0x04k"); },
     .method = "ens_register",
     .params = R"([1,)" + kTxText + R"(,")" + kHashed + R"(","ann","0x04k"])"},
    {.name = "releaseEstimate",
     .call = [] { return ens::releaseEstimate(1, kTx, "ann"); },
     .method = "ens_releaseEstimate",
     .params = R"([1,)" + kTxText + R"(,"ann"])"},
    {.name = "releaseSendsOnlyTheHash",
     .call = [] { return ens::release(1, kTx, "pass word", "ann"); },
     .method = "ens_release",
     .params = R"([1,)" + kTxText + R"(,")" + kHashed + R"(","ann"])"},
    {.name = "setPubKeyEstimate",
     .call = [] { return ens::setPubKeyEstimate(1, kTx, "ann", "0x04k"); },
     .method = "ens_setPubKeyEstimate",
     .params = R"([1,)" + kTxText + R"(,"ann","0x04k"])"},
    {.name = "setPubKeySendsOnlyTheHash",
     .call = [] { return ens::setPubKey(1, kTx, "pass word", "ann", "0x04k"); },
     .method = "ens_setPubKey",
     .params = R"([1,)" + kTxText + R"(,")" + kHashed + R"(","ann","0x04k"])"},

    {.name = "getTransactionReceiptCarriesChainIdInEnvelopeOnly",
     .call = [] { return transactions::getTransactionReceipt(10, "0xh"); },
     .method = "eth_getTransactionReceipt",
     .params = R"(["0xh"])",
     .chainId = 10},
    {.name = "deletePendingTransaction",
     .call = [] { return transactions::deletePendingTransaction(1, "0xh"); },
     .method = "wallet_deletePendingTransactionByChainID",
     .params = R"([1,"0xh"])"},
    {.name = "checkRecentHistory",
     .call =
         [] {
           // This call hands back no reply, so the lambda returns an empty one to fit the table
           // and returnsReply turns off the checks on it. A refusal must still leave the call as
           // an exception; if it were swallowed, the empty reply would be returned and the error
           // test would fail.
           transactions::checkRecentHistory({1, 10}, {"0xa1"});
           return RpcResponse{};
         },
     .method = "wallet_checkRecentHistoryForChainIDs",
     .params = R"([[1,10],["0xa1"]])",
     .returnsReply = false},
    {.name = "trackPendingTransactionFixedMembersNeverNull",
     .call =
         [] {
           // Five texts and the chain id go in, but the object sent has more members. Those the
           // caller cannot supply go out as an empty text or 0 and never as null, and the 5 lands
           // in network_id.
           return transactions::trackPendingTransaction("0xh", "0xa1", "0xe1", "RegisterENS", "ann",
                                                        5);
         },
     .method = "wallet_storePendingTransaction",
     .params =
         R"([{"hash":"0xh","from":"0xa1","to":"0xe1","type":"RegisterENS","additionalData":"ann","data":"",)"
         R"("value":0,"timestamp":0,"gasPrice":0,"gasLimit":0,"network_id":5}])"},
    {.name = "watchTransaction",
     .call = [] { return transactions::watchTransaction(1, "0xh"); },
     .method = "wallet_watchTransactionByChainID",
     .params = R"([1,"0xh"])"},
    {.name = "getTransfersByAddressFirstPageSendsNullBlock",
     .call =
         [] {
           // With the last argument false the block is sent as null, even though 255 is passed in.
           // The flag decides this, not the block number.
           return transactions::getTransfersByAddress(1, "0xa1", codecs::UInt256(255), "0x14",
                                                      false);
         },
     .method = "wallet_getTransfersByAddressAndChainID",
     .params = R"([1,"0xa1",null,"0x14",false])"},
    {.name = "getTransfersByAddressMoreSendsHexBlock",
     .call =
         [] {
           // The same call with the flag true: now the block counts and 255 goes out as "0xff".
           return transactions::getTransfersByAddress(1, "0xa1", codecs::UInt256(255), "0x14",
                                                      true);
         },
     .method = "wallet_getTransfersByAddressAndChainID",
     .params = R"([1,"0xa1","0xff","0x14",true])"},
    {.name = "getTransfersByAddressBlockZero",
     .call =
         [] {
           // Block zero with the flag true must be "0x0". A wrapper that took zero to mean "no
           // block" would send null here and ask for the first page again.
           return transactions::getTransfersByAddress(1, "0xa1", codecs::UInt256(0), "0x14", true);
         },
     .method = "wallet_getTransfersByAddressAndChainID",
     .params = R"([1,"0xa1","0x0","0x14",true])"},
    {.name = "fetchCryptoServices",
     .call = [] { return transactions::fetchCryptoServices(); },
     .method = "wallet_getCryptoOnRamps",
     .params = "[]"},
    {.name = "createMultiTransactionSendsOnlyTheHash",
     .call =
         [] {
           // The members are filled by position, so their order here must follow the struct. The
           // type is an enum in C++ but travels as its name, "MultiTransactionSend", not as a
           // number.
           const codecs::MultiTransactionEntry entry{
               "0xa1",
               "0xe1",
               "ETH",
               "ETH",
               "0xde0b6b3a7640000",
               codecs::MultiTransactionType::MultiTransactionSend};
           // Only three members are set. The other two, hopTx and cbridgeTx, must still appear in
           // the request, as null.
           codecs::TransactionBridgeDto bridge;
           bridge.bridgeName = "Transfer";
           bridge.chainID = 1;
           bridge.simpleTx = Json::parse(R"({"from":"0xa1"})");
           // The bridges go out as a list even when there is one, and the password follows as the
           // last parameter in its hashed form.
           return transactions::createMultiTransaction(entry, {bridge}, "pass word");
         },
     .method = "wallet_createMultiTransaction",
     .params =
         R"([{"fromAddress":"0xa1","toAddress":"0xe1","fromAsset":"ETH","toAsset":"ETH",)"
         R"("fromAmount":"0xde0b6b3a7640000","multiTxType":"MultiTransactionSend"},)"
         R"([{"bridgeName":"Transfer","chainID":1,"simpleTx":{"from":"0xa1"},"hopTx":null,"cbridgeTx":null}],")" +
         kHashed + R"("])"},
    {.name = "getMultiTransactions",
     .call =
         [] {
           // The ids form one parameter that is itself a list, so params is [[3,4]]. Sending [3,4]
           // would pass two separate numbers.
           return transactions::getMultiTransactions({3, 4});
         },
     .method = "wallet_getMultiTransactions",
     .params = "[[3,4]]"},
};

// Adds nothing to its base. It gives this table a suite name of its own, which the tests and the
// instantiation below must both use.
class ChainEnsTransactionCallsTest : public test::CallTableTest {};

// Checks the success path: the row's method gets a prepared reply, and the one request sent must
// match the expected text character by character.
TEST_P(ChainEnsTransactionCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
// Checks the failure path with the same rows. One call is expected afterwards, so a wrapper that
// tried again after a refusal would fail here.
TEST_P(ChainEnsTransactionCallsTest, ErrorReplyRaisesRpcException) {
  expectErrorReplyRaises(GetParam());
}

// Without this the two tests above would have no rows to run on. caseName puts the row's name into
// the test name, so a failure reads for example
// ChainEnsTransactions/ChainEnsTransactionCallsTest.SendsItsRequest/getAccounts.
INSTANTIATE_TEST_SUITE_P(ChainEnsTransactions, ChainEnsTransactionCallsTest,
                         ::testing::ValuesIn(kCases), test::caseName);

}  // namespace
}  // namespace velkor::backend
