/*
 * Gives states one way to create another state by forwarding to the factory, so that they need not
 * include the factory header themselves.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_factory.h"

namespace velkor::mondrel_popup {

MondrelPopupStatePtr MondrelPopupState::make(MondrelPopupStateType stateType,
                                             MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState) {
  return createState(stateType, flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
