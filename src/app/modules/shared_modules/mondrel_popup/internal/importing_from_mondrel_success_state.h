#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card's key pair and accounts are in the wallet; secondary shows them
// in the wallet section.
class ImportingFromMondrelSuccessState final : public MondrelPopupState {
 public:
  ImportingFromMondrelSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::ImportingFromMondrelSuccess,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
