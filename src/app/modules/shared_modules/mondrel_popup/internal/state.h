#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "app/modules/shared/state_machine/flow_state.h"
#include "app/modules/shared/state_machine/rows.h"
#include "app/modules/shared_modules/mondrel_popup/flow_type.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"

namespace velkor::mondrel_popup {

class MondrelPopupController;
class MondrelPopupState;
using MondrelPopupStatePtr = std::shared_ptr<MondrelPopupState>;

// One step of one smart-card popup flow. A step decides what cancel, back,
// primary and secondary do and which step follows a card response; it never
// replaces itself, it returns its successor, itself or nothing (stay). It
// answers with its rows; the base has none. The flow, type and back step are
// fixed at construction. Steps are shared: the view, a later step's back step
// and the module may hold the same object. GUI thread only.
class MondrelPopupState : public state_machine::FlowState<MondrelPopupState, MondrelPopupStateType,
                                                          MondrelPopupFlowType> {
 public:
  using Controller = MondrelPopupController;
  using Event = mondrel::MondrelEvent;
  // What an action row answers: a command around a button's next step, or
  // that next step.
  enum class Action : std::uint8_t {
    Primary,
    Secondary,
    Cancel,
    PreBack,
    PostBack,
    PrePrimary,
    PostPrimary,
    PreSecondary,
    PostSecondary,
  };
  using ActionRow = state_machine::ActionRow<MondrelPopupState>;
  using CardRow = state_machine::CardRow<MondrelPopupState>;
  using ActionRows = std::span<const ActionRow>;
  using CardRows = std::span<const CardRow>;

  MondrelPopupState(MondrelPopupFlowType flowType, MondrelPopupStateType stateType,
                    MondrelPopupStatePtr backState)
      : FlowState(flowType, stateType, std::move(backState)) {}

  // What the rows' next types are made with (the state factory).
  [[nodiscard]] static MondrelPopupStatePtr make(MondrelPopupStateType stateType,
                                                 MondrelPopupFlowType flowType,
                                                 MondrelPopupStatePtr backState);

  virtual MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) {
    return answer(Action::Primary, controller);
  }
  virtual MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) {
    return answer(Action::Secondary, controller);
  }
  virtual void executeCancelCommand(MondrelPopupController& controller) {
    (void)answer(Action::Cancel, controller);
  }
  virtual void executePreBackStateCommand(MondrelPopupController& controller) {
    (void)answer(Action::PreBack, controller);
  }
  virtual void executePostBackStateCommand(MondrelPopupController& controller) {
    (void)answer(Action::PostBack, controller);
  }
  virtual void executePrePrimaryStateCommand(MondrelPopupController& controller) {
    (void)answer(Action::PrePrimary, controller);
  }
  virtual void executePostPrimaryStateCommand(MondrelPopupController& controller) {
    (void)answer(Action::PostPrimary, controller);
  }
  virtual void executePreSecondaryStateCommand(MondrelPopupController& controller) {
    (void)answer(Action::PreSecondary, controller);
  }
  virtual void executePostSecondaryStateCommand(MondrelPopupController& controller) {
    (void)answer(Action::PostSecondary, controller);
  }
  virtual MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                                       const mondrel::MondrelEvent& event,
                                                       MondrelPopupController& controller) {
    return state_machine::answer(cardRows(), responseType, event, *this, controller);
  }

 protected:
  [[nodiscard]] virtual ActionRows actionRows() const { return {}; }
  [[nodiscard]] virtual CardRows cardRows() const { return {}; }

 private:
  [[nodiscard]] MondrelPopupStatePtr answer(Action action, MondrelPopupController& controller) {
    return state_machine::answer(actionRows(), action, *this, controller);
  }
};

}  // namespace velkor::mondrel_popup
