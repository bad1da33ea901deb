#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_pin_invalid_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows BiometricsPinInvalidState::actionRows() const {
  static constexpr auto kRows =
      join(std::to_array<ActionRow>(
               {{.action = A::Secondary, .flows = {F::Authentication}, .next = T::EnterPin}}),
           kKeychainRetry,
           std::to_array<ActionRow>({{.action = A::PreSecondary,
                                      .flows = {F::Authentication},
                                      .run = [](State&, C& controller) {
                                        controller.setUsePinFromBiometrics(true);
                                        controller.setOfferToStoreUpdatedPinToKeychain(true);
                                      }}}));
  return kRows;
}

MondrelPopupState::CardRows BiometricsPinInvalidState::cardRows() const {
  return kAuthenticationResolution;
}

}  // namespace velkor::mondrel_popup
