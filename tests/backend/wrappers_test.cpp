// What each wrapper sends: the exact method (or library function) and
// parameters, as the backend stand-in received them.
#include <gtest/gtest.h>

#include <functional>

#include "backend/accounts/account_generation.h"
#include "backend/accounts/login.h"
#include "backend/accounts/mondrel_conversion.h"
#include "backend/accounts/wallet_accounts.h"
#include "backend/call_forms.h"
#include "backend/general/general.h"
#include "backend/node_config/node_config.h"
#include "backend/privacy/privacy.h"
#include "stand_in.h"

namespace velkor::backend {
namespace {

// One row for a wrapper that sends a JSON-RPC request. The call is stored as a function so that it
// runs only after the test has prepared a reply for it.
struct RpcCase {
  const char* name;
  std::function<RpcResponse()> call;
  // Used twice by the test: to prepare the reply and to build the expected request.
  const char* method;
  const char* params;  // JSON text of the params array
};

// An account record of another service: carries its own key uid, which
// addKeypair must not send.
struct WalletAccountRecord {
  // addKeypair takes a vector of this local type as well as one of accounts::KeypairAccount, so it
  // works with the fields by name. Renaming one of them here can stop the call from compiling. The
  // order matters too, because the records below are filled by position.
  std::string name, address, path, colorId, publicKey, walletType, emoji, keyUid;
};

// The second record has an empty emoji, which must be sent as "" and not dropped. The uids
// 0xother1 and 0xother2 appear nowhere in the expected request, so a leak of either one fails the
// test.
const std::vector<WalletAccountRecord> kTwoAccounts = {
    {"A1", "0xa1", "m/44'/60'/0'/0/1", "primary", "0x04p1", "seed", "😀", "0xother1"},
    {"A2", "0xa2", "m/44'/60'/0'/0/2", "blue", "0x04p2", "seed", "", "0xother2"},
};

// The params are compared as text, so key order and spacing count. The method cannot be derived
// from the wrapper's name: updateAccount sends accounts_saveAccount, getKeypairByKeyUid ends in
// UID on the wire, and enableCommunityHistoryArchiveSupport sends a name ending in Protocol. Empty
// arguments are still sent, as in [""] for an empty key uid.
const RpcCase kRpcCases[] = {
    {.name = "getKeypairs",
     .call = [] { return accounts::getKeypairs(); },
     .method = "accounts_getKeypairs",
     .params = "[]"},
    {.name = "getKeypairByKeyUid",
     .call = [] { return accounts::getKeypairByKeyUid(""); },
     .method = "accounts_getKeypairByKeyUID",
     .params = R"([""])"},
    {.name = "getAccounts",
     .call = [] { return accounts::getAccounts(); },
     .method = "accounts_getAccounts",
     .params = "[]"},
    {.name = "addKeypair",
     .call =
         [] {
           // The password is a parameter of its own, ahead of the keypair object. Both accounts
           // receive the keypair's uid 0xuid, walletType is sent as "type", and the wrapper itself
           // supplies false for wallet and chat and 0 for the last used derivation index.
           return accounts::addKeypair("0xpw", "0xuid", "Main", "seed", "0xfrom", kTwoAccounts);
         },
     .method = "accounts_addKeypair",
     .params =
         R"(["0xpw",{"key-uid":"0xuid","name":"Main","type":"seed","derived-from":"0xfrom","last-used-derivation-index":0,"accounts":[)"
         R"({"address":"0xa1","key-uid":"0xuid","wallet":false,"chat":false,"type":"seed","path":"m/44'/60'/0'/0/1","public-key":"0x04p1","name":"A1","emoji":"😀","colorId":"primary"},)"
         R"({"address":"0xa2","key-uid":"0xuid","wallet":false,"chat":false,"type":"seed","path":"m/44'/60'/0'/0/2","public-key":"0x04p2","name":"A2","emoji":"","colorId":"blue"}]}])"},
    {.name = "addKeypairWithoutAccounts",
     .call =
         [] {
           // A bare {} would not name an element type, so the vector is spelled out. An empty list
           // still sends "accounts":[] and the empty derived-from text.
           return accounts::addKeypair("0xpw", "0xuid", "K", "key", "",
                                       std::vector<accounts::KeypairAccount>{});
         },
     .method = "accounts_addKeypair",
     .params =
         R"(["0xpw",{"key-uid":"0xuid","name":"K","type":"key","derived-from":"","last-used-derivation-index":0,"accounts":[]}])"},
    {.name = "addAccount",
     .call =
         [] {
           // The wrapper's argument order is not the order of the JSON keys: the name comes first
           // here but near the end of the object, and the uid moves up behind the address. The
           // wallet and chat flags are not arguments and go out as false.
           return accounts::addAccount("0xpw", "N", "0xa", "m/p", "0x04k", "0xuid", "generated",
                                       "blue", "e");
         },
     .method = "accounts_addAccount",
     .params =
         R"(["0xpw",{"address":"0xa","key-uid":"0xuid","wallet":false,"chat":false,"type":"generated","path":"m/p","public-key":"0x04k","name":"N","emoji":"e","colorId":"blue"}])"},
    {.name = "addAccountWithoutKeystoreFileCreation",
     .call =
         [] {
           // Uses the same method as addAccount but has no password argument; an empty string
           // fills that place so that the account object stays the second parameter. The empty
           // path and public key are sent as empty texts.
           return accounts::addAccountWithoutKeystoreFileCreation("N", "0xa", "", "", "0xuid",
                                                                  "watch", "blue", "");
         },
     .method = "accounts_addAccount",
     .params =
         R"(["",{"address":"0xa","key-uid":"0xuid","wallet":false,"chat":false,"type":"watch","path":"","public-key":"","name":"N","emoji":"","colorId":"blue"}])"},
    {.name = "updateAccount",
     .call =
         [] {
           // The params hold the account object alone, with no password ahead of it. The last two
           // arguments set wallet and chat, which the add calls send as false.
           return accounts::updateAccount("N", "0xa", "m/p", "0x04k", "0xuid", "generated", "blue",
                                          "e", true, true);
         },
     .method = "accounts_saveAccount",
     .params =
         R"([{"address":"0xa","key-uid":"0xuid","wallet":true,"chat":true,"type":"generated","path":"m/p","public-key":"0x04k","name":"N","emoji":"e","colorId":"blue"}])"},
    {.name = "deleteAccount",
     .call = [] { return accounts::deleteAccount("0xa"); },
     .method = "accounts_deleteAccount",
     .params = R"(["0xa"])"},
    {.name = "importMnemonic",
     .call = [] { return accounts::importMnemonic("w1 w2", "0xpw"); },
     .method = "accounts_importMnemonic",
     .params = R"(["w1 w2","0xpw"])"},
    {.name = "importPrivateKey",
     .call = [] { return accounts::importPrivateKey("0xk", "0xpw"); },
     .method = "accounts_importPrivateKey",
     .params = R"(["0xk","0xpw"])"},
    {.name = "getRandomMnemonic",
     .call = [] { return accounts::getRandomMnemonic(); },
     .method = "accounts_getRandomMnemonic",
     .params = "[]"},
    {.name = "getDerivedAddresses",
     .call =
         [] {
           // The paths form one nested array in third place, in the order given.
           return accounts::getDerivedAddresses("0xpw", "0xfrom", {"m/1", "m/2"});
         },
     .method = "wallet_getDerivedAddresses",
     .params = R"(["0xpw","0xfrom",["m/1","m/2"]])"},
    {.name = "addressExists",
     .call = [] { return accounts::addressExists("0xa"); },
     .method = "wallet_addressExists",
     .params = R"(["0xa"])"},
    {.name = "getAddressDetails",
     .call = [] { return accounts::getAddressDetails(1, "0xa"); },
     .method = "wallet_getAddressDetails",
     .params = R"([1,"0xa"])"},
    {.name = "verifyPassword",
     .call = [] { return accounts::verifyPassword("0xh"); },
     .method = "accounts_verifyPassword",
     .params = R"(["0xh"])"},
    {.name = "setDisplayName",
     .call = [] { return accounts::setDisplayName("Ann"); },
     .method = "zuvoext_setDisplayName",
     .params = R"(["Ann"])"},
    {.name = "storeIdentityImage",
     .call = [] { return accounts::storeIdentityImage("0xuid", "/p.png", 1, 2, 3, 4); },
     .method = "multiaccounts_storeIdentityImage",
     .params = R"(["0xuid","/p.png",1,2,3,4])"},
    {.name = "deleteIdentityImage",
     .call = [] { return accounts::deleteIdentityImage("0xuid"); },
     .method = "multiaccounts_deleteIdentityImage",
     .params = R"(["0xuid"])"},
    {.name = "startMessenger",
     .call = [] { return general::startMessenger(); },
     .method = "zuvoext_startMessenger",
     .params = "[]"},
    {.name = "backupData",
     .call = [] { return general::backupData(); },
     .method = "zuvoext_backupData",
     .params = "[]"},
    {.name = "getLinkPreviewWhitelist",
     .call = [] { return privacy::getLinkPreviewWhitelist(); },
     .method = "zuvoext_getLinkPreviewWhitelist",
     .params = "[]"},
    {.name = "enableCommunityHistoryArchiveSupport",
     .call = [] { return node_config::enableCommunityHistoryArchiveSupport(); },
     .method = "zuvoext_enableCommunityHistoryArchiveProtocol",
     .params = "[]"},
};

// The fixture already has a base class, so the row type is added through WithParamInterface, which
// supplies GetParam().
class RpcWrapperTest : public test::StandInTest, public ::testing::WithParamInterface<RpcCase> {};

TEST_P(RpcWrapperTest, SendsItsMethodAndParams) {
  const RpcCase& c = GetParam();
  // Must precede the call, since it sets the result that the next request for this method
  // receives.
  VelkorTestSetNextResult(c.method, R"({"ok":true})");
  const RpcResponse response = c.call();
  // For getAccounts this gives {"jsonrpc":"2.0","method":"accounts_getAccounts","params":[]}. It
  // is built as text and not parsed, so a change in key order or an added field fails the
  // comparison.
  const std::string expected =
      std::string(R"({"jsonrpc":"2.0","method":")") + c.method + R"(","params":)" + c.params + "}";
  EXPECT_EQ(onlyRequestText(), expected);
  // The prepared result must reach the caller as parsed JSON with nothing added or removed.
  EXPECT_EQ(response.result, Json::parse(R"({"ok":true})"));
}

// The row name becomes part of the test name, so it must be unique within the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Wrappers, RpcWrapperTest, ::testing::ValuesIn(kRpcCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One row for a wrapper that calls a library function directly and sends no JSON-RPC request.
struct DirectCase {
  const char* name;
  std::function<RpcResponse()> call;
  // Selects the function that is made to fail and is then compared with the recorded call.
  const char* function;
  // A function and not a value, so the expected arguments, some of which need hashPassword, are
  // computed when the test runs. The ordered JSON type keeps object keys in the order written.
  std::function<nlohmann::ordered_json()> args;
};

using Json = nlohmann::ordered_json;

// Structured arguments reach the library as JSON text inside a string, so their key order and
// spacing are compared character by character, while generateImages passes real numbers. White
// space is treated differently by two wrappers: validateMnemonic trims the ends but keeps the
// double space inside, turning "  w1  w2\n" into "w1  w2", and getPasswordStrengthScore sends " pw
// " untouched, since spaces are part of a password.
const DirectCase kDirectCases[] = {
    {.name = "loginWithOneImage",
     .call = [] { return accounts::login("Ann", "0xuid", 3200, "0xh", "thumb", "", "{}"); },
     .function = "LoginWithConfig",
     .args =
         [] {
           // With the second image empty, identityImage is null and the given "thumb" is not sent
           // at all.
           return Json::array(
               {R"({"name":"Ann","key-uid":"0xuid","identityImage":null,"kdfIterations":3200})",
                "0xh", "{}"});
         }},
    {.name = "loginWithBothImages",
     .call = [] { return accounts::login("Ann", "0xuid", 0, "0xh", "t", "l", "{\"a\":1}"); },
     .function = "LoginWithConfig",
     .args =
         [] {
           // With both texts present the image becomes an object. An iteration count of 0 is sent
           // as 0 and not omitted, and the config text is passed on as it came.
           return Json::array(
               {R"({"name":"Ann","key-uid":"0xuid","identityImage":{"thumbnail":"t","large":"l"},"kdfIterations":0})",
                "0xh", "{\"a\":1}"});
         }},
    {.name = "saveAccountAndLogin",
     .call =
         [] {
           // Json{{"a", 1}} makes the object {"a":1}, because its one element is a pair that
           // starts with a string. The third argument uses Json::array to get a list holding one
           // such object. Each value has a different key, so a mix-up of arguments would show.
           return accounts::saveAccountAndLogin("0xh", Json{{"a", 1}},
                                                Json::array({Json{{"s", 1}}}), Json{{"st", 1}},
                                                Json{{"c", 1}});
         },
     .function = "SaveAccountAndLogin",
     .args =
         [] {
           // The library's order differs from the wrapper's: the hash moves from first to second
           // place and the list from third to last.
           return Json::array({R"({"a":1})", "0xh", R"({"st":1})", R"({"c":1})", R"([{"s":1}])"});
         }},
    {.name = "saveAccountAndLoginWithMondrel",
     .call =
         [] {
           return accounts::saveAccountAndLoginWithMondrel(
               "0xchat", "0xenc", Json{{"a", 1}}, Json::array(), Json{{"st", 1}}, Json{{"c", 1}});
         },
     .function = "SaveAccountAndLoginWithMondrel",
     .args =
         [] {
           // As in the previous row the account comes first, but the list is now fifth and
           // "0xchat", the wrapper's first argument, goes last. An empty list is sent as the text
           // "[]".
           return Json::array({R"({"a":1})", "0xenc", R"({"st":1})", R"({"c":1})", "[]", "0xchat"});
         }},
    {.name = "openedAccounts",
     .call = [] { return accounts::openedAccounts("/data/"); },
     .function = "OpenAccounts",
     .args = [] { return Json::array({"/data/"}); }},
    {.name = "loginWithMondrel",
     .call =
         [] {
           return accounts::loginWithMondrel("0xchat", "0xenc", Json{{"k", 1}});
         },
     .function = "LoginWithMondrel",
     .args =
         [] {
           // Exactly the reverse of the wrapper's argument order, with the object turned into
           // text.
           return Json::array({R"({"k":1})", "0xenc", "0xchat"});
         }},
    {.name = "verifyDatabasePassword",
     .call = [] { return accounts::verifyDatabasePassword("0xuid", "0xABC"); },
     .function = "VerifyDatabasePassword",
     .args =
         [] {
           // The password text is passed on as given: it is not hashed, and its upper-case digits
           // stay.
           return Json::array({"0xuid", "0xABC"});
         }},
    {.name = "verifyAccountPassword",
     .call = [] { return accounts::verifyAccountPassword("0xaddr", "pw", "/ks/"); },
     .function = "VerifyAccountPassword",
     .args =
         [] {
           // Unlike verifyDatabasePassword, this wrapper takes the plain password and hashes it
           // itself. Passing an already hashed one would hash it twice. The directory moves from
           // the last place to the first.
           return Json::array({"/ks/", "0xaddr", hashPassword("pw")});
         }},
    {.name = "initKeystore",
     .call = [] { return accounts::initKeystore("/ks/0xuid/"); },
     .function = "InitKeystore",
     .args = [] { return Json::array({"/ks/0xuid/"}); }},
    {.name = "logout",
     .call = [] { return general::logout(); },
     .function = "Logout",
     .args = [] { return Json::array(); }},
    {.name = "convertToMondrelAccount",
     .call =
         [] {
           return accounts::convertToMondrelAccount(Json{{"key-uid", "u"}}, Json::object(), "card",
                                                    "0xcur", "new");
         },
     .function = "ConvertToMondrelAccount",
     .args =
         [] {
           // The two objects become text, an empty one being "{}", and both passwords are passed
           // on without hashing: "new" arrives as "new".
           return Json::array({R"({"key-uid":"u"})", "{}", "card", "0xcur", "new"});
         }},
    {.name = "convertToRegularAccount",
     .call = [] { return accounts::convertToRegularAccount("w1 w2", "cur", "0xnew"); },
     .function = "ConvertToRegularAccount",
     .args =
         [] {
           // All three texts pass through unchanged and in the same order, so any hashing has to
           // happen before this call.
           return Json::array({"w1 w2", "cur", "0xnew"});
         }},
    {.name = "changeDatabaseHashedPassword",
     .call = [] { return privacy::changeDatabaseHashedPassword("0xuid", "0xABC", "0xdef"); },
     .function = "ChangeDatabasePassword",
     .args =
         [] {
           // This wrapper expects hashes and forwards them untouched, letter case included.
           return Json::array({"0xuid", "0xABC", "0xdef"});
         }},
    {.name = "changeDatabasePassword",
     .call = [] { return privacy::changeDatabasePassword("0xuid", "same", "same"); },
     .function = "ChangeDatabasePassword",
     .args =
         [] {
           // Reaches the same library function as the row before, but hashes both passwords first,
           // so callers must pick the wrapper that fits what they hold. Equal old and new
           // passwords do not cut the call short.
           return Json::array({"0xuid", hashPassword("same"), hashPassword("same")});
         }},
    {.name = "createAccountFromMnemonicAndDeriveAccountsForPaths",
     .call =
         [] {
           return accounts::createAccountFromMnemonicAndDeriveAccountsForPaths(
               "w1 w2", {"m/44'/60'/0'/0/0", "m/43'/60'/1581'/0'/0"});
         },
     .function = "CreateAccountFromMnemonicAndDeriveAccountsForPaths",
     .args =
         [] {
           // Both arguments are packed into one JSON text, with the paths in the order given. The
           // wrapper adds an empty passphrase under a key with a capital B, whereas
           // generateAddresses below uses a lower-case b.
           return Json::array(
               {R"({"mnemonicPhrase":"w1 w2","paths":["m/44'/60'/0'/0/0","m/43'/60'/1581'/0'/0"],"Bip39Passphrase":""})"});
         }},
    {.name = "storeAccounts",
     .call = [] { return accounts::storeAccounts("id", "0xh"); },
     .function = "MultiAccountStoreAccount",
     .args = [] { return Json::array({R"({"accountID":"id","password":"0xh"})"}); }},
    {.name = "storeDerivedAccounts",
     .call = [] { return accounts::storeDerivedAccounts("id", "0xh", {"m/1"}); },
     .function = "MultiAccountStoreDerivedAccounts",
     .args =
         [] { return Json::array({R"({"accountID":"id","paths":["m/1"],"password":"0xh"})"}); }},
    {.name = "multiAccountImportMnemonic",
     .call = [] { return accounts::multiAccountImportMnemonic("w1 w2"); },
     .function = "MultiAccountImportMnemonic",
     .args = [] { return Json::array({R"({"mnemonicPhrase":"w1 w2","Bip39Passphrase":""})"}); }},
    {.name = "deriveAccounts",
     .call = [] { return accounts::deriveAccounts("id", {}); },
     .function = "MultiAccountDeriveAddresses",
     .args = [] { return Json::array({R"({"accountID":"id","paths":[]})"}); }},
    {.name = "createAccountFromPrivateKey",
     .call = [] { return accounts::createAccountFromPrivateKey("0xpk"); },
     .function = "CreateAccountFromPrivateKey",
     .args = [] { return Json::array({R"({"privateKey":"0xpk"})"}); }},
    {.name = "generateAddresses",
     .call = [] { return accounts::generateAddresses({}); },
     .function = "MultiAccountGenerateAndDeriveAddresses",
     .args =
         [] {
           // The caller gives only the paths; the count of 1, the phrase length of 12 and the
           // empty passphrase come from the wrapper. No paths means an empty array and not a
           // missing key.
           return Json::array(
               {R"({"n":1,"mnemonicPhraseLength":12,"bip39Passphrase":"","paths":[]})"});
         }},
    {.name = "validateMnemonic",
     .call = [] { return general::validateMnemonic("  w1  w2\n"); },
     .function = "ValidateMnemonic",
     .args = [] { return Json::array({"w1  w2"}); }},
    {.name = "getPasswordStrengthScoreNoInputs",
     .call = [] { return general::getPasswordStrengthScore(" pw ", {}); },
     .function = "GetPasswordStrengthScore",
     .args = [] { return Json::array({R"({"password":" pw ","userInputs":[]})"}); }},
    {.name = "getPasswordStrengthScoreTwoInputs",
     .call =
         [] {
           // The inputs stay an array in the same order. The row before shows that an empty list
           // is sent as [] too.
           return general::getPasswordStrengthScore("pw", {"ann", "bo"});
         },
     .function = "GetPasswordStrengthScore",
     .args = [] { return Json::array({R"({"password":"pw","userInputs":["ann","bo"]})"}); }},
    {.name = "generateImages",
     .call = [] { return general::generateImages("/img.png", 1, 2, 30, 40); },
     .function = "GenerateImages",
     .args = [] { return Json::parse(R"(["/img.png",1,2,30,40])"); }},
    {.name = "switchFleet",
     .call =
         [] {
           return node_config::switchFleet("zuvo.prod", Json{{"a", 1}});
         },
     .function = "SwitchFleet",
     .args =
         [] {
           // The fleet name is passed as plain text, without JSON quotes, and only the config is
           // serialised.
           return Json::array({"zuvo.prod", R"({"a":1})"});
         }},
    {.name = "getNodeConfig",
     .call = [] { return node_config::getNodeConfig(); },
     .function = "GetNodeConfig",
     .args = [] { return Json::array(); }},
};

// A class separate from RpcWrapperTest is needed because a parameterised fixture is tied to one
// row type.
class DirectWrapperTest : public test::StandInTest,
                          public ::testing::WithParamInterface<DirectCase> {};

TEST_P(DirectWrapperTest, CallsItsFunctionWithArgumentsInOrder) {
  const DirectCase& c = GetParam();
  // Set up before the call, so that each row checks its arguments and the handling of a refusal in
  // one run.
  VelkorTestFailNextCall(c.function, 0, "refused");
  // A refusal must not throw: an exception leaving the wrapper would fail the test here.
  const RpcResponse response = c.call();
  const Json call = onlyCall();
  EXPECT_EQ(call["function"], c.function);
  // Position counts as well as content, so swapped arguments fail; the recorded ones are printed
  // to show which.
  EXPECT_EQ(call["args"], c.args()) << call["args"].dump();
  // The library's refusal comes back in the result for the caller to read.
  EXPECT_EQ(response.result, Json::parse(R"({"error":"refused"})"));
  // The library's answer is not a JSON-RPC envelope, so the version text stays empty and the id
  // stays 0.
  EXPECT_EQ(response.jsonrpc, "");
  EXPECT_EQ(response.id, 0);
  // The refusal is not copied into the error member. A caller that checks only that member would
  // take a refused call for a successful one, so it has to look for "error" inside the result.
  EXPECT_FALSE(response.error.has_value());
}

// Shares the prefix Wrappers with the RPC suite; the full test names still differ, because the
// fixture's name is part of them.
INSTANTIATE_TEST_SUITE_P(Wrappers, DirectWrapperTest, ::testing::ValuesIn(kDirectCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkor::backend
