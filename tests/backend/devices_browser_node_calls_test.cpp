// What the bookmark, dapp-permission, provider, node, about and device calls
// send, how their failures come back, and the two roads with quirks: the
// provider request's password and the node console's raw pass-through.
#include "backend/about/about.h"
#include "backend/browser/bookmarks.h"
#include "backend/browser/dapp_permissions.h"
#include "backend/call_forms.h"
#include "backend/installations/installations.h"
#include "backend/node/node.h"
#include "backend/provider/provider.h"
#include "calls_table.h"
#include "log_capture.h"
#include "logging/logger.h"

namespace velkor::backend {
namespace {

using test::CallCase;

// Sets the name and the URL only. The addBookmark row relies on the defaults of the other fields,
// which it expects on the wire as "imageUrl":"", "removed":false and "deletedAt":0, so a changed
// default shows up there.
browser::BookmarkEntry freshBookmark() {
  browser::BookmarkEntry bookmark;
  bookmark.name = "Docs";
  bookmark.url = "https://docs.example";
  return bookmark;
}

// Rows whose parameters hold a password build the expected text with hashPassword() when the table
// is initialised, so they check that the hash is put in the right place, not what its digits are.
// Some rows pin arguments that the caller doesn't pass: syncDevices("Ann") must send ["Ann",""],
// with an empty second parameter.
const CallCase kCases[] = {
    {.name = "getBookmarks",
     .call = [] { return browser::getBookmarks(); },
     .method = "browsers_getBookmarks",
     .params = "[]"},
    {.name = "addBookmarkOfFreshBookmark",
     .call = [] { return browser::addBookmark(freshBookmark()); },
     .method = "zuvoext_addBookmark",
     .params =
         R"([{"url":"https://docs.example","name":"Docs","imageUrl":"","removed":false,"deletedAt":0}])"},
    {.name = "removeBookmark",
     .call = [] { return browser::removeBookmark("https://docs.example"); },
     .method = "zuvoext_removeBookmark",
     .params = R"(["https://docs.example"])"},
    {.name = "updateBookmarkSendsOldUrlFirstEvenWhenUnchanged",
     .call =
         [] {
           // Moves the three remaining fields off their defaults, so that a field dropped on the
           // way out can't go unnoticed. The URL stays the same as the old one, and the request
           // must still carry it twice: first as the key of the entry to update, then inside the
           // object.
           browser::BookmarkEntry bookmark = freshBookmark();
           bookmark.imageUrl = "https://docs.example/icon.png";
           bookmark.removed = true;
           bookmark.deletedAt = 1700000000;
           return browser::updateBookmark("https://docs.example", bookmark);
         },
     .method = "zuvoext_updateBookmark",
     .params =
         R"(["https://docs.example",{"url":"https://docs.example","name":"Docs",)"
         R"("imageUrl":"https://docs.example/icon.png","removed":true,"deletedAt":1700000000}])"},
    {.name = "getDappPermissions",
     .call = [] { return browser::getDappPermissions(); },
     .method = "permissions_getDappPermissions",
     .params = "[]"},
    {.name = "addDappPermissions",
     .call =
         [] {
           // The braces fill the fields in order: dapp, address, then the list of permissions. All
           // three travel in one object, unlike the delete call below, which sends name and
           // address as two bare parameters.
           return browser::addDappPermissions({"app.example", "0xa1", {"web3", "contact-code"}});
         },
     .method = "permissions_addDappPermissions",
     .params =
         R"([{"dapp":"app.example","address":"0xa1","permissions":["web3","contact-code"]}])"},
    {.name = "deleteDappPermissionsByNameAndAddress",
     .call = [] { return browser::deleteDappPermissionsByNameAndAddress("app.example", "0xa1"); },
     .method = "permissions_deleteDappPermissionsByNameAndAddress",
     .params = R"(["app.example","0xa1"])"},

    {.name = "providerReadOnlyHashesPayloadPassword",
     .call =
         [] {
           // The request text must arrive as a nested JSON object, not as a quoted string. Only
           // payload.password changes, from "secret" to its hash, while messageId and the
           // payload's method pass through as given.
           return provider::providerRequest(
               "web3-send-async-read-only",
               R"({"messageId":1,"payload":{"method":"personal_sign","password":"secret"}})");
         },
     .method = "provider_processRequest",
     .params =
         R"(["web3-send-async-read-only",{"messageId":1,"payload":{"method":"personal_sign","password":")" +
         hashPassword("secret") + R"("}}])"},
    {.name = "providerOtherTypeHashesPayloadPasswordToo",
     .call =
         [] {
           // Hashing doesn't depend on the request type: a payload password under "api-request" is
           // replaced just like one under the read-only type, and the empty params list stays in
           // place.
           return provider::providerRequest("api-request",
                                            R"({"payload":{"password":"secret","params":[]}})");
         },
     .method = "provider_processRequest",
     .params = R"(["api-request",{"payload":{"password":")" + hashPassword("secret") +
               R"(","params":[]}}])"},
    {.name = "providerPasswordThatIsNoTextHashesAsEmpty",
     .call =
         [] {
           // A password of the wrong JSON type is neither forwarded nor refused. The number 7 is
           // replaced by the hash of the empty string.
           return provider::providerRequest("web3-send-async-read-only",
                                            R"({"payload":{"password":7}})");
         },
     .method = "provider_processRequest",
     .params =
         R"(["web3-send-async-read-only",{"payload":{"password":")" + hashPassword("") + R"("}}])"},
    {.name = "providerReadOnlyWithoutPayloadIsUnchanged",
     .call =
         [] {
           // The replacement looks at payload.password only. This object has no payload, so its
           // top-level "password" is an ordinary member and keeps its value "x".
           return provider::providerRequest("web3-send-async-read-only", R"({"password":"x"})");
         },
     .method = "provider_processRequest",
     .params = R"(["web3-send-async-read-only",{"password":"x"}])"},
    {.name = "providerOtherTypeSendsArrayAsJson",
     .call = [] { return provider::providerRequest("api-request", R"([1,"two"])"); },
     .method = "provider_processRequest",
     .params = R"(["api-request",[1,"two"]])"},

    {.name = "zuvoV2Peers",
     .call = [] { return node::zuvoV2Peers(); },
     .method = "zuvoext_peers",
     .params = "[]"},
    {.name = "adminPeers",
     .call = [] { return node::adminPeers(); },
     .method = "admin_peers",
     .params = "[]"},
    {.name = "clientVersion",
     .call = [] { return about::clientVersion(); },
     .method = "web3_clientVersion",
     .params = "[]"},
    {.name = "checkForUpdates",
     .call = [] { return about::checkForUpdates(1, "desktop.velkor.eth", "0.13.0"); },
     .method = "updates_check",
     .params = R"([1,"desktop.velkor.eth","0.13.0"])"},

    {.name = "getOurInstallations",
     .call = [] { return installations::getOurInstallations(); },
     .method = "zuvoext_getOurInstallations",
     .params = "[]"},
    {.name = "setInstallationName",
     .call = [] { return installations::setInstallationName("inst-1", "Laptop"); },
     .method = "zuvoext_setInstallationName",
     .params = R"(["inst-1","Laptop"])"},
    {.name = "syncDevices",
     .call = [] { return installations::syncDevices("Ann"); },
     .method = "zuvoext_syncDevices",
     .params = R"(["Ann",""])"},
    {.name = "sendPairInstallation",
     .call = [] { return installations::sendPairInstallation(); },
     .method = "zuvoext_sendPairInstallation",
     .params = "[]"},
    {.name = "enableInstallation",
     .call = [] { return installations::enableInstallation("inst-1"); },
     .method = "zuvoext_enableInstallation",
     .params = R"(["inst-1"])"},
    {.name = "disableInstallation",
     .call = [] { return installations::disableInstallation("inst-1"); },
     .method = "zuvoext_disableInstallation",
     .params = R"(["inst-1"])"},
};

class DeviceBrowserNodeCallsTest : public test::CallTableTest {};

TEST_P(DeviceBrowserNodeCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
// An error reply has to surface as an exception for each of these calls. The raw node call behaves
// differently, so it isn't in the table and has its own tests below.
TEST_P(DeviceBrowserNodeCallsTest, ErrorReplyRaisesRpcException) {
  expectErrorReplyRaises(GetParam());
}

INSTANTIATE_TEST_SUITE_P(DevicesBrowserNode, DeviceBrowserNodeCallsTest,
                         ::testing::ValuesIn(kCases), test::caseName);

class ProviderRefusalTest : public test::StandInTest {};

TEST_F(ProviderRefusalTest, MalformedRequestsFailBeforeAnythingIsSent) {
  struct Refused {
    const char* type;
    const char* request;
  };
  // The first two are valid JSON of the wrong shape for the read-only type: an array instead of an
  // object, and a payload that is text. An array is not wrong in itself, as the table sends
  // [1,"two"] under "api-request". The last two can't be parsed at all, one being cut off before
  // its closing braces.
  const Refused refused[] = {
      {"web3-send-async-read-only", R"([{"payload":{"password":"secret"}}])"},
      {"web3-send-async-read-only", R"({"payload":"password=secret"})"},
      {"web3-send-async-read-only", R"({"payload":{"password":"secret")"},
      {"api-request", "not json at all"},
  };
  for (const Refused& r : refused) {
    // Adds the request to the failure output, which is the only way to tell which pass of the loop
    // went wrong.
    SCOPED_TRACE(r.request);
    // A plain try block is used because the exception's text has to be inspected, which
    // EXPECT_THROW doesn't allow.
    try {
      (void)provider::providerRequest(r.type, r.request);
      // Reached only if the request was accepted. The failure is not fatal, so the remaining
      // requests are still tried.
      ADD_FAILURE() << "sent";
    } catch (const std::exception& e) {
      // The refusal never quotes the request, which may hold the password.
      EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    }
  }
  // Checked after the loop, so one assertion covers all the requests: none of them may have
  // reached the library.
  EXPECT_TRUE(calls().empty());
}

// Runs with the log level at Trace, so that the checks for absent text also cover trace lines and
// don't pass merely because those lines were filtered out.
class RawRoadTest : public test::StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    // Must be read before the level is changed. The level is shared by the whole process, and
    // TearDown puts this value back for the tests that follow, even after a fatal assertion.
    previousLevel_ = logging::logLevel();
    logging::setLogLevel(logging::LogLevel::Trace);
  }
  void TearDown() override { logging::setLogLevel(previousLevel_); }

 private:
  logging::LogLevel previousLevel_ = logging::LogLevel::Trace;
};

// The request and the reply carry different marker texts, so a failing check tells which direction
// ended up in the log.
TEST_F(RawRoadTest, PassesTheTextThroughBothWaysAndLogsNothingOfIt) {
  const std::string request =
      R"({"jsonrpc":"2.0","method":"web3_clientVersion","params":["typed-secret-123"]})";
  // The reply has to be set before the call, and under the same method name that the request text
  // contains.
  VelkorTestSetNextResult("web3_clientVersion", R"("reply-marker-456")");
  test::LogCapture capture;
  const std::string reply = node::sendRPCMessageRaw(request);
  // The outgoing text is compared character for character, so parsing and writing it out again
  // with other spacing or key order would fail. The reply is parsed instead, because the marker
  // sits inside a JSON-RPC envelope under "result".
  EXPECT_EQ(onlyRequestText(), request);
  EXPECT_EQ(nlohmann::json::parse(reply).at("result"), "reply-marker-456");
  EXPECT_FALSE(capture.anyContains("typed-secret-123"));
  EXPECT_FALSE(capture.anyContains("reply-marker-456"));
}

// Covers the two ways a raw call can go wrong. In both, the caller gets a JSON-RPC error object as
// text and has to look for "error" itself, since no exception is raised.
TEST_F(RawRoadTest, ErrorRepliesAndNonJsonComeBackAsTextWithoutRaising) {
  VelkorTestFailNextCall("web3_clientVersion", -32000, "refused");
  const std::string refused =
      node::sendRPCMessageRaw(R"({"jsonrpc":"2.0","method":"web3_clientVersion","params":[]})");
  EXPECT_EQ(nlohmann::json::parse(refused).at("error").at("message"), "refused");

  test::LogCapture capture;
  const std::string garbled = node::sendRPCMessageRaw("this is not json");
  // -32700 is the JSON-RPC 2.0 code for a parse error, so input that isn't JSON is still answered
  // with a well-formed reply.
  EXPECT_EQ(nlohmann::json::parse(garbled).at("error").at("code"), -32700);
  EXPECT_FALSE(capture.anyContains("this is not json"));
}

}  // namespace
}  // namespace velkor::backend
