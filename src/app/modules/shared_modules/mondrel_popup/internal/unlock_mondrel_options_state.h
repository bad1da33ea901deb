#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A blocked card: unlock it with the seed phrase (primary) or the PUK
// (secondary; the screen offers it only while the card has PUK attempts).
class UnlockMondrelOptionsState final : public MondrelPopupState {
 public:
  UnlockMondrelOptionsState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::UnlockMondrelOptions,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
