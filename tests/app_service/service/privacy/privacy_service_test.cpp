// The privacy service over a profile logged in on the backend stand-in.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include "app_service/service/accounts/accounts_fixture.h"
#include "app_service/service/privacy/service.h"
#include "app_service/service/settings/service.h"
#include "backend/call_forms.h"

namespace velkor::privacy {
namespace {

using accounts::test::Json;
using accounts::test::kPassword;

// Each test that uses this starts from a profile whose password is kPassword, so the two texts
// must differ for a change to be visible.
constexpr const char* kNewPassword = "a whole new password";

// Holds one event by value, so a test can still read it when the event's own arguments are gone.
struct Changed {
  bool success;
  std::string errorMsg;
};

// Runs a real PrivacyService against real settings and accounts services that share events_. Each
// kPasswordChanged event lands in changes_ in order of arrival, so a test can check both what was
// reported and that it was reported once.
class PrivacyServiceTest : public accounts::test::AccountsServiceTest {
 protected:
  void SetUp() override {
    AccountsServiceTest::SetUp();
    registerSecret(kNewPassword);
    registerSecret(backend::hashPassword(kNewPassword));
    profile_ = createGeneratedProfile();
    // Settings and accounts services must exist before the privacy service, because newService is
    // handed both by dereferencing their pointers.
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    privacy_ = PrivacyService::newService(events_, *settings_, *service_);
    // ASSERT_NE returns from this lambda alone. A null argument therefore marks the test as failed
    // and adds no entry, and the test body then stops at its own check of changes_.size().
    events_.on(kPasswordChanged, [this](std::shared_ptr<const PasswordChangedArgs> changed) {
      ASSERT_NE(changed, nullptr);
      changes_.push_back({changed->success, changed->errorMsg});
    });
    // Clearing comes last so that the calls and log lines made while setting up the profile do not
    // count in the tests, several of which expect exact numbers or none.
    clearCalls();
    logs_.clear();
  }

  // Takes things down in the reverse order of SetUp: the privacy service was built on the settings
  // service, and both use events_ from the base fixture.
  void TearDown() override {
    privacy_.reset();
    settings_.reset();
    AccountsServiceTest::TearDown();
  }

  [[nodiscard]] std::vector<std::string> privacyErrors() const {
    std::vector<std::string> texts;
    for (const auto& line : logs_.topicLines("privacy-service")) {
      texts.push_back(line.property("errDesription").value_or("<none>"));
    }
    return texts;
  }

  accounts::AccountDto profile_;
  std::shared_ptr<settings::SettingsService> settings_;
  std::shared_ptr<PrivacyService> privacy_;
  std::vector<Changed> changes_;
};

TEST_F(PrivacyServiceTest, ChangedPasswordOpensTheProfileAndTheOldOneNoLonger) {
  // The event is checked right after the call with no waiting, so changePassword must have emitted
  // it before it returns.
  privacy_->changePassword(kPassword, kNewPassword);
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_TRUE(changes_[0].success);
  EXPECT_EQ(changes_[0].errorMsg, "");
  // The library receives the key uid, the old hash and the new hash, in this order. The clear
  // passwords stay on this side of the call.
  const auto sent = callsOf("ChangeDatabasePassword");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], profile_.keyUid);
  EXPECT_EQ(sent[0][1], backend::hashPassword(kPassword));
  EXPECT_EQ(sent[0][2], backend::hashPassword(kNewPassword));

  EXPECT_TRUE(privacy_->validatePassword(kNewPassword));
  EXPECT_FALSE(privacy_->validatePassword(kPassword));
  // The same two passwords are tried again through the accounts service, which takes the hash
  // itself, so the result does not rest on validatePassword alone.
  EXPECT_TRUE(
      service_->verifyDatabasePassword(profile_.keyUid, backend::hashPassword(kNewPassword)));
  EXPECT_FALSE(service_->verifyDatabasePassword(profile_.keyUid, backend::hashPassword(kPassword)));
}

// The current password is verified before anything is changed. The event carries a text for the
// screen, while the log gets a different one, spelled as the service writes it.
TEST_F(PrivacyServiceTest, WrongCurrentPasswordNeverReachesTheLibrary) {
  privacy_->changePassword("not my password", kNewPassword);
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_FALSE(changes_[0].success);
  EXPECT_EQ(changes_[0].errorMsg, "Incorrect current password");
  EXPECT_TRUE(callsOf("ChangeDatabasePassword").empty());
  EXPECT_EQ(privacyErrors(), std::vector<std::string>{"password cannnot be verified"});
  EXPECT_TRUE(privacy_->validatePassword(kPassword));
}

TEST_F(PrivacyServiceTest, WithoutAWalletAccountNothingIsCheckedOrChanged) {
  // A scripted result serves one call, which is why each attempt below sets its own. Without an
  // account there is nothing to verify against, so the change ends before VerifyAccountPassword,
  // with a failure event whose message is empty.
  VelkorTestSetNextResult("eth_accounts", "[]");
  privacy_->changePassword(kPassword, kNewPassword);
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_FALSE(changes_[0].success);
  EXPECT_EQ(changes_[0].errorMsg, "");
  EXPECT_TRUE(callsOf("VerifyAccountPassword").empty());
  EXPECT_TRUE(callsOf("ChangeDatabasePassword").empty());
  EXPECT_EQ(privacyErrors(), std::vector<std::string>{"default eth account is empty"});

  VelkorTestSetNextResult("eth_accounts", "[]");
  EXPECT_FALSE(privacy_->validatePassword(kPassword));
  // An answer that is not a list and, below, a call that fails outright must both count as "not
  // valid" instead of escaping as an exception.
  VelkorTestSetNextResult("eth_accounts", R"({"a": 1})");
  EXPECT_FALSE(privacy_->validatePassword(kPassword));
  VelkorTestFailNextCall("eth_accounts", -32000, "node stopped");
  EXPECT_FALSE(privacy_->validatePassword(kPassword));
}

TEST_F(PrivacyServiceTest, EveryLibraryAnswerEndsWithOneEvent) {
  // Only an "error" that is present and empty confirms the change; whatever
  // else comes, the screen still hears how it ended.
  struct Case {
    const char* answer;
    bool success;
    bool logged;
  };
  // Two rows are easy to confuse: an empty text means success, but null means failure although it
  // names no error either. The last flag tells whether a log line is expected.
  const Case cases[] = {
      {R"({"error": ""})", true, false},
      {R"({"error": null})", false, true},
      {R"({"error": "disk full"})", false, true},
      {R"({"error": 5})", false, true},
      {R"({})", false, true},
      {"null", false, true},
      {"not json", false, true},
      {"[]", false, true},
  };
  for (const auto& c : cases) {
    // Both records are emptied in each round, so the sizes below count this answer's event and log
    // line and none from earlier rows.
    changes_.clear();
    logs_.clear();
    // The scripted answer takes the place of the library's work. Even the first row, reported as a
    // success, leaves the stored password as it was, so each later row can pass kPassword as the
    // current one again.
    VelkorTestSetNextResult("ChangeDatabasePassword", c.answer);
    privacy_->changePassword(kPassword, kNewPassword);
    ASSERT_EQ(changes_.size(), 1u) << c.answer;
    EXPECT_EQ(changes_[0].success, c.success) << c.answer;
    EXPECT_EQ(changes_[0].errorMsg, "") << c.answer;
    EXPECT_EQ(privacyErrors().size(), c.logged ? 1u : 0u) << c.answer;
  }
  logs_.clear();
  // The library's own text goes to the log. The loop above has shown that errorMsg stays empty for
  // this same answer.
  VelkorTestSetNextResult("ChangeDatabasePassword", R"({"error": "disk full"})");
  privacy_->changePassword(kPassword, kNewPassword);
  EXPECT_EQ(privacyErrors(), std::vector<std::string>{"disk full"});
  // None of them changed the password.
  EXPECT_TRUE(privacy_->validatePassword(kPassword));
}

TEST_F(PrivacyServiceTest, SeedPhraseWordsUntilThePhraseIsRemoved) {
  const std::string phrase = privacy_->getMnemonic();
  ASSERT_FALSE(phrase.empty());
  registerSecret(phrase);
  EXPECT_FALSE(privacy_->isMnemonicBackedUp());
  // The expected words are cut from the phrase itself: the first runs up to the first space, the
  // last starts after the last space. Index 11 being the last word fixes the phrase at 12 words.
  EXPECT_EQ(privacy_->getMnemonicWordAtIndex(0), phrase.substr(0, phrase.find(' ')));
  EXPECT_EQ(privacy_->getMnemonicWordAtIndex(11), phrase.substr(phrase.rfind(' ') + 1));

  struct Case {
    std::int64_t index;
    const char* log;
  };
  // Index 12 is one past the end of 12 words and -1 lies before the start. The index is signed, so
  // a negative one has to be refused explicitly; both give an empty text and a log line.
  const Case outside[] = {
      {12, "tyring to get a word on index 12 but mnemonic contains 12 words"},
      {-1, "tyring to get a word on index -1 but mnemonic contains 12 words"},
  };
  for (const auto& c : outside) {
    logs_.clear();
    EXPECT_EQ(privacy_->getMnemonicWordAtIndex(c.index), "");
    EXPECT_EQ(privacyErrors(), std::vector<std::string>{c.log});
  }

  int removed = 0;
  events_.on(settings::kEventMnemonicRemoved, [&] { ++removed; });
  privacy_->removeMnemonic();
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(privacy_->isMnemonicBackedUp());
  EXPECT_EQ(privacy_->getMnemonic(), "");
  logs_.clear();
  // Index 0 was valid a moment ago. With the phrase gone it gets its own message about an empty
  // mnemonic, not the one about the number of words.
  EXPECT_EQ(privacy_->getMnemonicWordAtIndex(0), "");
  EXPECT_EQ(privacyErrors(),
            std::vector<std::string>{"tyring to get a word on index 0 from an empty mnemonic"});

  // A failed save must be logged by removeMnemonic and must not reach the caller as an exception.
  VelkorTestFailNextCall("settings_saveSetting", -32000, "read only");
  logs_.clear();
  privacy_->removeMnemonic();
  EXPECT_EQ(privacyErrors(), std::vector<std::string>{"an error occurred removing mnemonic"});
}

// Two spaces in a row enclose an empty word: "alpha  gamma" splits into "alpha", "" and "gamma".
// Index 1 is thus in range and logs nothing, while index 3 returns the same empty text but does
// log. The return value alone cannot tell the two apart.
TEST_F(PrivacyServiceTest, WordsAreSplitAtEverySingleSpace) {
  ASSERT_TRUE(settings_->saveMnemonic("alpha  gamma"));
  logs_.clear();
  EXPECT_EQ(privacy_->getMnemonicWordAtIndex(0), "alpha");
  EXPECT_EQ(privacy_->getMnemonicWordAtIndex(1), "");
  EXPECT_EQ(privacy_->getMnemonicWordAtIndex(2), "gamma");
  EXPECT_TRUE(privacyErrors().empty());
  EXPECT_EQ(privacy_->getMnemonicWordAtIndex(3), "");
  EXPECT_EQ(privacyErrors(), std::vector<std::string>{
                                 "tyring to get a word on index 3 but mnemonic contains 3 words"});
}

TEST_F(PrivacyServiceTest, LinkPreviewWhitelist) {
  const std::string whitelist = privacy_->getLinkPreviewWhitelist();
  ASSERT_FALSE(whitelist.empty());
  EXPECT_TRUE(Json::parse(whitelist).is_array());

  struct Case {
    const char* result;
    const char* answer;
    const char* log;
  };
  // A list comes back as compact JSON text, so the spaces in the second row's input are gone from
  // its answer. An error object or anything else that is not a list gives an empty text and one
  // log line.
  const Case cases[] = {
      {"[]", "[]", nullptr},
      {R"([{"title": "A", "address": "a.example"}])", R"([{"title":"A","address":"a.example"}])",
       nullptr},
      {R"({"error": "no list"})", "", "no list"},
      {R"({"other": 1})", "", "response is not an array"},
      {"5", "", "response is not an array"},
  };
  for (const auto& c : cases) {
    logs_.clear();
    VelkorTestSetNextResult("zuvoext_getLinkPreviewWhitelist", c.result);
    EXPECT_EQ(privacy_->getLinkPreviewWhitelist(), c.answer) << c.result;
    EXPECT_EQ(privacyErrors().size(), c.log ? 1u : 0u) << c.result;
  }
}

}  // namespace
}  // namespace velkor::privacy
