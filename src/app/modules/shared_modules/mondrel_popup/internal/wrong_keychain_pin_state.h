#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card refused the keychain's PIN and the user types it.
class WrongKeychainPinState final : public MondrelPopupState {
 public:
  WrongKeychainPinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newWrongKeychainPinState(MondrelPopupFlowType flowType,
                                                            MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
