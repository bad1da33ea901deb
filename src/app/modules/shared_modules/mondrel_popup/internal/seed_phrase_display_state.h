#pragma once

#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The seed phrase is shown once, to be written down.
class SeedPhraseDisplayState final : public MondrelPopupState {
 public:
  SeedPhraseDisplayState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newSeedPhraseDisplayState(MondrelPopupFlowType flowType,
                                                             MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
