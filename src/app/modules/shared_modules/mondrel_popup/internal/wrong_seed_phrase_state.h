#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class WrongSeedPhraseState final : public MondrelPopupState {
 public:
  WrongSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::WrongSeedPhrase, std::move(backState)) {}

  bool verifiedSeedPhrase = false;
};

[[nodiscard]] inline MondrelPopupStatePtr newWrongSeedPhraseState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<WrongSeedPhraseState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
