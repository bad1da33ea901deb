/*
 * Drives the startup controller against a recording module, `startup_`, and the event bus,
 * `events_`, and checks which calls, errors and kept values come out. A bus event is handled
 * inside `emit`, so most checks follow it directly; the login test has to wait, because its answer
 * comes later. Handlers are attached in separate steps: `init()` for the general events,
 * `connectKeychain` for a keychain read and `connectToFetchingFromZuvoEvents` for backup progress.
 * The typed secrets are state shared by these paths, and `cleanTmpData`, a node login or a node
 * stop empties them.
 */
#include <gtest/gtest.h>
#include <libvelkor_testing.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/signals/backup_signals.h"
#include "app/core/signals/remote_signals/signal.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/support/event_loop.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app/modules/startup/states_fixture.h"
#include "app_service/service/accounts/accounts_events.h"
#include "app_service/service/keychain/keychain_service_args.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"

namespace velkor::startup::test {
namespace {

// The length is the number of spaces plus one, not the number of words: "one  two" has two spaces,
// so the empty piece between them counts and the result is 3. Before a phrase is set the length is
// 0, but setting an empty one gives 1.
TEST_F(StartupStatesTest, SeedPhraseLengthCountsThePiecesBetweenSingleSpaces) {
  EXPECT_EQ(controller_->getSeedPhraseLength(), 0);
  struct Case {
    const char* phrase;
    std::int64_t length;
  };
  for (const auto& c :
       {Case{"one two three", 3}, Case{"", 1}, Case{"one  two", 3}, Case{kPhrase, 12}}) {
    controller_->setSeedPhrase(c.phrase);
    EXPECT_EQ(controller_->getSeedPhraseLength(), c.length) << c.phrase;
  }
  // After cleaning, the length is 1 as for an empty phrase, not the 0 of a fresh controller, so a
  // length of 0 can't be used to tell that no phrase is kept.
  controller_->cleanTmpData();
  EXPECT_EQ(controller_->getSeedPhrase(), "");
  EXPECT_EQ(controller_->getSeedPhraseLength(), 1);
}

// Every value is given something other than empty or false first, so an empty value afterwards can
// only come from the cleaning. The card event is dropped along with the typed secrets.
TEST_F(StartupStatesTest, CleaningForgetsTheSecretsButKeepsTheSelection) {
  controller_->setSelectedLoginAccount("0xmine", true);
  controller_->setPassword(kPassword);
  controller_->setPin(kPin);
  controller_->setPuk(kPuk);
  controller_->setPinMatch(true);
  controller_->setPukValid(true);
  controller_->setDisplayName("Alice");
  controller_->setConnectionString("pairing");
  mondrel::MondrelEvent event;
  event.keyUid = "0xmine";
  controller_->setMondrelEvent(event);
  controller_->setRecoverUsingSeedPhraseWhileLogin(true);
  controller_->cleanTmpData();
  EXPECT_EQ(controller_->getPassword(), "");
  EXPECT_EQ(controller_->getPin(), "");
  EXPECT_EQ(controller_->getPuk(), "");
  EXPECT_FALSE(controller_->getPinMatch());
  EXPECT_FALSE(controller_->getValidPuk());
  EXPECT_EQ(controller_->getDisplayName(), "");
  EXPECT_EQ(controller_->getMondrelEvent().keyUid, "");
  EXPECT_FALSE(controller_->getRecoverUsingSeedPhraseWhileLogin());
  // The key uid and the card flag passed to `setSelectedLoginAccount` both survive, as does the
  // connection string. A screen can therefore clean up after a failed attempt and still know which
  // profile is selected.
  EXPECT_TRUE(controller_->keyUidMatchSelectedLoginAccount("0xmine"));
  EXPECT_TRUE(controller_->isSelectedLoginAccountMondrelAccount());
  EXPECT_EQ(controller_->getConnectionString(), "pairing");
}

// A login runs on the pool: the backend's "node.login" that comes before the
// login's own answer waits for it (the logged-in profile is known only
// then), and a second press meanwhile does nothing.
TEST_F(StartupStatesTest, NodeLoginWaitsForTheLoginsAnswerAndASecondPressDoesNothing) {
  const std::string keyUid = createPasswordProfile("Alice");
  controller_->init();
  controller_->setSelectedLoginAccount(keyUid, false);
  controller_->setPassword(kPassword);
  // Empties the record so that the count below covers the two `login()` presses and nothing
  // recorded earlier.
  startup_.calls.clear();
  controller_->login();
  controller_->login();
  EXPECT_EQ(std::count(startup_.calls.begin(), startup_.calls.end(), "moveToLoadingAppState"), 1);
  // The rest of the test rests on this: if the login had already answered, the early signal would
  // have nothing to wait for and the check after it would prove nothing.
  ASSERT_TRUE(accounts_->isLoginRunning());
  auto login = core::makeSignal<core::NodeSignal>(core::SignalType::NodeLogin);
  events_.emit(core::signalEvent(core::SignalType::NodeLogin), login);
  // Handlers run inside `emit`, so an empty list here means the controller held the signal back,
  // not that it has yet to see it.
  EXPECT_TRUE(startup_.nodeLogins.empty());
  ASSERT_TRUE(velkor::test::waitFor([&] { return !startup_.nodeLogins.empty(); }, 30000));
  // One entry, so the held signal is reported once and not again when the login answers. The entry
  // is the error text, and an empty one means success.
  EXPECT_EQ(startup_.nodeLogins, std::vector<std::string>{""});
  EXPECT_EQ(accounts_->getLoggedInAccount().keyUid, keyUid);
  EXPECT_EQ(controller_->getPassword(), "");
}

// The bus events the controller forwards to the module before login.
TEST_F(StartupStatesTest, BusEventsReachTheModule) {
  controller_->init();

  // Both popup events are shared by several modules, and the controller picks its own by
  // `uniqueIdentifier`. These first two name another module and must leave no trace.
  auto terminated = std::make_shared<mondrel_popup::SharedMondreModuleFlowTerminatedArgs>();
  terminated->uniqueIdentifier = "SettingsModule";
  terminated->lastStepInTheCurrentFlow = true;
  events_.emit(mondrel_popup::kSharedMondreModuleFlowTerminated, terminated);
  auto display = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  display->uniqueIdentifier = "SettingsModule";
  events_.emit(mondrel_popup::kSharedMondreModuleDisplayPopup, display);
  EXPECT_TRUE(startup_.popupTerminations.empty());
  EXPECT_FALSE(startup_.called("onDisplayMondrelSharedModuleFlow"));

  // The same argument objects go out again with just the identifier changed, so the identifier
  // alone decides. It is compared as text: "SartupModule" has to be spelled exactly as the
  // controller expects it.
  terminated->uniqueIdentifier = "SartupModule";
  display->uniqueIdentifier = "SartupModule";
  events_.emit(mondrel_popup::kSharedMondreModuleFlowTerminated, terminated);
  events_.emit(mondrel_popup::kSharedMondreModuleDisplayPopup, display);
  // The recorded `true` is the event's `lastStepInTheCurrentFlow`, handed through to the module.
  EXPECT_EQ(startup_.popupTerminations, std::vector<bool>{true});
  EXPECT_TRUE(startup_.called("onDisplayMondrelSharedModuleFlow"));

  auto response = std::make_shared<mondrel::MondrelResponseArgs>();
  response->flowType = "mondrel.action.insert-card";
  events_.emit(mondrel::kMondrelResponse, response);
  ASSERT_EQ(startup_.cardResponses.size(), 1u);
  EXPECT_EQ(startup_.cardResponses[0].first, "mondrel.action.insert-card");

  auto refused = std::make_shared<accounts::LoginErrorArgs>();
  refused->error = "wrong password";
  events_.emit(accounts::kErrorWhileLogin, refused);
  EXPECT_EQ(startup_.loginErrors, std::vector<std::string>{"wrong password"});

  events_.emit(core::signalEvent(core::SignalType::DBReEncryptionStarted),
               core::makeSignal<core::Signal>(core::SignalType::DBReEncryptionStarted));
  EXPECT_TRUE(startup_.called("onReencryptionProcessStarted"));

  // The node-login result reaches the module while the typed values are
  // still there; they are gone right after.
  controller_->setPassword(kPassword);
  // No login is running in this test, so the signal is passed on at once instead of being held
  // until an answer comes.
  auto login = core::makeSignal<core::NodeSignal>(core::SignalType::NodeLogin);
  login->event.error = "";
  events_.emit(core::signalEvent(core::SignalType::NodeLogin), login);
  EXPECT_EQ(startup_.nodeLogins, std::vector<std::string>{""});
  EXPECT_EQ(controller_->getPassword(), "");

  // A stopped node has three effects: `kEventNodeStopped` goes out on the same bus, the typed
  // values are emptied, and the module is told to log out. The log-out is the last call recorded.
  int nodeStopped = 0;
  events_.on(kEventNodeStopped, [&] { ++nodeStopped; });
  controller_->setPin(kPin);
  events_.emit(core::signalEvent(core::SignalType::NodeStopped),
               core::makeSignal<core::Signal>(core::SignalType::NodeStopped));
  EXPECT_EQ(nodeStopped, 1);
  EXPECT_EQ(controller_->getPin(), "");
  EXPECT_EQ(startup_.calls.back(), "emitLogOut");

  auto progress = core::makeSignal<core::ZuvoFetchingBackupProgressSignal>(
      core::SignalType::ZuvoFetchingBackupProgress);
  progress->fetchingBackupProgress["profile"] = {1, 1};
  // `init()` alone does not listen for backup progress, so this first emit is lost; the same
  // signal sent after `connectToFetchingFromZuvoEvents` gets through.
  events_.emit(core::signalEvent(core::SignalType::ZuvoFetchingBackupProgress), progress);
  EXPECT_FALSE(startup_.called("fetched:profile"));
  controller_->connectToFetchingFromZuvoEvents();
  events_.emit(core::signalEvent(core::SignalType::ZuvoFetchingBackupProgress), progress);
  EXPECT_TRUE(startup_.called("fetched:profile"));

  // Once disposed, nothing is forwarded any more.
  controller_->dispose();
  // The handler itself has to be gone, not merely silent. The count of 1 below is the "wrong
  // password" recorded before disposal.
  EXPECT_EQ(events_.handlerCount(accounts::kErrorWhileLogin), 0u);
  events_.emit(accounts::kErrorWhileLogin, refused);
  EXPECT_EQ(startup_.loginErrors.size(), 1u);
}

// The first answer with the matching key and serial uses up the read. The repeated success and the
// later error carry the same key and serial, yet must neither deliver the secret twice nor turn a
// finished read into a failed one.
TEST_F(StartupStatesTest, OneKeychainReadGetsOneAnswer) {
  controller_->connectKeychain("0xmine", 7);
  auto answer = std::make_shared<keychain::KeychainServiceArgs>();
  answer->key = "0xmine";
  answer->serial = 7;
  answer->data = kPassword;
  events_.emit(keychain::kKeychainServiceSuccess, answer);
  events_.emit(keychain::kKeychainServiceSuccess, answer);
  events_.emit(keychain::kKeychainServiceError, answer);
  EXPECT_EQ(startup_.keychainSecrets, std::vector<std::string>{kPassword});
  EXPECT_FALSE(startup_.called("emitObtainingPasswordError"));
  EXPECT_FALSE(controller_->keychainErrorOccurred());
}

// Each read has its own prompt: Bob's may be answered (or dismissed) before
// Alice's. Only the answer naming the read the screens wait for counts.
TEST_F(StartupStatesTest, AKeychainAnswerReachesOnlyTheReadItNames) {
  // `success` picks which of the two bus events carries the answer; `key` and `serial` together
  // name the read it belongs to.
  struct Answer {
    const char* key;
    std::int64_t serial;
    bool success;
    const char* data;
  };
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    std::vector<std::string> secrets;
    bool error;
  };
  // The key alone is not enough: in the fourth case both answers are for "0xbob", and serial 1 is
  // dropped while serial 2 delivers "bob". In the dismissed case Alice's error is ignored and
  // Bob's own raises the one expected. In the last case nothing matches, so there is neither a
  // secret nor an error.
  const std::vector<Case> cases{
      {.name = "Bob's answer, then Alice's late one",
       .answers = {{"0xbob", 2, true, "bob"}, {"0xalice", 1, true, "alice"}},
       .secrets = {"bob"},
       .error = false},
      {.name = "Alice's late answer first",
       .answers = {{"0xalice", 1, true, "alice"}, {"0xbob", 2, true, "bob"}},
       .secrets = {"bob"},
       .error = false},
      {.name = "Alice's prompt dismissed late",
       .answers = {{"0xalice", 1, false, ""}, {"0xbob", 2, false, ""}},
       .secrets = {},
       .error = true},
      {.name = "an older read of Bob's own",
       .answers = {{"0xbob", 1, true, "old"}, {"0xbob", 2, true, "bob"}},
       .secrets = {"bob"},
       .error = false},
      {.name = "only Alice answers",
       .answers = {{"0xalice", 1, true, "alice"}},
       .secrets = {},
       .error = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one controller and one recording module, so what an earlier case recorded
    // has to go first.
    startup_.reset();
    // Alice's read went out first (serial 1), then Bob was selected (serial 2).
    controller_->connectKeychain("0xalice", 1);
    // Gives up Alice's read before Bob's is connected, so that her late answer finds nobody
    // waiting.
    controller_->forgetKeychainRead();
    controller_->connectKeychain("0xbob", 2);
    for (const auto& a : c.answers) {
      auto answer = std::make_shared<keychain::KeychainServiceArgs>();
      answer->key = a.key;
      answer->serial = a.serial;
      answer->data = a.data;
      if (!a.success) answer->errType = "authentication";
      events_.emit(a.success ? keychain::kKeychainServiceSuccess : keychain::kKeychainServiceError,
                   answer);
    }
    EXPECT_EQ(startup_.keychainSecrets, c.secrets);
    EXPECT_EQ(startup_.called("emitObtainingPasswordError"), c.error);
    // When only Alice answered, Bob's read is still open here. Closing it keeps it from reaching
    // into a case that runs after it.
    controller_->forgetKeychainRead();
  }
}

TEST_F(StartupStatesTest, TheKeychainIsAskedOnlyWhenThePasswordWasStored) {
  // No settings file of a profile is open: the choice reads "notNow".
  controller_->tryToObtainDataFromKeychain();
  // Handlers are attached only when a read is really started, so a count of zero on both events
  // shows that none was.
  EXPECT_EQ(events_.handlerCount(keychain::kKeychainServiceSuccess), 0u);
  EXPECT_EQ(events_.handlerCount(keychain::kKeychainServiceError), 0u);
}

// The failures differ in how far they get: the first is only logged, the next two report an error
// before the loading screen, and the last one reports it after loading has begun.
TEST_F(StartupStatesTest, ProfileCreationFailuresAreReported) {
  // No generated key set: only logged, the screens stay.
  controller_->storeGeneratedAccountAndLogin(true);
  EXPECT_FALSE(startup_.called("moveToLoadingAppState"));
  bool logged = false;
  for (const auto& line : logs_.lines()) {
    logged |= line.message().find("list of generated accounts is empty") != std::string::npos;
  }
  EXPECT_TRUE(logged);

  // A card event without a key uid is no profile to create.
  controller_->setupMondrelAccount(true, false);
  ASSERT_EQ(startup_.startupErrors.size(), 1u);
  EXPECT_EQ(startup_.startupErrors[0].first, "account already exists");
  EXPECT_EQ(startup_.startupErrors[0].second, StartupErrorType::ImportAccountError);
  EXPECT_FALSE(startup_.called("moveToLoadingAppState"));

  // A seed phrase that does not import stops the card profile before loading.
  startup_.reset();
  controller_->setSeedPhrase("not a phrase");
  controller_->storeMondrelAccountAndLogin(true, true);
  EXPECT_TRUE(startup_.called("emitStartupError"));
  EXPECT_FALSE(startup_.called("moveToLoadingAppState"));
  EXPECT_FALSE(startup_.called("storeDefaultKeyPairForNewMondrelUser"));

  // A card profile the backend refuses to save leaves the loading screen with the error.
  startup_.reset();
  controller_->setSeedPhrase(kPhrase);
  // Arms a failure for the next call of the named backend function, so it has to come right before
  // the step that makes that call.
  VelkorTestFailNextCall("SaveAccountAndLoginWithMondrel", 0, "disk full");
  controller_->storeMondrelAccountAndLogin(true, false);
  EXPECT_TRUE(startup_.called("moveToLoadingAppState"));
  ASSERT_EQ(startup_.startupErrors.size(), 1u);
  EXPECT_EQ(startup_.startupErrors[0].second, StartupErrorType::SetupAccountError);
}

// The card's key uid is compared with the selected profile's before anything is started. On a
// mismatch there is one login error, no loading screen and no sync of the card afterwards.
TEST_F(StartupStatesTest, ACardLoginWithAnotherProfilesCardIsRefused) {
  const auto keyUid = createPasswordProfile("Alice");
  controller_->setSelectedLoginAccount(keyUid, true);
  mondrel::MondrelEvent event;
  event.keyUid = "0xsomebody-else";
  controller_->setMondrelEvent(event);
  controller_->loginAccountMondrel("notNow", true);
  EXPECT_EQ(startup_.loginErrors.size(), 1u);
  EXPECT_FALSE(startup_.called("moveToLoadingAppState"));
  EXPECT_FALSE(startup_.called("syncMondrelBasedOnAppWalletStateAfterLogin"));
}

TEST_F(StartupStatesTest, ADeviceSyncLoginWithoutAReceivedProfileIsAnError) {
  // The error is recorded before the call returns; there is nothing to wait for.
  controller_->loginLocalPairingAccount();
  EXPECT_EQ(startup_.loginErrors.size(), 1u);
}

TEST_F(StartupStatesTest, SeedPhraseFromTheCardsWordIndexes) {
  // In the English BIP-39 list word 0 is "abandon" and word 3 is "about", so eleven zeros and a 3
  // give the twelve-word test phrase.
  controller_->buildSeedPhrasesFromIndexes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
  EXPECT_EQ(controller_->getSeedPhrase(), kPhrase);
  EXPECT_EQ(controller_->getSeedPhraseLength(), 12);
  // No indexes, or one off the word list: the kept phrase stays.
  controller_->buildSeedPhrasesFromIndexes({});
  // The list has 2048 words, so 2047 is the last index. One index out of range rejects the whole
  // call: the valid 0 before it does not leave a one-word phrase behind.
  controller_->buildSeedPhrasesFromIndexes({0, 2048});
  controller_->buildSeedPhrasesFromIndexes({-1});
  EXPECT_EQ(controller_->getSeedPhrase(), kPhrase);
}

TEST_F(StartupStatesTest, AKnownSeedPhraseYieldsItsKeyUidAndSelectionMatchesExactly) {
  const auto keyUid = controller_->getKeyUidForSeedPhrase(kPhrase);
  // `rfind` with position 0 can only match at the start, so a result of 0 means the key uid begins
  // with "0x".
  EXPECT_EQ(keyUid.rfind("0x", 0), 0u);
  EXPECT_EQ(controller_->getKeyUidForSeedPhrase(kPhrase), keyUid);
  EXPECT_EQ(controller_->getSelectedLoginAccount().keyUid, "");
  // A key uid that belongs to no known profile can still be selected. The account then reads as
  // empty instead of failing, and the match below is case-sensitive.
  controller_->setSelectedLoginAccount("0xunknown", false);
  EXPECT_EQ(controller_->getSelectedLoginAccount().name, "");
  EXPECT_FALSE(controller_->isSelectedAccountAMondrelAccount());
  EXPECT_FALSE(controller_->keyUidMatchSelectedLoginAccount("0xUNKNOWN"));
}

}  // namespace
}  // namespace velkor::startup::test
