#include "app_service/service/settings/logged_in_fixture.h"

#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <fstream>
#include <sstream>

#include "backend/call_forms.h"
#include "backend/database_block.h"
#include "entry/signal_target.h"
#include "qml_bridge/logic/q_object.h"
#include "support/fast_kdf.h"

namespace velkor::test {

namespace {

Json takeJson(char* text) {
  const std::string copy = text == nullptr ? std::string() : std::string(text);
  Free(text);
  return Json::parse(copy, nullptr, false);
}

Json call(char* (*function)(char*), const Json& argument) {
  std::string text = argument.dump();
  return takeJson(function(text.data()));
}

constexpr const char* kPaths[] = {"m/44'/60'/0'/0", "m/43'/60'/1581'", "m/43'/60'/1581'/0'/0",
                                  "m/44'/60'/0'/0/0"};

}  // namespace

void LoggedInTest::SetUp() {
  VelkorTestReset();
  VelkorTestRecordRequests(1);
  VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
  backend::setDatabaseBlockedForMigration(false);
  std::ifstream in(sourceDir() / "platform" / "fleets.json");
  std::stringstream text;
  text << in.rdbuf();
  fleets_ = std::make_unique<core::FleetConfiguration>(text.str());
  pool_ = std::make_unique<core::ThreadPool>();

  std::string folder = dir_.str();
  ASSERT_TRUE(takeJson(OpenAccounts(folder.data())).is_array());
  Json paths = Json::array();
  for (const char* p : kPaths) paths.push_back(p);
  const Json generated =
      call(&MultiAccountGenerateAndDeriveAddresses,
           {{"n", 1}, {"mnemonicPhraseLength", 12}, {"bip39Passphrase", ""}, {"paths", paths}});
  ASSERT_TRUE(generated.is_array() && generated.size() == 1) << generated.dump();
  const Json& account = generated[0];
  hashedPassword_ = backend::hashPassword("settings test password");
  const std::string id = account["id"];
  ASSERT_FALSE(call(&MultiAccountStoreAccount, {{"accountID", id}, {"password", hashedPassword_}})
                   .contains("error"));
  ASSERT_FALSE(call(&MultiAccountStoreDerivedAccounts,
                    {{"accountID", id}, {"paths", paths}, {"password", hashedPassword_}})
                   .contains("error"));
  const Json& derived = account["derived"];
  walletAddress_ = derived["m/44'/60'/0'/0/0"]["address"];
  const std::string chatKey = derived["m/43'/60'/1581'/0'/0"]["publicKey"];
  const Json accountData = {{"name", "Alice"},
                            {"address", account["address"]},
                            {"key-uid", account["keyUid"]},
                            {"mondrel-pairing", nullptr},
                            {"kdfIterations", 256000}};
  const Json settings = {{"key-uid", account["keyUid"]},
                         {"mnemonic", account["mnemonic"]},
                         {"public-key", chatKey},
                         {"name", "Alias Name"},
                         {"display-name", "Alice"},
                         {"address", account["address"]},
                         {"dapps-address", walletAddress_},
                         {"preview-privacy?", true},
                         {"signing-phrase", "acid alto apse"},
                         {"currency", "usd"},
                         {"installation-id", "aef27732-8d86-5039-a32e-bdbe094d8791"},
                         {"current-user-duduve",
                          {{"publicKey", chatKey}, {"duduveType", 1}, {"clock", 0}, {"text", ""}}}};
  const Json subaccounts = Json::array({{{"public-key", derived["m/44'/60'/0'/0/0"]["publicKey"]},
                                         {"address", walletAddress_},
                                         {"wallet", true},
                                         {"path", "m/44'/60'/0'/0/0"},
                                         {"name", "Account"},
                                         {"derived-from", account["address"]}},
                                        {{"public-key", chatKey},
                                         {"address", derived["m/43'/60'/1581'/0'/0"]["address"]},
                                         {"chat", true},
                                         {"path", "m/43'/60'/1581'/0'/0"},
                                         {"name", "Alice"}}});
  const Json config = {{"DataDir", "./ethereum/mainnet"},
                       {"IPFSDir", "./ipfs"},
                       {"LogLevel", "INFO"},
                       {"ClusterConfig", {{"Fleet", "velkor.prod"}}},
                       {"ZuvoV2Config", {{"Enabled", true}}},
                       {"NetworkId", 1}};
  std::string a = accountData.dump(), s = settings.dump(), n = config.dump(),
              sub = subaccounts.dump();
  const Json saved = takeJson(
      SaveAccountAndLogin(a.data(), hashedPassword_.data(), s.data(), n.data(), sub.data()));
  ASSERT_EQ(saved, (Json{{"error", ""}}));
  VelkorTestFlushSignals();
  VelkorTestClearRequestLog();
}

void LoggedInTest::TearDown() {
  if (signals_) {
    entry::signalsManagerTarget().clear();
    VelkorTestFlushSignals();
    drainEvents();
    signals_.reset();
  }
  pool_->teardown();
  drainEvents();
  Free(Logout());
  VelkorTestFlushSignals();
  VelkorTestReset();
  backend::setDatabaseBlockedForMigration(false);
}

void LoggedInTest::finishTasks() { test::finishTasks(*pool_); }

bool LoggedInTest::deliverMessagesNew(const Json& event) {
  if (!signals_) {
    signals_ = qml::makeBridged<core::SignalsManager>(events_);
    entry::signalsManagerTarget().set(signals_->vptr());
    entry::setupRemoteSignalsHandling();
  }
  // Shared: a publication after the wait gave up must not write to a gone frame.
  auto published = std::make_shared<bool>(false);
  events_.once(core::signalEvent(core::SignalType::MessagesNew),
               [published] { *published = true; });
  const std::string text = Json{{"type", "messages.new"}, {"event", event}}.dump();
  VelkorTestEmitSignal(text.c_str());
  VelkorTestFlushSignals();
  return waitFor([published] { return *published; });
}

std::vector<Json> LoggedInTest::rpcCalls(std::string_view method) {
  std::vector<Json> found;
  const Json log = takeJson(VelkorTestRequestLog());
  for (const auto& entry : log) {
    if (entry.value("function", "") != "CallPrivateRPC" || !entry.contains("args")) continue;
    const Json request = Json::parse(entry["args"][0].get<std::string>(), nullptr, false);
    if (request.is_object() && request.value("method", "") == method)
      found.push_back(request["params"]);
  }
  return found;
}

std::vector<std::string> LoggedInTest::rpcMethods() {
  std::vector<std::string> methods;
  const Json log = takeJson(VelkorTestRequestLog());
  for (const auto& entry : log) {
    if (entry.value("function", "") != "CallPrivateRPC" || !entry.contains("args")) {
      methods.push_back(entry.value("function", ""));
      continue;
    }
    const Json request = Json::parse(entry["args"][0].get<std::string>(), nullptr, false);
    methods.push_back(request.is_object() ? request.value("method", "") : std::string("?"));
  }
  return methods;
}

void LoggedInTest::clearCalls() { VelkorTestClearRequestLog(); }

void LoggedInTest::failNext(const std::string& method, const std::string& message) {
  VelkorTestFailNextCall(method.c_str(), -32000, message.c_str());
}

void LoggedInTest::answerNext(const std::string& method, const Json& result) {
  VelkorTestSetNextResult(method.c_str(), result.dump().c_str());
}

Json LoggedInTest::backendResult(const std::string& method, const Json& params) {
  std::string request = Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}.dump();
  const Json reply = takeJson(CallPrivateRPC(request.data()));
  EXPECT_FALSE(reply.contains("error")) << reply.dump();
  return reply.value("result", Json());
}

}  // namespace velkor::test
