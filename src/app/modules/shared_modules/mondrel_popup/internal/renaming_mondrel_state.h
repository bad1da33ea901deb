#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new name is being written to the card, then to the wallet.
class RenamingMondrelState final : public MondrelPopupState {
 public:
  RenamingMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::RenamingMondrel, std::move(backState)) {}

  bool success = false;

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  // The card takes the name first; the wallet follows once the card has it,
  // so a refused card write leaves both as they were.
  void writeName(MondrelPopupController& controller);
};

}  // namespace velkor::mondrel_popup
