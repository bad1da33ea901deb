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

browser::BookmarkEntry freshBookmark() {
  browser::BookmarkEntry bookmark;
  bookmark.name = "Docs";
  bookmark.url = "https://docs.example";
  return bookmark;
}

const CallCase kCases[] = {
    {"getBookmarks", [] { return browser::getBookmarks(); }, "browsers_getBookmarks", "[]"},
    {"addBookmarkOfFreshBookmark", [] { return browser::addBookmark(freshBookmark()); },
     "zuvoext_addBookmark",
     R"([{"url":"https://docs.example","name":"Docs","imageUrl":"","removed":false,"deletedAt":0}])"},
    {"removeBookmark", [] { return browser::removeBookmark("https://docs.example"); },
     "zuvoext_removeBookmark", R"(["https://docs.example"])"},
    {"updateBookmarkSendsOldUrlFirstEvenWhenUnchanged",
     [] {
       browser::BookmarkEntry bookmark = freshBookmark();
       bookmark.imageUrl = "https://docs.example/icon.png";
       bookmark.removed = true;
       bookmark.deletedAt = 1700000000;
       return browser::updateBookmark("https://docs.example", bookmark);
     },
     "zuvoext_updateBookmark",
     R"(["https://docs.example",{"url":"https://docs.example","name":"Docs",)"
     R"("imageUrl":"https://docs.example/icon.png","removed":true,"deletedAt":1700000000}])"},
    {"getDappPermissions", [] { return browser::getDappPermissions(); },
     "permissions_getDappPermissions", "[]"},
    {"addDappPermissions",
     [] {
       return browser::addDappPermissions({"app.example", "0xa1", {"web3", "contact-code"}});
     },
     "permissions_addDappPermissions",
     R"([{"dapp":"app.example","address":"0xa1","permissions":["web3","contact-code"]}])"},
    {"deleteDappPermissionsByNameAndAddress",
     [] { return browser::deleteDappPermissionsByNameAndAddress("app.example", "0xa1"); },
     "permissions_deleteDappPermissionsByNameAndAddress", R"(["app.example","0xa1"])"},

    {"providerReadOnlyHashesPayloadPassword",
     [] {
       return provider::providerRequest(
           "web3-send-async-read-only",
           R"({"messageId":1,"payload":{"method":"personal_sign","password":"secret"}})");
     },
     "provider_processRequest",
     R"(["web3-send-async-read-only",{"messageId":1,"payload":{"method":"personal_sign","password":")" +
         hashPassword("secret") + R"("}}])"},
    {"providerOtherTypeHashesPayloadPasswordToo",
     [] {
       return provider::providerRequest("api-request",
                                        R"({"payload":{"password":"secret","params":[]}})");
     },
     "provider_processRequest",
     R"(["api-request",{"payload":{"password":")" + hashPassword("secret") + R"(","params":[]}}])"},
    {"providerPasswordThatIsNoTextHashesAsEmpty",
     [] {
       return provider::providerRequest("web3-send-async-read-only",
                                        R"({"payload":{"password":7}})");
     },
     "provider_processRequest",
     R"(["web3-send-async-read-only",{"payload":{"password":")" + hashPassword("") + R"("}}])"},
    {"providerReadOnlyWithoutPayloadIsUnchanged",
     [] { return provider::providerRequest("web3-send-async-read-only", R"({"password":"x"})"); },
     "provider_processRequest", R"(["web3-send-async-read-only",{"password":"x"}])"},
    {"providerOtherTypeSendsArrayAsJson",
     [] { return provider::providerRequest("api-request", R"([1,"two"])"); },
     "provider_processRequest", R"(["api-request",[1,"two"]])"},

    {"zuvoV2Peers", [] { return node::zuvoV2Peers(); }, "zuvoext_peers", "[]"},
    {"adminPeers", [] { return node::adminPeers(); }, "admin_peers", "[]"},
    {"clientVersion", [] { return about::clientVersion(); }, "web3_clientVersion", "[]"},
    {"checkForUpdates", [] { return about::checkForUpdates(1, "desktop.velkor.eth", "0.13.0"); },
     "updates_check", R"([1,"desktop.velkor.eth","0.13.0"])"},

    {"getOurInstallations", [] { return installations::getOurInstallations(); },
     "zuvoext_getOurInstallations", "[]"},
    {"setInstallationName", [] { return installations::setInstallationName("inst-1", "Laptop"); },
     "zuvoext_setInstallationName", R"(["inst-1","Laptop"])"},
    {"syncDevices", [] { return installations::syncDevices("Ann"); }, "zuvoext_syncDevices",
     R"(["Ann",""])"},
    {"sendPairInstallation", [] { return installations::sendPairInstallation(); },
     "zuvoext_sendPairInstallation", "[]"},
    {"enableInstallation", [] { return installations::enableInstallation("inst-1"); },
     "zuvoext_enableInstallation", R"(["inst-1"])"},
    {"disableInstallation", [] { return installations::disableInstallation("inst-1"); },
     "zuvoext_disableInstallation", R"(["inst-1"])"},
};

class DeviceBrowserNodeCallsTest : public test::CallTableTest {};

TEST_P(DeviceBrowserNodeCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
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
  const Refused refused[] = {
      {"web3-send-async-read-only", R"([{"payload":{"password":"secret"}}])"},
      {"web3-send-async-read-only", R"({"payload":"password=secret"})"},
      {"web3-send-async-read-only", R"({"payload":{"password":"secret")"},
      {"api-request", "not json at all"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.request);
    try {
      (void)provider::providerRequest(r.type, r.request);
      ADD_FAILURE() << "sent";
    } catch (const std::exception& e) {
      // The refusal never quotes the request, which may hold the password.
      EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(calls().empty());
}

class RawRoadTest : public test::StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    previousLevel_ = logging::logLevel();
    logging::setLogLevel(logging::LogLevel::Trace);
  }
  void TearDown() override { logging::setLogLevel(previousLevel_); }

 private:
  logging::LogLevel previousLevel_ = logging::LogLevel::Trace;
};

TEST_F(RawRoadTest, PassesTheTextThroughBothWaysAndLogsNothingOfIt) {
  const std::string request =
      R"({"jsonrpc":"2.0","method":"web3_clientVersion","params":["typed-secret-123"]})";
  VelkorTestSetNextResult("web3_clientVersion", R"("reply-marker-456")");
  test::LogCapture capture;
  const std::string reply = node::sendRPCMessageRaw(request);
  EXPECT_EQ(onlyRequestText(), request);
  EXPECT_EQ(nlohmann::json::parse(reply).at("result"), "reply-marker-456");
  EXPECT_FALSE(capture.anyContains("typed-secret-123"));
  EXPECT_FALSE(capture.anyContains("reply-marker-456"));
}

TEST_F(RawRoadTest, ErrorRepliesAndNonJsonComeBackAsTextWithoutRaising) {
  VelkorTestFailNextCall("web3_clientVersion", -32000, "refused");
  const std::string refused =
      node::sendRPCMessageRaw(R"({"jsonrpc":"2.0","method":"web3_clientVersion","params":[]})");
  EXPECT_EQ(nlohmann::json::parse(refused).at("error").at("message"), "refused");

  test::LogCapture capture;
  const std::string garbled = node::sendRPCMessageRaw("this is not json");
  EXPECT_EQ(nlohmann::json::parse(garbled).at("error").at("code"), -32700);
  EXPECT_FALSE(capture.anyContains("this is not json"));
}

}  // namespace
}  // namespace velkor::backend
