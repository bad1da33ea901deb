/*
 * Declares a state that fixes its type to MaxPairingSlotsReached and adds only its action rows;
 * flow type and back state go straight to the base class.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card has no free pairing slot.
class MaxPairingSlotsReachedState final : public MondrelPopupState {
 public:
  MaxPairingSlotsReachedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MaxPairingSlotsReached,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
