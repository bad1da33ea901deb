#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/modules/shared/state_machine/card_words.h"
#include "app/modules/shared/state_machine/flow_set.h"
#include "app/modules/shared/state_machine/rows.h"
#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state.h"
#include "app/modules/startup/internal/state_factory.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"

// What the screens' rows are written with: the names of the actions, flows,
// states and card texts, where a next state returns to, the conditions and
// effects that several screens share, and the action rows several screens
// answer with.
namespace velkor::startup::states {

using namespace state_machine::card_words;

inline constexpr std::size_t kPinLength = 6;
inline constexpr std::size_t kPukLength = 12;

using State = StartupFlowState;
using C = StartupController;
using Event = mondrel::MondrelEvent;
using A = StartupFlowState::Action;
using F = StartupFlowType;
using S = StartupStateType;
using ActionRow = StartupFlowState::ActionRow;
using CardRow = StartupFlowState::CardRow;
using Flows = state_machine::FlowSet<StartupFlowType>;
using state_machine::join;
using state_machine::kNoError;
using state_machine::kSomeError;

// The four flows that run a card flow from the onboarding screens.
inline constexpr Flows kCardFlows{F::FirstRunNewUserNewMondrelKeys,
                                  F::FirstRunNewUserImportSeedPhraseIntoMondrel,
                                  F::FirstRunOldUserMondrelImport, F::LostMondrelReplacement};
// An old user's profile comes from a seed phrase or a card.
inline constexpr Flows kOldUserFlows{F::FirstRunOldUserImportSeedPhrase,
                                     F::FirstRunOldUserMondrelImport};
// A card profile is restored by seed phrase or PUK.
inline constexpr Flows kRecoveryFlows{F::FirstRunOldUserMondrelImport, F::AppLogin};

// ---- where a next state returns to ----

inline constexpr auto here = &state_machine::here<StartupFlowState>;
inline constexpr auto behind = &state_machine::behind<StartupFlowState>;
// The nearest state of type `target` in the back chain, this one included.
template <StartupStateType target>
StatePtr backAt(State& state) {
  return findBackStateWithTargetedStateType(state.shared_from_this(), target);
}
// The first state of the back chain, this one included, that is no card
// reading screen.
[[nodiscard]] StatePtr outsideReading(State& state);

// ---- conditions and effects ----

// A row's effect that is one call of the controller.
template <auto member>
void call(State&, C& controller) {
  (controller.*member)();
}
template <auto member>
void callOnCard(const Event&, State&, C& controller) {
  (controller.*member)();
}

// The screen is (not) the given one.
template <StartupStateType type>
bool on(const Event&, const State& state, C&) {
  return state.stateType() == type;
}
template <StartupStateType type>
bool notOn(const Event&, const State& state, C&) {
  return state.stateType() != type;
}

// The PIN was entered, the PUK is blocked: the card asks for the PUK.
[[nodiscard]] inline bool pinBlocked(const mondrel::MondrelEvent& event) {
  return event.error.empty() && event.pinRetries == 0 && event.pukRetries > 0;
}
[[nodiscard]] bool pinBlocked(const Event& event, const State&, C&);
[[nodiscard]] bool pinAttemptsLeft(const Event& event, const State&, C&);
[[nodiscard]] bool pukAttemptsLeft(const Event& event, const State&, C&);
[[nodiscard]] bool carriesKeyUid(const Event& event, const State&, C&);
// The selected profile (of the app, or of the login list) is a card profile.
[[nodiscard]] bool cardProfileSelected(const State&, C& controller);
[[nodiscard]] bool loginProfileOnCard(const State&, C& controller);

void keepPinAttempts(const Event& event, State&, C& controller);
void keepPukAttempts(const Event& event, State&, C& controller);
void keepCardEvent(const Event& event, State&, C& controller);
void keepCardEventWithValidPuk(const Event& event, State&, C& controller);
void setMaxPukFlag(const Event&, State&, C& controller);
void setWronglyInsertedFlag(const Event&, State&, C& controller);
void clearWronglyInsertedFlag(const Event&, State&, C& controller);
void clearPin(State&, C& controller);
void clearPinAndMatch(State&, C& controller);
void clearSeedPhraseMismatch(State&, C& controller);
void recoverByPhrase(State&, C& controller);
// What the screen makes of the last card response, now that it is shown.
[[nodiscard]] StatePtr answerLastCardResponse(State& state, C& controller);

// The per-profile keychain choice ("store", "never", "notNow" or empty).
[[nodiscard]] std::string storeToKeychainValue();

// Back from the welcome screens: stop the card flow, and restart the login
// flow when the login screen behind shows a smart-card profile.
void cancelFlowAndResumeLogin(State&, C& controller);
// Sends the kept PUK (12 characters) to the card.
void submitPuk(State&, C& controller);
// Sends the kept PIN (6 characters) for a smart-card profile on the login screens.
void submitLoginPin(State&, C& controller);
// A card's successful login result: kept for the login when it holds the
// selected profile; a result of another profile's card (a late one, say)
// leads to the wrong-card screen instead.
[[nodiscard]] StatePtr acceptLoginResult(std::string_view, const Event& event, State& state,
                                         C& controller);

// ---- rows several screens answer with ----

// Back from a reader or card screen of the card flows stops the flow.
inline constexpr std::array kCancelCardFlow{
    ActionRow{.action = A::Back, .flows = kCardFlows, .run = call<&C::cancelCurrentFlow>},
};

// The login screens' choices (new user, old user, lost card): stop the card
// flow and show the choice with the login screen as back state.
inline constexpr std::array kLoginChoices{
    ActionRow{.action = A::Tertiary,
              .flows = {F::AppLogin},
              .run = call<&C::cancelCurrentFlow>,
              .next = S::WelcomeNewVelkorUser,
              .back = here},
    ActionRow{.action = A::Quaternary,
              .flows = {F::AppLogin},
              .run = call<&C::cancelCurrentFlow>,
              .next = S::WelcomeOldVelkorUser,
              .back = here},
    ActionRow{.action = A::Quinary,
              .flows = {F::AppLogin},
              .run = call<&C::cancelCurrentFlow>,
              .next = S::LostMondrelOptions,
              .back = here},
};

// A new card's PIN is set: on to its seed phrase, or to the profile of the
// seed phrase it took.
inline constexpr std::array kNewCardPinSet{
    ActionRow{.action = A::Primary,
              .flows = {F::FirstRunNewUserNewMondrelKeys},
              .next = S::MondrelDisplaySeedPhrase,
              .back = behind},
    ActionRow{.action = A::Primary,
              .flows = {F::FirstRunNewUserImportSeedPhraseIntoMondrel},
              .next = S::UserProfileCreate,
              .back = behind},
};

// Back from the screens that typed a new PIN clears it and its match.
inline constexpr std::array kBackClearsNewPin{
    ActionRow{.action = A::Back, .run = clearPinAndMatch},
};

// Back from a replacement card's refusal stops its flow.
inline constexpr std::array kBackStopsReplacement{
    ActionRow{.action = A::Back,
              .flows = {F::LostMondrelReplacement},
              .run = call<&C::cancelCurrentFlow>},
};

// A card locked in an old user's card import (PIN or PUK used up, no pairing
// slot free): on to the recovery choice.
inline constexpr std::array kOfferCardRecovery{
    ActionRow{.action = A::Primary,
              .flows = {F::FirstRunOldUserMondrelImport},
              .next = S::MondrelRecover,
              .back = here},
};

// The PUK screens send the PUK.
inline constexpr std::array kSubmitPuk{
    ActionRow{.action = A::PrimaryCommand, .flows = kRecoveryFlows, .run = submitPuk},
};

// A reading screen, once shown, answers the card's last response.
inline constexpr std::array kAnswerWhenShown{
    ActionRow{.action = A::Primary, .to = answerLastCardResponse},
};

// The login's PIN screens send the PIN.
inline constexpr auto kLoginPinEntry =
    join(std::to_array<ActionRow>(
             {{.action = A::PrimaryCommand, .flows = {F::AppLogin}, .run = submitLoginPin}}),
         kLoginChoices);

// A login screen about a card it cannot use runs the login flow again.
inline constexpr auto kLoginRetry = join(
    std::to_array<ActionRow>(
        {{.action = A::PrimaryCommand, .flows = {F::AppLogin}, .run = call<&C::runLoginFlow>}}),
    kLoginChoices);

// A login screen about a locked card: back runs the login flow again when a
// card profile is selected.
inline constexpr auto kLoginLockedCard =
    join(std::to_array<ActionRow>({{.action = A::Back,
                                    .flows = {F::AppLogin},
                                    .when = cardProfileSelected,
                                    .run = call<&C::runLoginFlow>}}),
         kLoginChoices);

}  // namespace velkor::startup::states
