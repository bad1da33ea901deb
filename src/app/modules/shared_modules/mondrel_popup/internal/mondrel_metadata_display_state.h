/*
 * Declares a state that fixes its type to MondrelMetadataDisplay. It keeps no copy progress
 * itself: that is held in a controller flag, which outlives this state.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The metadata read from the card is shown.
class MondrelMetadataDisplayState final : public MondrelPopupState {
 public:
  MondrelMetadataDisplayState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::MondrelMetadataDisplay,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
