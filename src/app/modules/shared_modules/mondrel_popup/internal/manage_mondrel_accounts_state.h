#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The accounts of the card's key pair are set up: named and coloured, more
// added (new card), or the card's own accounts taken over one at a time
// (import).
class ManageMondrelAccountsState final : public MondrelPopupState {
 public:
  ManageMondrelAccountsState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::ManageMondrelAccounts,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
