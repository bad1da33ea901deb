#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The first step of moving a key pair onto a card: the user picks the key
// pair; primary starts loading keys onto the card in the reader.
class SelectExistingKeyPairState final : public MondrelPopupState {
 public:
  SelectExistingKeyPairState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::SelectExistingKeyPair,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::mondrel_popup
