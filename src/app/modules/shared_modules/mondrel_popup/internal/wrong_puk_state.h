#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class WrongPukState final : public MondrelPopupState {
 public:
  WrongPukState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::WrongPuk, std::move(backState)) {}
};

[[nodiscard]] inline MondrelPopupStatePtr newWrongPukState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<WrongPukState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
