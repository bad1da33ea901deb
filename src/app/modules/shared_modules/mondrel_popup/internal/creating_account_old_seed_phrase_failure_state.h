/*
 * A closing step for the old seed phrase setup that holds no data and answers actions through its
 * rows.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The old phrase's accounts could not be set up.
class CreatingAccountOldSeedPhraseFailureState final : public MondrelPopupState {
 public:
  // Takes any flow type as it comes; the rows, not the constructor, tie the step to its flow.
  CreatingAccountOldSeedPhraseFailureState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatingAccountOldSeedPhraseFailure,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
