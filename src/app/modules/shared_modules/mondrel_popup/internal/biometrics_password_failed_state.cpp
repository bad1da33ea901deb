#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_password_failed_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows BiometricsPasswordFailedState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Secondary, .flows = {F::Authentication}, .next = T::EnterPassword},
       {.action = A::Cancel, .flows = {F::Authentication}, .run = endCancelled},
       {.action = A::PrePrimary,
        .flows = {F::Authentication},
        .run = call<&C::tryToObtainDataFromKeychain>}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
