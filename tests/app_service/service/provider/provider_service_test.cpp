// The web3 provider service over a logged-in profile of the backend stand-in.
#include <algorithm>
#include <array>
#include <set>

#include "app_service/service/provider/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "backend/call_forms.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::provider {
namespace {

using test::Json;

// Requests of this type get their chain id back in the answer; the tests contrast it with
// "api-request", which does not.
constexpr const char* kReadOnly = "web3-send-async-read-only";

// Posts requests to a real provider service and collects its answers from the event. postMessage
// returns a request id at once and the answer comes later, so tests fetch it through answerFor.
class ProviderServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    // Stands in for the ENS lookup: it notes the name asked for and returns whatever resource_
    // holds at that moment, three empty strings unless a test fills them.
    service_ = qml::makeBridged<ProviderService>(events_, *pool_, [this](const std::string& name) {
      lookups_.push_back(name);
      return resource_;
    });
    events_.on(kEventProviderSignalOnPostMessage,
               [this](const ProviderPostMessageArgs& args) { answers_.push_back(args); });
  }
  // The pool is shut down before the service that was given it, and the service goes before the
  // base fixture.
  void TearDown() override {
    pool_->teardown();
    service_.reset();
    LoggedInTest::TearDown();
  }
  // Waits until the answer with this id is in and returns a reference into answers_. A later
  // push_back may move the elements, so read the result before waiting for another answer. If none
  // comes, the EXPECT fails and the static empty value keeps the reference valid.
  const ProviderPostMessageArgs& answerFor(std::int64_t id) {
    EXPECT_TRUE(test::waitFor([&] {
      return std::any_of(answers_.begin(), answers_.end(),
                         [&](const auto& a) { return a.requestId == id; });
    }));
    static const ProviderPostMessageArgs none;
    for (const auto& a : answers_) {
      if (a.requestId == id) return a;
    }
    return none;
  }

  std::shared_ptr<ProviderService> service_;
  std::vector<ProviderPostMessageArgs> answers_;
  std::vector<std::string> lookups_;
  std::array<std::string, 3> resource_;
};

TEST_F(ProviderServiceTest, ReadOnlyRequestsCarryTheirChainIdBack) {
  struct Case {
    Json chainId;
    std::string text;
  };
  // The chain id comes back as JSON text: the number 5 becomes 5, while the string "0x5" keeps its
  // quotes and is five characters long.
  const std::vector<Case> cases = {{5, "5"}, {"0x5", "\"0x5\""}};
  for (const auto& c : cases) {
    const Json message = {
        {"payload", {{"id", 1}, {"method", "eth_chainId"}, {"chainId", c.chainId}}}};
    // The returned id is the service's own and not the payload's "id", which is 1 in both rounds.
    const std::int64_t id = service_->postMessage("eth_chainId", kReadOnly, message.dump());
    const auto& answer = answerFor(id);
    EXPECT_EQ(answer.payloadMethod, "eth_chainId");
    EXPECT_EQ(answer.chainId, c.text);
    EXPECT_EQ(Json::parse(answer.result)["jsonrpc"], "2.0");
  }
}

TEST_F(ProviderServiceTest, OtherRequestTypesHaveNoChainIdAndKeepTheResultText) {
  // The message does carry a chainId of 3, so the empty text in the answer is due to the request
  // type and not to a missing field.
  const std::int64_t id = service_->postMessage(
      "requestPermission", "api-request",
      Json{{"permission", "web3"}, {"hostname", "app.example"}, {"chainId", 3}}.dump());
  const auto& answer = answerFor(id);
  EXPECT_EQ(answer.chainId, "");
  EXPECT_EQ(Json::parse(answer.result)["type"], "api-response");
  // A result that is a bare string is passed on as JSON, so plain arrives with quotes around it.
  answerNext("provider_processRequest", "plain");
  const std::int64_t text = service_->postMessage("m", "api-request", "{}");
  EXPECT_EQ(answerFor(text).result, "\"plain\"");
}

TEST_F(ProviderServiceTest, PasswordsAreHashedForEveryTypeAndNeverLogged) {
  // The most detailed level is switched on so that the two log checks at the end also cover lines
  // that are normally left out.
  logging::setLogLevel(logging::LogLevel::Trace);
  const std::string password = "my clear password";
  for (const char* type : {kReadOnly, "api-request"}) {
    clearCalls();
    const Json message = {
        {"permission", "web3"},
        {"payload",
         {{"id", 9}, {"method", "personal_sign"}, {"chainId", 1}, {"password", password}}}};
    const std::int64_t id = service_->postMessage("personal_sign", type, message.dump());
    (void)answerFor(id);
    // The calls are read after the answer has arrived, because the request is not yet certain to
    // have been sent when postMessage returns.
    const auto sent = rpcCalls("provider_processRequest");
    ASSERT_EQ(sent.size(), 1u) << type;
    EXPECT_EQ(sent[0][1]["payload"]["password"], backend::hashPassword(password)) << type;
  }
  // The hash is checked as well as the clear text, since it is what the backend accepts as the
  // password.
  EXPECT_FALSE(logs_.contains(password));
  EXPECT_FALSE(logs_.contains(backend::hashPassword(password)));
}

TEST_F(ProviderServiceTest, FailedRequestsAreAnsweredWithAnError) {
  // Three places to fail: JSON without a payload, text that is not JSON, and a sound request
  // refused by the backend. The first two get different codes; the third keeps its payload id 4
  // and passes on the backend's message.
  const std::int64_t noPayload = service_->postMessage("m", kReadOnly, R"({"nopayload": true})");
  const std::int64_t notJson = service_->postMessage("m", kReadOnly, "{broken");
  failNext("provider_processRequest", "backend busy");
  const std::int64_t refused = service_->postMessage(
      "m", kReadOnly, R"({"payload": {"id": 4, "chainId": 1, "method": "eth_chainId"}})");
  EXPECT_EQ(Json::parse(answerFor(noPayload).result)["error"]["code"], -32603);
  EXPECT_EQ(Json::parse(answerFor(notJson).result)["error"]["code"], -32700);
  const Json error = Json::parse(answerFor(refused).result);
  EXPECT_EQ(error["id"], 4);
  EXPECT_NE(error["error"]["message"].get<std::string>().find("backend busy"), std::string::npos);
}

// A page's message is checked for depth before it is parsed: a deep one is
// answered with an error like text that is not JSON, never dropped, and a
// very deep one does not overflow the GUI thread's stack.
TEST_F(ProviderServiceTest, DeeplyNestedRequestsAreAnsweredWithAnError) {
  for (const int levels : {300, 100000}) {
    SCOPED_TRACE(levels);
    // The brackets sit inside one object, so 300 of them make 301 levels.
    const std::string message =
        R"({"payload":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
    const std::int64_t id = service_->postMessage("m", kReadOnly, message);
    const Json answer = Json::parse(answerFor(id).result);
    EXPECT_EQ(answer["error"]["code"], -32700);
    // The payload id is unknown when the text is refused before parsing, so the answer carries
    // null in its place.
    EXPECT_EQ(answer["id"], nullptr);
  }
  // A deep one within the limit still reaches the backend.
  const std::string deepest = R"({"payload":{"id":1,"method":"eth_chainId","chainId":1,"x":)" +
                              std::string(200, '[') + std::string(200, ']') + "}}";
  const std::int64_t id = service_->postMessage("eth_chainId", kReadOnly, deepest);
  EXPECT_EQ(Json::parse(answerFor(id).result)["result"], "0x1");
}

// The task text wraps a request in one more object: a request one level under
// the task limit is carried out, one at the limit is refused, none is dropped.
TEST_F(ProviderServiceTest, RequestsAtTheNestingLimitAreAnsweredNeverDropped) {
  // Builds a request of exactly the given depth: two objects account for two levels and the arrays
  // for the rest, so 255 needs 253 brackets. The depth must be at least 2, as a negative count
  // would turn into a huge size in the cast.
  const auto request = [](int levels) {
    return R"({"payload":{"id":1,"method":"eth_chainId","chainId":1,"x":)" +
           std::string(static_cast<std::size_t>(levels - 2), '[') +
           std::string(static_cast<std::size_t>(levels - 2), ']') + "}}";
  };
  // With the extra object, 255 levels become 256 and pass, while 256 become 257 and are refused.
  const std::int64_t within = service_->postMessage("eth_chainId", kReadOnly, request(255));
  const std::int64_t atLimit = service_->postMessage("eth_chainId", kReadOnly, request(256));
  EXPECT_EQ(Json::parse(answerFor(within).result)["result"], "0x1");
  EXPECT_EQ(Json::parse(answerFor(atLimit).result)["error"]["code"], -32700);
}

TEST_F(ProviderServiceTest, AnswersAreKeptApartByRequestId) {
  std::vector<std::int64_t> ids;
  // All six are posted before any answer is awaited, so several can be under way at once. Request
  // i has payload id i and chain id 100 + i, which exposes any mix-up between them.
  for (int i = 0; i < 6; ++i) {
    const Json message = {
        {"payload", {{"id", i}, {"method", "net_version"}, {"chainId", 100 + i}}}};
    ids.push_back(service_->postMessage("net_version", kReadOnly, message.dump()));
  }
  for (int i = 0; i < 6; ++i) {
    const auto& answer = answerFor(ids[i]);
    EXPECT_EQ(answer.chainId, std::to_string(100 + i));
    EXPECT_EQ(Json::parse(answer.result)["id"], i);
  }
  EXPECT_EQ(std::set<std::int64_t>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(ProviderServiceTest, EnsNamesResolveToTheirContent) {
  // Nothing was found, so the given url is also used as the second field and the last one is
  // false.
  EXPECT_EQ(service_->ensResourceURL("none.eth", "https://none.eth/x"),
            (EnsResourceUrl{"https://none.eth/x", "https://none.eth/x", "https", "", false}));
  // The three strings are the scheme, the host and the path of the content. The original url is
  // kept in the first field.
  resource_ = {"ipfs", "bafy.ipfs.example", "/index.html"};
  EXPECT_EQ(service_->ensResourceURL("site.eth", "https://site.eth"),
            (EnsResourceUrl{"https://site.eth", "bafy.ipfs.example", "ipfs", "/index.html", true}));
  EXPECT_EQ(lookups_, (std::vector<std::string>{"none.eth", "site.eth"}));
}

}  // namespace
}  // namespace velkor::provider
