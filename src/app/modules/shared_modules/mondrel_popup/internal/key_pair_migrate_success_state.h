#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The key pair is on the card. A moved profile key pair needs the app
// started again: the user logs in with the card from then on.
class KeyPairMigrateSuccessState final : public MondrelPopupState {
 public:
  using QuitFunction = std::function<void()>;

  KeyPairMigrateSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;

  // Ends the application the normal way (its event loop returns 0 and the
  // usual shutdown logs out and closes the stores); tests replace it.
  static QuitFunction& appQuit();
};

[[nodiscard]] MondrelPopupStatePtr newKeyPairMigrateSuccessState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
