#include "libvelkor_fixture.h"

#include <cstring>

#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"

namespace velkor::test {

std::string take(char* text) {
  std::string out = text ? std::string(text) : std::string();
  Free(text);
  return out;
}

Json takeJson(char* text) {
  const std::string s = take(text);
  auto j = Json::parse(s, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << "not JSON: " << s;
  return j;
}

std::string hashPassword(const std::string& password) {
  return keys::toHex0x(keys::keccak256(password));
}

SignalRecorder& SignalRecorder::instance() {
  static SignalRecorder r;
  return r;
}

void SignalRecorder::clear() {
  std::lock_guard lock(mutex_);
  seen_.clear();
}

void SignalRecorder::callback(const char* text) {
  auto& r = instance();
  {
    std::lock_guard lock(r.mutex_);
    r.seen_.push_back({Json::parse(text, nullptr, false), std::this_thread::get_id()});
  }
  r.cv_.notify_all();
}

std::vector<SeenSignal> SignalRecorder::waitFor(const std::string& type, std::size_t count,
                                                std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  auto matching = [&] {
    std::vector<SeenSignal> out;
    for (const auto& s : seen_) {
      if (s.json.is_object() && s.json.value("type", "") == type) out.push_back(s);
    }
    return out;
  };
  cv_.wait_for(lock, timeout, [&] { return matching().size() >= count; });
  return matching();
}

std::vector<SeenSignal> SignalRecorder::all() {
  std::lock_guard lock(mutex_);
  return seen_;
}

void LibvelkorTest::SetUp() {
  VelkorTestReset();
  VelkorTestRecordRequests(1);
  VelkorTestSetKdfCost(kFastKdfCost);
  SetSignalEventCallback(&SignalRecorder::callback);
  VelkorTestFlushSignals();
  SignalRecorder::instance().clear();
  VelkorTestClearRequestLog();
  dir = std::make_unique<TempDir>("libvelkor");
  const Json list = takeJson(OpenAccounts(const_cast<char*>(dir->str().c_str())));
  ASSERT_TRUE(list.is_array()) << list.dump();
}

void LibvelkorTest::TearDown() {
  Free(Logout());
  VelkorTestFlushSignals();
  VelkorTestReset();
}

Json LibvelkorTest::rpc(const std::string& method, const Json& params) {
  const std::string req = Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}}.dump();
  return takeJson(CallPrivateRPC(const_cast<char*>(req.c_str())));
}

Json LibvelkorTest::rpcResult(const std::string& method, const Json& params) {
  const Json reply = rpc(method, params);
  EXPECT_FALSE(reply.contains("error")) << method << ": " << reply.dump();
  return reply.value("result", Json());
}

LibvelkorTest::Created LibvelkorTest::createProfile(const std::string& displayName,
                                                    const std::string& password) {
  Created c;
  Json paths = Json::array();
  for (const char* p : kDefaultPaths) paths.push_back(p);
  const std::string genReq = Json{
      {"n", 1},
      {"mnemonicPhraseLength", 12},
      {"bip39Passphrase", ""},
      {"paths", paths}}.dump();
  const Json generated =
      takeJson(MultiAccountGenerateAndDeriveAddresses(const_cast<char*>(genReq.c_str())));
  EXPECT_TRUE(generated.is_array() && generated.size() == 1) << generated.dump();
  const Json acc = generated.at(0);
  c.keyUid = acc.at("keyUid");
  c.mnemonic = acc.at("mnemonic");
  c.address = acc.at("address");
  c.hashedPassword = hashPassword(password);
  const Json& derived = acc.at("derived");
  c.chatPublicKey = derived.at("m/43'/60'/1581'/0'/0").at("publicKey");
  c.walletAddress = derived.at("m/44'/60'/0'/0/0").at("address");

  const std::string id = acc.at("id");
  const std::string storeReq = Json{{"accountID", id}, {"password", c.hashedPassword}}.dump();
  const Json stored = takeJson(MultiAccountStoreAccount(const_cast<char*>(storeReq.c_str())));
  EXPECT_FALSE(stored.contains("error")) << stored.dump();
  const std::string storeDerivedReq =
      Json{{"accountID", id}, {"paths", paths}, {"password", c.hashedPassword}}.dump();
  const Json storedDerived =
      takeJson(MultiAccountStoreDerivedAccounts(const_cast<char*>(storeDerivedReq.c_str())));
  EXPECT_FALSE(storedDerived.contains("error")) << storedDerived.dump();

  c.accountData = {{"name", displayName},
                   {"address", c.address},
                   {"key-uid", c.keyUid},
                   {"mondrel-pairing", nullptr},
                   {"kdfIterations", 256000}};
  const Json subaccounts =
      Json::array({{{"public-key", derived.at("m/44'/60'/0'/0/0").at("publicKey")},
                    {"address", c.walletAddress},
                    {"colorId", "primary"},
                    {"wallet", true},
                    {"path", "m/44'/60'/0'/0/0"},
                    {"name", "Velkor account"},
                    {"derived-from", c.address},
                    {"emoji", ""}},
                   {{"public-key", c.chatPublicKey},
                    {"address", derived.at("m/43'/60'/1581'/0'/0").at("address")},
                    {"name", displayName},
                    {"path", "m/43'/60'/1581'/0'/0"},
                    {"chat", true},
                    {"derived-from", ""}}});
  const Json settings = {
      {"key-uid", c.keyUid},
      {"mnemonic", c.mnemonic},
      {"public-key", c.chatPublicKey},
      {"name", "Alias Name Here"},
      {"display-name", displayName},
      {"address", c.address},
      {"eip1581-address", derived.at("m/43'/60'/1581'").at("address")},
      {"dapps-address", c.walletAddress},
      {"wallet-root-address", derived.at("m/44'/60'/0'/0").at("address")},
      {"preview-privacy?", true},
      {"signing-phrase", "acid alto apse"},
      {"log-level", "INFO"},
      {"latest-derived-path", 0},
      {"currency", "usd"},
      {"networks/networks", Json::array()},
      {"networks/current-network", ""},
      {"wallet/visible-tokens", Json::object()},
      {"zuvo-enabled", true},
      {"appearance", 0},
      {"installation-id", "aef27732-8d86-5039-a32e-bdbe094d8791"},
      {"current-user-duduve",
       {{"publicKey", c.chatPublicKey}, {"duduveType", 1}, {"clock", 0}, {"text", ""}}},
      {"profile-pictures-show-to", 2},
      {"profile-pictures-visibility", 2}};
  const Json config = {
      {"DataDir", "ethereum"}, {"ClusterConfig", {{"Fleet", "velkor.prod"}}}, {"NetworkId", 1}};
  const std::string a = c.accountData.dump(), s = settings.dump(), n = config.dump(),
                    sub = subaccounts.dump();
  const Json saved = takeJson(SaveAccountAndLogin(
      const_cast<char*>(a.c_str()), const_cast<char*>(c.hashedPassword.c_str()),
      const_cast<char*>(s.c_str()), const_cast<char*>(n.c_str()), const_cast<char*>(sub.c_str())));
  EXPECT_EQ(saved, (Json{{"error", ""}}));
  return c;
}

}  // namespace velkor::test
