#pragma once

#include <array>

#include "app/modules/startup/internal/state_helpers.h"

// The card responses several screens answer alike: the reader and card
// presence screens, and what each card flow makes of the card, for the
// onboarding and the login screens.
namespace velkor::startup::states {

// Onboarding: the reader, service and card presence screens; on a screen
// that already waits for the reader or the card the flow runs again and the
// rows after the presence rows answer.
inline constexpr std::array kOnboardingPresence{
    CardRow{.response = rt::kFlowResult,
            .error = rc::kNoPcsc,
            .next = S::MondrelNoPCSCService,
            .back = outsideReading},
    CardRow{.response = rt::kFlowResult,
            .error = rc::kNoReaderFound,
            .when = on<S::MondrelPluginReader>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .passOn = true},
    CardRow{.response = rt::kFlowResult,
            .error = rc::kNoReaderFound,
            .when = notOn<S::MondrelPluginReader>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = S::MondrelPluginReader,
            .back = outsideReading},
    CardRow{.response = rt::kInsertCard,
            .error = rc::kConnectionError,
            .when = on<S::MondrelInsertMondrel>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .passOn = true},
    CardRow{.response = rt::kInsertCard,
            .error = rc::kConnectionError,
            .when = notOn<S::MondrelInsertMondrel>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = S::MondrelInsertMondrel,
            .back = outsideReading},
    CardRow{.response = rt::kCardInserted,
            .run = clearWronglyInsertedFlag,
            .next = S::MondrelInsertedMondrel,
            .back = outsideReading},
};

// Where the new screens of a card flow return to: the screen the flow
// started from when it answers, else where the answering screen returns to.
template <StartupStateType start>
StatePtr fromFlowStart(State& state) {
  return state.stateType() == start ? state.shared_from_this() : state.getBackState();
}

void buildSeedPhrase(const Event& event, State&, C& controller);
// Every response an old user's card import gets this far refreshes the
// card's key uid.
void refreshCardKeyUid(const Event& event, State&, C& controller);

// Seed phrase into a card: `back` for the flow's screens, `pinBack` for the
// PIN screen that follows the seed-phrase screen.
constexpr std::array<CardRow, 7> cardImportRows(StartupFlowType flow, StatePtr (*back)(State&),
                                                StatePtr (*pinBack)(State&)) {
  return {{
      {.flows = {flow},
       .response = rt::kEnterNewPin,
       .error = rc::kRequireInit,
       .when = on<S::UserProfileEnterSeedPhrase>,
       .next = S::MondrelCreatePin,
       .back = pinBack},
      {.flows = {flow},
       .response = rt::kEnterNewPin,
       .error = rc::kRequireInit,
       .next = S::MondrelRecognizedMondrel,
       .back = back},
      {.flows = {flow},
       .response = rt::kEnterPin,
       .error = kNoError,
       .next = S::MondrelNotEmpty,
       .back = back},
      {.flows = {flow},
       .response = rt::kSwapCard,
       .error = rc::kNotAMondrel,
       .next = S::MondrelNotMondrel,
       .back = back},
      {.flows = {flow},
       .response = rt::kSwapCard,
       .error = rc::kFreePairingSlots,
       .next = S::MondrelLocked,
       .back = back},
      {.flows = {flow},
       .response = rt::kSwapCard,
       .error = rc::kPukRetries,
       .next = S::MondrelLocked,
       .back = back},
      {.flows = {flow},
       .response = rt::kSwapCard,
       .error = rc::kHasKeys,
       .next = S::MondrelNotEmpty,
       .back = back},
  }};
}

// Onboarding: what the state's flow makes of the card once the presence
// rows have not answered.
inline constexpr std::array kNewCardKeysRows{
    CardRow{.flows = {F::FirstRunNewUserNewMondrelKeys},
            .response = rt::kEnterNewPin,
            .error = rc::kRequireInit,
            .next = S::MondrelRecognizedMondrel,
            .back = fromFlowStart<S::WelcomeNewVelkorUser>},
    CardRow{.flows = {F::FirstRunNewUserNewMondrelKeys},
            .response = rt::kEnterPin,
            .error = kNoError,
            .next = S::MondrelNotEmpty,
            .back = fromFlowStart<S::WelcomeNewVelkorUser>},
    CardRow{.flows = {F::FirstRunNewUserNewMondrelKeys},
            .response = rt::kEnterPuk,
            .error = kNoError,
            .when = pinBlocked,
            .next = S::MondrelLocked,
            .back = fromFlowStart<S::WelcomeNewVelkorUser>},
    CardRow{.flows = {F::FirstRunNewUserNewMondrelKeys},
            .response = rt::kSwapCard,
            .error = rc::kNotAMondrel,
            .next = S::MondrelNotMondrel,
            .back = fromFlowStart<S::WelcomeNewVelkorUser>},
    CardRow{.flows = {F::FirstRunNewUserNewMondrelKeys},
            .response = rt::kSwapCard,
            .error = rc::kFreePairingSlots,
            .next = S::MondrelLocked,
            .back = fromFlowStart<S::WelcomeNewVelkorUser>},
    CardRow{.flows = {F::FirstRunNewUserNewMondrelKeys},
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .next = S::MondrelLocked,
            .back = fromFlowStart<S::WelcomeNewVelkorUser>},
    CardRow{.flows = {F::FirstRunNewUserNewMondrelKeys},
            .response = rt::kSwapCard,
            .error = rc::kHasKeys,
            .next = S::MondrelNotEmpty,
            .back = fromFlowStart<S::WelcomeNewVelkorUser>},
    CardRow{.flows = {F::FirstRunNewUserNewMondrelKeys},
            .response = rt::kEnterMnemonic,
            .error = rc::kLoadingKeys,
            .run = buildSeedPhrase,
            .next = S::MondrelPinSet,
            .back = fromFlowStart<S::WelcomeNewVelkorUser>},
};

inline constexpr std::array kOldUserCardImportRows{
    CardRow{.flows = {F::FirstRunOldUserMondrelImport}, .run = refreshCardKeyUid, .passOn = true},
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kEnterPin,
            .error = kNoError,
            .next = S::MondrelRecognizedMondrel,
            .back = fromFlowStart<S::RecoverOldUser>},
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kEnterPuk,
            .error = kNoError,
            .when = pinBlocked,
            .next = S::MondrelMaxPinRetriesReached,
            .back = fromFlowStart<S::RecoverOldUser>},
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kSwapCard,
            .error = rc::kNoKeys,
            .next = S::MondrelEmpty,
            .back = fromFlowStart<S::RecoverOldUser>},
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .run = setMaxPukFlag,
            .next = S::MondrelMaxPukRetriesReached,
            .back = fromFlowStart<S::RecoverOldUser>},
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kSwapCard,
            .error = rc::kFreePairingSlots,
            .next = S::MondrelMaxPairingSlotsReached,
            .back = fromFlowStart<S::RecoverOldUser>},
};

inline constexpr std::array kAppLoginCardRows{
    CardRow{.flows = {F::AppLogin},
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .next = S::MondrelMaxPukRetriesReached,
            .back = behind},
};

// An old user's card import once the card has its PIN: used up, locked, or
// read (only a result without error carries the card's keys).
inline constexpr std::array kCardImportPinOutcome{
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kEnterPin,
            .error = rc::kPin,
            .run = keepPinAttempts,
            .next = S::MondrelMaxPinRetriesReached,
            .back = behind},
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kEnterPuk,
            .when = pinBlocked,
            .next = S::MondrelMaxPinRetriesReached,
            .back = behind},
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kSwapCard,
            .error = rc::kPukRetries,
            .run = setMaxPukFlag,
            .next = S::MondrelMaxPukRetriesReached,
            .back = behind},
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kSwapCard,
            .error = rc::kFreePairingSlots,
            .next = S::MondrelMaxPairingSlotsReached,
            .back = behind},
    CardRow{.flows = {F::FirstRunOldUserMondrelImport},
            .response = rt::kFlowResult,
            .error = kNoError,
            .run = keepCardEvent,
            .next = S::Biometrics,
            .back = backAt<S::RecoverOldUser>},
};

// A reader screen forgets the card's data before it answers.
inline constexpr std::array kForgetCardData{
    CardRow{.run = [](const Event&, State&, C& controller) { controller.setMondrelData({}); },
            .passOn = true},
};

// Onboarding: the presence rows, then the next screen of the state's flow.
inline constexpr auto kOnboardingResolution =
    join(kOnboardingPresence, kNewCardKeysRows,
         cardImportRows(F::FirstRunNewUserImportSeedPhraseIntoMondrel,
                        fromFlowStart<S::UserProfileImportSeedPhrase>,
                        fromFlowStart<S::UserProfileImportSeedPhrase>),
         kOldUserCardImportRows, kAppLoginCardRows,
         // The replacement card's PIN screen returns to the seed-phrase screen itself.
         cardImportRows(F::LostMondrelReplacement, fromFlowStart<S::LostMondrelOptions>, here));
// Login: the reader, service and card presence screens, without a way back.
// A second insert-card answer on the insert screen flags a badly inserted
// card.
inline constexpr std::array kLoginPresence{
    CardRow{.response = rt::kFlowResult, .error = rc::kNoPcsc, .next = S::LoginNoPCSCService},
    CardRow{.response = rt::kFlowResult,
            .error = rc::kNoReaderFound,
            .when = on<S::LoginPlugin>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .passOn = true},
    CardRow{.response = rt::kFlowResult,
            .error = rc::kNoReaderFound,
            .when = notOn<S::LoginPlugin>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = S::LoginPlugin},
    CardRow{.response = rt::kInsertCard,
            .error = rc::kConnectionError,
            .when = on<S::LoginMondrelInsertMondrel>,
            .run =
                [](const Event& event, State& state, C& controller) {
                  controller.reRunCurrentFlowLater();
                  setWronglyInsertedFlag(event, state, controller);
                },
            .passOn = true},
    CardRow{.response = rt::kInsertCard,
            .error = rc::kConnectionError,
            .when = notOn<S::LoginMondrelInsertMondrel>,
            .run = callOnCard<&C::reRunCurrentFlowLater>,
            .next = S::LoginMondrelInsertMondrel},
    CardRow{.response = rt::kCardInserted,
            .run = clearWronglyInsertedFlag,
            .next = S::LoginMondrelInsertedMondrel},
};

// Login: a result without error logs in; a refused PIN with no attempt
// left, or a PIN used up, shows the blocked card.
inline constexpr std::array kLoginResult{
    CardRow{.flows = {F::AppLogin},
            .response = rt::kFlowResult,
            .error = kNoError,
            .to = acceptLoginResult},
};
inline constexpr std::array kLoginPinUsedUp{
    CardRow{.flows = {F::AppLogin},
            .response = rt::kEnterPin,
            .error = rc::kPin,
            .run = keepPinAttempts,
            .next = S::LoginMondrelMaxPinRetriesReached},
    CardRow{.flows = {F::AppLogin},
            .response = rt::kEnterPuk,
            .when = pinBlocked,
            .next = S::LoginMondrelMaxPinRetriesReached},
};
// A PIN refused with attempts left leads to the wrong-PIN screen.
inline constexpr auto kLoginPinRefused = join(std::array{CardRow{.flows = {F::AppLogin},
                                                                 .response = rt::kEnterPin,
                                                                 .error = rc::kPin,
                                                                 .when = pinAttemptsLeft,
                                                                 .run = keepPinAttempts,
                                                                 .next = S::LoginMondrelWrongPin}},
                                              kLoginPinUsedUp);

// Login: the presence rows, then the next login screen.
inline constexpr auto kLoginFlowRows =
    join(kLoginResult,
         std::array{
             CardRow{.flows = {F::AppLogin},
                     .response = rt::kEnterPin,
                     .error = kNoError,
                     .when =
                         [](const Event& event, const State&, C& controller) {
                           return controller.keyUidMatchSelectedLoginAccount(event.keyUid);
                         },
                     .next = S::LoginMondrelRecognizedMondrel},
             CardRow{.flows = {F::AppLogin},
                     .response = rt::kEnterPin,
                     .error = kNoError,
                     .run = [](const Event&, State&, C& controller) { controller.setPin({}); },
                     .next = S::LoginMondrelWrongMondrel},
         },
         kLoginPinRefused,
         std::array{
             CardRow{.flows = {F::AppLogin},
                     .response = rt::kSwapCard,
                     .error = rc::kNoKeys,
                     .next = S::LoginMondrelEmpty},
             CardRow{.flows = {F::AppLogin},
                     .response = rt::kSwapCard,
                     .error = rc::kNotAMondrel,
                     .next = S::LoginNotMondrel},
             CardRow{.flows = {F::AppLogin},
                     .response = rt::kSwapCard,
                     .error = rc::kPukRetries,
                     .next = S::LoginMondrelMaxPukRetriesReached},
             CardRow{.flows = {F::AppLogin},
                     .response = rt::kSwapCard,
                     .error = rc::kFreePairingSlots,
                     .next = S::LoginMondrelMaxPairingSlotsReached},
         });
inline constexpr auto kLoginResolution = join(kLoginPresence, kLoginFlowRows);

}  // namespace velkor::startup::states
