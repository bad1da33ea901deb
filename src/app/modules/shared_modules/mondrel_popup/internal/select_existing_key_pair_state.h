#pragma once

#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The first step of moving a key pair onto a card: the user picks the key
// pair; primary starts loading keys onto the card in the reader.
class SelectExistingKeyPairState final : public MondrelPopupState {
 public:
  SelectExistingKeyPairState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newSelectExistingKeyPairState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
