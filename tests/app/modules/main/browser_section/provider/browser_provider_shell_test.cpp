#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/support/event_loop.h"
#include "app/modules/main/browser_section/browser_section_fixture.h"
#include "app/modules/main/browser_section/provider/page_gate.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/common/utils.h"
#include "app_service/service/dapp_permissions/service.h"
#include "app_service/service/network/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kReadOnly = "web3-send-async-read-only";
constexpr const char* kOrigin = "http://127.0.0.1:5173";
constexpr const char* kPage = "http://127.0.0.1:5173/dapp/";
constexpr const char* kTab = "tab1";

// A page's request as the browser screens hand it over.
std::string request(const std::string& method, int id, const Json& params = Json::array(),
                    const std::string& origin = kOrigin) {
  return Json{
      {"type", kReadOnly},
      {"messageId", id},
      {"hostname", "127.0.0.1"},
      {"origin", origin},
      {"payload",
       {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}, {"chainId", 1}}}}
      .dump();
}
std::string key(int id) { return std::string(kTab) + "/1/" + std::to_string(id); }

// The payload of the transaction the stand-in was last asked to send.
Json sentPayload() {
  char* text = VelkorTestRequestLog();
  const Json log = Json::parse(text == nullptr ? "[]" : text, nullptr, false);
  Free(text);
  Json found;
  for (const auto& call : log) {
    if (call.value("function", "") != "CallPrivateRPC" || call["args"].empty()) continue;
    const Json rpc = Json::parse(call["args"][0].get<std::string>(), nullptr, false);
    if (!rpc.is_object() || rpc.value("method", "") != "provider_processRequest") continue;
    const Json& payload = rpc["params"][1]["payload"];
    if (payload.value("method", "") == "eth_sendTransaction") found = payload;
  }
  return found;
}

class ProviderBridgeTest : public BrowserSectionTest {
 protected:
  void SetUp() override {
    BrowserSectionTest::SetUp();
    if (HasFatalFailure()) return;
    address_ = walletAddress(0);
    ASSERT_FALSE(address_.empty());
    provider().setDappsAddress(address_);
    ASSERT_EQ(provider().view().dappsAddress(), address_);
    results_ = std::make_unique<QSignalSpy>(qtObject(provider().view()),
                                            SIGNAL(postMessageResult(QString, QString, QString)));
    shown_ = std::make_unique<QSignalSpy>(qtObject(provider().view()),
                                          SIGNAL(userRequestChanged(QString)));
    bus().on(mondrel_popup::kSharedMondreModuleAuthenticateUser, [this] { ++authentications_; });
    callSlot(provider().view(), "pageChanged", kTab, kPage);
  }

  void grant(const std::string& origin = kOrigin) {
    callSlot(dapps().view(), "addPermission", origin, address_, "web3");
  }
  // The last answer's result, parsed; waits for it when it comes from a worker.
  Json lastResult(int expectedCount) {
    EXPECT_TRUE(velkor::test::waitFor([&] { return results_->count() >= expectedCount; }));
    if (results_->count() < expectedCount) return {};
    return Json::parse(results_->last().at(1).toString().toStdString(), nullptr, false);
  }
  // The answer to one request, whenever it came.
  Json answerTo(const std::string& payloadMethod) {
    for (const auto& row : *results_) {
      if (row.at(0).toString().toStdString() == payloadMethod) {
        return Json::parse(row.at(1).toString().toStdString(), nullptr, false);
      }
    }
    return {};
  }
  Json shown() {
    const std::string text = callSlot(provider().view(), "userRequest", kTab).stringVal();
    return text.empty() ? Json() : Json::parse(text);
  }
  void answerAuthentication(const std::string& identifier, const std::string& password) {
    auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    answer->uniqueIdentifier = identifier;
    answer->password = password;
    bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  }
  void ask(int id, const std::string& method, const Json& params = Json::array()) {
    callSlot(provider().view(), "askUser", kTab, key(id), kReadOnly, request(method, id, params));
  }

  std::string address_;
  std::unique_ptr<QSignalSpy> results_;
  std::unique_ptr<QSignalSpy> shown_;
  int authentications_ = 0;
};

TEST_F(ProviderBridgeTest, AccountsNeedTheOriginsPermissionForTheDappsAddress) {
  auto& view = provider().view();
  callSlot(view, "postMessage", "eth_accounts", kReadOnly, request("eth_accounts", 1));
  ASSERT_EQ(results_->count(), 1);  // answered at once, never sent
  EXPECT_EQ(lastResult(1)["error"]["code"], browser_section::kUnauthorized);
  EXPECT_EQ(results_->last().at(2).toString(), "1");

  grant();
  // The same host on another port or scheme holds nothing, and neither does
  // the bare host older versions stored.
  int count = 1;
  for (const char* other : {"http://127.0.0.1:5174", "https://127.0.0.1:5173", "127.0.0.1", ""}) {
    SCOPED_TRACE(other);
    callSlot(view, "postMessage", "eth_accounts", kReadOnly,
             request("eth_accounts", 2, Json::array(), other));
    EXPECT_EQ(lastResult(++count)["error"]["code"], browser_section::kUnauthorized);
  }
  callSlot(view, "postMessage", "eth_accounts", kReadOnly, request("eth_accounts", 3));
  const Json answer = lastResult(++count);
  EXPECT_EQ(answer["result"], Json::array({address_})) << answer.dump();
  EXPECT_EQ(results_->last().at(0).toString(), "eth_accounts");

  // Chain reads need nothing.
  callSlot(view, "postMessage", "web3_clientVersion", kReadOnly, request("web3_clientVersion", 4));
  EXPECT_TRUE(lastResult(++count).contains("result"));
}

TEST_F(ProviderBridgeTest, SigningGoesOnlyThroughTheUsersAuthenticationOneAtATime) {
  auto& view = provider().view();
  const Json params = Json::array({"0x68656c6c6f", address_});
  grant();
  // A password the page wrote itself does not open the plain road.
  Json withPassword = Json::parse(request("personal_sign", 1, params));
  withPassword["payload"]["password"] = kPassword;
  callSlot(view, "postMessage", "personal_sign", kReadOnly, withPassword.dump());
  EXPECT_EQ(lastResult(1)["error"]["code"], browser_section::kUnauthorized);

  // Not connected: refused before anyone is asked for a password.
  callSlot(view, "authenticateToPostMessage", "personal_sign", kReadOnly,
           request("personal_sign", 2, params, "https://other.example"));
  EXPECT_EQ(lastResult(2)["error"]["code"], browser_section::kUnauthorized);
  EXPECT_EQ(authentications_, 0);

  // A second request waits for the first instead of replacing it; an answer
  // for someone else is ignored.
  callSlot(view, "authenticateToPostMessage", "sign-3", kReadOnly,
           request("personal_sign", 3, params));
  callSlot(view, "authenticateToPostMessage", "sign-4", kReadOnly,
           request("personal_sign", 4, params));
  EXPECT_EQ(authentications_, 1);
  EXPECT_EQ(provider().pendingAuthentications(), 2u);
  answerAuthentication("EnsSection-TransactionModule", kPassword);
  EXPECT_EQ(results_->count(), 2);

  // Cancelled: the first hears 4001, then the second is asked for.
  answerAuthentication("BrowserSection-TransactionModule", "");
  const Json cancelled = lastResult(3);
  EXPECT_EQ(cancelled["error"]["code"], browser_section::kUserRejected);
  EXPECT_EQ(cancelled["id"], 3);
  EXPECT_EQ(authentications_, 2);

  // Confirmed: the request goes on with the password and the backend signs.
  answerAuthentication("BrowserSection-TransactionModule", kPassword);
  const Json signedAnswer = lastResult(4);
  EXPECT_EQ(results_->last().at(0).toString(), "sign-4");
  ASSERT_TRUE(signedAnswer.contains("result")) << signedAnswer.dump();
  // r, s and v (27 or 28) of an EIP-191 signature.
  const std::string signature = signedAnswer["result"].get<std::string>();
  EXPECT_EQ(signature.size(), 132u) << signature;
  EXPECT_TRUE(signature.ends_with("1b") || signature.ends_with("1c")) << signature;
  EXPECT_EQ(provider().pendingAuthentications(), 0u);

  // Nothing waits: a late answer posts nothing.
  answerAuthentication("BrowserSection-TransactionModule", kPassword);
  EXPECT_FALSE(velkor::test::waitFor([&] { return results_->count() > 4; }, 300));
}

TEST_F(ProviderBridgeTest, ATabShowsItsRequestsOneAtATimeAndTheGrantGoesToTheAskingOrigin) {
  ask(1, "eth_requestAccounts");
  ask(2, "eth_requestAccounts");
  EXPECT_EQ(results_->count(), 0);
  EXPECT_EQ(shown_->count(), 1);
  const Json first = shown();
  EXPECT_EQ(first["kind"], "connect");
  EXPECT_EQ(first["origin"], kOrigin);
  EXPECT_EQ(first["account"], address_);
  EXPECT_EQ(first["payloadMethod"], key(1));

  // Only the request on screen can be answered.
  callSlot(provider().view(), "answerUserRequest", kTab, key(2), true);
  EXPECT_EQ(shown()["payloadMethod"], key(1));

  // Granted for that origin alone; the request behind it needs no second
  // consent, and both get the account.
  callSlot(provider().view(), "answerUserRequest", kTab, key(1), true);
  ASSERT_TRUE(velkor::test::waitFor([&] { return results_->count() == 2; }));
  EXPECT_EQ(answerTo(key(1))["result"], Json::array({address_}));
  EXPECT_EQ(answerTo(key(2))["result"], Json::array({address_}));
  EXPECT_TRUE(shown().is_null());
  auto& permissions = services().dappPermissionsService;
  EXPECT_TRUE(permissions.hasPermission(kOrigin, address_, dapp_permissions::DappPermission::Web3));
  EXPECT_FALSE(
      permissions.hasPermission("127.0.0.1", address_, dapp_permissions::DappPermission::Web3));

  // Connected already: answered without asking.
  ask(3, "eth_requestAccounts");
  EXPECT_TRUE(shown().is_null());
  ASSERT_TRUE(velkor::test::waitFor([&] { return results_->count() == 3; }));

  // Refused: 4001 and the next is shown.
  ask(4, "personal_sign", Json::array({"0x6f6e65", address_}));
  ask(5, "personal_sign", Json::array({"0x74776f", address_}));
  EXPECT_EQ(shown()["message"], "one");
  callSlot(provider().view(), "answerUserRequest", kTab, key(4), false);
  EXPECT_EQ(answerTo(key(4))["error"]["code"], browser_section::kUserRejected);
  EXPECT_EQ(shown()["message"], "two");
  EXPECT_EQ(authentications_, 0);
}

TEST_F(ProviderBridgeTest, ANewPageOrAClosedTabAnswersEverythingItWaitedFor) {
  grant();
  ask(1, "personal_sign", Json::array({"0x6f6e65", address_}));
  ask(2, "personal_sign", Json::array({"0x74776f", address_}));
  ask(3, "personal_sign", Json::array({"0x7468726565", address_}));
  // The first is confirmed and waits for its password when the page moves on.
  callSlot(provider().view(), "answerUserRequest", kTab, key(1), true);
  EXPECT_EQ(authentications_, 1);
  EXPECT_TRUE(shown().is_null());
  callSlot(provider().view(), "pageChanged", kTab, "https://elsewhere.example/");
  for (int id : {1, 2, 3}) {
    EXPECT_EQ(answerTo(key(id))["error"]["code"], browser_section::kUserRejected) << id;
  }
  EXPECT_EQ(results_->count(), 3);
  // The password that comes later signs nothing.
  answerAuthentication("BrowserSection-TransactionModule", kPassword);
  EXPECT_FALSE(velkor::test::waitFor([&] { return results_->count() > 3; }, 300));
  EXPECT_EQ(provider().pendingAuthentications(), 0u);

  // A request the old page still sends after the tab moved on is not queued.
  ask(4, "eth_requestAccounts");
  EXPECT_EQ(answerTo(key(4))["error"]["code"], browser_section::kUserRejected);
  EXPECT_TRUE(shown().is_null());

  callSlot(provider().view(), "pageChanged", kTab, kPage);
  ask(5, "eth_requestAccounts");
  ask(6, "personal_sign", Json::array({"0x6f6e65", address_}));
  callSlot(provider().view(), "tabClosed", kTab);
  EXPECT_EQ(answerTo(key(6))["error"]["code"], browser_section::kUserRejected);
  // Connected already, the first was sent on and answers on its own.
  EXPECT_TRUE(
      velkor::test::waitFor([&] { return answerTo(key(5))["result"] == Json::array({address_}); }));
  // A closed tab is no page: what it would still ask is refused.
  ask(7, "eth_requestAccounts");
  EXPECT_EQ(answerTo(key(7))["error"]["code"], browser_section::kUserRejected);
}

// 1,000 signing requests used to queue up, and 60 of 4 MiB held a gigabyte
// after their page was gone.
TEST_F(ProviderBridgeTest, ATabHoldsAFewRequestsOfBoundedSizeAndRefusesTheRestAtOnce) {
  grant();
  const std::string large =
      "0x" + std::string(2 * browser_section::kMaxWaitingMessageBytes, 'a');  // hex of 64 KiB
  ask(100, "personal_sign", Json::array({large, address_}));
  EXPECT_EQ(answerTo(key(100))["error"]["code"], browser_section::kUserRejected);
  EXPECT_TRUE(shown().is_null());

  const int held = static_cast<int>(browser_section::kMaxWaitingRequestsPerTab);
  for (int id = 1; id <= held + 2; ++id)
    ask(id, "personal_sign", Json::array({"0x6f6e65", address_}));
  for (int id = 1; id <= held; ++id) EXPECT_TRUE(answerTo(key(id)).is_null()) << id;
  for (int id = held + 1; id <= held + 2; ++id)
    EXPECT_EQ(answerTo(key(id))["error"]["code"], browser_section::kUserRejected) << id;
  EXPECT_EQ(shown()["payloadMethod"], key(1));

  // One answered, one more may wait.
  callSlot(provider().view(), "answerUserRequest", kTab, key(1), false);
  EXPECT_EQ(answerTo(key(1))["error"]["code"], browser_section::kUserRejected);
  ask(50, "personal_sign", Json::array({"0x6f6e65", address_}));
  EXPECT_TRUE(answerTo(key(50)).is_null());
  ask(51, "personal_sign", Json::array({"0x6f6e65", address_}));
  EXPECT_EQ(answerTo(key(51))["error"]["code"], browser_section::kUserRejected);
}

TEST_F(ProviderBridgeTest, RequestsTheWalletCannotShowAreRefusedAtOnce) {
  grant();
  struct Case {
    const char* what;
    const char* method;
    Json params;
    int code;
  };
  const Case cases[] = {
      {.what = "a raw hash to sign",
       .method = "eth_sign",
       .params = Json::array({"0x01", "0x02"}),
       .code = browser_section::kUnsupportedMethod},
      {.what = "typed data to sign",
       .method = "eth_signTypedData_v4",
       .params = Json::array({"0x01", "{}"}),
       .code = browser_section::kUnsupportedMethod},
      {.what = "a transaction signed elsewhere",
       .method = "eth_sendRawTransaction",
       .params = Json::array({"0x02f8"}),
       .code = browser_section::kUnsupportedMethod},
      {.what = "a transaction whose data and input differ",
       .method = "eth_sendTransaction",
       .params = Json::array({{{"from", "0x01"}, {"data", "0x01"}, {"input", "0x02"}}}),
       .code = -32602},
      {.what = "a message for another account",
       .method = "personal_sign",
       .params = Json::array({"0x6f6e65", "0x0000000000000000000000000000000000000001"}),
       .code = browser_section::kUnauthorized},
      {.what = "a transaction from another account",
       .method = "eth_sendTransaction",
       .params = Json::array(
           {{{"from", "0x0000000000000000000000000000000000000001"}, {"value", "0x1"}}}),
       .code = browser_section::kUnauthorized},
      {.what = "a transaction that does not read",
       .method = "eth_sendTransaction",
       .params = Json::array({{{"from", "0x01"}, {"value", "ten"}}}),
       .code = -32602},
  };
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ask(++id, c.method, c.params);
    const Json answer = answerTo(key(id));
    EXPECT_EQ(answer["error"]["code"], c.code);
    if (c.code == browser_section::kUnsupportedMethod) {
      EXPECT_EQ(answer["error"]["message"],
                "The method " + std::string(c.method) + " does not exist / is not available");
    }
  }
  // A transaction for another chain, or whose nonce or fees do not hold:
  // -32602 in words.
  struct Refused {
    const char* what;
    Json fields;
    std::string words;
  };
  const Refused refused[] = {
      {"a transaction for another chain",
       {{"chainId", "0x5"}},
       // Both chains named: the one asked for and the browser's.
       "(chain 5), but this browser works on " + provider().view().chainName() + " (chain 1)"},
      {"a nonce in words", {{"nonce", "next"}}, "the transaction's nonce does not read"},
      {"a gas price beside a max fee",
       {{"gasPrice", "0x1"}, {"maxFeePerGas", "0x1"}, {"maxPriorityFeePerGas", "0x1"}},
       "the transaction gives both gasPrice and EIP-1559 fees"},
      {"a max fee without a tip",
       {{"maxFeePerGas", "0x1"}},
       "an EIP-1559 transaction needs both maxFeePerGas and maxPriorityFeePerGas"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    Json tx{{"from", address_}, {"to", "0x00000000000000000000000000000000000000aa"}};
    tx.update(r.fields);
    ask(++id, "eth_sendTransaction", Json::array({tx}));
    const Json answer = answerTo(key(id));
    EXPECT_EQ(answer["error"]["code"], -32602) << answer.dump();
    EXPECT_NE(answer["error"]["message"].get<std::string>().find(r.words), std::string::npos)
        << answer.dump();
  }
  EXPECT_TRUE(shown().is_null());
  EXPECT_EQ(shown_->count(), 0);
}

TEST_F(ProviderBridgeTest, ATransactionShowsExactlyWhatItSendsAndIsSentWithTheFeeShown) {
  grant();
  const Json tx{{"from", address_},
                {"to", "0x00000000000000000000000000000000000000aa"},
                {"value", "0xde0b6b3a7640001"},  // 1 ETH and 1 wei
                {"gas", "0x5208"},
                {"gasPrice", "0x3b9aca00"}};
  ask(1, "eth_sendTransaction", Json::array({tx}));
  const Json shownTx = shown()["transaction"];
  EXPECT_EQ(shown()["kind"], "send");
  // Addresses in the one form a person compares.
  EXPECT_EQ(shownTx["from"], common::checksumAddress(address_));
  EXPECT_EQ(shownTx["to"], "0x00000000000000000000000000000000000000AA");
  EXPECT_EQ(shown()["account"], common::checksumAddress(address_));
  EXPECT_EQ(shownTx["amounts"],
            Json::array({{{"amount", "1.000000000000000001"}, {"symbol", "ETH"}}}));
  EXPECT_EQ(shownTx["chainId"], 1);
  EXPECT_FALSE(shownTx["chainName"].get<std::string>().empty());
  EXPECT_EQ(shownTx["fee"]["state"], "ready");
  EXPECT_EQ(shownTx["fee"]["eth"], "0.000021");  // 21000 gas at 1 gwei
  // The coin's price, for the total in the currency.
  EXPECT_GT(shownTx["fee"]["price"].get<double>(), 0.0);

  callSlot(provider().view(), "answerUserRequest", kTab, key(1), true);
  ASSERT_EQ(authentications_, 1);
  VelkorTestClearRequestLog();
  VelkorTestRecordRequests(1);
  answerAuthentication("BrowserSection-TransactionModule", kPassword);
  ASSERT_TRUE(velkor::test::waitFor([&] { return !answerTo(key(1)).is_null(); }));
  VelkorTestRecordRequests(0);
  const Json sent = sentPayload();
  EXPECT_EQ(sent["params"][0]["gas"], "0x5208") << sent.dump();
  EXPECT_EQ(sent["params"][0]["gasPrice"], "0x3b9aca00");
  EXPECT_EQ(sent["params"][0]["value"], "0xde0b6b3a7640001");

  // Without gas from the page and no chain to ask, there is no fee to show
  // and nothing to confirm.
  Json noGas = tx;
  noGas.erase("gas");
  ask(2, "eth_sendTransaction", Json::array({noGas}));
  ASSERT_TRUE(velkor::test::waitFor([&] {
    return shown()["transaction"]["fee"]["state"] == "failed";
  })) << shown().dump();
  callSlot(provider().view(), "answerUserRequest", kTab, key(2), true);
  EXPECT_EQ(authentications_, 1);
  EXPECT_EQ(shown()["payloadMethod"], key(2));
}

// A page's max fee and tip: the dialog shows the most the fee can come to,
// and the transaction goes out with both as given, with its chain and nonce.
// With no chain to read the account's next nonce from, the page's is shown
// once the read has failed, and left to the send, which checks it again.
TEST_F(ProviderBridgeTest, EIP1559FeesAndTheNonceAreSentAsThePageGaveThem) {
  grant();
  const Json tx{{"from", address_},
                {"to", "0x00000000000000000000000000000000000000aa"},
                {"value", "0x1"},
                {"gas", "0x5208"},
                {"chainId", "0x1"},
                {"nonce", "0x99"},
                {"maxFeePerGas", "0x77359401"},
                {"maxPriorityFeePerGas", "0x3b9aca00"}};
  ask(1, "eth_sendTransaction", Json::array({tx}));
  EXPECT_TRUE(shown().is_null());
  ASSERT_TRUE(velkor::test::waitFor([&] { return !shown().is_null(); }));
  const Json fee = shown()["transaction"]["fee"];
  EXPECT_EQ(fee["state"], "ready") << shown().dump();
  EXPECT_EQ(fee["eth"], "0.000042000000021");  // 21000 gas at 2 gwei and 1 wei

  callSlot(provider().view(), "answerUserRequest", kTab, key(1), true);
  VelkorTestClearRequestLog();
  VelkorTestRecordRequests(1);
  answerAuthentication("BrowserSection-TransactionModule", kPassword);
  ASSERT_TRUE(velkor::test::waitFor([&] { return !answerTo(key(1)).is_null(); }));
  VelkorTestRecordRequests(0);
  const Json sent = sentPayload()["params"][0];
  EXPECT_EQ(sent["maxFeePerGas"], "0x77359401") << sent.dump();
  EXPECT_EQ(sent["maxPriorityFeePerGas"], "0x3b9aca00");
  EXPECT_FALSE(sent.contains("gasPrice"));
  EXPECT_EQ(sent["nonce"], "0x99");
  EXPECT_EQ(sent["chainId"], "0x1");
  EXPECT_EQ(sent["gas"], "0x5208");
}

// The browser works on one chain: a switch to it answers null; to another
// chain of the wallet 4901 (not 4902, which would have the page add it),
// to a chain the wallet does not hold 4902, each in words naming the chain
// in use; a page that gives up its accounts loses its grant for every
// account.
TEST_F(ProviderBridgeTest, ASwitchToTheChainInUseAnswersNullAndAPageMayRevokeItsAccounts) {
  const std::string chainName = provider().view().chainName();
  ASSERT_FALSE(chainName.empty());
  ask(1, "wallet_switchEthereumChain", Json::array({{{"chainId", "0x1"}}}));
  EXPECT_EQ(answerTo(key(1)), (Json{{"jsonrpc", "2.0"}, {"id", 1}, {"result", nullptr}}));
  const std::string optimism = services().networkService.getNetwork(10)->chainName;
  struct Case {
    const char* chainId;
    int code;
    std::string words;
  };
  const Case cases[] = {
      {"0xa", browser_section::kChainDisconnected,
       "This browser works on " + chainName + " (chain 1) only; " + optimism +
           " (chain 10) is a chain of the wallet, not of the browser"},
      {"0x89", browser_section::kUnrecognizedChain,
       "This browser works on " + chainName + " (chain 1) only; chain 137 is not available here"},
  };
  int id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chainId);
    ask(++id, "wallet_switchEthereumChain", Json::array({{{"chainId", c.chainId}}}));
    EXPECT_EQ(answerTo(key(id))["error"]["code"], c.code);
    EXPECT_EQ(answerTo(key(id))["error"]["message"], c.words);
  }
  ask(7, "wallet_switchEthereumChain", Json::array({{{"chainId", 10}}}));
  EXPECT_EQ(answerTo(key(7))["error"]["code"], -32602);

  grant();
  const std::string other = "0x00000000000000000000000000000000000000bb";
  ASSERT_TRUE(services()
                  .dappPermissionsService
                  .addPermission(kOrigin, other, dapp_permissions::DappPermission::Web3)
                  .ok());
  ask(4, "wallet_revokePermissions", Json::array({{{"eth_accounts", Json::object()}}}));
  EXPECT_EQ(answerTo(key(4)), (Json{{"jsonrpc", "2.0"}, {"id", 4}, {"result", nullptr}}));
  auto& permissions = services().dappPermissionsService;
  EXPECT_FALSE(
      permissions.hasPermission(kOrigin, address_, dapp_permissions::DappPermission::Web3));
  EXPECT_FALSE(permissions.hasPermission(kOrigin, other, dapp_permissions::DappPermission::Web3));
  ask(5, "wallet_revokePermissions", Json::array({"eth_accounts"}));
  EXPECT_EQ(answerTo(key(5))["error"]["code"], -32602);
  // Asked by a page the tab no longer shows: nothing is revoked.
  grant();
  callSlot(provider().view(), "askUser", kTab, key(6), kReadOnly,
           request("wallet_revokePermissions", 6, Json::array({{{"eth_accounts", Json::object()}}}),
                   "http://127.0.0.1:9999"));
  EXPECT_EQ(answerTo(key(6))["error"]["code"], browser_section::kUserRejected);
  EXPECT_TRUE(permissions.hasPermission(kOrigin, address_, dapp_permissions::DappPermission::Web3));
}

TEST_F(ProviderBridgeTest, NetworkAddressAndHostHelpers) {
  auto& view = provider().view();
  EXPECT_EQ(callSlot(view, "chainId").intVal(), 1);
  QSignalSpy chainId(qtObject(view), SIGNAL(chainIdChanged(int)));
  QSignalSpy chainName(qtObject(view), SIGNAL(chainNameChanged()));
  bus().emit(wallet_account::kEventNetworkEnabledUpdated);
  EXPECT_EQ(chainId.count(), 1);
  EXPECT_EQ(chainName.count(), 1);

  EXPECT_EQ(view.getHost("https://Example.ORG:8443/a?b#c"), "example.org");
  EXPECT_EQ(view.getOrigin("https://Example.ORG:8443/a?b#c"), "https://example.org:8443");
  EXPECT_EQ(view.replaceHostByENS("https://example.org/a?b#c", "name.eth"),
            "https://name.eth/a?b#c");
  // No ENS content behind the name: the page's own host over https.
  EXPECT_EQ(view.ensResourceURL("nothing.eth", "http://nothing.eth/p?q"),
            "https://nothing.eth/p?q");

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
  // What a page's own requests (frames, pictures, styles, fetches,
  // WebSockets) pass: the same rule, wss as https and ws as http, and the
  // addresses that reach no host.
  for (const auto& [url, allowed] :
       std::vector<std::pair<std::string, bool>>{{"https://example.org/a.png", true},
                                                 {"http://127.0.0.1:8545/", true},
                                                 {"http://0.0.0.0:8080/", false},
                                                 {"http://10.0.0.1/", false},
                                                 {"wss://example.org/socket", true},
                                                 {"ws://127.0.0.1:9000/", true},
                                                 {"ws://192.168.1.2:9000/", false},
                                                 {"data:image/png;base64,AAAA", true},
                                                 {"blob:https://example.org/1234", true},
                                                 {"about:blank", true},
                                                 {"file:///etc/passwd", false},
                                                 {"qrc:/main.qml", false}}) {
    EXPECT_EQ(browser_section::isPageRequestAllowed(url), allowed) << url;
  }
}

}  // namespace
}  // namespace velkor::boot::test
