#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The keychain's password was refused and the user types it.
class EnterBiometricsPasswordState final : public MondrelPopupState {
 public:
  EnterBiometricsPasswordState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::EnterBiometricsPassword,
                          std::move(backState)) {}

  bool success = false;

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
