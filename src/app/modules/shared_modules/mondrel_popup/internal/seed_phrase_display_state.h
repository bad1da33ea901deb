#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class SeedPhraseDisplayState final : public MondrelPopupState {
 public:
  SeedPhraseDisplayState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::SeedPhraseDisplay, std::move(backState)) {}
};

[[nodiscard]] inline MondrelPopupStatePtr newSeedPhraseDisplayState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<SeedPhraseDisplayState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
