/*
 * Checks which login screen follows each card response, button press and keychain error, working
 * on single startup states instead of a running app. Two tables go through runWalks: each case
 * names a flow, a chain of screens whose last one is under test, an input and the screen, flow and
 * way back expected after it. Setup callbacks prepare the controller before the input, and check
 * callbacks read what the controller, the RecordingStartup or the card service holds afterwards.
 * The last two tests call the states directly, because they need a refused login that ends later
 * and a replaced exit function.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/core/support/event_loop.h"
#include "app/modules/startup/internal/login/login_mondrel_converted_to_regular_account_state.h"
#include "app/modules/startup/internal/state_factory.h"
#include "app/modules/startup/states_fixture.h"

namespace velkor::startup::test {
namespace {

using F = StartupFlowType;
using S = StartupStateType;
using mondrel::MondrelFlowType;

// The key uid in a card response is held against the selected profile's. kMine is the one
// selectCardProfile selects, so it leads on to the recognized or PIN-verified screen, while kOther
// leads to LoginMondrelWrongMondrel.
constexpr const char* kMine = "0xmine";
constexpr const char* kOther = "0xother";

// The response type decides as much as the card's content: an answer for kMine without error means
// a recognized card under kEnterPin but an accepted PIN under kFlowResult. The errors "no-pcsc"
// and "no-reader-found" arrive with this type too, and "no-pcsc" is acted on even in the General
// flow.
constexpr const char* kFlowResult = "mondrel.flow-result";
// Without an error this type changes nothing. With "connection-error" the first response brings up
// the insert screen, and a second one on that screen keeps it and sets the card data to "1".
constexpr const char* kInsertCard = "mondrel.action.insert-card";
// Moves the insert screen on to LoginMondrelInsertedMondrel and turns the "1" left by a failed
// connection back into "0".
constexpr const char* kCardInserted = "mondrel.action.card-inserted";
// With no error the key uid picks between the recognized and the wrong card. With the error "pin"
// the attempts left pick the screen: 2 gives LoginMondrelWrongPin, 0 gives
// LoginMondrelMaxPinRetriesReached.
constexpr const char* kEnterPin = "mondrel.action.enter-pin";
// Here the last card value, the PUK attempts, decides: with 3 left the PIN counts as blocked and
// LoginMondrelMaxPinRetriesReached follows, with 0 the screen stays.
constexpr const char* kEnterPuk = "mondrel.action.enter-puk";
// Only the error tells why the card has to go: "no-keys", "not-a-mondrel", "puk-retries" and
// "free-pairing-slots" each open a screen of their own from Login. Without an error Login stays,
// and the PIN screen stays even with "no-keys".
constexpr const char* kSwapCard = "mondrel.action.swap-card";

// The signature is that of a case's setup callback, so the tables can name this function directly,
// and setups that need more call it first and then add to it.
void selectCardProfile(StartupController& c, RecordingStartup&) {
  // The second argument marks the profile as a card profile. With it the Secondary button on Login
  // leads to the PIN screen; without it the same button leads to the password screen.
  c.setSelectedLoginAccount(kMine, true);
  // A PIN has to be in place beforehand, or the checks that expect an empty PIN after a wrong card
  // would pass without anything having been cleared.
  c.setPin(kPin);
}

// Card responses on the login screens of a smart-card profile.
TEST_F(StartupStatesTest, LoginCardResponses) {
  // Used where the card turns out to hold another profile. The PIN was set for kMine, so it must
  // not stay around to be tried on the kOther card.
  const auto pinCleared = [](StartupController& c, RecordingStartup&, const StatePtr&) {
    EXPECT_EQ(c.getPin(), "");
  };
  // Builds a check for one expected count. The count is captured by value because the inner lambda
  // is stored in the case and runs after this call has returned.
  const auto attempts = [](std::int64_t expected) {
    return [expected](StartupController&, RecordingStartup& s, const StatePtr&) {
      // The count has to reach the startup module even when the screen does not change: on
      // LoginMondrelWrongPin another wrong PIN with 1 attempt left keeps the screen, and this
      // value is then the visible difference.
      EXPECT_EQ(s.remainingAttempts, expected);
    };
  };
  // With action set to nullopt a case feeds in a card response instead of a button press. The card
  // values are the error, the key uid, the PIN attempts and the PUK attempts, so {"", kMine, 0, 3}
  // is an answer without error for kMine with no PIN attempts and 3 PUK attempts left. An
  // expectState of NoState means the screen under test stays, and an expectBack of NoState means
  // there is no way back.
  runWalks({
      {.name = "no PC/SC service, whatever the flow",
       .flow = F::General,
       .chain = {S::LoginMondrelEnterPin},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"no-pcsc"},
       .expectState = S::LoginNoPCSCService,
       .expectFlow = F::General,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "no reader",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"no-reader-found"},
       .expectState = S::LoginPlugin,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "no reader while the reader screen is up: stays, card data emptied",
       .flow = F::AppLogin,
       .chain = {S::LoginPlugin},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"no-reader-found"},
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup =
           [](StartupController& c, RecordingStartup& s) {
             selectCardProfile(c, s);
             // Starts from a value that is not empty, so the check can tell that the response
             // emptied the card data while the screen stayed the same.
             s.mondrelData = "7";
           },
       .check = [](StartupController&, RecordingStartup& s,
                   const StatePtr&) { EXPECT_EQ(s.mondrelData, ""); }},
      {.name = "insert a card without error changes nothing",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kInsertCard,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "a card that cannot be connected",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kInsertCard,
       .card = {"connection-error"},
       .expectState = S::LoginMondrelInsertMondrel,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "a card that still cannot be connected: flag 1",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelInsertMondrel},
       .action = std::nullopt,
       .responseType = kInsertCard,
       .card = {"connection-error"},
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check = [](StartupController&, RecordingStartup& s,
                   const StatePtr&) { EXPECT_EQ(s.mondrelData, "1"); }},
      {.name = "a card inserted clears flag 1",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelInsertMondrel},
       .action = std::nullopt,
       .responseType = kCardInserted,
       .expectState = S::LoginMondrelInsertedMondrel,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup =
           [](StartupController& c, RecordingStartup& s) {
             selectCardProfile(c, s);
             // Stands for the state after a failed connection. The check expects "0" and not an
             // empty string: a card being inserted takes back this one flag, while a missing
             // reader empties the data altogether.
             s.mondrelData = "1";
           },
       .check = [](StartupController&, RecordingStartup& s,
                   const StatePtr&) { EXPECT_EQ(s.mondrelData, "0"); }},
      {.name = "the card holds the selected profile",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kEnterPin,
       .card = {"", kMine},
       .expectState = S::LoginMondrelRecognizedMondrel,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "the card holds another profile: the kept PIN goes",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kEnterPin,
       .card = {"", kOther},
       .expectState = S::LoginMondrelWrongMondrel,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check = pinCleared},
      {.name = "a wrong PIN with attempts left",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kEnterPin,
       .card = {"pin", kMine, 2},
       .expectState = S::LoginMondrelWrongPin,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check = attempts(2)},
      {.name = "a wrong PIN without attempts",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kEnterPin,
       .card = {"pin", kMine, 0},
       .expectState = S::LoginMondrelMaxPinRetriesReached,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check = attempts(0)},
      {.name = "PUK asked but no PUK attempts left: stays",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kEnterPuk,
       .card = {"", kMine, 0, 0},
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "PUK asked with PUK attempts: the PIN is blocked",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kEnterPuk,
       .card = {"", kMine, 0, 3},
       .expectState = S::LoginMondrelMaxPinRetriesReached,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "a card without keys",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kSwapCard,
       .card = {"no-keys"},
       .expectState = S::LoginMondrelEmpty,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "not a supported card",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kSwapCard,
       .card = {"not-a-mondrel"},
       .expectState = S::LoginNotMondrel,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "no PUK attempts",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kSwapCard,
       .card = {"puk-retries"},
       .expectState = S::LoginMondrelMaxPukRetriesReached,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "no pairing slot",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kSwapCard,
       .card = {"free-pairing-slots"},
       .expectState = S::LoginMondrelMaxPairingSlotsReached,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "swap card without error: stays",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kSwapCard,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "the PIN was accepted",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"", kMine},
       .expectState = S::LoginMondrelPinVerified,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check = [](StartupController& c, RecordingStartup&,
                   const StatePtr&) { EXPECT_EQ(c.getMondrelEvent().keyUid, kMine); }},
      {.name = "a late result of another profile's card is not kept",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"", kOther},
       .expectState = S::LoginMondrelWrongMondrel,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check =
           [](StartupController& c, RecordingStartup&, const StatePtr&) {
             // The case with kMine shows that an accepted result is kept in the controller's
             // event. Here the key uid must still be empty, so that nothing later in the login can
             // take up the data of a card that belongs to another profile.
             EXPECT_EQ(c.getMondrelEvent().keyUid, "");
             EXPECT_EQ(c.getPin(), "");
           }},
      {.name = "a failed flow result is no login",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"cancelled", kMine},
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "enter PIN: another profile's card",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelEnterPin},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"", kOther},
       .expectState = S::LoginMondrelWrongMondrel,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check = pinCleared},
      {.name = "enter PIN: every swap card keeps the screen",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelEnterPin},
       .action = std::nullopt,
       .responseType = kSwapCard,
       .card = {"no-keys"},
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "wrong PIN: another wrong PIN keeps the screen and updates the attempts",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelWrongPin},
       .action = std::nullopt,
       .responseType = kEnterPin,
       .card = {"pin", kMine, 1},
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check = attempts(1)},
      {.name = "wrong PIN: then accepted",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelWrongPin},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"", kMine},
       .expectState = S::LoginMondrelPinVerified,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "wrong PIN: a late result of another profile's card",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelWrongPin},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"", kOther},
       .expectState = S::LoginMondrelWrongMondrel,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "inserted card ignores responses",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelInsertedMondrel},
       .action = std::nullopt,
       .responseType = kSwapCard,
       .card = {"no-keys"},
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "PIN verified ignores responses",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelPinVerified},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"no-pcsc"},
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "the password screen ignores responses",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelEnterPassword},
       .action = std::nullopt,
       .responseType = kFlowResult,
       .card = {"no-pcsc"},
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState},
  });
}

// Buttons of the login screens.
TEST_F(StartupStatesTest, LoginButtons) {
  // Checks the card service rather than the screen. The retry buttons leave the screen as it is,
  // so only the flow now running shows that the press restarted Login and did not start another
  // flow or do nothing. NoFlow is the opposite proof, that the press started nothing.
  const auto serviceFlow = [this](MondrelFlowType expected) {
    return [this, expected](StartupController&, RecordingStartup&, const StatePtr&) {
      EXPECT_EQ(mondrel_->getCurrentFlow(), expected);
    };
  };
  // Cases without a setup count on no card profile being selected, so the selection made by one
  // case must not carry over: the first two press the same button on Login and expect the PIN
  // screen, then the password screen. The flow matters as well, since Tertiary on Login opens the
  // new-user screen in AppLogin and does nothing in General. Both the PUK and the pairing-slot
  // screen lead to the seed phrase, but only the PUK one expects a way back.
  runWalks({
      {.name = "a card profile types its PIN next",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = Action::Secondary,
       .expectState = S::LoginMondrelEnterPin,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile},
      {.name = "a password profile types its password next",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = Action::Secondary,
       .expectState = S::LoginMondrelEnterPassword,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState},
      {.name = "new user from the login",
       .flow = F::AppLogin,
       .chain = {S::Login},
       .action = Action::Tertiary,
       .expectState = S::WelcomeNewVelkorUser,
       .expectFlow = F::AppLogin,
       .expectBack = S::Login},
      {.name = "existing user from the login",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelEnterPassword},
       .action = Action::Quaternary,
       .expectState = S::WelcomeOldVelkorUser,
       .expectFlow = F::AppLogin,
       .expectBack = S::LoginMondrelEnterPassword},
      {.name = "lost card from the login",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelWrongPin},
       .action = Action::Quinary,
       .expectState = S::LostMondrelOptions,
       .expectFlow = F::AppLogin,
       .expectBack = S::LoginMondrelWrongPin},
      {.name = "the choices only in the login flow",
       .flow = F::General,
       .chain = {S::Login},
       .action = Action::Tertiary,
       .expectState = S::NoState,
       .expectFlow = F::General,
       .expectBack = S::NoState},
      {.name = "no PC/SC retry restarts the login flow, never a factory reset",
       .flow = F::AppLogin,
       .chain = {S::LoginNoPCSCService},
       .action = Action::Primary,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check = serviceFlow(MondrelFlowType::Login)},
      {.name = "not-a-card retry restarts the login flow, never a factory reset",
       .flow = F::AppLogin,
       .chain = {S::LoginNotMondrel},
       .action = Action::Primary,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = selectCardProfile,
       .check = serviceFlow(MondrelFlowType::Login)},
      {.name = "another profile's card: retry restarts the login flow",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelWrongMondrel},
       .action = Action::Primary,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup = [](StartupController& c,
                   RecordingStartup&) { c.setSelectedLoginAccount(kMine, true); },
       .check = serviceFlow(MondrelFlowType::Login)},
      {.name = "an empty card: new keys on it",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelEmpty},
       .action = Action::Secondary,
       .expectState = S::WelcomeNewVelkorUser,
       .expectFlow = F::FirstRunNewUserNewMondrelKeys,
       .expectBack = S::LoginMondrelEmpty,
       .setup = selectCardProfile,
       .check = serviceFlow(MondrelFlowType::LoadAccount)},
      {.name = "max PIN retries: recover the card",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelMaxPinRetriesReached},
       .action = Action::Primary,
       .expectState = S::MondrelRecover,
       .expectFlow = F::AppLogin,
       .expectBack = S::LoginMondrelMaxPinRetriesReached},
      {.name = "max PUK retries: seed phrase, back to this screen",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelMaxPukRetriesReached},
       .action = Action::Primary,
       .expectState = S::UserProfileEnterSeedPhrase,
       .expectFlow = F::AppLogin,
       .expectBack = S::LoginMondrelMaxPukRetriesReached,
       .check = [](StartupController& c, RecordingStartup&,
                   const StatePtr&) { EXPECT_TRUE(c.getRecoverUsingSeedPhraseWhileLogin()); }},
      {.name = "no pairing slot: seed phrase without a way back",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelMaxPairingSlotsReached},
       .action = Action::Primary,
       .expectState = S::UserProfileEnterSeedPhrase,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState},
      {.name = "reading the card before any response keeps the screen",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelReadingMondrel},
       .action = Action::Primary,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState},
      {.name = "the inserted card is read next",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelInsertedMondrel},
       .action = Action::Primary,
       .expectState = S::LoginMondrelReadingMondrel,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState},
      {.name = "a recognized card asks for the PIN (no keychain)",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelRecognizedMondrel},
       .action = Action::Primary,
       .expectState = S::LoginMondrelEnterPin,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState},
      {.name = "a PIN that is not 6 digits is not sent",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelEnterPin},
       .action = Action::Primary,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState,
       .setup =
           [](StartupController& c, RecordingStartup&) {
             c.setSelectedLoginAccount(kMine, true);
             // Five digits, one short of the six a PIN needs, so Primary has to leave the PIN
             // screen up.
             c.setPin("12345");
           }},
      {.name = "converted profile: nothing happens in the login flow",
       .flow = F::AppLogin,
       .chain = {S::LoginMondrelConvertedToRegularAccount},
       .action = Action::Primary,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::NoState},
      {.name = "lost card options do nothing for a password profile",
       .flow = F::AppLogin,
       .chain = {S::Login, S::LostMondrelOptions},
       .action = Action::Primary,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::Login,
       .check = serviceFlow(MondrelFlowType::NoFlow)},
      {.name = "lost card conversion does nothing for a password profile",
       .flow = F::AppLogin,
       .chain = {S::Login, S::LostMondrelOptions},
       .action = Action::Secondary,
       .expectState = S::NoState,
       .expectFlow = F::AppLogin,
       .expectBack = S::Login},
  });
}

// Two parts share one controller: first a login with a wrong password, which starts and is refused
// later, then a keychain error, after which the button on Login must not start a login at all.
TEST_F(StartupStatesTest, APasswordLoginMovesToLoadingAndAKeychainErrorBlocksIt) {
  const auto keyUid = createPasswordProfile("Alice");
  controller_->init();
  controller_->setSelectedLoginAccount(keyUid, false);
  controller_->setPassword("wrong password");
  const auto login = chain(F::AppLogin, {S::LoginMondrelEnterPassword});
  // The press returns the same state: the change to the loading screen goes through the startup
  // module, and the outcome of the login is not known yet.
  EXPECT_EQ(act(login, Action::Primary), login);
  EXPECT_TRUE(startup_.called("moveToLoadingAppState"));
  // The refusal comes back from the pool.
  ASSERT_TRUE(velkor::test::waitFor([&] { return !accounts_->isLoginRunning(); }, 30000));
  // Exactly one error: the refusal is neither lost nor reported twice.
  EXPECT_EQ(startup_.loginErrors.size(), 1u);

  // Forgets the moveToLoadingAppState recorded by the first part, which would otherwise make the
  // last expectation of this test fail.
  startup_.reset();
  // This error is sent before connectKeychain and carries neither key nor serial, so it answers no
  // read begun in this test. The lambda is called on the spot just to fill in the arguments within
  // the call.
  events_.emit(keychain::kKeychainServiceError, [] {
    auto args = std::make_shared<keychain::KeychainServiceArgs>();
    args->errDescription = "cancelled";
    return args;
  }());
  // The key and serial 3 identify the read. The error sent next repeats both, which makes it the
  // answer to this read and not to one for an earlier selection.
  controller_->connectKeychain(keyUid, 3);
  events_.emit(keychain::kKeychainServiceError, [&] {
    auto args = std::make_shared<keychain::KeychainServiceArgs>();
    args->key = keyUid;
    args->serial = 3;
    return args;
  }());
  // The two expectations below only mean something once the error has been taken in, so the test
  // stops here if it was not.
  ASSERT_TRUE(controller_->keychainErrorOccurred());
  // Uses Login, not the password screen of the first part, because this is the button that depends
  // on the keychain's answer.
  EXPECT_EQ(act(chain(F::AppLogin, {S::Login}), Action::Primary)->stateType(), S::Login);
  EXPECT_FALSE(startup_.called("moveToLoadingAppState"));
}

TEST_F(StartupStatesTest, TheConvertedProfileRestartsTheApp) {
  // The reference matters: assigning through it replaces the function the state will call, whereas
  // a copy would leave the real exit in place and the command would end the test process.
  auto& exitFunction = LoginMondrelConvertedToRegularAccountState::processExit();
  const auto saved = exitFunction;
  // Static so that the lambda can write to it without a capture. It starts at -1, so the final
  // check also fails if the exit function is never called.
  static int exitCode = -1;
  exitFunction = [](int code) { exitCode = code; };
  // The flow makes the difference: in AppLogin the same screen ignores Primary, as a case in
  // LoginButtons shows, while in the conversion flow it ends the process.
  const auto state =
      chain(F::LostMondrelConvertToRegularAccount, {S::LoginMondrelConvertedToRegularAccount});
  state->executePrimaryCommand(*controller_);
  // The function outlives this test, so the replacement must not stay behind for tests that run
  // later in the same process.
  exitFunction = saved;
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace velkor::startup::test
