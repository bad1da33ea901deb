#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A blocked card: unlock it with the seed phrase (primary) or the PUK
// (secondary; the screen offers it only while the card has PUK attempts).
class UnlockMondrelOptionsState final : public MondrelPopupState {
 public:
  UnlockMondrelOptionsState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newUnlockMondrelOptionsState(MondrelPopupFlowType flowType,
                                                                MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
