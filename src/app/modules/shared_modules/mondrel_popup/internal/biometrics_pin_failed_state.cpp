#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_pin_failed_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows BiometricsPinFailedState::actionRows() const {
  return kBiometricsPinActions;
}

MondrelPopupState::CardRows BiometricsPinFailedState::cardRows() const {
  return kAuthenticationResolution;
}

}  // namespace velkor::mondrel_popup
