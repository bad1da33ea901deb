#pragma once

#include <memory>

#include "app/modules/main/wallet_section/add_account/internal/state_type.h"

namespace velkor::add_account {

class AddAccountController;
class AddAccountState;
using AddAccountStatePtr = std::shared_ptr<AddAccountState>;

// One screen of the add/edit account dialog: its type and the screen Back
// returns to, both fixed at construction. An action runs the state's
// pre-command, then asks it for the next state (a new object each time, or
// null to stay). States reach the dialog only through the controller. Shared:
// a state lives while the wrapper or a later state's back link holds it.
// GUI thread only.
class AddAccountState : public std::enable_shared_from_this<AddAccountState> {
 public:
  AddAccountState(AddAccountStateType stateType, AddAccountStatePtr backState);
  virtual ~AddAccountState() = default;
  AddAccountState(const AddAccountState&) = delete;
  AddAccountState& operator=(const AddAccountState&) = delete;

  [[nodiscard]] AddAccountStateType stateType() const { return stateType_; }
  [[nodiscard]] const AddAccountStatePtr& getBackState() const { return backState_; }
  [[nodiscard]] bool displayBackButton() const { return backState_ != nullptr; }

  [[nodiscard]] virtual AddAccountStatePtr getNextPrimaryState(AddAccountController& controller);
  [[nodiscard]] virtual AddAccountStatePtr getNextSecondaryState(AddAccountController& controller);
  [[nodiscard]] virtual AddAccountStatePtr getNextTertiaryState(AddAccountController& controller);
  [[nodiscard]] virtual AddAccountStatePtr getNextQuaternaryState(AddAccountController& controller);
  virtual void executeCancelCommand(AddAccountController& controller);
  virtual void executePreBackStateCommand(AddAccountController& controller);
  virtual void executePrePrimaryStateCommand(AddAccountController& controller);
  virtual void executePreSecondaryStateCommand(AddAccountController& controller);
  virtual void executePreTertiaryStateCommand(AddAccountController& controller);
  virtual void executePreQuaternaryStateCommand(AddAccountController& controller);

 protected:
  // A new state of `type` whose Back returns here.
  [[nodiscard]] AddAccountStatePtr nextWithBackHere(AddAccountStateType type);

 private:
  const AddAccountStateType stateType_;
  const AddAccountStatePtr backState_;
};

}  // namespace velkor::add_account
