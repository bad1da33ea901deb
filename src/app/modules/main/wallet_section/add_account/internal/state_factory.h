#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// A new state of the class of `stateType` with the given back state; for a
// type without a class (NoState included) an ERROR line and null.
[[nodiscard]] AddAccountStatePtr createState(AddAccountStateType stateType,
                                             AddAccountStatePtr backState);

}  // namespace velkor::add_account
