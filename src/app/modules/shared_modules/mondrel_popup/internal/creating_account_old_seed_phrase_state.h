#pragma once

#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class CreatingAccountOldSeedPhraseState final : public MondrelPopupState {
 public:
  CreatingAccountOldSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatingAccountOldSeedPhrase, std::move(backState)) {}

  std::vector<std::string> paths;
  std::vector<std::string> addresses;
};

[[nodiscard]] inline MondrelPopupStatePtr newCreatingAccountOldSeedPhraseState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountOldSeedPhraseState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
