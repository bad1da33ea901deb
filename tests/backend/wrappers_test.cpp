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

struct RpcCase {
  const char* name;
  std::function<RpcResponse()> call;
  const char* method;
  const char* params;  // JSON text of the params array
};

// An account record of another service: carries its own key uid, which
// addKeypair must not send.
struct WalletAccountRecord {
  std::string name, address, path, colorId, publicKey, walletType, emoji, keyUid;
};

const std::vector<WalletAccountRecord> kTwoAccounts = {
    {"A1", "0xa1", "m/44'/60'/0'/0/1", "primary", "0x04p1", "seed", "😀", "0xother1"},
    {"A2", "0xa2", "m/44'/60'/0'/0/2", "blue", "0x04p2", "seed", "", "0xother2"},
};

const RpcCase kRpcCases[] = {
    {"getKeypairs", [] { return accounts::getKeypairs(); }, "accounts_getKeypairs", "[]"},
    {"getKeypairByKeyUid", [] { return accounts::getKeypairByKeyUid(""); },
     "accounts_getKeypairByKeyUID", R"([""])"},
    {"getAccounts", [] { return accounts::getAccounts(); }, "accounts_getAccounts", "[]"},
    {"addKeypair",
     [] { return accounts::addKeypair("0xpw", "0xuid", "Main", "seed", "0xfrom", kTwoAccounts); },
     "accounts_addKeypair",
     R"(["0xpw",{"key-uid":"0xuid","name":"Main","type":"seed","derived-from":"0xfrom","last-used-derivation-index":0,"accounts":[)"
     R"({"address":"0xa1","key-uid":"0xuid","wallet":false,"chat":false,"type":"seed","path":"m/44'/60'/0'/0/1","public-key":"0x04p1","name":"A1","emoji":"😀","colorId":"primary"},)"
     R"({"address":"0xa2","key-uid":"0xuid","wallet":false,"chat":false,"type":"seed","path":"m/44'/60'/0'/0/2","public-key":"0x04p2","name":"A2","emoji":"","colorId":"blue"}]}])"},
    {"addKeypairWithoutAccounts",
     [] {
       return accounts::addKeypair("0xpw", "0xuid", "K", "key", "",
                                   std::vector<accounts::KeypairAccount>{});
     },
     "accounts_addKeypair",
     R"(["0xpw",{"key-uid":"0xuid","name":"K","type":"key","derived-from":"","last-used-derivation-index":0,"accounts":[]}])"},
    {"addAccount",
     [] {
       return accounts::addAccount("0xpw", "N", "0xa", "m/p", "0x04k", "0xuid", "generated", "blue",
                                   "e");
     },
     "accounts_addAccount",
     R"(["0xpw",{"address":"0xa","key-uid":"0xuid","wallet":false,"chat":false,"type":"generated","path":"m/p","public-key":"0x04k","name":"N","emoji":"e","colorId":"blue"}])"},
    {"addAccountWithoutKeystoreFileCreation",
     [] {
       return accounts::addAccountWithoutKeystoreFileCreation("N", "0xa", "", "", "0xuid", "watch",
                                                              "blue", "");
     },
     "accounts_addAccount",
     R"(["",{"address":"0xa","key-uid":"0xuid","wallet":false,"chat":false,"type":"watch","path":"","public-key":"","name":"N","emoji":"","colorId":"blue"}])"},
    {"updateAccount",
     [] {
       return accounts::updateAccount("N", "0xa", "m/p", "0x04k", "0xuid", "generated", "blue", "e",
                                      true, true);
     },
     "accounts_saveAccount",
     R"([{"address":"0xa","key-uid":"0xuid","wallet":true,"chat":true,"type":"generated","path":"m/p","public-key":"0x04k","name":"N","emoji":"e","colorId":"blue"}])"},
    {"deleteAccount", [] { return accounts::deleteAccount("0xa"); }, "accounts_deleteAccount",
     R"(["0xa"])"},
    {"importMnemonic", [] { return accounts::importMnemonic("w1 w2", "0xpw"); },
     "accounts_importMnemonic", R"(["w1 w2","0xpw"])"},
    {"importPrivateKey", [] { return accounts::importPrivateKey("0xk", "0xpw"); },
     "accounts_importPrivateKey", R"(["0xk","0xpw"])"},
    {"getRandomMnemonic", [] { return accounts::getRandomMnemonic(); },
     "accounts_getRandomMnemonic", "[]"},
    {"getDerivedAddresses",
     [] {
       return accounts::getDerivedAddresses("0xpw", "0xfrom", {"m/1", "m/2"});
     },
     "wallet_getDerivedAddresses", R"(["0xpw","0xfrom",["m/1","m/2"]])"},
    {"addressExists", [] { return accounts::addressExists("0xa"); }, "wallet_addressExists",
     R"(["0xa"])"},
    {"getAddressDetails", [] { return accounts::getAddressDetails(1, "0xa"); },
     "wallet_getAddressDetails", R"([1,"0xa"])"},
    {"verifyPassword", [] { return accounts::verifyPassword("0xh"); }, "accounts_verifyPassword",
     R"(["0xh"])"},
    {"setDisplayName", [] { return accounts::setDisplayName("Ann"); }, "zuvoext_setDisplayName",
     R"(["Ann"])"},
    {"storeIdentityImage",
     [] { return accounts::storeIdentityImage("0xuid", "/p.png", 1, 2, 3, 4); },
     "multiaccounts_storeIdentityImage", R"(["0xuid","/p.png",1,2,3,4])"},
    {"deleteIdentityImage", [] { return accounts::deleteIdentityImage("0xuid"); },
     "multiaccounts_deleteIdentityImage", R"(["0xuid"])"},
    {"startMessenger", [] { return general::startMessenger(); }, "zuvoext_startMessenger", "[]"},
    {"backupData", [] { return general::backupData(); }, "zuvoext_backupData", "[]"},
    {"getLinkPreviewWhitelist", [] { return privacy::getLinkPreviewWhitelist(); },
     "zuvoext_getLinkPreviewWhitelist", "[]"},
    {"enableCommunityHistoryArchiveSupport",
     [] { return node_config::enableCommunityHistoryArchiveSupport(); },
     "zuvoext_enableCommunityHistoryArchiveProtocol", "[]"},
};

class RpcWrapperTest : public test::StandInTest, public ::testing::WithParamInterface<RpcCase> {};

TEST_P(RpcWrapperTest, SendsItsMethodAndParams) {
  const RpcCase& c = GetParam();
  VelkorTestSetNextResult(c.method, R"({"ok":true})");
  const RpcResponse response = c.call();
  const std::string expected =
      std::string(R"({"jsonrpc":"2.0","method":")") + c.method + R"(","params":)" + c.params + "}";
  EXPECT_EQ(onlyRequestText(), expected);
  EXPECT_EQ(response.result, Json::parse(R"({"ok":true})"));
}

INSTANTIATE_TEST_SUITE_P(Wrappers, RpcWrapperTest, ::testing::ValuesIn(kRpcCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DirectCase {
  const char* name;
  std::function<RpcResponse()> call;
  const char* function;
  std::function<nlohmann::ordered_json()> args;
};

using Json = nlohmann::ordered_json;

const DirectCase kDirectCases[] = {
    {"loginWithOneImage",
     [] { return accounts::login("Ann", "0xuid", 3200, "0xh", "thumb", "", "{}"); },
     "LoginWithConfig",
     [] {
       return Json::array(
           {R"({"name":"Ann","key-uid":"0xuid","identityImage":null,"kdfIterations":3200})", "0xh",
            "{}"});
     }},
    {"loginWithBothImages",
     [] { return accounts::login("Ann", "0xuid", 0, "0xh", "t", "l", "{\"a\":1}"); },
     "LoginWithConfig",
     [] {
       return Json::array(
           {R"({"name":"Ann","key-uid":"0xuid","identityImage":{"thumbnail":"t","large":"l"},"kdfIterations":0})",
            "0xh", "{\"a\":1}"});
     }},
    {"saveAccountAndLogin",
     [] {
       return accounts::saveAccountAndLogin("0xh", Json{{"a", 1}}, Json::array({Json{{"s", 1}}}),
                                            Json{{"st", 1}}, Json{{"c", 1}});
     },
     "SaveAccountAndLogin",
     [] {
       return Json::array({R"({"a":1})", "0xh", R"({"st":1})", R"({"c":1})", R"([{"s":1}])"});
     }},
    {"saveAccountAndLoginWithMondrel",
     [] {
       return accounts::saveAccountAndLoginWithMondrel(
           "0xchat", "0xenc", Json{{"a", 1}}, Json::array(), Json{{"st", 1}}, Json{{"c", 1}});
     },
     "SaveAccountAndLoginWithMondrel",
     [] {
       return Json::array({R"({"a":1})", "0xenc", R"({"st":1})", R"({"c":1})", "[]", "0xchat"});
     }},
    {"openedAccounts", [] { return accounts::openedAccounts("/data/"); }, "OpenAccounts",
     [] { return Json::array({"/data/"}); }},
    {"loginWithMondrel",
     [] {
       return accounts::loginWithMondrel("0xchat", "0xenc", Json{{"k", 1}});
     },
     "LoginWithMondrel",
     [] {
       return Json::array({R"({"k":1})", "0xenc", "0xchat"});
     }},
    {"verifyDatabasePassword", [] { return accounts::verifyDatabasePassword("0xuid", "0xABC"); },
     "VerifyDatabasePassword",
     [] {
       return Json::array({"0xuid", "0xABC"});
     }},
    {"verifyAccountPassword",
     [] { return accounts::verifyAccountPassword("0xaddr", "pw", "/ks/"); },
     "VerifyAccountPassword",
     [] {
       return Json::array({"/ks/", "0xaddr", hashPassword("pw")});
     }},
    {"initKeystore", [] { return accounts::initKeystore("/ks/0xuid/"); }, "InitKeystore",
     [] { return Json::array({"/ks/0xuid/"}); }},
    {"logout", [] { return general::logout(); }, "Logout", [] { return Json::array(); }},
    {"convertToMondrelAccount",
     [] {
       return accounts::convertToMondrelAccount(Json{{"key-uid", "u"}}, Json::object(), "card",
                                                "0xcur", "new");
     },
     "ConvertToMondrelAccount",
     [] {
       return Json::array({R"({"key-uid":"u"})", "{}", "card", "0xcur", "new"});
     }},
    {"convertToRegularAccount",
     [] { return accounts::convertToRegularAccount("w1 w2", "cur", "0xnew"); },
     "ConvertToRegularAccount",
     [] {
       return Json::array({"w1 w2", "cur", "0xnew"});
     }},
    {"changeDatabaseHashedPassword",
     [] { return privacy::changeDatabaseHashedPassword("0xuid", "0xABC", "0xdef"); },
     "ChangeDatabasePassword",
     [] {
       return Json::array({"0xuid", "0xABC", "0xdef"});
     }},
    {"changeDatabasePassword",
     [] { return privacy::changeDatabasePassword("0xuid", "same", "same"); },
     "ChangeDatabasePassword",
     [] {
       return Json::array({"0xuid", hashPassword("same"), hashPassword("same")});
     }},
    {"createAccountFromMnemonicAndDeriveAccountsForPaths",
     [] {
       return accounts::createAccountFromMnemonicAndDeriveAccountsForPaths(
           "w1 w2", {"m/44'/60'/0'/0/0", "m/43'/60'/1581'/0'/0"});
     },
     "CreateAccountFromMnemonicAndDeriveAccountsForPaths",
     [] {
       return Json::array(
           {R"({"mnemonicPhrase":"w1 w2","paths":["m/44'/60'/0'/0/0","m/43'/60'/1581'/0'/0"],"Bip39Passphrase":""})"});
     }},
    {"storeAccounts", [] { return accounts::storeAccounts("id", "0xh"); },
     "MultiAccountStoreAccount",
     [] { return Json::array({R"({"accountID":"id","password":"0xh"})"}); }},
    {"storeDerivedAccounts", [] { return accounts::storeDerivedAccounts("id", "0xh", {"m/1"}); },
     "MultiAccountStoreDerivedAccounts",
     [] { return Json::array({R"({"accountID":"id","paths":["m/1"],"password":"0xh"})"}); }},
    {"multiAccountImportMnemonic", [] { return accounts::multiAccountImportMnemonic("w1 w2"); },
     "MultiAccountImportMnemonic",
     [] { return Json::array({R"({"mnemonicPhrase":"w1 w2","Bip39Passphrase":""})"}); }},
    {"deriveAccounts", [] { return accounts::deriveAccounts("id", {}); },
     "MultiAccountDeriveAddresses",
     [] { return Json::array({R"({"accountID":"id","paths":[]})"}); }},
    {"createAccountFromPrivateKey", [] { return accounts::createAccountFromPrivateKey("0xpk"); },
     "CreateAccountFromPrivateKey", [] { return Json::array({R"({"privateKey":"0xpk"})"}); }},
    {"generateAddresses", [] { return accounts::generateAddresses({}); },
     "MultiAccountGenerateAndDeriveAddresses",
     [] {
       return Json::array({R"({"n":1,"mnemonicPhraseLength":12,"bip39Passphrase":"","paths":[]})"});
     }},
    {"validateMnemonic", [] { return general::validateMnemonic("  w1  w2\n"); }, "ValidateMnemonic",
     [] { return Json::array({"w1  w2"}); }},
    {"getPasswordStrengthScoreNoInputs",
     [] { return general::getPasswordStrengthScore(" pw ", {}); }, "GetPasswordStrengthScore",
     [] { return Json::array({R"({"password":" pw ","userInputs":[]})"}); }},
    {"getPasswordStrengthScoreTwoInputs",
     [] {
       return general::getPasswordStrengthScore("pw", {"ann", "bo"});
     },
     "GetPasswordStrengthScore",
     [] { return Json::array({R"({"password":"pw","userInputs":["ann","bo"]})"}); }},
    {"generateImages", [] { return general::generateImages("/img.png", 1, 2, 30, 40); },
     "GenerateImages", [] { return Json::parse(R"(["/img.png",1,2,30,40])"); }},
    {"switchFleet",
     [] {
       return node_config::switchFleet("zuvo.prod", Json{{"a", 1}});
     },
     "SwitchFleet",
     [] {
       return Json::array({"zuvo.prod", R"({"a":1})"});
     }},
    {"getNodeConfig", [] { return node_config::getNodeConfig(); }, "GetNodeConfig",
     [] { return Json::array(); }},
};

class DirectWrapperTest : public test::StandInTest,
                          public ::testing::WithParamInterface<DirectCase> {};

TEST_P(DirectWrapperTest, CallsItsFunctionWithArgumentsInOrder) {
  const DirectCase& c = GetParam();
  VelkorTestFailNextCall(c.function, 0, "refused");
  const RpcResponse response = c.call();
  const Json call = onlyCall();
  EXPECT_EQ(call["function"], c.function);
  EXPECT_EQ(call["args"], c.args()) << call["args"].dump();
  // The library's refusal comes back in the result for the caller to read.
  EXPECT_EQ(response.result, Json::parse(R"({"error":"refused"})"));
  EXPECT_EQ(response.jsonrpc, "");
  EXPECT_EQ(response.id, 0);
  EXPECT_FALSE(response.error.has_value());
}

INSTANTIATE_TEST_SUITE_P(Wrappers, DirectWrapperTest, ::testing::ValuesIn(kDirectCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkor::backend
