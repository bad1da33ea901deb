#include "app/modules/startup/internal/onboarding/user_profile_enter_seed_phrase_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows UserProfileEnterSeedPhraseState::actionRows() const {
  static constexpr auto kRows = [] {
    using Self = UserProfileEnterSeedPhraseState;
    constexpr auto matches = [](const State& state, C&) {
      return static_cast<const Self&>(state).enteredMnemonicMatchTargetedKeyUid_;
    };
    return std::to_array<ActionRow>({
        {.action = A::Primary,
         .when = [](const State& state,
                    C&) { return !static_cast<const Self&>(state).successfulImport_; }},
        {.action = A::Primary,
         .flows = {F::FirstRunNewUserImportSeedPhrase},
         .next = S::UserProfileCreate,
         .back = here},
        {.action = A::Primary,
         .flows = {F::FirstRunOldUserMondrelImport},
         .when = matches,
         .next = S::MondrelCreatePin,
         .back = here},
        {.action = A::Primary,
         .flows = {F::FirstRunOldUserMondrelImport},
         .next = S::MondrelWrongMondrel,
         .back = backAt<S::RecoverOldUser>},
        {.action = A::Primary,
         .flows = {F::FirstRunOldUserImportSeedPhrase},
         .next = S::UserProfileCreatePassword,
         .back = here},
        {.action = A::Primary,
         .flows = {F::AppLogin},
         .when = matches,
         .next = S::MondrelCreatePin,
         .back = here},
        {.action = A::Primary,
         .flows = {F::AppLogin},
         .next = S::MondrelWrongMondrel,
         .back = here},
        {.action = A::Primary,
         .flows = {F::LostMondrelReplacement},
         .when = matches,
         .next = S::MondrelCreatePin,
         .back = here},
        {.action = A::Primary,
         .flows = {F::LostMondrelReplacement},
         .next = S::UserProfileWrongSeedPhrase,
         .back = here},
        {.action = A::Primary,
         .flows = {F::LostMondrelConvertToRegularAccount},
         .when = matches,
         .next = S::UserProfileCreatePassword,
         .back = here},
        {.action = A::Primary,
         .flows = {F::LostMondrelConvertToRegularAccount},
         .next = S::UserProfileWrongSeedPhrase,
         .back = here},
        {.action = A::Back,
         .flows = {F::FirstRunNewUserImportSeedPhraseIntoMondrel},
         .run = call<&C::cancelCurrentFlow>},
        {.action = A::PrimaryCommand,
         .run = [](State& state,
                   C& controller) { static_cast<Self&>(state).takeSeedPhrase(controller); }},
    });
  }();
  return kRows;
}

StartupFlowState::CardRows UserProfileEnterSeedPhraseState::cardRows() const {
  return kOnboardingResolution;
}

void UserProfileEnterSeedPhraseState::takeSeedPhrase(StartupController& controller) {
  if (Flows{F::FirstRunNewUserImportSeedPhrase, F::FirstRunOldUserImportSeedPhrase}.contains(
          flowType())) {
    successfulImport_ = controller.importMnemonic();
    return;
  }
  successfulImport_ = controller.validMnemonic(controller.getSeedPhrase());
  if (!successfulImport_) return;
  setMondrelDataFlag(controller, mondrel_data_flag::kSeedPhraseMismatch, false);
  const auto keyUid = controller.getKeyUidForSeedPhrase(controller.getSeedPhrase());
  // A phrase whose key uid could not be derived matches nothing.
  const auto matches = [&](bool same) { return !keyUid.empty() && same; };
  switch (flowType()) {
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      controller.storeSeedPhraseToMondrel(controller.getSeedPhraseLength(),
                                          controller.getSeedPhrase());
      return;
    case F::FirstRunOldUserMondrelImport:
      enteredMnemonicMatchTargetedKeyUid_ = matches(keyUid == controller.getKeyUid());
      break;
    case F::AppLogin:
    case F::LostMondrelConvertToRegularAccount:
      enteredMnemonicMatchTargetedKeyUid_ =
          matches(controller.keyUidMatchSelectedLoginAccount(keyUid));
      break;
    case F::LostMondrelReplacement:
      enteredMnemonicMatchTargetedKeyUid_ =
          matches(controller.keyUidMatchSelectedLoginAccount(keyUid));
      if (enteredMnemonicMatchTargetedKeyUid_) {
        controller.storeSeedPhraseToMondrel(controller.getSeedPhraseLength(),
                                            controller.getSeedPhrase());
      }
      break;
    default:
      return;
  }
  if (!enteredMnemonicMatchTargetedKeyUid_) {
    setMondrelDataFlag(controller, mondrel_data_flag::kSeedPhraseMismatch, true);
  }
}

}  // namespace velkor::startup
