#pragma once

#include <string>

#include "app/modules/startup/internal/state.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"

namespace velkor::startup {

class StartupController;

// A new state of the class that serves `state`, with that flow and back
// state; none (and one ERROR line) for NoState.
[[nodiscard]] StatePtr createState(StartupStateType state, StartupFlowType flow,
                                   StatePtr backState);

// The first state of the back chain, `state` included, that is not a card
// reading screen (onboarding or login); none when the chain runs out.
[[nodiscard]] StatePtr findBackStateWhichDoesNotBelongToAnyOfReadingStates(StatePtr state);
// The first state of the back chain, `state` included, of the given type.
[[nodiscard]] StatePtr findBackStateWithTargetedStateType(StatePtr state,
                                                          StartupStateType targeted);

// Onboarding: the reader, service and card presence screens.
[[nodiscard]] StatePtr ensureReaderAndCardPresenceOnboarding(const StatePtr& state,
                                                             const std::string& responseType,
                                                             const mondrel::MondrelEvent& event,
                                                             StartupController& controller);
// Onboarding: the presence check, then the next screen of the state's flow.
[[nodiscard]] StatePtr ensureReaderAndCardPresenceAndResolveNextOnboardingState(
    const StatePtr& state, const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller);

// Login: the reader, service and card presence screens.
[[nodiscard]] StatePtr ensureReaderAndCardPresenceLogin(const StatePtr& state,
                                                        const std::string& responseType,
                                                        const mondrel::MondrelEvent& event,
                                                        StartupController& controller);
// Login: the presence check, then the next login screen.
[[nodiscard]] StatePtr ensureReaderAndCardPresenceAndResolveNextLoginState(
    const StatePtr& state, const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller);

}  // namespace velkor::startup
