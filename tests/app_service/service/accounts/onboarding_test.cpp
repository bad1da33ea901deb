// Onboarding key sets: import, key sets made without keeping them, seed-phrase
// checks and the background derivation of addresses.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include "app/core/support/event_loop.h"
#include "app_service/service/accounts/accounts_fixture.h"
#include "app_service/service/accounts/derivation_paths.h"
#include "app_service/service/accounts/utils.h"

namespace velkor::accounts::test {
namespace {

using velkor::test::waitFor;

class OnboardingTest : public AccountsServiceTest {
 protected:
  void SetUp() override {
    AccountsServiceTest::SetUp();
    events_.on(kDerivedAddressesFromNotImportedMnemonicFetched,
               [this](std::shared_ptr<const MnemonicDerivationArgs> args) {
                 derivations_.push_back(args);
               });
  }

  std::vector<std::shared_ptr<const MnemonicDerivationArgs>> derivations_;
};

TEST_F(OnboardingTest, ImportedSeedPhraseGetsItsFiveKeysAndTheChatKeysName) {
  EXPECT_EQ(service_->importMnemonic(kPhrase), "");
  const GeneratedAccountDto imported = service_->getImportedAccount();
  EXPECT_TRUE(imported.isValid());
  const DerivedAccounts& derived = imported.derivedAccounts;
  EXPECT_EQ(derived.derivations.size(), 5u);
  for (const auto path : kDefaultPaths) {
    EXPECT_TRUE(derived.derivations.contains(std::string(path))) << path;
  }
  EXPECT_EQ(derived.whisper.derivationPath, kPathWhisper);
  EXPECT_FALSE(derived.encryption.publicKey.empty());
  EXPECT_EQ(imported.alias, utils::generateAliasFromPk(derived.whisper.publicKey));
  const auto derives = callsOf("MultiAccountDeriveAddresses");
  ASSERT_EQ(derives.size(), 1u);
  EXPECT_EQ(Json::parse(derives[0][0].get<std::string>())["paths"], Json(defaultPathList()));
}

TEST_F(OnboardingTest, ImportOfAKnownProfileIsRefusedWithoutDeriving) {
  const AccountDto existing = createImportedProfile(kPhrase, "Alice");
  logout();
  ASSERT_EQ(service_->openedAccounts().size(), 1u);
  clearCalls();
  EXPECT_EQ(service_->importMnemonic(kPhrase), "account already exists");
  const GeneratedAccountDto imported = service_->getImportedAccount();
  EXPECT_EQ(imported.keyUid, existing.keyUid);
  EXPECT_TRUE(imported.alias.empty());
  EXPECT_TRUE(imported.derivedAccounts.derivations.empty());
  EXPECT_TRUE(callsOf("MultiAccountDeriveAddresses").empty());
}

TEST_F(OnboardingTest, ImportFailuresReportAndKeepWhatTheyMust) {
  ASSERT_EQ(service_->importMnemonic(kPhrase), "");
  const std::string keyUid = service_->getImportedAccount().keyUid;
  clearCalls();
  EXPECT_EQ(service_->importMnemonic(""), "empty mnemonic");
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(service_->getImportedAccount().keyUid, keyUid);

  // A phrase the backend refuses is an error, never an empty key set.
  const std::string refused = service_->importMnemonic("abandon abandon abandon");
  EXPECT_FALSE(refused.empty());
  EXPECT_FALSE(service_->getImportedAccount().isValid());
}

TEST_F(OnboardingTest, KeySetFromSeedPhraseDerivesThePathsOfItsFlagsInFlagOrder) {
  const struct {
    bool flags[5];
    std::vector<std::string> paths;
  } cases[] = {
      {{false, false, false, false, false}, {}},
      {{true, true, false, false, false}, {"m/43'/60'/1581'/1'/0", "m/43'/60'/1581'/0'/0"}},
      {{false, false, true, true, true}, {"m/44'/60'/0'/0", "m/44'/60'/0'/0/0", "m/43'/60'/1581'"}},
  };
  for (const auto& c : cases) {
    clearCalls();
    const GeneratedAccountDto account = service_->createAccountFromMnemonic(
        kPhrase, c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4]);
    for (const auto& [path, key] : account.derivedAccounts.derivations)
      registerSecret(key.privateKey);
    registerSecret(account.privateKey);
    EXPECT_TRUE(account.isValid());
    EXPECT_EQ(account.derivedAccounts.derivations.size(), c.paths.size());
    EXPECT_TRUE(account.alias.empty());
    const auto sent = callsOf("CreateAccountFromMnemonicAndDeriveAccountsForPaths");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Json::parse(sent[0][0].get<std::string>())["paths"], Json(c.paths));
  }
}

TEST_F(OnboardingTest, EmptyInputsGiveEmptyKeySetsWithALogLine) {
  clearCalls();
  EXPECT_FALSE(service_->createAccountFromMnemonic("", {}).isValid());
  EXPECT_FALSE(service_->createAccountFromPrivateKey("").isValid());
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(logs_.withMessage("empty mnemonic").size(), 1u);
  EXPECT_EQ(logs_.withMessage("empty private key").size(), 1u);
}

TEST_F(OnboardingTest, KeySetFromPrivateKeyAndRefusals) {
  const GeneratedAccountDto source =
      service_->createAccountFromMnemonic(kPhrase, false, false, false, true, false);
  const std::string privateKey = source.derivedAccounts.defaultWallet.privateKey;
  registerSecret(privateKey);
  registerSecret(source.privateKey);
  const GeneratedAccountDto account = service_->createAccountFromPrivateKey(privateKey);
  EXPECT_TRUE(account.isValid());
  EXPECT_EQ(account.address, source.derivedAccounts.defaultWallet.address);

  logs_.clear();
  EXPECT_FALSE(service_->createAccountFromPrivateKey("0xnot-a-key").isValid());
  EXPECT_EQ(logs_.withMessage("error:").size(), 1u);
}

TEST_F(OnboardingTest, SeedPhraseCheckAnswersInvalidWhenItCannotDecide) {
  EXPECT_EQ(service_->validateMnemonic(kPhrase), "");
  EXPECT_EQ(service_->validateMnemonic(std::string("  ") + kPhrase + "\n"), "");
  EXPECT_FALSE(service_->validateMnemonic("abandon abandon abandon").empty());
  for (const char* reply : {"{}", R"({"error":null})", "not json", R"([1])"}) {
    SCOPED_TRACE(reply);
    VelkorTestSetNextResult("ValidateMnemonic", reply);
    EXPECT_FALSE(service_->validateMnemonic(kPhrase).empty());
  }
}

TEST_F(OnboardingTest, DerivationOfANotImportedPhraseAnswersWithExactlyTheAskedPaths) {
  const std::vector<std::string> paths = {std::string(kPathDefaultWallet),
                                          std::string(kPathEncryption)};
  service_->fetchAddressesFromNotImportedMnemonic(kPhrase, paths);
  ASSERT_TRUE(waitFor([&] { return !derivations_.empty(); }));
  ASSERT_EQ(derivations_.size(), 1u);
  ASSERT_TRUE(derivations_[0]);
  EXPECT_EQ(derivations_[0]->error, "");
  ASSERT_EQ(derivations_[0]->derivations.size(), 2u);
  const GeneratedAccountDto expected = service_->createAccountFromMnemonic(kPhrase, paths);
  for (const auto& path : paths) {
    const auto& got = derivations_[0]->derivations.at(path);
    registerSecret(got.privateKey);
    EXPECT_EQ(got.address, expected.derivedAccounts.derivations.at(path).address);
    EXPECT_EQ(got.derivationPath, path);
  }
}

TEST_F(OnboardingTest, DerivationOfARefusedPhraseAnswersWithItsError) {
  service_->fetchAddressesFromNotImportedMnemonic("abandon abandon abandon",
                                                  {std::string(kPathDefaultWallet)});
  ASSERT_TRUE(waitFor([&] { return !derivations_.empty(); }));
  ASSERT_EQ(derivations_.size(), 1u);
  EXPECT_TRUE(
      derivations_[0]->error.starts_with("Error fetching address from not imported mnemonic: "))
      << derivations_[0]->error;
  EXPECT_TRUE(derivations_[0]->derivations.empty());
}

TEST_F(OnboardingTest, UnreadableDerivationAnswerStillEndsWithTheEvent) {
  for (const char* answer : {"not json", "{}", R"({"error":""})", "[]"}) {
    SCOPED_TRACE(answer);
    derivations_.clear();
    logs_.clear();
    service_->onAddressesFromNotImportedMnemonicFetched(answer);
    ASSERT_EQ(derivations_.size(), 1u);
    EXPECT_FALSE(derivations_[0]->error.empty());
    EXPECT_TRUE(derivations_[0]->derivations.empty());
    EXPECT_EQ(logs_.withMessage("error:").size(), 1u);
  }
}

TEST_F(OnboardingTest, ClearForgetsKeySetsAndTheLoggedInProfile) {
  createGeneratedProfile();
  ASSERT_TRUE(service_->getLoggedInAccount().isValid());
  service_->setDefaultWalletEmoji("x");
  service_->clear();
  logs_.clear();
  EXPECT_TRUE(service_->generatedAccounts().empty());
  EXPECT_EQ(logs_.withMessage("There was some issue initiating account service").size(), 1u);
  EXPECT_FALSE(service_->getLoggedInAccount().isValid());
  EXPECT_FALSE(service_->getImportedAccount().isValid());
}

}  // namespace
}  // namespace velkor::accounts::test
