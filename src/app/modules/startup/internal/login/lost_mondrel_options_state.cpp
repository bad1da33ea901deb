/*
 * Supplies the ways on from a lost card: conversion to a regular account by seed phrase,
 * replacement by another card, or back to login. Each action row requires cardProfileSelected, so
 * none applies when that is false. Card events go through kOnboardingResolution, unlike in the
 * login states.
 */
#include "app/modules/startup/internal/login/lost_mondrel_options_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LostMondrelOptionsState::actionRows() const {
  // The conversion row switches the flow together with the state. The back row also lists
  // LostMondrelReplacement, because the primary command may already have set that flow.
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::Secondary,
                                 .when = cardProfileSelected,
                                 .next = S::UserProfileEnterSeedPhrase,
                                 .back = here,
                                 .flow = F::LostMondrelConvertToRegularAccount},
                                {.action = A::Back,
                                 .flows = {F::LostMondrelReplacement, F::AppLogin},
                                 .when = cardProfileSelected,
                                 .run =
                                     [](State&, C& controller) {
                                       // A replacement flow may still be running, so it is
                                       // cancelled before the login flow starts.
                                       controller.cancelCurrentFlow();
                                       controller.runLoginFlow();
                                     }},
                                {.action = A::PrimaryCommand,
                                 .when = cardProfileSelected,
                                 .run = [](State& state, C& controller) {
                                   // The flow type is set before the card flow starts, so that the
                                   // flow's events find the state already in
                                   // LostMondrelReplacement.
                                   state.setFlowType(F::LostMondrelReplacement);
                                   controller.runLoadAccountFlow(0, {}, {}, {}, false);
                                 }}});
  return kRows;
}

StartupFlowState::CardRows LostMondrelOptionsState::cardRows() const {
  return kOnboardingResolution;
}

}  // namespace velkor::startup
