#pragma once

#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/flow_type.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_type.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"

namespace velkor::mondrel_popup {

class MondrelPopupController;
class MondrelPopupState;
using MondrelPopupStatePtr = std::shared_ptr<MondrelPopupState>;

// One step of one smart-card popup flow. A step decides what cancel, back,
// primary and secondary do and which step follows a card response; it never
// replaces itself, it returns its successor, itself or nothing (stay). The
// flow, type and back step are fixed at construction. Steps are shared: the
// view, a later step's back step and the module may hold the same object.
// GUI thread only.
class MondrelPopupState : public std::enable_shared_from_this<MondrelPopupState> {
 public:
  MondrelPopupState(MondrelPopupFlowType flowType, MondrelPopupStateType stateType,
                    MondrelPopupStatePtr backState);
  virtual ~MondrelPopupState() = default;
  MondrelPopupState(const MondrelPopupState&) = delete;
  MondrelPopupState& operator=(const MondrelPopupState&) = delete;

  [[nodiscard]] MondrelPopupFlowType flowType() const { return flowType_; }
  [[nodiscard]] MondrelPopupStateType stateType() const { return stateType_; }
  // The very object back returns to, so its own fields still hold.
  [[nodiscard]] MondrelPopupStatePtr getBackState() const { return backState_; }
  [[nodiscard]] bool displayBackButton() const { return backState_ != nullptr; }

  virtual MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller);
  virtual MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller);
  virtual void executeCancelCommand(MondrelPopupController& controller);
  virtual void executePreBackStateCommand(MondrelPopupController& controller);
  virtual void executePostBackStateCommand(MondrelPopupController& controller);
  virtual void executePrePrimaryStateCommand(MondrelPopupController& controller);
  virtual void executePostPrimaryStateCommand(MondrelPopupController& controller);
  virtual void executePreSecondaryStateCommand(MondrelPopupController& controller);
  virtual void executePostSecondaryStateCommand(MondrelPopupController& controller);
  virtual MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                                       const mondrel::MondrelEvent& event,
                                                       MondrelPopupController& controller);

 protected:
  [[nodiscard]] MondrelPopupStatePtr self() { return shared_from_this(); }

 private:
  MondrelPopupFlowType flowType_;
  MondrelPopupStateType stateType_;
  MondrelPopupStatePtr backState_;
};

}  // namespace velkor::mondrel_popup
