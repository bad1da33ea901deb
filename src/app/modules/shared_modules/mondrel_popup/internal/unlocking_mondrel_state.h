#pragma once

#include <utility>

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
  UnlockingMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::UnlockingMondrel, std::move(backState)) {
  }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  bool started_ = false;
};

}  // namespace velkor::mondrel_popup
