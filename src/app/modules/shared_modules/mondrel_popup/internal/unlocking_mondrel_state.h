#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The unlock's last work. By PUK the card is already unlocked and only the
// wallet data is brought up to date. By seed phrase the card's metadata is
// read, the card is reset and loaded again with the new PIN, and its
// metadata is written back; success is shown only once that write has
// answered, so that ending the flow never cuts it off. The screen raises
// the primary action when it shows the step; the work starts once. Cancel
// does nothing meanwhile.
class UnlockingMondrelState final : public MondrelPopupState {
 public:
  UnlockingMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;

 private:
  bool started_ = false;
};

[[nodiscard]] MondrelPopupStatePtr newUnlockingMondrelState(MondrelPopupFlowType flowType,
                                                            MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
