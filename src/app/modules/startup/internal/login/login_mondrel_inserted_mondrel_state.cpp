#include "app/modules/startup/internal/login/login_mondrel_inserted_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelInsertedMondrelState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .flows = {F::AppLogin}, .next = S::LoginMondrelReadingMondrel}});
  return kRows;
}

}  // namespace velkor::startup
