/*
 * Ties the FactoryResetSuccess state type to a flow and a back state, and overrides both tables,
 * because a setup or copy goes on from here with the card.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card has been wiped.
class FactoryResetSuccessState final : public MondrelPopupState {
 public:
  FactoryResetSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::FactoryResetSuccess,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::mondrel_popup
