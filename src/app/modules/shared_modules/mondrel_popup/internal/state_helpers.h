#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/modules/shared/state_machine/card_words.h"
#include "app/modules/shared/state_machine/flow_set.h"
#include "app/modules/shared/state_machine/rows.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/controller.h"
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_factory.h"

// What the popup's steps and their rows are written with: the names of the
// actions, flows, steps and card texts, where a next step returns to, and the
// small conditions and effects several steps share.
namespace velkor::mondrel_popup::state_helpers {

using namespace state_machine::card_words;
using State = MondrelPopupState;
using C = MondrelPopupController;
using Event = mondrel::MondrelEvent;
using A = MondrelPopupState::Action;
using ActionRow = MondrelPopupState::ActionRow;
using CardRow = MondrelPopupState::CardRow;
using Flows = state_machine::FlowSet<MondrelPopupFlowType>;
using state_machine::join;
using state_machine::kNoError;
using state_machine::kSomeError;
using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;
using Flag = PredefinedMondrelData;

[[nodiscard]] inline bool isOneOf(F flow, std::initializer_list<F> flows) {
  for (const F f : flows) {
    if (f == flow) return true;
  }
  return false;
}

[[nodiscard]] inline bool isSetupFlow(F flow) {
  return isOneOf(
      flow, {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase, F::SetupNewMondrelOldSeedPhrase});
}

inline void setFlag(MondrelPopupController& controller, Flag flag) {
  controller.setMondrelData(updatePredefinedMondrelData(controller.getMondrelData(), flag, true));
}

inline void clearFlag(MondrelPopupController& controller, Flag flag) {
  controller.setMondrelData(updatePredefinedMondrelData(controller.getMondrelData(), flag, false));
}

[[nodiscard]] inline bool flagSet(const MondrelPopupController& controller, Flag flag) {
  return isPredefinedMondrelDataFlagSet(controller.getMondrelData(), flag);
}

[[nodiscard]] inline MondrelPopupStatePtr make(T type, F flow,
                                               MondrelPopupStatePtr back = nullptr) {
  return createState(type, flow, std::move(back));
}

// The host hears the flow's end inside this call and may release the popup:
// callers return right after it.
inline void endFlow(MondrelPopupController& controller, bool completed) {
  controller.terminateCurrentFlow(completed);
}

[[nodiscard]] inline bool is(const std::string& value, std::string_view text) {
  return value == text;
}

// A PIN goes to the card only when complete.
[[nodiscard]] inline bool completePin(const std::string& pin) { return pin.size() == 6; }

[[nodiscard]] inline std::string keyPairKeyUid(const MondrelPopupController& controller) {
  const auto item = controller.getKeyPairForProcessing();
  return item != nullptr ? item->getKeyUid() : std::string{};
}

// ---- for the rows ----

inline constexpr Flows kSetupFlows{F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                                   F::SetupNewMondrelOldSeedPhrase};
// Every flow a host opens the popup with.
inline constexpr Flows kAnyFlow = Flows::allBut({F::General});

inline constexpr auto here = &state_machine::here<MondrelPopupState>;
inline constexpr auto behind = &state_machine::behind<MondrelPopupState>;

// A row's effect that is one call of the controller.
template <auto member>
void call(State&, C& controller) {
  (controller.*member)();
}

// The flow ends, completed or not; the host may release the popup in it.
inline void endCompleted(State&, C& controller) { endFlow(controller, true); }
inline void endCancelled(State&, C& controller) { endFlow(controller, false); }
inline void endCompletedOnCard(const Event&, State&, C& controller) { endFlow(controller, true); }

template <Flag flag>
void raise(State&, C& controller) {
  setFlag(controller, flag);
}
template <Flag flag>
bool raised(const State&, C& controller) {
  return flagSet(controller, flag);
}
template <Flag flag>
bool lowered(const State&, C& controller) {
  return !flagSet(controller, flag);
}

// The step is (not) the given one.
template <MondrelPopupStateType type>
bool on(const Event&, const State& state, C&) {
  return state.stateType() == type;
}
template <MondrelPopupStateType type>
bool notOn(const Event&, const State& state, C&) {
  return state.stateType() != type;
}

[[nodiscard]] inline bool pinComplete(const State&, C& controller) {
  return completePin(controller.getPin());
}
inline void submitPin(State&, C& controller) { controller.enterMondrelPin(controller.getPin()); }

// Back from a reading step of the setup that started at the key pair
// choice stops the card flow.
inline void cancelSetupReading(State& state, C& controller) {
  const auto& back = state.getBackState();
  if (state.flowType() == F::SetupNewMondrel && back != nullptr &&
      back->stateType() == T::SelectExistingKeyPair) {
    controller.cancelCurrentFlow();
  }
}

// The last step of a flow (a card's accounts created or imported, a
// credential changed, a copy or unlock done or failed): primary and cancel
// end the flow as completed, in the step's own flow only.
constexpr std::array<ActionRow, 2> cardAccountsFinalRows(F flow) {
  return {{
      {.action = A::PrePrimary, .flows = {flow}, .run = endCompleted},
      {.action = A::Cancel, .flows = {flow}, .run = endCompleted},
  }};
}

// The reader and card steps: cancel ends any flow; back from the setup's
// reading stops its card flow.
inline constexpr std::array kLeaveReading{
    ActionRow{.action = A::Cancel, .flows = kAnyFlow, .run = endCancelled},
    ActionRow{.action = A::PreBack, .run = cancelSetupReading},
};

// Primary on a card that must be reset first: the reset's confirmation, in
// a setup or reset, and for a copy's destination once the source was read.
inline constexpr std::array kConfirmReset{
    ActionRow{.action = A::Primary,
              .flows = kSetupFlows | Flows{F::FactoryReset},
              .next = T::FactoryResetConfirmation,
              .back = here},
};
inline constexpr std::array kConfirmCopyDestinationReset{
    ActionRow{.action = A::Primary,
              .flows = {F::CreateCopyOfAMondrel},
              .when = raised<Flag::CopySourceRead>,
              .next = T::FactoryResetConfirmation,
              .back = here},
};

// A card with no pairing slot free or its PUK used up: a reset in a setup
// or reset, an unlock in the flows that read a known card, the unlock's
// seed phrase in an unlock.
inline constexpr auto kLockedCardActions =
    join(kConfirmReset,
         std::to_array<ActionRow>({
             {.action = A::Primary,
              .flows = {F::ImportFromMondrel, F::Authentication, F::DisplayMondrelContent,
                        F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
                        F::ChangePairingCode, F::CreateCopyOfAMondrel},
              .run =
                  [](State&, C& controller) {
                    controller.runSharedModuleFlow(F::UnlockMondrel, keyPairKeyUid(controller));
                  }},
             {.action = A::Primary,
              .flows = {F::UnlockMondrel},
              .next = T::EnterSeedPhrase,
              .back = here},
             {.action = A::Cancel, .flows = kAnyFlow, .run = endCancelled},
         }));

// The PIN steps: an authentication sends a complete PIN on primary or turns
// to the keychain on secondary; the other flows send it on secondary.
inline constexpr std::array kPinPromptActions{
    ActionRow{
        .action = A::Primary, .flows = {F::Authentication}, .when = pinComplete, .run = submitPin},
    ActionRow{.action = A::PreSecondary,
              .flows = {F::Authentication},
              .run =
                  [](State&, C& controller) {
                    controller.setUsePinFromBiometrics(false);
                    controller.tryToObtainDataFromKeychain();
                  }},
    ActionRow{.action = A::PreSecondary,
              .flows = {F::FactoryReset, F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                        F::SetupNewMondrelOldSeedPhrase, F::ImportFromMondrel,
                        F::DisplayMondrelContent, F::RenameMondrel, F::ChangeMondrelPin,
                        F::ChangeMondrelPuk, F::ChangePairingCode, F::CreateCopyOfAMondrel},
              .when = pinComplete,
              .run = submitPin},
    ActionRow{.action = A::Cancel,
              .flows = Flows::allBut({F::General, F::UnlockMondrel}),
              .run = endCancelled},
};

// The factory reset's confirmation, with or without the card's metadata
// shown: a reset reads the card again, a setup or copy first marks the key
// pair as unavailable.
inline constexpr std::array kFactoryResetConfirmationActions{
    ActionRow{.action = A::Cancel,
              .flows = kSetupFlows | Flows{F::FactoryReset, F::CreateCopyOfAMondrel},
              .run = endCancelled},
    ActionRow{.action = A::PrePrimary,
              .flows = {F::FactoryReset},
              .run = [](State&, C& controller) { controller.runGetAppInfoFlow(true); }},
    ActionRow{.action = A::PrePrimary,
              .flows = kSetupFlows | Flows{F::CreateCopyOfAMondrel},
              .run =
                  [](State&, C& controller) {
                    setFlag(controller, Flag::KeyPairUnavailable);
                    controller.runGetAppInfoFlow(true);
                  }},
};

// The keychain steps of an authentication: cancel ends it, primary asks the
// keychain again.
inline constexpr std::array kKeychainRetry{
    ActionRow{.action = A::Cancel, .flows = {F::Authentication}, .run = endCancelled},
    ActionRow{.action = A::PrePrimary,
              .flows = {F::Authentication},
              .run = call<&C::tryToObtainDataFromKeychain>},
};
// A keychain PIN the card could not take: secondary turns to the PIN step,
// which keeps using the keychain's PIN.
inline constexpr auto kBiometricsPinActions =
    join(std::to_array<ActionRow>(
             {{.action = A::Secondary, .flows = {F::Authentication}, .next = T::EnterPin}}),
         kKeychainRetry,
         std::to_array<ActionRow>(
             {{.action = A::PreSecondary,
               .flows = {F::Authentication},
               .run = [](State&, C& controller) { controller.setUsePinFromBiometrics(true); }}}));

// What the step makes of the last card response, now that it is shown.
[[nodiscard]] inline MondrelPopupStatePtr answerLastCardResponse(State& state, C& controller) {
  const auto [type, event] = controller.getLastReceivedMondrelData();
  return state.resolveMondrelNextState(type, event, controller);
}

}  // namespace velkor::mondrel_popup::state_helpers
