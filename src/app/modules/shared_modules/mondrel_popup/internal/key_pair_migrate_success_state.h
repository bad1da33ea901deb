#pragma once

#include <functional>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The key pair is on the card. A moved profile key pair needs the app
// started again: the user logs in with the card from then on.
class KeyPairMigrateSuccessState final : public MondrelPopupState {
 public:
  KeyPairMigrateSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::KeyPairMigrateSuccess,
                          std::move(backState)) {}

  using QuitFunction = std::function<void()>;
  // Ends the application the normal way (its event loop returns 0 and the
  // usual shutdown logs out and closes the stores); tests replace it.
  static QuitFunction& appQuit();

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
