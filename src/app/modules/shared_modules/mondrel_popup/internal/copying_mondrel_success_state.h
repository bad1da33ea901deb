#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The second card holds the key pair and the first card's metadata. Done and cancel both end the
// flow as completed: the flow has run its course either way.
class CopyingMondrelSuccessState final : public MondrelPopupState {
 public:
  CopyingMondrelSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CopyingMondrelSuccess,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
