/*
 * Differs from FactoryResetConfirmationState in the state type it passes to the base class, which
 * lets the two confirmations be told apart although their action and card tables are the same.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The wipe confirmation shown with the card's metadata.
class FactoryResetConfirmationDisplayMetadataState final : public MondrelPopupState {
 public:
  FactoryResetConfirmationDisplayMetadataState(MondrelPopupFlowType flowType,
                                               MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::FactoryResetConfirmationDisplayMetadata,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::mondrel_popup
