#include "backend/rpc_core.h"

#include <gtest/gtest.h>

#include "backend/database_block.h"
#include "backend/library_call.h"
#include "backend/rpc_call.h"
#include "codecs/serialization_error.h"
#include "log_capture.h"
#include "stand_in.h"

namespace velkor::backend {
namespace {

using logging::LogLevel;

class RpcCoreTest : public test::StandInTest {
 protected:
  void TearDown() override { setDatabaseBlockedForMigration(false); }
};

TEST_F(RpcCoreTest, EnvelopeIsCompactWithExactlyThreeKeys) {
  VelkorTestSetNextResult("wallet_getEthereumChains", "[]");
  const RpcResponse response = callPrivateRPC("wallet_getEthereumChains");
  // Called without params, the envelope still carries an empty array. The comparison is on raw
  // text, so it also fixes key order and the absence of spaces.
  EXPECT_EQ(onlyRequestText(),
            R"({"jsonrpc":"2.0","method":"wallet_getEthereumChains","params":[]})");
  ASSERT_TRUE(response.result.has_value());
  EXPECT_EQ(*response.result, Json::array());
  EXPECT_FALSE(response.error.has_value());
}

TEST_F(RpcCoreTest, ChainIdSitsBetweenMethodAndParams) {
  VelkorTestSetNextResult("eth_getBlockByNumber", "null");
  (void)callPrivateRPCWithChainId("eth_getBlockByNumber", 10, params("0x1", false));
  EXPECT_EQ(
      onlyRequestText(),
      R"({"jsonrpc":"2.0","method":"eth_getBlockByNumber","chainId":10,"params":["0x1",false]})");
}

TEST(RpcParams, ValuesTakeTheirJsonForms) {
  const std::vector<std::string> paths = {"m/1"};
  // Six arguments give six elements: a vector stays one nested array and is not spread out, and an
  // empty one becomes [].
  EXPECT_EQ(
      params("a", std::int64_t{-1}, true, paths, std::vector<std::string>{}, Json::object()).dump(),
      R"(["a",-1,true,["m/1"],[],{}])");
  EXPECT_EQ(params().dump(), "[]");
}

TEST_F(RpcCoreTest, ErrorReplyBecomesRpcExceptionWithMethodCodeAndMessage) {
  VelkorTestFailNextCall("m", -1, "x");
  test::LogCapture capture;
  try {
    (void)callPrivateRPC("m");
    FAIL() << "no exception";
  } catch (const RpcException& e) {
    EXPECT_STREQ(e.what(), "\nvelkor-backend error [methodName:m, code:-1, message:x ]\n");
    EXPECT_EQ(e.methodName(), "m");
    EXPECT_EQ(e.code(), -1);
  }
  // One failure leaves two Error entries, one for the error reply and one for the exception.
  EXPECT_EQ(capture.count(LogLevel::Error, {"rpc response error", "err"}), 1);
  EXPECT_EQ(capture.count(LogLevel::Error, {"error doing rpc request", "methodName", "exception"}),
            1);
}

TEST_F(RpcCoreTest, UnknownMethodIsAFailure) {
  EXPECT_THROW((void)callPrivateRPC("nobody_hasThisMethod"), RpcException);
}

TEST(DecodePrivateRpcReply, AcceptsOnlyTheFourKeysOfAReply) {
  const RpcResponse onlyResult = decodePrivateRpcReply("m", R"({"result":7})");
  EXPECT_EQ(onlyResult.jsonrpc, "");
  EXPECT_EQ(onlyResult.id, 0);
  // The missing jsonrpc and id fall back to "" and 0, so a bare result is accepted.
  EXPECT_EQ(onlyResult.result, Json(7));
  EXPECT_FALSE(onlyResult.error.has_value());

  const RpcResponse full =
      decodePrivateRpcReply("m", R"({"jsonrpc":"2.0","result":null,"id":3,"error":null})");
  EXPECT_EQ(full.jsonrpc, "2.0");
  EXPECT_EQ(full.id, 3);
  // An explicit null counts as a result: the optional is filled and holds JSON null. Testing only
  // for presence would therefore not rule out null.
  ASSERT_TRUE(full.result.has_value());
  EXPECT_TRUE(full.result->is_null());
}

TEST(DecodePrivateRpcReply, RefusesMalformedRepliesWithAReadableText) {
  struct Case {
    const char* reply;
    const char* mentions;  // a piece the exception text must name
  };
  const Case cases[] = {
      {R"({"jsonrpc":"2.0","result":1,"extra":2})", "extra"},
      {R"({"jsonrpc":"2.0","id":"1","result":1})", "id"},
      {R"({"error":{"code":"x","message":"m"}})", "code"},
      {R"({"error":{"code":1,"message":"m","data":2}})", "data"},
      {R"({"error":5})", "error"},
      {R"([1,2])", ""},
      {"not json", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // A new capture for each reply keeps the count of one below tied to that reply.
    test::LogCapture capture;
    try {
      (void)decodePrivateRpcReply("m", c.reply);
      // ADD_FAILURE lets the loop go on to the remaining replies, where FAIL would return from the
      // test.
      ADD_FAILURE() << "accepted " << c.reply;
    } catch (const RpcException& e) {
      const std::string text = e.what();
      EXPECT_FALSE(text.empty()) << c.reply;
      // For rows that mention "", find returns 0 and this check passes, leaving the position
      // checks to do the work.
      EXPECT_NE(text.find(c.mentions), std::string::npos) << c.reply << " -> " << text;
      // Where the reading stopped, so a bad reply can be found in the log.
      EXPECT_NE(text.find("line "), std::string::npos) << c.reply << " -> " << text;
      EXPECT_NE(text.find("column "), std::string::npos) << c.reply << " -> " << text;
      // A reply that cannot be decoded yields no code, even when its error object held one, as
      // with code "x".
      EXPECT_FALSE(e.code().has_value()) << c.reply;
    }
    EXPECT_EQ(capture.count(LogLevel::Error, {"error doing rpc request"}), 1) << c.reply;
  }
}

TEST_F(RpcCoreTest, BlockedDatabaseRefusesCallsBeforeTheyAreSent) {
  setDatabaseBlockedForMigration(true);
  test::LogCapture capture;
  try {
    (void)callPrivateRPC("accounts_getAccounts");
    FAIL() << "no exception";
  } catch (const RpcException& e) {
    EXPECT_STREQ(e.what(), "db closed due to profile migration");
  }
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(capture.count(LogLevel::Debug, {"DB blocked due to profile migration"}), 1);
  // A blocked private call is reported at Debug level only.
  EXPECT_EQ(capture.count(LogLevel::Error, {}), 0);

  // The raw pass-through and the direct calls still reach the library.
  const std::string reply =
      callPrivateRPCRaw(R"({"jsonrpc":"2.0","method":"nobody_hasThisMethod","params":[]})");
  // The raw call hands the error back as reply text, while callPrivateRPC throws for the same
  // unknown method.
  EXPECT_NE(reply.find("method not found"), std::string::npos) << reply;
  // Only the raw call is in the log; the refused one left no entry.
  EXPECT_EQ(calls().size(), 1u);

  // Cleared again (a failed conversion), calls go out as before.
  setDatabaseBlockedForMigration(false);
  VelkorTestSetNextResult("accounts_getAccounts", "[]");
  EXPECT_NO_THROW((void)callPrivateRPC("accounts_getAccounts"));
}

TEST_F(RpcCoreTest, MigrateKeyStoreDirPassesItsTextsInOrderAndIgnoresTheAnswer) {
  VelkorTestFailNextCall("MigrateKeyStoreDir", 0, "refused");
  migrateKeyStoreDir(R"({"key-uid":"0xuid"})", "0xhash", "/ks", "/ks/0xuid/");
  // The first argument is JSON passed as plain text, hence the escaped quotes.
  EXPECT_EQ(onlyCall()["args"],
            Json::parse(R"(["{\"key-uid\":\"0xuid\"}","0xhash","/ks","/ks/0xuid/"])"));
}

TEST(RpcErrorText, HasFourLinesEndingInABracket) {
  EXPECT_EQ(toText(RpcError{3, "x"}), "RpcError(\n    code: 3,\n    message: x,\n    ]");
}

TEST(LibraryResponse, ParsesAnyJsonValueAndRefusesOtherText) {
  EXPECT_EQ(libraryResponse("[]").result, Json::array());
  EXPECT_EQ(libraryResponse("null").result, Json());
  // The whole text becomes the result, so an error key inside it does not fill the error field.
  const RpcResponse object = libraryResponse(R"({"error":""})");
  EXPECT_EQ(object.jsonrpc, "");
  EXPECT_EQ(object.id, 0);
  EXPECT_FALSE(object.error.has_value());
  // Bad text surfaces here as SerializationError, whereas decodePrivateRpcReply reports it as
  // RpcException.
  EXPECT_THROW((void)libraryResponse("plain text"), codecs::SerializationError);
  EXPECT_THROW((void)libraryResponse(""), codecs::SerializationError);
}

}  // namespace
}  // namespace velkor::backend
