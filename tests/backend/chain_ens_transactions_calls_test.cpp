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

const Json kTx =
    Json::parse(R"({"from":"0xa1","to":"0xe1","gas":"0x5208","value":"0x0","data":"0x"})");
const std::string kTxText =
    R"({"from":"0xa1","to":"0xe1","gas":"0x5208","value":"0x0","data":"0x"})";
const std::string kHashed = hashPassword("pass word");

codecs::UInt256 maxUInt256() { return ~codecs::UInt256(0); }

const CallCase kCases[] = {
    {"getBlockByNumberCarriesChainIdInEnvelopeOnly",
     [] { return chain::getBlockByNumber(10, "latest"); }, "eth_getBlockByNumber",
     R"(["latest",false])", 10},
    {"getBlockByNumberWithTransactions", [] { return chain::getBlockByNumber(1, "0x10", true); },
     "eth_getBlockByNumber", R"(["0x10",true])", 1},
    {"suggestedFees", [] { return chain::suggestedFees(1); }, "wallet_getSuggestedFees", "[1]"},
    {"suggestedRoutesInBackendOrder",
     [] {
       return chain::suggestedRoutes("0xa1", codecs::UInt256(1100000000000000000ULL), "ETH", {1},
                                     {}, {10, 18446744073709551615ULL}, 0,
                                     {{"10", "0x5"}, {"1", "0x0"}});
     },
     "wallet_getSuggestedRoutes",
     R"([0,"0xa1","0xf43fc2c04ee0000","ETH",[1],[],[10,18446744073709551615],1,{"10":"0x5","1":"0x0"}])"},
    {"suggestedRoutesWithNothingPreferredOrLocked",
     [] { return chain::suggestedRoutes("0xa1", maxUInt256(), "VLK", {}, {}, {}, 2, {}); },
     "wallet_getSuggestedRoutes",
     R"([2,"0xa1","0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff","VLK",[],[],[],1,{}])"},
    {"getAccounts", [] { return chain::getAccounts(); }, "eth_accounts", "[]"},

    {"getEnsUsernames", [] { return ens::getEnsUsernames(); }, "ens_getEnsUsernames", "[]"},
    {"add", [] { return ens::add(1, "ann.velkor.eth"); }, "ens_add", R"([1,"ann.velkor.eth"])"},
    {"remove", [] { return ens::remove(1, "ann.velkor.eth"); }, "ens_remove",
     R"([1,"ann.velkor.eth"])"},
    {"getRegistrarAddress", [] { return ens::getRegistrarAddress(1); }, "ens_getRegistrarAddress",
     "[1]"},
    {"resolver", [] { return ens::resolver(1, "ann.eth"); }, "ens_resolver", R"([1,"ann.eth"])"},
    {"ownerOf", [] { return ens::ownerOf(1, "ann.eth"); }, "ens_ownerOf", R"([1,"ann.eth"])"},
    {"publicKeyOf", [] { return ens::publicKeyOf(1, "ann.eth"); }, "ens_publicKeyOf",
     R"([1,"ann.eth"])"},
    {"addressOf", [] { return ens::addressOf(1, "ann.eth"); }, "ens_addressOf", R"([1,"ann.eth"])"},
    {"expireAt", [] { return ens::expireAt(1, "ann.eth"); }, "ens_expireAt", R"([1,"ann.eth"])"},
    {"resourceURL", [] { return ens::resourceURL(1, "ann.eth"); }, "ens_resourceURL",
     R"([1,"ann.eth"])"},
    {"registerEstimate", [] { return ens::registerEstimate(1, kTx, "ann", "0x04k"); },
     "ens_registerEstimate", R"([1,)" + kTxText + R"(,"ann","0x04k"])"},
    {"registerSendsOnlyTheHash",
     [] { return ens::registerEns(1, kTx, "pass word", "ann", "0x04k"); }, "ens_register",
     R"([1,)" + kTxText + R"(,")" + kHashed + R"(","ann","0x04k"])"},
    {"releaseEstimate", [] { return ens::releaseEstimate(1, kTx, "ann"); }, "ens_releaseEstimate",
     R"([1,)" + kTxText + R"(,"ann"])"},
    {"releaseSendsOnlyTheHash", [] { return ens::release(1, kTx, "pass word", "ann"); },
     "ens_release", R"([1,)" + kTxText + R"(,")" + kHashed + R"(","ann"])"},
    {"setPubKeyEstimate", [] { return ens::setPubKeyEstimate(1, kTx, "ann", "0x04k"); },
     "ens_setPubKeyEstimate", R"([1,)" + kTxText + R"(,"ann","0x04k"])"},
    {"setPubKeySendsOnlyTheHash",
     [] { return ens::setPubKey(1, kTx, "pass word", "ann", "0x04k"); }, "ens_setPubKey",
     R"([1,)" + kTxText + R"(,")" + kHashed + R"(","ann","0x04k"])"},

    {"getTransactionReceiptCarriesChainIdInEnvelopeOnly",
     [] { return transactions::getTransactionReceipt(10, "0xh"); }, "eth_getTransactionReceipt",
     R"(["0xh"])", 10},
    {"deletePendingTransaction", [] { return transactions::deletePendingTransaction(1, "0xh"); },
     "wallet_deletePendingTransactionByChainID", R"([1,"0xh"])"},
    {"checkRecentHistory",
     [] {
       transactions::checkRecentHistory({1, 10}, {"0xa1"});
       return RpcResponse{};
     },
     "wallet_checkRecentHistoryForChainIDs",
     R"([[1,10],["0xa1"]])",
     {},
     false},
    {"trackPendingTransactionFixedMembersNeverNull",
     [] {
       return transactions::trackPendingTransaction("0xh", "0xa1", "0xe1", "RegisterENS", "ann", 5);
     },
     "wallet_storePendingTransaction",
     R"([{"hash":"0xh","from":"0xa1","to":"0xe1","type":"RegisterENS","additionalData":"ann","data":"",)"
     R"("value":0,"timestamp":0,"gasPrice":0,"gasLimit":0,"network_id":5}])"},
    {"watchTransaction", [] { return transactions::watchTransaction(1, "0xh"); },
     "wallet_watchTransactionByChainID", R"([1,"0xh"])"},
    {"getTransfersByAddressFirstPageSendsNullBlock",
     [] {
       return transactions::getTransfersByAddress(1, "0xa1", codecs::UInt256(255), "0x14", false);
     },
     "wallet_getTransfersByAddressAndChainID", R"([1,"0xa1",null,"0x14",false])"},
    {"getTransfersByAddressMoreSendsHexBlock",
     [] {
       return transactions::getTransfersByAddress(1, "0xa1", codecs::UInt256(255), "0x14", true);
     },
     "wallet_getTransfersByAddressAndChainID", R"([1,"0xa1","0xff","0x14",true])"},
    {"getTransfersByAddressBlockZero",
     [] {
       return transactions::getTransfersByAddress(1, "0xa1", codecs::UInt256(0), "0x14", true);
     },
     "wallet_getTransfersByAddressAndChainID", R"([1,"0xa1","0x0","0x14",true])"},
    {"fetchCryptoServices", [] { return transactions::fetchCryptoServices(); },
     "wallet_getCryptoOnRamps", "[]"},
    {"createMultiTransactionSendsOnlyTheHash",
     [] {
       const codecs::MultiTransactionEntry entry{
           "0xa1",
           "0xe1",
           "ETH",
           "ETH",
           "0xde0b6b3a7640000",
           codecs::MultiTransactionType::MultiTransactionSend};
       codecs::TransactionBridgeDto bridge;
       bridge.bridgeName = "Transfer";
       bridge.chainID = 1;
       bridge.simpleTx = Json::parse(R"({"from":"0xa1"})");
       return transactions::createMultiTransaction(entry, {bridge}, "pass word");
     },
     "wallet_createMultiTransaction",
     R"([{"fromAddress":"0xa1","toAddress":"0xe1","fromAsset":"ETH","toAsset":"ETH",)"
     R"("fromAmount":"0xde0b6b3a7640000","multiTxType":"MultiTransactionSend"},)"
     R"([{"bridgeName":"Transfer","chainID":1,"simpleTx":{"from":"0xa1"},"hopTx":null,"cbridgeTx":null}],")" +
         kHashed + R"("])"},
    {"getMultiTransactions",
     [] {
       return transactions::getMultiTransactions({3, 4});
     },
     "wallet_getMultiTransactions", "[[3,4]]"},
};

class ChainEnsTransactionCallsTest : public test::CallTableTest {};

TEST_P(ChainEnsTransactionCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(ChainEnsTransactionCallsTest, ErrorReplyRaisesRpcException) {
  expectErrorReplyRaises(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ChainEnsTransactions, ChainEnsTransactionCallsTest,
                         ::testing::ValuesIn(kCases), test::caseName);

}  // namespace
}  // namespace velkor::backend
