#pragma once

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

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

}  // namespace velkor::startup
