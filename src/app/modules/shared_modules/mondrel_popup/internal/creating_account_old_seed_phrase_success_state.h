#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class CreatingAccountOldSeedPhraseSuccessState final : public MondrelPopupState {
 public:
  CreatingAccountOldSeedPhraseSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatingAccountOldSeedPhraseSuccess, std::move(backState)) {}
};

[[nodiscard]] inline MondrelPopupStatePtr newCreatingAccountOldSeedPhraseSuccessState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountOldSeedPhraseSuccessState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
