/*
 * A closing step for the new seed phrase setup, with no fields and with its reactions supplied by
 * actionRows.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new phrase's accounts could not be set up.
class CreatingAccountNewSeedPhraseFailureState final : public MondrelPopupState {
 public:
  // Callers cannot choose the state type, so an object of this class always reports
  // CreatingAccountNewSeedPhraseFailure to its base.
  CreatingAccountNewSeedPhraseFailureState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatingAccountNewSeedPhraseFailure,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
