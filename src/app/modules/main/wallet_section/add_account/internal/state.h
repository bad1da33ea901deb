#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "app/modules/main/wallet_section/add_account/internal/state_type.h"
#include "app/modules/shared/state_machine/flow_state.h"
#include "app/modules/shared/state_machine/rows.h"

namespace velkor::add_account {

class AddAccountController;
class AddAccountState;
using AddAccountStatePtr = std::shared_ptr<AddAccountState>;

// One screen of the add/edit account dialog: its type and the screen Back
// returns to, both fixed at construction. An action runs the state's
// pre-command, then asks it for the next state (a new object each time, or
// null to stay); a state answers with its rows. States reach the dialog only
// through the controller. Shared: a state lives while the wrapper or a later
// state's back link holds it. GUI thread only.
class AddAccountState : public state_machine::FlowState<AddAccountState, AddAccountStateType> {
 public:
  using Controller = AddAccountController;
  // What a row answers: a command before the next state is asked, or the
  // next state itself.
  enum class Action : std::uint8_t {
    PreBack,
    PrePrimary,
    Primary,
    PreSecondary,
    Secondary,
    PreTertiary,
    Tertiary,
    PreQuaternary,
    Quaternary,
  };
  using ActionRow = state_machine::ActionRow<AddAccountState>;
  using Rows = std::span<const ActionRow>;

  AddAccountState(AddAccountStateType stateType, AddAccountStatePtr backState)
      : FlowState(state_machine::NoFlow::None, stateType, std::move(backState)) {}

  // What the rows' next types are made with.
  [[nodiscard]] static AddAccountStatePtr make(AddAccountStateType type, state_machine::NoFlow,
                                               AddAccountStatePtr backState);

  [[nodiscard]] virtual AddAccountStatePtr getNextPrimaryState(AddAccountController& controller) {
    return answer(Action::Primary, controller);
  }
  [[nodiscard]] virtual AddAccountStatePtr getNextSecondaryState(AddAccountController& controller) {
    return answer(Action::Secondary, controller);
  }
  [[nodiscard]] virtual AddAccountStatePtr getNextTertiaryState(AddAccountController& controller) {
    return answer(Action::Tertiary, controller);
  }
  [[nodiscard]] virtual AddAccountStatePtr getNextQuaternaryState(
      AddAccountController& controller) {
    return answer(Action::Quaternary, controller);
  }
  // Closes the dialog.
  virtual void executeCancelCommand(AddAccountController& controller);
  virtual void executePreBackStateCommand(AddAccountController& controller) {
    (void)answer(Action::PreBack, controller);
  }
  virtual void executePrePrimaryStateCommand(AddAccountController& controller) {
    (void)answer(Action::PrePrimary, controller);
  }
  virtual void executePreSecondaryStateCommand(AddAccountController& controller) {
    (void)answer(Action::PreSecondary, controller);
  }
  virtual void executePreTertiaryStateCommand(AddAccountController& controller) {
    (void)answer(Action::PreTertiary, controller);
  }
  virtual void executePreQuaternaryStateCommand(AddAccountController& controller) {
    (void)answer(Action::PreQuaternary, controller);
  }

 protected:
  // The state's answers; the base has none.
  [[nodiscard]] virtual Rows actionRows() const { return {}; }

 private:
  [[nodiscard]] AddAccountStatePtr answer(Action action, AddAccountController& controller) {
    return state_machine::answer(actionRows(), action, *this, controller);
  }
};

// A row's next state returns to the state that answered.
inline constexpr auto here = &state_machine::here<AddAccountState>;

// A row's effect that is one call of the controller.
template <auto member>
void call(AddAccountState&, AddAccountController& controller) {
  (controller.*member)();
}

}  // namespace velkor::add_account
