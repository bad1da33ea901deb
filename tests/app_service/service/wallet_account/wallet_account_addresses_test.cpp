// Address discovery of the wallet account service and the JSON form of its
// task arguments.
#include <set>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/threadpool/secret_masking.h"
#include "app_service/service/accounts/async_tasks/convert_to_mondrel_account_task.h"
#include "app_service/service/accounts/async_tasks/fetch_addresses_task.h"
#include "app_service/service/wallet_account/async_tasks/wallet_account_task_args.h"
#include "app_service/service/wallet_account/wallet_account_fixture.h"
#include "backend/call_forms.h"
#include "backend/timer_task.h"

namespace velkor::wallet_account::test {
namespace {

// The plain password. Tests compare it with the fixture's hashedPassword_ to see which form was
// sent, and search error texts and logs for it.
constexpr const char* kPassword = "settings test password";

// Lists the top-level keys in the order they stand in the text, so the tests can pin the written
// order. Keys of nested objects are left out; a test wanting them dumps the inner object and
// passes that.
std::vector<std::string> keysOf(const std::string& text) {
  const Json parsed = Json::parse(text);
  std::vector<std::string> keys;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST_F(WalletAccountTest, DerivedAddressesWithAndWithoutHashing) {
  auto& fetched = record(kEventDerivedAddressesFetched);
  const std::string derivedFrom = service_->getKeypairs().at(0)->derivedFrom;
  const std::vector<std::string> paths = {"m/44'/60'/0'/0/1", "m/44'/60'/0'/0/2"};
  // With true as the last argument the service hashes the password itself, so the first parameter
  // of the call below is the hashed form.
  service_->fetchDerivedAddresses(kPassword, derivedFrom, paths, true);
  ASSERT_TRUE(velkor::test::waitFor([&] { return fetched.size() == 1; }));
  auto args = fetched[0];
  EXPECT_EQ(args->error, "");
  EXPECT_TRUE(args->uniqueId.empty());
  ASSERT_EQ(args->derivedAddresses.size(), 2u);
  // The addresses come back in the order of the requested paths.
  EXPECT_EQ(args->derivedAddresses[1].path, paths[1]);
  EXPECT_EQ(rpcCalls("wallet_getDerivedAddresses")[0][0], hashedPassword_);

  // The hashed form handed over unchanged works too; the plain password does not.
  service_->fetchDerivedAddresses(hashedPassword_, derivedFrom, paths, false);
  // Here false means the text is sent as it is, so the backend receives the plain password and
  // refuses it.
  service_->fetchDerivedAddresses(kPassword, derivedFrom, paths, false);
  // One event from the first request and two from this pair, since a refused request raises its
  // event as well.
  ASSERT_TRUE(velkor::test::waitFor([&] { return fetched.size() == 3; }));
  // The two requests run on their own workers, in either order.
  const auto calls = rpcCalls("wallet_getDerivedAddresses");
  ASSERT_EQ(calls.size(), 3u);
  // Compared as a set because the order of the two calls is not fixed.
  std::set<std::string> sent = {calls[1][0].get<std::string>(), calls[2][0].get<std::string>()};
  EXPECT_EQ(sent, (std::set<std::string>{hashedPassword_, kPassword}));
  // For the same reason the failure is searched for and counted, not expected at a given index.
  std::size_t failed = 0;
  for (const auto& event : fetched) {
    const auto a = event;
    if (a->error.empty()) continue;
    ++failed;
    EXPECT_TRUE(a->error.starts_with("Error fetching derived address: ")) << a->error;
    // The error text goes out in an event, so it must not repeat the password that was sent.
    EXPECT_EQ(a->error.find(kPassword), std::string::npos);
    EXPECT_TRUE(a->derivedAddresses.empty());
  }
  EXPECT_EQ(failed, 1u);
  EXPECT_FALSE(logs_.contains(kPassword));
}

TEST_F(WalletAccountTest, DerivedAddressAnswersReadOddValuesAsEmpty) {
  auto& fetched = record(kEventDerivedAddressesFetched);
  auto& fromMnemonic = record(kEventDerivedAddressesFromMnemonicFetched);
  // The answers are handed straight to the receiving methods, with no backend call, so shapes the
  // backend may not produce can be tried. Both null and "" in place of the list read as no
  // addresses.
  service_->onDerivedAddressesFetched(R"({"derivedAddresses": null, "error": ""})");
  service_->onDerivedAddressesFetched(R"({"derivedAddresses": "", "error": "x"})");
  service_->onDerivedAddressesForMnemonicFetched(
      R"({"derivedAddresses": [{"address": "0x1", "path": "m/1", "alreadyCreated": true}], "error": ""})");
  ASSERT_EQ(fetched.size(), 2u);
  EXPECT_TRUE(fetched[0]->derivedAddresses.empty());
  EXPECT_EQ(fetched[1]->error, "x");
  ASSERT_EQ(fromMnemonic.size(), 1u);
  EXPECT_TRUE(fromMnemonic[0]->derivedAddresses[0].alreadyCreated);
}

// Only an empty "error" text is a success; anything else names what came.
TEST_F(WalletAccountTest, AnAnswerWithoutAnErrorTextIsAFailure) {
  // The three answers below cover a missing "error", a null one and a number. Treating any of them
  // as success would hide a malformed answer.
  auto& fetched = record(kEventDerivedAddressesFetched);
  auto& details = record(kEventAddressDetailsFetched);
  service_->onDerivedAddressesFetched(R"({"derivedAddresses": []})");
  service_->onDerivedAddressesFetched(R"({"derivedAddresses": [], "error": null})");
  service_->onAddressDetailsFetched(
      R"({"uniqueId": "1", "details": {"address": "0x1"}, "error": 3})");
  ASSERT_EQ(fetched.size(), 2u);
  // The message quotes the answer after parsing and dumping it again, which is why the space after
  // the colon is gone.
  EXPECT_EQ(fetched[0]->error, R"(response doesn't contain "error": {"derivedAddresses":[]})");
  EXPECT_EQ(fetched[1]->error,
            R"(response "error" is not a text: {"derivedAddresses":[],"error":null})");
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(
      details[0]->error,
      R"(response "error" is not a text: {"uniqueId":"1","details":{"address":"0x1"},"error":3})");
  // A failed answer still carries the address that could be read, so a listener has to look at
  // error before using the list.
  EXPECT_EQ(details[0]->derivedAddresses.at(0).address, "0x1");
}

TEST_F(WalletAccountTest, AddressDetailsOfAnEmptyListSendNothing) {
  auto& details = record(kEventAddressDetailsFetched);
  service_->fetchDetailsForAddresses("1", {});
  // Any task that had been started would finish here, so the empty recorder below proves that none
  // was sent.
  finishTasks();
  EXPECT_TRUE(details.empty());
  // An answer that does not read still ends with its event.
  service_->onAddressDetailsFetched("{");
  ASSERT_EQ(details.size(), 1u);
  EXPECT_FALSE(details[0]->error.empty());
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"fetchAddressDetails"}), 1);
}

// ---- task texts ----

TEST(WalletAccountTaskTextTest, KeysAreWrittenInTheirOrderAndReadBack) {
  BuildTokensTaskArg build;
  build.accounts = {"0xa"};
  build.storeResult = true;
  build.build = 7;
  build.slot = "onAllTokensBuilt";
  // The common keys vptr, slot and tptr follow the record's own. "build" after "storeResult" shows
  // that the order is fixed and not alphabetical.
  EXPECT_EQ(keysOf(core::encode(build)),
            (std::vector<std::string>{"$type", "accounts", "storeResult", "build", "vptr", "slot",
                                      "tptr"}));
  EXPECT_EQ(Json::parse(core::encode(build))["$type"], "BuildTokensTaskArg:ObjectType");
  const auto readBuild = core::decode<BuildTokensTaskArg>(core::encode(build));
  // Reading back is checked field by field, so a key that is written but not read would show.
  EXPECT_EQ(readBuild->accounts, build.accounts);
  EXPECT_TRUE(readBuild->storeResult);
  EXPECT_EQ(readBuild->build, 7u);

  AddMondrelOrAddAccountsIfMondrelIsAddedTaskArg add;
  // The card is a nested record and, unlike the task around it, is written as an object of its own
  // with its own "$type".
  add.mondrel.mondrelUid = "u";
  add.mondrel.mondrelName = "n";
  add.mondrel.mondrelLocked = true;
  add.mondrel.accountsAddresses = {"0x1", "0x2"};
  add.mondrel.keyUid = "k";
  add.accountsComingFromMondrel = true;
  const std::string addText = core::encode(add);
  EXPECT_EQ(keysOf(addText),
            (std::vector<std::string>{"$type", "mondrel", "accountsComingFromMondrel", "vptr",
                                      "slot", "tptr"}));
  const Json inner = Json::parse(addText)["mondrel"];
  // The nested type name stands alone, without the ":ObjectType" ending that the outer records
  // carry.
  EXPECT_EQ(inner["$type"], "MondrelDto");
  EXPECT_EQ(keysOf(inner.dump()),
            (std::vector<std::string>{"$type", "mondrelUid", "mondrelName", "mondrelLocked",
                                      "accountsAddresses", "keyUid"}));
  const auto readAdd = core::decode<AddMondrelOrAddAccountsIfMondrelIsAddedTaskArg>(addText);
  // The casts limit the comparison to what MondrelDto itself holds.
  EXPECT_EQ(static_cast<const MondrelDto&>(readAdd->mondrel),
            static_cast<const MondrelDto&>(add.mondrel));
  EXPECT_TRUE(readAdd->accountsComingFromMondrel);

  // Left at its defaults: the keys are written even when nothing was set.
  RemoveMigratedAccountsForMondrelTaskArg remove;
  EXPECT_EQ(keysOf(core::encode(remove)),
            (std::vector<std::string>{"$type", "mondrel", "vptr", "slot", "tptr"}));

  FetchDerivedAddressesTaskArg derived;
  derived.password = backend::hashPassword("secret words");
  derived.derivedFrom = "0xd";
  derived.paths = {"m/1"};
  const std::string derivedText = core::encode(derived);
  EXPECT_EQ(keysOf(derivedText), (std::vector<std::string>{"$type", "password", "derivedFrom",
                                                           "paths", "vptr", "slot", "tptr"}));
  EXPECT_EQ(derived.password.size(), 66u);
  // Declaration order ("paths" first) reads to the same record.
  const auto reordered = core::decode<FetchDerivedAddressesTaskArg>(
      R"({"$type":"FetchDerivedAddressesTaskArg:ObjectType","tptr":0,"vptr":0,"slot":"",)"
      R"("paths":["m/1"],"password":")" +
      derived.password + R"(","derivedFrom":"0xd"})");
  // The text above also puts "tptr" first, so this shows that members are found by key and not by
  // position.
  EXPECT_EQ(reordered->paths, derived.paths);
  EXPECT_EQ(reordered->password, derived.password);
  EXPECT_EQ(reordered->derivedFrom, "0xd");
  // The password never reaches a logged text.
  EXPECT_EQ(core::maskedTaskText(derivedText).find(derived.password), std::string::npos);

  FetchDetailsForAddressesTaskArg details;
  const std::string detailsText = core::encode(details);
  EXPECT_EQ(keysOf(detailsText), (std::vector<std::string>{"$type", "uniqueId", "chainId",
                                                           "addresses", "vptr", "slot", "tptr"}));
  // An empty list is written as [] and not as null or left out.
  EXPECT_EQ(Json::parse(detailsText)["addresses"], Json::array());
  // A text with nothing but its type is accepted, and the missing list reads as empty.
  EXPECT_TRUE(core::decode<FetchDetailsForAddressesTaskArg>(
                  R"({"$type":"FetchDetailsForAddressesTaskArg:ObjectType"})")
                  ->addresses.empty());

  accounts::FetchAddressesFromNotImportedMnemonicArg mnemonic;
  mnemonic.mnemonic = "one two three";
  EXPECT_EQ(keysOf(core::encode(mnemonic)),
            (std::vector<std::string>{"$type", "mnemonic", "paths", "vptr", "slot", "tptr"}));
  // The words of a mnemonic must be masked just like the password; a new secret member needs the
  // same check.
  EXPECT_EQ(core::maskedTaskText(core::encode(mnemonic)).find("one two three"), std::string::npos);

  backend::TimerTaskArg timer;
  timer.timeoutInMilliseconds = 3000;
  EXPECT_EQ(keysOf(core::encode(timer)),
            (std::vector<std::string>{"$type", "timeoutInMilliseconds", "vptr", "slot", "tptr"}));
  // The timeout is a plain number and must come back unchanged: 3000 in, 3000 out.
  EXPECT_EQ(core::decode<backend::TimerTaskArg>(core::encode(timer))->timeoutInMilliseconds, 3000);

  accounts::ConvertToMondrelAccountTaskArg convert;
  // These two members hold free JSON, whose inner keys such as "key-uid" belong to the content and
  // not to the record.
  convert.accountDataJson = {{"key-uid", "k"}, {"kdfIterations", 256000}};
  convert.settingsJson = Json::object();
  const std::string convertText = core::encode(convert);
  EXPECT_EQ(
      keysOf(convertText),
      (std::vector<std::string>{"$type", "accountDataJson", "settingsJson", "mondrelUid",
                                "hashedCurrentPassword", "newPassword", "vptr", "slot", "tptr"}));
  // The whole object is compared after the round trip, then the type of one member: 256000 must
  // stay a number and not become text.
  const auto readConvert = core::decode<accounts::ConvertToMondrelAccountTaskArg>(convertText);
  EXPECT_EQ(readConvert->accountDataJson, convert.accountDataJson);
  EXPECT_TRUE(readConvert->accountDataJson["kdfIterations"].is_number());
  // An empty object stays an empty object and is not confused with null or a missing member.
  EXPECT_EQ(readConvert->settingsJson, Json::object());
  // A JSON member given as null holds null; one left out holds no value.
  const auto partial = core::decode<accounts::ConvertToMondrelAccountTaskArg>(
      R"({"$type":"ConvertToMondrelAccountTaskArg:ObjectType","accountDataJson":null})");
  EXPECT_TRUE(partial->accountDataJson.is_null());
  // A member left out must be asked for with is_discarded, because is_null is false for it.
  EXPECT_TRUE(partial->settingsJson.is_discarded());
}

}  // namespace
}  // namespace velkor::wallet_account::test
