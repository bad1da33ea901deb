#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_password_failed_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows BiometricsPasswordFailedState::actionRows() const {
  static constexpr auto kRows =
      join(std::to_array<ActionRow>(
               {{.action = A::Secondary, .flows = {F::Authentication}, .next = T::EnterPassword}}),
           kKeychainRetry);
  return kRows;
}

}  // namespace velkor::mondrel_popup
