#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class CreatePairingCodeState final : public MondrelPopupState {
 public:
  CreatePairingCodeState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatePairingCode, std::move(backState)) {}
};

[[nodiscard]] inline MondrelPopupStatePtr newCreatePairingCodeState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<CreatePairingCodeState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
