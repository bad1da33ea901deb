#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_ready_to_sign_state.h"

#include <array>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows BiometricsReadyToSignState::actionRows() const {
  return kBiometricsPinActions;
}

MondrelPopupState::CardRows BiometricsReadyToSignState::cardRows() const {
  static constexpr auto kRows = join(kPresence, kAuthenticationPinUsedUp, [] {
    constexpr Flows auth{F::Authentication};
    return std::to_array<CardRow>({
        {.flows = auth,
         .response = rt::kEnterPin,
         .error = rc::kPin,
         .when =
             [](const Event&, const State&, C& controller) {
               return global::GlobalSingleton::userProfile().getUsingBiometricLogin() &&
                      !controller.usePinFromBiometrics();
             },
         .run = keepPinAttempts,
         .next = T::WrongKeychainPin},
        {.flows = auth,
         .response = rt::kEnterPin,
         .error = rc::kPin,
         .run = keepPinAttempts,
         .next = T::WrongPin},
        {.flows = auth,
         .response = rt::kEnterPin,
         .error = kNoError,
         .next = T::MaxPinRetriesReached},
        {.flows = auth, .response = rt::kFlowResult, .error = kNoError, .run = endCompletedOnCard},
    });
  }());
  return kRows;
}

}  // namespace velkor::mondrel_popup
