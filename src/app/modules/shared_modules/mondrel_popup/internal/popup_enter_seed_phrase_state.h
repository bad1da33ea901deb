#pragma once

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A step whose own behaviour is not built yet: it keeps the base one
// (no next step, commands do nothing).
class PopupEnterSeedPhraseState final : public MondrelPopupState {
 public:
  PopupEnterSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::EnterSeedPhrase, std::move(backState)) {}

  bool verifiedSeedPhrase = false;
  bool keyPairAlreadyMigrated = false;
  bool keyPairAlreadyAdded = false;
};

[[nodiscard]] inline MondrelPopupStatePtr newEnterSeedPhraseState(MondrelPopupFlowType flowType,
    MondrelPopupStatePtr backState) {
  return std::make_shared<PopupEnterSeedPhraseState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
