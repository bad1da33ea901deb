// The reply envelope, the request log and the failure controls.
#include <filesystem>
#include <set>

#include "libvelkor_fixture.h"

namespace velkor::test {
namespace {

// Drives the library through its C entry points and checks what comes back: reply envelopes, the
// request log, canned results and failures, and one signal. Most replies are turned from text into
// Json and pass through expectEnvelope before their values are looked at. Armed failures, canned
// results and the log are state the library holds between calls, so the order of calls within a
// test matters, and a test that counts log entries clears or resets the log first. Direct
// functions such as InitKeystore answer in their own form and skip the envelope check.
class RpcEnvelopeTest : public LibvelkorTest {};

// Only these members may appear in a reply, and "error" is exactly
// {"code", "message"} with an integer code.
void expectEnvelope(const Json& reply) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(reply.is_object()) << reply.dump();
  for (const auto& [k, v] : reply.items()) {
    EXPECT_TRUE(k == "jsonrpc" || k == "result" || k == "id" || k == "error") << k;
  }
  // at() throws when the member is missing, so an id is required even in replies to text that
  // could not be parsed.
  EXPECT_TRUE(reply.at("id").is_number_integer());
  if (reply.contains("error")) {
    const Json& e = reply["error"];
    ASSERT_TRUE(e.is_object());
    // Size two together with the two lookups below leaves no room for a third member such as
    // "data".
    EXPECT_EQ(e.size(), 2u) << e.dump();
    EXPECT_TRUE(e.at("code").is_number_integer());
    EXPECT_TRUE(e.at("message").is_string());
  }
}

TEST_F(RpcEnvelopeTest, MalformedRequestsGetErrorRepliesNotCrashes) {
  struct Case {
    const char* request;
    int code;
  };
  // The codes follow the stage that refuses: text that is not JSON, JSON that is not a request
  // with a string method, params that are no array, then the method itself. The object params get
  // -32602 although nobody is logged in, so their shape is judged before the login.
  const Case cases[] = {
      {"", -32700},
      {"{not json", -32700},
      {"[1,2]", -32600},
      {"42", -32600},
      {"{}", -32600},
      {R"({"method": 5})", -32600},
      {R"({"method": "settings_getSettings", "params": {"a": 1}})", -32602},
      {R"({"method": "settings_getSettings", "params": []})", -32000},  // not logged in
      {R"({"jsonrpc":"2.0","method":"no_suchMethod","params":[]})", -32601},
  };
  for (const auto& c : cases) {
    // Puts the request into failures raised inside expectEnvelope too, which could not tell the
    // row otherwise.
    SCOPED_TRACE(c.request);
    const Json reply = takeJson(CallPrivateRPC(const_cast<char*>(c.request)));
    expectEnvelope(reply);
    ASSERT_TRUE(reply.contains("error"));
    EXPECT_EQ(reply["error"]["code"], c.code);
  }
  // A null request is answered like the empty text of the first row.
  const Json nullReply = takeJson(CallPrivateRPC(nullptr));
  expectEnvelope(nullReply);
  EXPECT_EQ(nullReply["error"]["code"], -32700);
}

TEST_F(RpcEnvelopeTest, UnknownMethodNamesTheMethod) {
  const Json reply = rpc("zuvoext_doesNotExist");
  expectEnvelope(reply);
  EXPECT_EQ(reply["error"],
            (Json{{"code", -32601}, {"message", "method not found: zuvoext_doesNotExist"}}));
}

TEST_F(RpcEnvelopeTest, IdIsEchoedWhenGivenAndZeroOtherwise) {
  // The request leaves out "jsonrpc" and "params"; it is accepted all the same, and the reply
  // still says "2.0".
  const Json withId = takeJson(
      CallPrivateRPC(const_cast<char*>(R"({"id":7,"method":"accounts_getRandomMnemonic"})")));
  expectEnvelope(withId);
  EXPECT_EQ(withId["id"], 7);
  EXPECT_EQ(withId["jsonrpc"], "2.0");
  EXPECT_TRUE(withId["result"].is_string());
  const Json withoutId = rpc("accounts_getRandomMnemonic");
  EXPECT_EQ(withoutId["id"], 0);
}

TEST_F(RpcEnvelopeTest, FailNextCallAffectsOnlyTheNextCallOfThatMethod) {
  // Armed under the RPC method's name, not under CallPrivateRPC. The first call uses it up and the
  // second runs normally.
  VelkorTestFailNextCall("accounts_getRandomMnemonic", -32000, "boom");
  const Json failed = rpc("accounts_getRandomMnemonic");
  expectEnvelope(failed);
  EXPECT_EQ(failed["error"], (Json{{"code", -32000}, {"message", "boom"}}));
  EXPECT_FALSE(rpc("accounts_getRandomMnemonic").contains("error"));

  // Direct functions answer {"error": message}.
  VelkorTestFailNextCall("InitKeystore", 0, "disk full");
  const std::string ks = (dir->path() / "keystore").string();
  // The code 0 given above does not show up: a direct function's answer has room for the message
  // only.
  EXPECT_EQ(takeJson(InitKeystore(const_cast<char*>(ks.c_str()))), (Json{{"error", "disk full"}}));
  // Success of a direct function is an empty "error", so test its value here, not its presence as
  // with RPC replies.
  EXPECT_EQ(takeJson(InitKeystore(const_cast<char*>(ks.c_str()))), (Json{{"error", ""}}));
}

TEST_F(RpcEnvelopeTest, SetNextResultIsReturnedOnceEvenForUnknownMethods) {
  VelkorTestSetNextResult("zuvoext_chats", R"([{"id":"x"}])");
  const Json reply = rpc("zuvoext_chats");
  expectEnvelope(reply);
  EXPECT_EQ(reply["result"], Json::parse(R"([{"id":"x"}])"));
  // The canned result is spent, so the lookup of the method runs again and finds nothing.
  EXPECT_EQ(rpc("zuvoext_chats")["error"]["code"], -32601);
}

TEST_F(RpcEnvelopeTest, SetNextResultOfADirectFunctionAnswersThatTextOnce) {
  const std::string ks = (dir->path() / "keystore").string();
  VelkorTestSetNextResult("InitKeystore", "not json at all");
  // Read with take, since the canned text comes back as it is and need not be JSON.
  EXPECT_EQ(take(InitKeystore(const_cast<char*>(ks.c_str()))), "not json at all");
  // The canned answer did nothing: the folder was not made.
  EXPECT_FALSE(std::filesystem::exists(ks));
  EXPECT_EQ(takeJson(InitKeystore(const_cast<char*>(ks.c_str()))), (Json{{"error", ""}}));
  EXPECT_TRUE(std::filesystem::exists(ks));
  // The call is logged like any other.
  const Json log = takeJson(VelkorTestRequestLog());
  // The log was not cleared, so only its end is known: the last entry is the real call and the one
  // before it the canned call. The check also keeps size() - 2 from wrapping around.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2]["function"], "InitKeystore");
}

TEST_F(RpcEnvelopeTest, RequestLogRecordsEveryCallInOrder) {
  VelkorTestClearRequestLog();
  rpc("accounts_getRandomMnemonic");
  // The lowest int is written as a subtraction because 2147483648 does not fit an int. Both
  // extremes must reach the log unchanged.
  Free(GenerateImages(const_cast<char*>(""), -2147483647 - 1, 0, 2147483647, 5));
  Free(VerifyDatabasePassword(const_cast<char*>("0xabc"), const_cast<char*>("")));
  const Json log = takeJson(VelkorTestRequestLog());
  ASSERT_EQ(log.size(), 3u) << log.dump();
  EXPECT_EQ(log[0]["function"], "CallPrivateRPC");
  // The logged argument is the request as a string, so it has to be parsed a second time.
  EXPECT_EQ(Json::parse(log[0]["args"][0].get<std::string>())["method"],
            "accounts_getRandomMnemonic");
  EXPECT_EQ(log[1]["function"], "GenerateImages");
  EXPECT_EQ(log[1]["args"], Json::parse(R"(["", -2147483648, 0, 2147483647, 5])"));
  EXPECT_EQ(log[2]["args"], Json::parse(R"(["0xabc", ""])"));
  VelkorTestClearRequestLog();
  EXPECT_EQ(takeJson(VelkorTestRequestLog()), Json::array());
}

// Calls carry seed phrases and password hashes: the library keeps none of
// them unless a test turned recording on, and a reset drops what it kept.
TEST_F(RpcEnvelopeTest, RequestLogStaysEmptyUnlessRecordingIsOn) {
  const std::string phrase =
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
      "about";
  // Makes two calls, which is the count expected after the reset below.
  const auto importPhrase = [&] {
    rpc("accounts_validateMnemonic", {phrase});
    Free(VerifyDatabasePassword(const_cast<char*>("0xabc"), const_cast<char*>("0xhash")));
  };
  // Recording goes off before the clear, so nothing can be added between the two.
  VelkorTestRecordRequests(0);
  VelkorTestClearRequestLog();
  importPhrase();
  EXPECT_EQ(takeJson(VelkorTestRequestLog()), Json::array());

  VelkorTestRecordRequests(1);
  importPhrase();
  EXPECT_NE(takeJson(VelkorTestRequestLog()).dump().find("0xhash"), std::string::npos);
  VelkorTestReset();
  EXPECT_EQ(takeJson(VelkorTestRequestLog()), Json::array());
  // Recording stays on across the reset, as the test set it.
  importPhrase();
  EXPECT_EQ(takeJson(VelkorTestRequestLog()).size(), 2u);
}

// It keeps the newest 4096 calls, never more, and drops the oldest first.
TEST_F(RpcEnvelopeTest, RequestLogKeepsOnlyTheMostRecentCalls) {
  constexpr int kKept = 4096;
  constexpr int kCalls = kKept + 50;
  VelkorTestClearRequestLog();
  for (int id = 0; id < kCalls; ++id) {
    std::string request = R"({"method":"no_suchMethod","id":)" + std::to_string(id) + "}";
    Free(CallPrivateRPC(request.data()));
  }
  const Json log = takeJson(VelkorTestRequestLog());
  ASSERT_EQ(log.size(), static_cast<std::size_t>(kKept));
  auto idOf = [&](std::size_t index) {
    return Json::parse(log[index]["args"][0].get<std::string>())["id"].get<int>();
  };
  for (std::size_t i = 0; i < log.size(); ++i) {
    // With 4146 calls, entry 0 must be id 50 and entry 4095 id 4145: the first 50 were dropped.
    ASSERT_EQ(idOf(i), kCalls - kKept + static_cast<int>(i)) << "entry " << i;
  }
  // A clear still empties it, and the count starts again.
  VelkorTestClearRequestLog();
  rpc("accounts_getRandomMnemonic");
  EXPECT_EQ(takeJson(VelkorTestRequestLog()).size(), 1u);
}

TEST_F(RpcEnvelopeTest, EmittedTestSignalArrivesThroughTheCallback) {
  VelkorTestEmitSignal(R"({"type":"wallet","event":{"type":"x"}})");
  VelkorTestFlushSignals();
  const auto seen = SignalRecorder::instance().waitFor("wallet");
  ASSERT_EQ(seen.size(), 1u);
  // The callback runs on another thread than the one that emitted the signal.
  EXPECT_NE(seen[0].thread, std::this_thread::get_id());
  EXPECT_EQ(seen[0].json["event"]["type"], "x");
}

TEST_F(RpcEnvelopeTest, FreeAcceptsNull) { Free(nullptr); }

}  // namespace
}  // namespace velkor::test
