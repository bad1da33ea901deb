/*
 * Declares the repeat-PIN step as two tables over the common state base, one for user actions and
 * one for card answers, with the state type fixed by the constructor.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new PIN is typed a second time.
class RepeatPinState final : public MondrelPopupState {
 public:
  RepeatPinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::RepeatPin, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::mondrel_popup
