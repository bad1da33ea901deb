/*
 * Declares a state that fixes its type to MondrelRenameSuccess. It holds no data of its own; flow
 * type and back state are kept by the base class.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card was renamed.
class MondrelRenameSuccessState final : public MondrelPopupState {
 public:
  MondrelRenameSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MondrelRenameSuccess,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
