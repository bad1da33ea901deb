#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class SeedPhraseAlreadyInUseState final : public MondrelPopupState {
 public:
  SeedPhraseAlreadyInUseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::SeedPhraseAlreadyInUse, std::move(backState)) {}

  bool verifiedSeedPhrase = false;
};

[[nodiscard]] inline MondrelPopupStatePtr newSeedPhraseAlreadyInUseState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<SeedPhraseAlreadyInUseState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
