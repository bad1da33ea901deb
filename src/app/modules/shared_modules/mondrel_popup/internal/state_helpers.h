#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/modules/shared/state_machine/flow_set.h"
#include "app/modules/shared/state_machine/rows.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/controller.h"
#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_factory.h"
#include "app_service/service/mondrel/dto/response_types.h"

// What the popup's steps and their rows are written with: the names of the
// actions, flows, steps and card texts, where a next step returns to, and the
// small conditions and effects several steps share.
namespace velkor::mondrel_popup::state_helpers {

namespace rt = mondrel::response_type;
namespace rc = mondrel::result_code;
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

// What the step makes of the last card response, now that it is shown.
[[nodiscard]] inline MondrelPopupStatePtr answerLastCardResponse(State& state, C& controller) {
  const auto [type, event] = controller.getLastReceivedMondrelData();
  return state.resolveMondrelNextState(type, event, controller);
}

}  // namespace velkor::mondrel_popup::state_helpers
