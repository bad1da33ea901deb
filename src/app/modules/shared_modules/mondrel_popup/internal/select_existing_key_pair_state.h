#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class SelectExistingKeyPairState final : public MondrelPopupState {
 public:
  SelectExistingKeyPairState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::SelectExistingKeyPair, std::move(backState)) {}
};

[[nodiscard]] inline MondrelPopupStatePtr newSelectExistingKeyPairState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<SelectExistingKeyPairState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
