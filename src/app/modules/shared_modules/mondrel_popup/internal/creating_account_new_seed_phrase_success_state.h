#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class CreatingAccountNewSeedPhraseSuccessState final : public MondrelPopupState {
 public:
  CreatingAccountNewSeedPhraseSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatingAccountNewSeedPhraseSuccess, std::move(backState)) {}
};

[[nodiscard]] inline MondrelPopupStatePtr newCreatingAccountNewSeedPhraseSuccessState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountNewSeedPhraseSuccessState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
