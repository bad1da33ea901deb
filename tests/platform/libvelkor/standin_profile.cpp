/*
 * Makes a new profile in the running library and leaves it logged in, each C call's JSON answer
 * feeding the next request. makeProfile generates one account, stores its key, stores the derived
 * keys, then sends account, settings, node config and subaccounts to be saved. The id in the first
 * answer ties both store calls to the generated account, so the steps cannot change places. The
 * library is only ever given the hashed password.
 */
#include "standin_profile.h"

#include <stdexcept>

#include "libvelkor.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"

namespace velkor::test {

namespace {

using Json = nlohmann::ordered_json;

// Copies the text before Free releases it. Null or text that is not JSON gives a discarded value
// instead of an exception; the generate step refuses that because it is no array.
Json takeJson(char* text) {
  const std::string s = text ? std::string(text) : std::string();
  Free(text);
  return Json::parse(s, nullptr, false);
}

[[noreturn]] void fail(const char* step, const Json& reply) {
  throw std::runtime_error(std::string(step) + " failed: " + reply.dump());
}

}  // namespace

// A later login has to send this same form, 0x hex of the Keccak-256 hash, as the standin_peer
// program does.
std::string hashPassword(const std::string& password) {
  return keys::toHex0x(keys::keccak256(password));
}

MadeProfile makeProfile(const std::string& displayName, const std::string& password) {
  MadeProfile c;
  Json paths = Json::array();
  for (const char* p : kDefaultPaths) paths.push_back(p);
  const std::string genReq = Json{
      {"n", 1},
      {"mnemonicPhraseLength", 12},
      {"bip39Passphrase", ""},
      {"paths", paths}}.dump();
  const Json generated =
      takeJson(MultiAccountGenerateAndDeriveAddresses(const_cast<char*>(genReq.c_str())));
  // One account was asked for with "n" 1, so an error object or a list of another length ends
  // here.
  if (!generated.is_array() || generated.size() != 1) fail("generate", generated);
  const Json acc = generated.at(0);
  c.keyUid = acc.at("keyUid");
  c.mnemonic = acc.at("mnemonic");
  c.address = acc.at("address");
  c.hashedPassword = hashPassword(password);
  // Refers into acc, which lives to the end of the function. It is keyed by path, and at() throws
  // for a missing one, so each path read below must stay in kDefaultPaths.
  const Json& derived = acc.at("derived");
  c.chatPublicKey = derived.at("m/43'/60'/1581'/0'/0").at("publicKey");
  c.walletAddress = derived.at("m/44'/60'/0'/0/0").at("address");

  const std::string id = acc.at("id");
  const std::string storeReq = Json{{"accountID", id}, {"password", c.hashedPassword}}.dump();
  const Json stored = takeJson(MultiAccountStoreAccount(const_cast<char*>(storeReq.c_str())));
  // Here an "error" member means failure even when empty, while the save step at the end expects
  // an empty one.
  if (stored.contains("error")) fail("store", stored);
  const std::string storeDerivedReq =
      Json{{"accountID", id}, {"paths", paths}, {"password", c.hashedPassword}}.dump();
  const Json storedDerived =
      takeJson(MultiAccountStoreDerivedAccounts(const_cast<char*>(storeDerivedReq.c_str())));
  if (storedDerived.contains("error")) fail("store derived", storedDerived);

  c.accountData = {{"name", displayName},
                   {"address", c.address},
                   {"key-uid", c.keyUid},
                   {"mondrel-pairing", nullptr},
                   {"kdfIterations", 256000}};
  // The wallet entry names the account address it derives from; the chat entry leaves that empty.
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
  // The keys and addresses must agree with the subaccounts above: "public-key" is the chat entry's
  // key and "dapps-address" the wallet entry's address. The other two derived addresses come from
  // the parent paths of those keys.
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
  // All five arguments are char pointers, so a swapped pair would still compile. The order is
  // account, password, settings, config, subaccounts.
  const Json saved = takeJson(SaveAccountAndLogin(
      const_cast<char*>(a.c_str()), const_cast<char*>(c.hashedPassword.c_str()),
      const_cast<char*>(s.c_str()), const_cast<char*>(n.c_str()), const_cast<char*>(sub.c_str())));
  // The whole object is compared, so a further member would count as failure too.
  if (saved != Json{{"error", ""}}) fail("save and login", saved);
  return c;
}

}  // namespace velkor::test
