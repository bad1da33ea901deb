#pragma once

#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class CreatingAccountNewSeedPhraseState final : public MondrelPopupState {
 public:
  CreatingAccountNewSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatingAccountNewSeedPhrase, std::move(backState)) {}

  std::vector<std::string> paths;
  std::vector<std::string> addresses;
};

[[nodiscard]] inline MondrelPopupStatePtr newCreatingAccountNewSeedPhraseState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountNewSeedPhraseState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
