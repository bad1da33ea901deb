#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card to unlock asks for its PIN: it is not blocked.
class MondrelAlreadyUnlockedState final : public MondrelPopupState {
 public:
  MondrelAlreadyUnlockedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MondrelAlreadyUnlocked,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
