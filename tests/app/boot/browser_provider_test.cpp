/*
 * Posts JSON-RPC requests to the browser section's provider as a page would and reads the replies
 * from a spy on its postMessageResult signal. The fixture makes the first wallet address the dapps
 * address and counts on the event bus how often the user is asked to authenticate. Replies add up
 * over a test, so each lastResult call names the running total it waits for. Signing takes two
 * steps: the request waits inside the provider until an authentication answer arrives on the bus.
 */
#include <nlohmann/json.hpp>
#include <string>

#include "app/boot/browser_section_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/modules/main/browser_section/provider/page_gate.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"

namespace velkor::boot::test {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kReadOnly = "web3-send-async-read-only";
constexpr const char* kOrigin = "127.0.0.1";

// A page's request as the browser screens hand it over.
std::string request(const std::string& method, int id, const Json& params = Json::array(),
                    const std::string& hostname = kOrigin) {
  // The same id goes in as messageId and as the JSON-RPC id, so a reply can be matched to its
  // request by either.
  return Json{
      {"type", kReadOnly},
      {"messageId", id},
      {"hostname", hostname},
      {"payload",
       {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}, {"chainId", 1}}}}
      .dump();
}

class ProviderBridgeTest : public BrowserSectionTest {
 protected:
  void SetUp() override {
    BrowserSectionTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before the provider is used.
    if (HasFatalFailure()) return;
    address_ = walletAddress(0);
    ASSERT_FALSE(address_.empty());
    provider().setDappsAddress(address_);
    ASSERT_EQ(provider().view().dappsAddress(), address_);
    // Made after the dapps address is set, so the count starts at zero for the requests of the
    // test itself.
    results_ = std::make_unique<QSignalSpy>(qtObject(provider().view()),
                                            SIGNAL(postMessageResult(QString, QString, QString)));
    // Only counts the question and does not answer it: a signing request stays pending until the
    // test calls answerAuthentication.
    bus().on(mondrel_popup::kSharedMondreModuleAuthenticateUser,
             [this](const core::ArgsPtr&) { ++authentications_; });
  }

  void grant() { dapps().view().addPermission(kOrigin, address_, "web3"); }
  // The last answer's result, parsed; waits for it when it comes from a worker.
  Json lastResult(int expectedCount) {
    // Waits for at least this many replies but then reads the newest one, so the expected count
    // has to grow by one with each reply.
    EXPECT_TRUE(velkor::test::waitFor([&] { return results_->count() >= expectedCount; }));
    // The failed expectation above does not stop the test, and last() needs a non-empty list; a
    // null value is returned instead.
    if (results_->count() < expectedCount) return {};
    // Argument 1 is the reply text. With exceptions off, text that is no JSON gives a discarded
    // value instead of a throw.
    return Json::parse(results_->last().at(1).toString().toStdString(), nullptr, false);
  }
  void answerAuthentication(const std::string& identifier, const std::string& password) {
    auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    // The identifier says whose question is being answered; an empty password stands for a
    // cancelled dialog.
    answer->uniqueIdentifier = identifier;
    answer->password = password;
    bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  }

  std::string address_;
  std::unique_ptr<QSignalSpy> results_;
  int authentications_ = 0;
};

TEST_F(ProviderBridgeTest, AccountsNeedTheOriginsPermissionForTheDappsAddress) {
  auto& view = provider().view();
  view.postMessage("eth_accounts", kReadOnly, request("eth_accounts", 1));
  ASSERT_EQ(results_->count(), 1);  // answered at once, never sent
  EXPECT_EQ(lastResult(1)["error"]["code"], browser_section::kUnauthorized);
  EXPECT_EQ(results_->last().at(2).toString(), "1");

  grant();
  // Another origin holds nothing, whatever the page claims elsewhere.
  view.postMessage("eth_accounts", kReadOnly,
                   request("eth_accounts", 2, Json::array(), "evil.example"));
  EXPECT_EQ(lastResult(2)["error"]["code"], browser_section::kUnauthorized);
  view.postMessage("eth_accounts", kReadOnly, request("eth_accounts", 3));
  const Json answer = lastResult(3);
  // With the permission in place the result is a list holding just the dapps address.
  EXPECT_EQ(answer["result"], Json::array({address_})) << answer.dump();
  EXPECT_EQ(results_->last().at(0).toString(), "eth_accounts");

  // Chain reads need nothing.
  view.postMessage("web3_clientVersion", kReadOnly, request("web3_clientVersion", 4));
  EXPECT_TRUE(lastResult(4).contains("result"));
}

TEST_F(ProviderBridgeTest, SigningGoesOnlyThroughTheUsersAuthentication) {
  auto& view = provider().view();
  const Json params = Json::array({"0x68656c6c6f", address_});
  grant();
  // A password the page wrote itself does not open the plain road.
  Json withPassword = Json::parse(request("personal_sign", 1, params));
  // The origin is connected and the password is the right one, yet postMessage still refuses to
  // sign.
  withPassword["payload"]["password"] = kPassword;
  view.postMessage("personal_sign", kReadOnly, withPassword.dump());
  EXPECT_EQ(lastResult(1)["error"]["code"], browser_section::kUnauthorized);

  // Not connected: refused before anyone is asked for a password.
  view.authenticateToPostMessage("personal_sign", kReadOnly,
                                 request("personal_sign", 2, params, "other.example"));
  EXPECT_EQ(lastResult(2)["error"]["code"], browser_section::kUnauthorized);
  EXPECT_EQ(authentications_, 0);

  // A newer request rejects the one waiting; an answer for someone else is ignored.
  view.authenticateToPostMessage("personal_sign", kReadOnly, request("personal_sign", 3, params));
  // Both requests ask the user, which makes two authentications. The third reply belongs to
  // request 3, rejected when request 4 took its place.
  view.authenticateToPostMessage("personal_sign", kReadOnly, request("personal_sign", 4, params));
  EXPECT_EQ(authentications_, 2);
  Json replaced = lastResult(3);
  EXPECT_EQ(replaced["error"]["code"], browser_section::kUserRejected);
  EXPECT_EQ(replaced["id"], 3);
  answerAuthentication("EnsSection-TransactionModule", kPassword);
  // Still three replies: the answer carried another section's identifier, so request 4 keeps
  // waiting.
  EXPECT_EQ(results_->count(), 3);
  EXPECT_TRUE(provider().hasPendingRequest());

  // Cancelled: the page hears 4001 and the request is gone.
  answerAuthentication("BrowserSection-TransactionModule", "");
  Json cancelled = lastResult(4);
  EXPECT_EQ(cancelled["error"]["code"], browser_section::kUserRejected);
  EXPECT_EQ(cancelled["id"], 4);
  EXPECT_FALSE(provider().hasPendingRequest());
  answerAuthentication("BrowserSection-TransactionModule", kPassword);
  // Passes when the wait runs out: a password that comes after the cancel finds no request to
  // confirm, so no fifth reply appears within 300 ms.
  EXPECT_FALSE(velkor::test::waitFor([&] { return results_->count() > 4; }, 300));

  // Confirmed: the request goes on with the password and the backend signs.
  view.authenticateToPostMessage("personal_sign", kReadOnly, request("personal_sign", 5, params));
  answerAuthentication("BrowserSection-TransactionModule", kPassword);
  const Json signedAnswer = lastResult(5);
  EXPECT_EQ(signedAnswer["id"], 5);
  ASSERT_TRUE(signedAnswer.contains("result")) << signedAnswer.dump();
  // r, s and v (27 or 28) of an EIP-191 signature.
  const std::string signature = signedAnswer["result"].get<std::string>();
  // 65 bytes (32 for r, 32 for s, 1 for v) make 130 hex digits, and the 0x prefix brings it to
  // 132.
  EXPECT_EQ(signature.size(), 132u) << signature;
  EXPECT_TRUE(signature.ends_with("1b") || signature.ends_with("1c")) << signature;
  EXPECT_FALSE(provider().hasPendingRequest());
}

TEST_F(ProviderBridgeTest, NetworkAddressAndHostHelpers) {
  auto& view = provider().view();
  EXPECT_EQ(view.chainId(), 1);
  QSignalSpy chainId(qtObject(view), SIGNAL(chainIdChanged(int)));
  QSignalSpy chainName(qtObject(view), SIGNAL(chainNameChanged()));
  // The event alone must raise each signal once; the test changes no network itself.
  bus().emit(wallet_account::kEventNetworkEnabledUpdated);
  EXPECT_EQ(chainId.count(), 1);
  EXPECT_EQ(chainName.count(), 1);

  // The host comes back in lower case, without scheme, port, path, query or fragment.
  EXPECT_EQ(view.getHost("https://Example.ORG:8443/a?b#c"), "example.org");
  EXPECT_EQ(view.replaceHostByENS("https://example.org/a?b#c", "name.eth"),
            "https://name.eth/a?b#c");
  // No ENS content behind the name: the page's own host over https.
  EXPECT_EQ(view.ensResourceURL("nothing.eth", "http://nothing.eth/p?q"),
            "https://nothing.eth/p?q");

  // Plain http loads only from loopback hosts. The row 127.0.0.1.example.org begins like one but
  // is an ordinary name, so a comparison of prefixes would let it through.
  for (const auto& [url, loadable] :
       std::vector<std::pair<std::string, bool>>{{"https://example.org/", true},
                                                 {"http://127.0.0.1:5173/", true},
                                                 {"http://localhost/", true},
                                                 {"http://[::1]:8080/", true},
                                                 {"http://example.org/", false},
                                                 {"http://127.0.0.1.example.org/", false},
                                                 {"file:///etc/passwd", false},
                                                 {"javascript:alert(1)", false},
                                                 {"about:blank", true}}) {
    EXPECT_EQ(view.isLoadableUrl(url), loadable) << url;
  }
}

}  // namespace
}  // namespace velkor::boot::test
