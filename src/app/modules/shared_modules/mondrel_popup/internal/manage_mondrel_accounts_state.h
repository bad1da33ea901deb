#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class ManageMondrelAccountsState final : public MondrelPopupState {
 public:
  ManageMondrelAccountsState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::ManageMondrelAccounts, std::move(backState)) {}

  bool success = false;
};

[[nodiscard]] inline MondrelPopupStatePtr newManageMondrelAccountsState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<ManageMondrelAccountsState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
