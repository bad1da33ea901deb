/*
 * Ties the EnterPuk state type to a flow and a back state, and overrides both tables: one submits
 * the PUK, the other handles the reply.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The PUK of a blocked card is typed.
class EnterPukState final : public MondrelPopupState {
 public:
  EnterPukState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::EnterPuk, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::mondrel_popup
